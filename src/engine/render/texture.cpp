#include "engine/render/texture.h"

#include <algorithm>
#include <cstring>

#include "engine/base/log.h"
#include "engine/render/gl.h"

namespace engine {

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const uint8_t* rgba,
                                             TextureFilter filter) {
  std::shared_ptr<Texture> t(new Texture());
  t->width_ = std::max(width, 1);
  t->height_ = std::max(height, 1);
  t->filter_ = filter;
  t->pixels_.assign(size_t(t->width_) * size_t(t->height_) * 4, 255);
  if (rgba && width > 0 && height > 0) std::memcpy(t->pixels_.data(), rgba, t->pixels_.size());
  return t;
}

Texture::~Texture() {
  // A name from an older context died with it; deleting it now could hit another texture.
  if (glName_ && generation_ == gl::ContextGeneration()) {
    GLuint name = glName_;
    glDeleteTextures(1, &name);
  }
}

void Texture::Update(int x, int y, int w, int h, const uint8_t* rgba) {
  if (!rgba || w <= 0 || h <= 0) return;
  // Clip the region to the image so that a bad rectangle cannot write outside it.
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
  if (x0 >= x1 || y0 >= y1) return;
  for (int row = y0; row < y1; ++row) {
    const uint8_t* src = rgba + (size_t(row - y) * size_t(w) + size_t(x0 - x)) * 4;
    std::memcpy(pixels_.data() + (size_t(row) * size_t(width_) + size_t(x0)) * 4, src, size_t(x1 - x0) * 4);
  }
  dirty_ = true;
}

uint32_t Texture::Bind() {
  if (glName_ && generation_ != gl::ContextGeneration()) {
    glName_ = 0;  // made in a context that is gone
    dirty_ = true;
  }
  if (!glName_) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glName_ = name;
    generation_ = gl::ContextGeneration();
    glBindTexture(GL_TEXTURE_2D, name);
    const bool mip = filter_ == TextureFilter::Mipmapped;
    const GLint mag = filter_ == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint min = mip ? GL_LINEAR_MIPMAP_LINEAR : mag;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    dirty_ = true;
  } else {
    glBindTexture(GL_TEXTURE_2D, glName_);
  }
  if (dirty_) {
    // Rows are stored top first; the texture's v runs from the top too, so uploads are as they are.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    if (filter_ == TextureFilter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    dirty_ = false;
  }
  return glName_;
}

}  // namespace engine
