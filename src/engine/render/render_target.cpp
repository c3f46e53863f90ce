/*
 * Keeps a framebuffer, its depth-stencil buffer and, when no colour texture is handed in, a colour
 * texture of its own. Ensure rebuilds them together when the size, the given texture or the
 * drawing context changes. Release serves rebuilding, failure and destruction alike and leaves the
 * target empty, and CopyTo does nothing until Ensure has succeeded.
 */
#include "engine/render/render_target.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/render/gl.h"

namespace engine {

RenderTarget::~RenderTarget() { Release(); }

// A texture handed to Ensure stays the caller's and is not deleted here. Zeroing framebuffer_ is
// what makes the next Ensure build again.
void RenderTarget::Release() {
  // Names from a context that is gone died with it; deleting them now could hit someone else's.
  if (generation_ == gl::ContextGeneration()) {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (ownColor_) glDeleteTextures(1, &ownColor_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
  }
  framebuffer_ = ownColor_ = depth_ = 0;
  width_ = height_ = 0;
}

bool RenderTarget::Ensure(int width, int height, uint32_t colorTexture) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  // Returning here leaves the framebuffer binding as it was, while a successful rebuild leaves the
  // new one bound, so callers should bind what they need.
  if (framebuffer_ && generation_ == gl::ContextGeneration() && width == width_ && height == height_ &&
      colorTexture == colorTexture_)
    return true;
  Release();
  generation_ = gl::ContextGeneration();
  width_ = width;
  height_ = height;
  colorTexture_ = colorTexture;

  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  if (!colorTexture) {
    // Filtered, so that a copy that stretches the picture blends its pixels.
    glGenTextures(1, &ownColor_);
    glBindTexture(GL_TEXTURE_2D, ownColor_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  // ColorTexture() picks between the given texture and the own one, so colorTexture_ must already
  // be set.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, ColorTexture(), 0);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return true;
  LogError("RenderTarget: the device cannot make a {}x{} framebuffer", width, height);
  Release();
  return false;
}

void RenderTarget::CopyTo(uint32_t framebuffer, int width, int height) {
  if (!framebuffer_) return;
  // The copy may stretch and change format (a window's own buffer need not be RGBA8).
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  const bool same = width == width_ && height == height_;
  // Copies colour only. At equal sizes pixels map one to one and nearest is exact; 800x600 onto
  // 1600x1200 is blended.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                    same ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

}  // namespace engine
