#pragma once
// An RGBA image for drawing. Pixels stay on the CPU until the first draw, so textures can be made without
// a drawing context (in tests and before the window exists).
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

enum class TextureFilter { Nearest, Linear, Mipmapped };

class Texture {
 public:
  // `rgba` holds width*height*4 bytes, the first row at the top.
  static std::shared_ptr<Texture> FromPixels(int width, int height, const uint8_t* rgba,
                                             TextureFilter filter = TextureFilter::Linear);
  ~Texture();
  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<uint8_t>& Pixels() const { return pixels_; }
  // Replaces a region; it reaches the GPU at the next bind.
  void Update(int x, int y, int w, int h, const uint8_t* rgba);
  // The GL name, uploading first if needed; needs a current drawing context.
  uint32_t Bind();

 private:
  Texture() = default;
  std::vector<uint8_t> pixels_;
  int width_ = 0, height_ = 0;
  TextureFilter filter_ = TextureFilter::Linear;
  uint32_t glName_ = 0;
  uint64_t generation_ = 0;  // of the drawing context that glName_ belongs to
  bool dirty_ = true;
};

}  // namespace engine
