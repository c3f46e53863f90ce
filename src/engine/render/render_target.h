#pragma once
// Somewhere to draw a view: a framebuffer with depth whose colour is a texture, its own or one it is given,
// so that the picture can be copied onto the screen or read by a later pass.
#include <cstdint>

namespace engine {

class RenderTarget {
 public:
  RenderTarget() = default;
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // Makes the target `width` by `height`, drawing into `colorTexture` when given, else into a texture of
  // its own. Does nothing when nothing changed; false when the device cannot make such a framebuffer.
  bool Ensure(int width, int height, uint32_t colorTexture = 0);
  uint32_t DrawFramebuffer() const { return framebuffer_; }
  // The texture that holds the picture.
  uint32_t ColorTexture() const { return colorTexture_ ? colorTexture_ : ownColor_; }
  // Copies the picture onto `framebuffer`, stretched to `width` by `height`.
  void CopyTo(uint32_t framebuffer, int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  void Release();

  uint32_t framebuffer_ = 0, ownColor_ = 0, depth_ = 0;
  uint32_t colorTexture_ = 0;
  int width_ = 0, height_ = 0;
  uint64_t generation_ = 0;  // of the drawing context that owns the names above
};

}  // namespace engine
