/*
 * Saves pictures as PNG files and loads them back, with stb_image's implementation compiled into
 * this source file.
 */
#include "picture.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#include "engine/render/gl_context.h"

namespace playtest {

bool WritePicture(const Picture& picture, const std::filesystem::path& file) {
  return !picture.Empty() && engine::WritePng(file.string(), picture.width, picture.height, picture.rgba);
}

Picture ReadPicture(const std::filesystem::path& file) {
  int w = 0, h = 0, channels = 0;
  // The final 4 makes stb_image return RGBA, so the byte count below holds even when `channels`
  // reports 3.
  unsigned char* data = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
  if (!data) return {};
  Picture picture{w, h, std::vector<uint8_t>(data, data + size_t(w) * size_t(h) * 4)};
  stbi_image_free(data);
  return picture;
}

}  // namespace playtest
