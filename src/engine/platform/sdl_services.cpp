/*
 * Carries out desktop requests through SDL and hands quitting to the running engine. The rumble
 * device is opened on first use and held until destruction; failed links and clipboard writes are
 * only logged.
 */
#include "engine/platform/sdl_services.h"

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

constexpr float kRumbleStrength = 0.6f;  // 0..1
constexpr Uint32 kRumbleMilliseconds = 120;

}  // namespace

SdlServices::~SdlServices() {
  // A set haptic_ means both the device and the subsystem are held, so both are given back, device
  // first.
  if (haptic_) {
    SDL_HapticClose(static_cast<SDL_Haptic*>(haptic_));
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }
}

void SdlServices::OpenUrl(std::string_view url) {
  if (url.empty()) return;
  // SDL needs a terminated string, which a string_view does not promise.
  std::string address(url);
  if (SDL_OpenURL(address.c_str()) != 0) LogWarning("cannot open {}: {}", address, SDL_GetError());
}

void SdlServices::SetClipboard(std::string_view text) {
  std::string copy(text);
  if (SDL_SetClipboardText(copy.c_str()) != 0) LogWarning("cannot set the clipboard: {}", SDL_GetError());
}

std::string SdlServices::Clipboard() const {
  char* text = SDL_GetClipboardText();
  std::string out = text ? text : "";
  SDL_free(text);
  return out;
}

void SdlServices::Vibrate() {
  if (!hapticTried_) {
    // Only the first call looks for a device: a machine without one stays quiet at no cost.
    hapticTried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
      SDL_Haptic* h = SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
      // A device that cannot rumble is closed again, leaving haptic_ null so later calls do
      // nothing.
      if (h && SDL_HapticRumbleInit(h) == 0) {
        haptic_ = h;
      } else {
        if (h) SDL_HapticClose(h);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
      }
    }
  }
  if (haptic_) SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(haptic_), kRumbleStrength, kRumbleMilliseconds);
}

void SdlServices::Quit() {
  if (Engine::Exists()) Engine::Get().RequestQuit();
}

}  // namespace engine
