/*
 * Creates OpenGL ES 3.0 contexts, either off-screen through EGL or on an SDL window, and keeps
 * track of the one made current last. Each MakeCurrent reports to gl::NoteContextCurrent, and the
 * generation it advances tells holders of GPU objects that their names belong to another context.
 * The off-screen kind draws into a framebuffer object it owns, the window kind into framebuffer 0,
 * and both read back through ReadFlipped. The bookkeeping is plain global state without locks, so
 * contexts have to be created, switched and destroyed from one thread.
 */
#include "engine/render/gl_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL2/SDL.h>
#include <cstdlib>

#include <cstring>

#include "engine/render/gl.h"

namespace engine {

namespace gl {
namespace {
// Not owned. It follows the Note calls alone, so a context bound directly through EGL or SDL would
// go unnoticed.
const GlContext* gCurrent = nullptr;
// Starts at 1, so a stored 0 matches no generation.
uint64_t gGeneration = 1;
}  // namespace

uint64_t ContextGeneration() { return gGeneration; }

// Repeating the call for the same context costs nothing, but switching away and back counts twice:
// from A at 2 to B at 3 and back to A at 4, which makes A's earlier objects count as stale too.
void NoteContextCurrent(const GlContext* context) {
  if (context == gCurrent) return;
  gCurrent = context;
  ++gGeneration;
}

// Clearing the pointer keeps Current() from returning a destroyed context, and lets a new one at
// the same address still count as different.
void NoteContextGone(const GlContext* context) {
  if (context != gCurrent) return;
  gCurrent = nullptr;
  ++gGeneration;
}
}  // namespace gl

GlContext* GlContext::Current() { return const_cast<GlContext*>(gl::gCurrent); }

namespace {

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// Reads the bound read framebuffer into RGBA rows with the first row at the top.
std::vector<uint8_t> ReadFlipped(int width, int height) {
  std::vector<uint8_t> rows(size_t(width) * size_t(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  const size_t stride = size_t(width) * 4;
  std::vector<uint8_t> line(stride);
  // OpenGL returns the bottom row first, so rows are swapped from the outside in. With 5 rows, 0
  // swaps with 4 and 1 with 3, while the middle row stays.
  for (int y = 0; y < height / 2; ++y) {
    uint8_t* a = rows.data() + size_t(y) * stride;
    uint8_t* b = rows.data() + size_t(height - 1 - y) * stride;
    std::memcpy(line.data(), a, stride);
    std::memcpy(a, b, stride);
    std::memcpy(b, line.data(), stride);
  }
  return rows;
}

// Every off-screen context shares EGL's one surfaceless display; it is terminated with the last of them,
// because terminating it under a live context would take that context down too.
int gOffscreenDisplayUsers = 0;
constexpr const char* kOffscreenRasterThreads = "2";

// EGL with no display at all: the frame goes into a framebuffer object of our own.
class OffscreenContext final : public GlContext {
 public:
  ~OffscreenContext() override {
    if (display_ == EGL_NO_DISPLAY) return;
    if (context_ != EGL_NO_CONTEXT) {
      // Object names belong to a context, so this one has to be current before its target is
      // deleted; otherwise the same numbers could be deleted in another.
      eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
      DeleteTarget();
      eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
      eglDestroyContext(display_, context_);
    }
    gl::NoteContextGone(this);
    if (--gOffscreenDisplayUsers == 0) eglTerminate(display_);
  }

  bool Init(int width, int height, std::string* error) {
    // Off-screen pictures are small and many programs draw them side by side (tests, the playtest
    // driver's sweeps): the software rasteriser's threads are capped unless the caller set their number.
    setenv("LP_NUM_THREADS", kOffscreenRasterThreads, 0);
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    // Without the extension display_ stays EGL_NO_DISPLAY, so the check below reports both cases.
    if (getPlatformDisplay)
      display_ = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display_ == EGL_NO_DISPLAY) {
      SetError(error, "no off-screen EGL display (Mesa's surfaceless platform is missing)");
      return false;
    }
    EGLint major = 0, minor = 0;
    if (!eglInitialize(display_, &major, &minor)) {
      // The destructor takes a set display_ to mean a counted user. Resetting it here keeps the
      // count balanced, as it has not been raised yet.
      display_ = EGL_NO_DISPLAY;
      SetError(error, "the off-screen EGL display could not be initialised");
      return false;
    }
    // Counted before the remaining steps can fail, because the destructor gives the count back for
    // each of those failures.
    ++gOffscreenDisplayUsers;
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
      SetError(error, "EGL offers no OpenGL ES");
      return false;
    }
    // EGL asks for window support by default; a surface type of 0 drops that demand, as no EGL
    // surface is used.
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, 0,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // The call can succeed with no match, so the count is checked too. A null config then leads to
    // a context made without one.
    if (!eglChooseConfig(display_, configAttributes, &config, 1, &count) || count < 1) config = nullptr;
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    context_ =
        eglCreateContext(display_, config ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, contextAttributes);
    if (context_ == EGL_NO_CONTEXT) {
      SetError(error, "no OpenGL ES 3.0 context could be made off-screen");
      return false;
    }
    if (!eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
      SetError(error, "the off-screen OpenGL ES context cannot be made current without a surface");
      return false;
    }
    gl::NoteContextCurrent(this);
    // Leaves the new framebuffer bound, which is what the completeness check below examines.
    Resize(width, height);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      SetError(error, "the off-screen framebuffer is incomplete");
      return false;
    }
    return true;
  }

