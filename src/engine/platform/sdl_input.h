#pragma once
// Turns the window's SDL events into the engine's input feed: pixels with the origin at the bottom left,
// small finger ids, and the engine's key names.
#include <cstdint>
#include <vector>

#include "engine/input/input.h"

union SDL_Event;

namespace engine {

// The engine's key for an SDL keycode; Key::Unknown for keys the game does not use.
Key KeyFromSdl(int32_t sdlKeycode);

class SdlInputTranslator {
 public:
  // Feeds one event into Input when it is an input event; `width` and `height` are the window's size in
  // pixels. Returns whether the event was one of input.
  bool Feed(const SDL_Event& event, int width, int height);
  // Forgets every finger that is down (after Input::CancelAll).
  void ForgetFingers() { fingers_.clear(); }

 private:
  struct Finger {
    int64_t sdlId;
    int fingerId;
  };
  int FingerIdFor(int64_t sdlId, bool create);
  void Release(int64_t sdlId);

  std::vector<Finger> fingers_;
};

}  // namespace engine
