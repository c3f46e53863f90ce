#pragma once
// An OpenGL ES 3.0 context: on a window, or off-screen with no display at all.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GlContext {
 public:
  virtual ~GlContext() = default;
  // Off-screen, through EGL without a display (Mesa's surfaceless or device platform); null and an
  // explanation in `error` when no OpenGL ES 3.0 is to be had.
  static std::unique_ptr<GlContext> CreateOffscreen(int width, int height, std::string* error);
  // On an SDL window made with SDL_WINDOW_OPENGL; `sdlWindow` is an SDL_Window*.
  static std::unique_ptr<GlContext> CreateForWindow(void* sdlWindow, std::string* error);

  // The context made current last (the one drawing goes to), or null when there is none.
  static GlContext* Current();

  virtual void MakeCurrent() = 0;
  virtual void SwapBuffers() = 0;  // nothing off-screen
  // The framebuffer that finished frames go to: 0 for a window, an off-screen target otherwise.
  virtual uint32_t DefaultFramebuffer() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void Resize(int width, int height) = 0;
  // The default framebuffer's pixels as RGBA, the first row at the top.
  virtual std::vector<uint8_t> ReadPixels() = 0;
};

// Writes RGBA pixels (first row at the top) as a PNG; false when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace engine
