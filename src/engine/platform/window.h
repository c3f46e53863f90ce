#pragma once
// The game's window: an SDL window with an OpenGL ES 3.0 context, whose events reach Input, Screen and
// the engine. Only one window is open at a time.
#include <memory>
#include <string>

#include "engine/platform/sdl_input.h"

struct SDL_Window;

namespace engine {

class Engine;
class GlContext;

struct WindowOptions {
  std::string title = "Polvar";
  int width = 1280;  // pixels
  int height = 720;
  bool fullscreen = false;  // on the desktop's own size
};

class Window {
 public:
  // Opens the window; null and one line in `error` when there is no display ("cannot open a window: ...")
  // or no OpenGL ES 3.0 ("no OpenGL ES 3.0: ...").
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Handles every pending event: input goes to Input, a new size to Screen and the context, minimising
  // and focus changes pause or resume `engine` (when given). Returns false once the window was closed.
  bool PumpEvents(Engine* engine);
  // Minimised windows draw nothing; the main loop sleeps instead.
  bool IsMinimised() const { return minimised_; }
  bool HasFocus() const { return focused_; }
  int Width() const { return width_; }  // drawable pixels
  int Height() const { return height_; }

  GlContext& Context() { return *context_; }
  SDL_Window* Handle() const { return window_; }

 private:
  Window() = default;
  void HandleWindowEvent(int kind, Engine* engine);
  void UpdateSize();
  void UpdatePause(Engine* engine);

  SDL_Window* window_ = nullptr;
  std::unique_ptr<GlContext> context_;
  SdlInputTranslator translator_;
  int width_ = 0, height_ = 0;
  bool minimised_ = false;
  bool focused_ = true;
  bool paused_ = false;  // what the engine was last told
  bool sdlStarted_ = false;
  bool glLoaded_ = false;  // our own load of the OpenGL ES library, beside the window's
};

// Captures the pointer (relative mouse mode: hidden, unbounded deltas) or releases it. Does nothing when no
// window is open.
void CapturePointer(bool capture);
bool PointerCaptured();

}  // namespace engine
