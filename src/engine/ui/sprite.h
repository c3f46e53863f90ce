#pragma once
// Sprites: a region of a texture with an optional nine-slice border, and a kit that paints the
// interface's shapes in code (rounded panels, circles, rings, gradients), anti-aliased.
//
//   auto panel = SpriteKit::RoundedRect(24);              // slice it for panels of any size
//   image.sprite = panel; image.type = ImageType::Sliced;
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/ui_geometry.h"

namespace engine {

class Texture;

// An RGBA picture on the CPU, first row at the top.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  uint8_t Alpha(int x, int y) const { return rgba[(size_t(y) * width + x) * 4 + 3]; }
};

class Sprite {
 public:
  std::shared_ptr<Texture> texture;  // null: plain white
  Rect region;                       // pixels of the texture, origin at its top-left corner
  Vec4 border{0.0f};                 // nine-slice borders in pixels: left, bottom, right, top
  float pixelsPerUnit = 1.0f;        // sprite pixels per canvas unit

  // A sprite over a whole bitmap, uploaded when first drawn.
  static std::shared_ptr<Sprite> FromBitmap(const Bitmap& bitmap, Vec4 border = Vec4(0.0f));
  Vec2 Size() const { return region.Size() / pixelsPerUnit; }  // natural size in canvas units
  // The texture coordinate at fractions (fx, fy) of the region, measured from its lower-left corner.
  Vec2 UvAt(Vec2 f) const;
};

namespace SpriteKit {
// A filled rounded rectangle of `radius` pixels, small and sliced so that it stretches to any size.
// With `outline` > 0 only a rim of that width is painted.
std::shared_ptr<Sprite> RoundedRect(int radius, int outline = 0);
std::shared_ptr<Sprite> Circle(int diameter);
std::shared_ptr<Sprite> Ring(int diameter, int thickness);
// A vertical gradient from `bottom` to `top`.
std::shared_ptr<Sprite> Gradient(Color bottom, Color top, int height = 64);

// The pictures behind them, for tests and for building atlases.
Bitmap PaintRoundedRect(int width, int height, int radius, int outline);
Bitmap PaintRing(int diameter, int thickness);  // thickness >= diameter / 2 paints a disc
Bitmap PaintGradient(Color bottom, Color top, int height);
}  // namespace SpriteKit

}  // namespace engine
