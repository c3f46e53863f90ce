#pragma once
// A picture of the screen: RGBA8 rows with the first row at the top, as frames are read back.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace playtest {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  bool Empty() const { return rgba.empty(); }
  // The pixel at x, y with the origin at the bottom left, as touches count.
  const uint8_t* At(int x, int y) const {
    return &rgba[(size_t(height - 1 - y) * size_t(width) + size_t(x)) * 4];
  }
};

// Writes a picture as a PNG; false when the file cannot be written.
bool WritePicture(const Picture& picture, const std::filesystem::path& file);
// Reads a PNG; an empty picture when the file cannot be read.
Picture ReadPicture(const std::filesystem::path& file);

}  // namespace playtest
