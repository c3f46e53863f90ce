#include "engine/platform/sdl_input.h"

#include <SDL.h>

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

struct KeyRow {
  SDL_Keycode sdl;
  Key key;
};

// Letters and digits are contiguous in both SDL and Key, so they are mapped by offset below.
constexpr KeyRow kKeyTable[] = {
    {SDLK_SPACE, Key::Space},    {SDLK_ESCAPE, Key::Escape}, {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},       {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},   {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},      {SDLK_LSHIFT, Key::Shift},  {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Control},  {SDLK_RCTRL, Key::Control}, {SDLK_F1, Key::F1},
    {SDLK_F2, Key::F2},          {SDLK_F3, Key::F3},         {SDLK_F4, Key::F4},
    {SDLK_F5, Key::F5},          {SDLK_F6, Key::F6},         {SDLK_F7, Key::F7},
    {SDLK_F8, Key::F8},          {SDLK_F9, Key::F9},         {SDLK_F10, Key::F10},
    {SDLK_F11, Key::F11},        {SDLK_F12, Key::F12},
};

// SDL counts pixels from the top-left corner; the engine from the bottom left.
Vec2 FromWindow(float x, float y, int height) { return {x, float(height - 1) - y}; }

}  // namespace

Key KeyFromSdl(int32_t sdlKeycode) {
  if (sdlKeycode >= SDLK_a && sdlKeycode <= SDLK_z) return Key(int(Key::A) + (sdlKeycode - SDLK_a));
  if (sdlKeycode >= SDLK_0 && sdlKeycode <= SDLK_9) return Key(int(Key::Num0) + (sdlKeycode - SDLK_0));
  for (const KeyRow& row : kKeyTable)
    if (row.sdl == sdlKeycode) return row.key;
  return Key::Unknown;
}

int SdlInputTranslator::FingerIdFor(int64_t sdlId, bool create) {
  for (const Finger& f : fingers_)
    if (f.sdlId == sdlId) return f.fingerId;
  if (!create) return -1;
  // The smallest id not in use, so ids stay small and are reused as on a phone.
  int id = 0;
  while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.fingerId == id; }))
    ++id;
  if (id == kMouseFingerId) ++id;
  fingers_.push_back({sdlId, id});
  return id;
}

void SdlInputTranslator::Release(int64_t sdlId) {
  std::erase_if(fingers_, [sdlId](const Finger& f) { return f.sdlId == sdlId; });
}

bool SdlInputTranslator::Feed(const SDL_Event& event, int width, int height) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      // A touch screen also reports its touches as a mouse; the finger events carry them already.
      if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
      Input::FeedMouseMove(FromWindow(float(event.motion.x), float(event.motion.y), height),
                           {float(event.motion.xrel), -float(event.motion.yrel)});
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) return true;
      MouseButton button;
      switch (event.button.button) {
        case SDL_BUTTON_LEFT:
          button = MouseButton::Left;
          break;
        case SDL_BUTTON_RIGHT:
          button = MouseButton::Right;
          break;
        case SDL_BUTTON_MIDDLE:
          button = MouseButton::Middle;
          break;
        default:
          return true;
      }
      // The press happens where the button is, even if no motion event came before it.
      Input::FeedMouseMove(FromWindow(float(event.button.x), float(event.button.y), height), {0.0f, 0.0f});
      Input::FeedMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
      return true;
    }
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return true;
      float steps = float(event.wheel.y);
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
      Input::FeedScroll(steps);
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions come as fractions of the window.
      Vec2 pos = FromWindow(event.tfinger.x * float(width), event.tfinger.y * float(height), height);
      int64_t sdlId = int64_t(event.tfinger.fingerId);
      if (event.type == SDL_FINGERDOWN) {
        Input::FeedTouchDown(FingerIdFor(sdlId, true), pos);
      } else if (int id = FingerIdFor(sdlId, false); id >= 0) {
        if (event.type == SDL_FINGERMOTION) {
          Input::FeedTouchMove(id, pos);
        } else {
          Input::FeedTouchUp(id, pos);
          Release(sdlId);
        }
      }
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat) return true;  // a held key is one press
      Key key = KeyFromSdl(event.key.keysym.sym);
      if (key != Key::Unknown) Input::FeedKey(key, event.type == SDL_KEYDOWN);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace engine
