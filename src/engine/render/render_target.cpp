#include "engine/render/render_target.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/render/gl.h"

namespace engine {

namespace {
GLuint MakeRenderbuffer(GLenum format, int width, int height, int samples) {
  GLuint name = 0;
  glGenRenderbuffers(1, &name);
  glBindRenderbuffer(GL_RENDERBUFFER, name);
  if (samples > 0)
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
  else
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
  return name;
}

bool Complete(GLuint framebuffer) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}
}  // namespace

RenderTarget::~RenderTarget() { Release(); }

void RenderTarget::Release() {
  // Names from a context that is gone died with it; deleting them now could hit someone else's.
  if (generation_ == gl::ContextGeneration()) {
    const GLuint framebuffers[] = {msaaFramebuffer_, resolveFramebuffer_};
    glDeleteFramebuffers(2, framebuffers);
    const GLuint renderbuffers[] = {msaaColor_, msaaDepth_, resolveColor_, resolveDepth_};
    glDeleteRenderbuffers(4, renderbuffers);
  }
  msaaFramebuffer_ = resolveFramebuffer_ = msaaColor_ = msaaDepth_ = resolveColor_ = resolveDepth_ = 0;
  width_ = height_ = 0;
  samples_ = -1;
}

bool RenderTarget::Ensure(int width, int height, int samples, uint32_t colorTexture) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  samples = std::clamp(samples, 0, int(maxSamples));
  if (samples == 1) samples = 0;
  if (resolveFramebuffer_ && generation_ == gl::ContextGeneration() && width == width_ && height == height_ &&
      samples == samples_ && colorTexture == colorTexture_)
    return true;
  Release();
  generation_ = gl::ContextGeneration();
  width_ = width;
  height_ = height;
  samples_ = samples;
  colorTexture_ = colorTexture;

  glGenFramebuffers(1, &resolveFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer_);
  if (colorTexture) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
  } else {
    resolveColor_ = MakeRenderbuffer(GL_RGBA8, width, height, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor_);
  }
  if (samples == 0) {
    // Drawn into directly, so it needs depth of its own.
    resolveDepth_ = MakeRenderbuffer(GL_DEPTH24_STENCIL8, width, height, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, resolveDepth_);
  }
  bool ok = Complete(resolveFramebuffer_);
  if (ok && samples > 0) {
    glGenFramebuffers(1, &msaaFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFramebuffer_);
    msaaColor_ = MakeRenderbuffer(GL_RGBA8, width, height, samples);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColor_);
    msaaDepth_ = MakeRenderbuffer(GL_DEPTH24_STENCIL8, width, height, samples);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, msaaDepth_);
    ok = Complete(msaaFramebuffer_);
  }
  if (!ok) {
    LogError("RenderTarget: the device cannot make a {}x{} framebuffer with {} samples", width, height,
             samples);
    Release();
  }
  return ok;
}

void RenderTarget::Resolve() {
  if (!msaaFramebuffer_) return;
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFramebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer_);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::CopyTo(uint32_t framebuffer, int width, int height) {
  if (!resolveFramebuffer_) return;
  Resolve();
  // A single-sampled copy may stretch and change format, which a multisampled resolve may not (a window's
  // own buffer need not be RGBA8).
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFramebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  const bool same = width == width_ && height == height_;
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                    same ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

}  // namespace engine
