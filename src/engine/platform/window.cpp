#include "engine/platform/window.h"

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "engine/render/gl_context.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

// SDL gives no trustworthy DPI for desktop windows; the interface scales from this one.
constexpr float kDesktopDpi = 96.0f;

Window* gOpenWindow = nullptr;

std::string SdlError() {
  const char* e = SDL_GetError();
  return e && *e ? e : "unknown error";
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
  auto fail = [error](std::string line) -> std::unique_ptr<Window> {
    if (error) *error = std::move(line);
    return nullptr;
  };
  if (gOpenWindow) return fail("cannot open a window: one is open already");

  // The mouse stays a mouse (Input makes it a finger), and touches are not also reported as mouse moves.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // OpenGL ES through EGL on X11 as well, the way phones and Wayland get it, rather than through GLX: one
  // path to keep working, and SDL_VIDEO_EGL_DRIVER picks the library everywhere.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  std::unique_ptr<Window> w(new Window());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return fail("cannot open a window: " + SdlError());
  w->sdlStarted_ = true;

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  if (SDL_GL_LoadLibrary(nullptr) != 0) return fail("no OpenGL ES 3.0: " + SdlError());
  w->glLoaded_ = true;

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                options.width, options.height, flags);
  if (!w->window_) return fail("cannot open a window: " + SdlError());

  std::string glError;
  w->context_ = GlContext::CreateForWindow(w->window_, &glError);
  if (!w->context_) return fail("no OpenGL ES 3.0: " + (glError.empty() ? SdlError() : glError));
  w->context_->MakeCurrent();
  w->UpdateSize();
  gOpenWindow = w.get();
  return w;
}

Window::~Window() {
  if (gOpenWindow == this) gOpenWindow = nullptr;
  context_.reset();
  if (window_) SDL_DestroyWindow(window_);
  if (glLoaded_) SDL_GL_UnloadLibrary();  // Open's own load; the SDL window dropped its load as it went
  if (sdlStarted_) {
    SDL_SetRelativeMouseMode(SDL_FALSE);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // SDL keeps a desktop-bus connection and its hints until it is quit as a whole.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  }
}

void Window::UpdateSize() {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  if (w <= 0 || h <= 0) return;  // a minimised window may report nothing; keep the last size
  width_ = w;
  height_ = h;
  Screen::SetSize(w, h, kDesktopDpi);
  if (context_ && (context_->Width() != w || context_->Height() != h)) context_->Resize(w, h);
}

void Window::UpdatePause(Engine* engine) {
  bool pause = minimised_ || !focused_;
  if (pause == paused_) return;
  paused_ = pause;
  if (pause) {
    // Whatever was held when the focus went will never be seen released.
    Input::CancelAll();
    translator_.ForgetFingers();
  }
  if (engine) engine->ApplicationPause(pause);
}

void Window::HandleWindowEvent(int kind, Engine* engine) {
  switch (kind) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
      UpdateSize();
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      minimised_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
      minimised_ = false;
      UpdateSize();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focused_ = true;
      break;
    default:
      break;
  }
  UpdatePause(engine);
}

bool Window::PumpEvents(Engine* engine) {
  bool open = true;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) {
      open = false;
    } else if (event.type == SDL_WINDOWEVENT) {
      if (event.window.event == SDL_WINDOWEVENT_CLOSE)
        open = false;
      else
        HandleWindowEvent(event.window.event, engine);
    } else {
      translator_.Feed(event, width_, height_);
    }
  }
  return open;
}

void CapturePointer(bool capture) {
  if (!gOpenWindow) return;
  if (SDL_SetRelativeMouseMode(capture ? SDL_TRUE : SDL_FALSE) != 0)
    LogWarning("the pointer cannot be captured here: {}", SdlError());
}

bool PointerCaptured() { return gOpenWindow && SDL_GetRelativeMouseMode() == SDL_TRUE; }

}  // namespace engine
