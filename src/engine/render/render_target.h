#pragma once
// Somewhere to draw a view: a colour and depth framebuffer, multisampled where asked, whose picture is
// resolved into a single-sampled colour (a renderbuffer of its own or a texture) before anyone reads it.
#include <cstdint>

namespace engine {

class RenderTarget {
 public:
  RenderTarget() = default;
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // Makes the target `width` by `height` with `samples` (0 for none, clamped to what the device offers),
  // resolving into `colorTexture` when given, else into a renderbuffer of its own. Does nothing when
  // nothing changed; false when the device cannot make such a framebuffer.
  bool Ensure(int width, int height, int samples, uint32_t colorTexture = 0);
  // The framebuffer to draw into.
  uint32_t DrawFramebuffer() const { return msaaFramebuffer_ ? msaaFramebuffer_ : resolveFramebuffer_; }
  // Resolves the multisampled picture (if any) into the single-sampled colour.
  void Resolve();
  // Resolves, then copies the picture onto `framebuffer`, stretched to `width` by `height`.
  void CopyTo(uint32_t framebuffer, int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  int Samples() const { return samples_; }

 private:
  void Release();

  uint32_t msaaFramebuffer_ = 0, resolveFramebuffer_ = 0;
  uint32_t msaaColor_ = 0, msaaDepth_ = 0, resolveColor_ = 0, resolveDepth_ = 0;
  uint32_t colorTexture_ = 0;
  int width_ = 0, height_ = 0, samples_ = -1;
  uint64_t generation_ = 0;  // of the drawing context that owns the names above
};

}  // namespace engine
