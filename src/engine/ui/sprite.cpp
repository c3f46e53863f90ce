/*
 * Builds sprites from pictures painted on the CPU. Rounded rectangles and rings start as
 * transparent white, and each pixel's alpha comes from its distance to the shape's edge, so a tint
 * alone colours them; gradients write all four channels. FromBitmap then wraps the picture in a
 * texture and a region that covers all of it.
 */
#include "engine/ui/sprite.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/texture.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::FromBitmap(const Bitmap& bitmap, Vec4 border) {
  auto s = std::make_shared<Sprite>();
  s->texture = Texture::FromPixels(bitmap.width, bitmap.height, bitmap.rgba.data(), TextureFilter::Linear);
  s->region = {0.0f, 0.0f, float(bitmap.width), float(bitmap.height)};
  s->border = border;
  return s;
}

Vec2 Sprite::UvAt(Vec2 f) const {
  if (!texture) return f;
  const float w = float(texture->Width()), h = float(texture->Height());
  // Fractions count from the bottom but the region's rows from the top, so y is flipped: with a
  // region 64 high at the top of a 128-high texture, f.y 0 gives 0.5 and f.y 1 gives 0.
  return {(region.x + f.x * region.width) / w, (region.y + (1.0f - f.y) * region.height) / h};
}

namespace SpriteKit {
namespace {

constexpr int kCentreStretch = 2;  // flat pixels between the slices of a rounded rectangle

// Signed distance from a point to a rounded rectangle centred at the origin with half size `half`.
float RoundedDistance(Vec2 p, Vec2 half, float radius) {
  // Symmetry folds the point into one quadrant, and the corner's circle centre becomes the origin.
  // With half size 10, radius 4 and the point (10, 0), q is (4, -6) and the result 4 + 0 - 4 = 0,
  // on the edge.
  const Vec2 q = glm::abs(p) - half + Vec2(radius);
  return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// A ramp one pixel wide: full at -0.5 or less, half on the edge, nothing from 0.5 outwards.
float Coverage(float distance) { return Clamp01(0.5f - distance); }

Bitmap Blank(int w, int h) {
  Bitmap b;
  b.width = w;
  b.height = h;
  b.rgba.assign(size_t(w) * h * 4, 255);
  // Clear pixels stay white, so linear filtering does not darken the shape's edges.
  for (size_t i = 3; i < b.rgba.size(); i += 4) b.rgba[i] = 0;
  return b;
}

void SetAlpha(Bitmap& b, int x, int y, float a) {
  b.rgba[(size_t(y) * b.width + x) * 4 + 3] = static_cast<uint8_t>(std::lround(Clamp01(a) * 255.0f));
}

template <class Key>
std::shared_ptr<Sprite> Cached(const Key& key, std::shared_ptr<Sprite> (*make)(const Key&)) {
  static std::map<Key, std::shared_ptr<Sprite>> cache;
  auto& slot = cache[key];
  if (!slot) slot = make(key);
  return slot;
}

}  // namespace

Bitmap PaintRoundedRect(int width, int height, int radius, int outline) {
  Bitmap b = Blank(width, height);
  const Vec2 half(width * 0.5f, height * 0.5f);
  // Limited to half the shorter side: a 20 by 10 picture asked for radius 8 gets 5.
  const float r = float(std::min(radius, std::min(width, height) / 2));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const Vec2 p = Vec2(x + 0.5f, y + 0.5f) - half;
      float a = Coverage(RoundedDistance(p, half, r));
      if (outline > 0) {
        const float o = float(outline);
        // Cuts out the same shape shrunk by the outline. Its radius shrinks too, which keeps the
        // rim equally wide round the corners.
        a -= Coverage(RoundedDistance(p, half - Vec2(o), std::max(r - o, 0.0f)));
      }
      SetAlpha(b, x, y, a);
    }
  return b;
}

Bitmap PaintRing(int diameter, int thickness) {
  Bitmap b = Blank(diameter, diameter);
  const float outer = diameter * 0.5f, inner = outer - float(thickness);
  for (int y = 0; y < diameter; ++y)
    for (int x = 0; x < diameter; ++x) {
      const float d = glm::length(Vec2(x + 0.5f, y + 0.5f) - Vec2(outer));
      float a = Coverage(d - outer);
      // A thickness of half the diameter or more leaves no hole: diameter 32 with thickness 32
      // makes inner -16.
      if (inner > 0.0f) a -= Coverage(d - inner);
      SetAlpha(b, x, y, a);
    }
  return b;
}

Bitmap PaintGradient(Color bottom, Color top, int height) {
  constexpr int kWidth = 4;
  Bitmap b = Blank(kWidth, height);
  // Row 0 is exactly `top` and the last row exactly `bottom`; a single row takes `top`, avoiding a
  // division by zero.
  for (int y = 0; y < height; ++y) {
    // Row 0 is the top of the picture.
    const Color c = LerpColor(top, bottom, height > 1 ? float(y) / float(height - 1) : 0.0f);
    for (int x = 0; x < kWidth; ++x) {
      uint8_t* px = &b.rgba[(size_t(y) * kWidth + x) * 4];
      // Nothing is clamped here, so channels must lie within 0..1 to fit a byte.
      px[0] = uint8_t(std::lround(c.r * 255)), px[1] = uint8_t(std::lround(c.g * 255));
      px[2] = uint8_t(std::lround(c.b * 255)), px[3] = uint8_t(std::lround(c.a * 255));
    }
  }
  return b;
}

std::shared_ptr<Sprite> RoundedRect(int radius, int outline) {
  return Cached<std::pair<int, int>>({radius, outline}, [](const std::pair<int, int>& k) {
    // Radius 24 gives a side of 50 and slices of 25, which meet between the two flat pixels, so
    // the stretched parts sample an even colour.
    const int side = 2 * k.first + kCentreStretch;
    const float slice = float(k.first) + float(kCentreStretch) / 2.0f;
    return Sprite::FromBitmap(PaintRoundedRect(side, side, k.first, k.second), Vec4(slice));
  });
}

std::shared_ptr<Sprite> Circle(int diameter) { return Ring(diameter, diameter); }

std::shared_ptr<Sprite> Ring(int diameter, int thickness) {
  return Cached<std::pair<int, int>>({diameter, thickness}, [](const std::pair<int, int>& k) {
    return Sprite::FromBitmap(PaintRing(k.first, k.second));
  });
}

std::shared_ptr<Sprite> Gradient(Color bottom, Color top, int height) {
  return Sprite::FromBitmap(PaintGradient(bottom, top, height));
}

}  // namespace SpriteKit
}  // namespace engine