  void MakeCurrent() override {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
    gl::NoteContextCurrent(this);
  }
  void SwapBuffers() override {}
  uint32_t DefaultFramebuffer() const override { return framebuffer_; }
  int Width() const override { return width_; }
  int Height() const override { return height_; }

  // Needs this context current. A change of size discards the picture and may change the
  // framebuffer's name, so DefaultFramebuffer() has to be asked again afterwards. Sizes below 1
  // become 1.
  void Resize(int width, int height) override {
    width = width < 1 ? 1 : width;
    height = height < 1 ? 1 : height;
    if (framebuffer_ && width == width_ && height == height_) return;
    DeleteTarget();
    width_ = width;
    height_ = height;
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(2, renderbuffers_);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers_[0]);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              renderbuffers_[1]);
    glViewport(0, 0, width_, height_);
  }

  std::vector<uint8_t> ReadPixels() override {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    return ReadFlipped(width_, height_);
  }

 private:
  void DeleteTarget() {
    if (!framebuffer_) return;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(2, renderbuffers_);
    // Zeroed names let Resize and the destructor call this again without deleting twice.
    framebuffer_ = 0;
    renderbuffers_[0] = renderbuffers_[1] = 0;
  }

  EGLDisplay display_ = EGL_NO_DISPLAY;
  EGLContext context_ = EGL_NO_CONTEXT;
  GLuint framebuffer_ = 0;
  GLuint renderbuffers_[2] = {0, 0};
  int width_ = 0, height_ = 0;
};

// A window's own back buffer, through SDL.
class WindowContext final : public GlContext {
 public:
  ~WindowContext() override {
    gl::NoteContextGone(this);
    if (context_) SDL_GL_DeleteContext(context_);
  }

  bool Init(SDL_Window* window, std::string* error) {
    window_ = window;
    // SDL reads these attributes when it creates the context, so they have to be set before that
    // call.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
      SetError(error, std::string("no OpenGL ES 3.0 context for the window: ") + SDL_GetError());
      return false;
    }
    MakeCurrent();
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // The prefix is 10 characters long, so version[10] is the major digit: "OpenGL ES 3.2" passes,
    // "OpenGL ES 2.0" is refused, and so is a desktop version that starts with a number.
    if (!version || std::strncmp(version, "OpenGL ES ", 10) != 0 || version[10] < '3') {
      SetError(error, std::string("the window's context is not OpenGL ES 3.0 but ") +
                          (version ? version : "unknown"));
      return false;
    }
    SDL_GL_SetSwapInterval(1);
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    return true;
  }

  void MakeCurrent() override {
    SDL_GL_MakeCurrent(window_, context_);
    gl::NoteContextCurrent(this);
  }
  void SwapBuffers() override { SDL_GL_SwapWindow(window_); }
  uint32_t DefaultFramebuffer() const override { return 0; }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  // The window decides its own size; this only records the drawable's, which may differ in pixels.
  void Resize(int width, int height) override {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    // Falls back to the size passed in, at least 1, when SDL reports an empty drawable.
    width_ = w > 0 ? w : (width < 1 ? 1 : width);
    height_ = h > 0 ? h : (height < 1 ? 1 : height);
  }
  std::vector<uint8_t> ReadPixels() override {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return ReadFlipped(width_, height_);
  }

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  int width_ = 1, height_ = 1;
};

}  // namespace

std::unique_ptr<GlContext> GlContext::CreateOffscreen(int width, int height, std::string* error) {
  auto context = std::make_unique<OffscreenContext>();
  // Dropping the half-made context runs its destructor, which releases whatever Init had got hold
  // of.
  if (!context->Init(width, height, error)) return nullptr;
  return context;
}

// The context keeps the bare window pointer, so the window has to outlive it.
std::unique_ptr<GlContext> GlContext::CreateForWindow(void* sdlWindow, std::string* error) {
  if (!sdlWindow) {
    SetError(error, "no window to draw into");
    return nullptr;
  }
  auto context = std::make_unique<WindowContext>();
  if (!context->Init(static_cast<SDL_Window*>(sdlWindow), error)) return nullptr;
  return context;
}

}  // namespace engine
