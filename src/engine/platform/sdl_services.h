#pragma once
// The device services of a desktop (or phone) build, through SDL: browser, clipboard, rumble, quit.
#include <string>

#include "engine/platform/services.h"

namespace engine {

class SdlServices final : public PlatformServices {
 public:
  explicit SdlServices(std::string version) : version_(std::move(version)) {}
  ~SdlServices() override;

  void OpenUrl(std::string_view url) override;
  void SetClipboard(std::string_view text) override;
  std::string Clipboard() const override;
  // A short rumble on the first haptic device; nothing when there is none.
  void Vibrate() override;
  std::string AppVersion() const override { return version_; }
  // Asks the running engine to end after this frame.
  void Quit() override;

 private:
  std::string version_;
  void* haptic_ = nullptr;  // SDL_Haptic*, opened on the first vibration
  bool hapticTried_ = false;
};

}  // namespace engine
