#pragma once
// Plain geometry of the interface: rectangles, vertices and the meshes that graphics build. No drawing
// context is needed for any of it, so layout and fills are tested without one.
#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace engine {

// An axis-aligned rectangle: its lower-left corner and its size (screen y points up).
struct Rect {
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // The point at fractions (fx, fy) of the width and height from the lower-left corner.
  Vec2 PointAt(Vec2 f) const { return {x + width * f.x, y + height * f.y}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  // The overlap of two rectangles; empty (zero size) when they do not meet.
  Rect Intersect(const Rect& o) const;
  static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Placement of a rectangle inside its parent's, as the layout resolves it.
struct RectPlacement {
  Rect local;         // the rectangle in its own space, whose origin is its pivot
  Vec2 anchorOrigin;  // where, in the parent's space, an anchored position of zero puts the pivot
};

// Resolves a child rectangle from its parent's rectangle (in the parent's own space) and its anchors.
// The child's size is the anchored stretch of the parent plus `sizeDelta`.
RectPlacement ResolveRect(const Rect& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta);

// How much a screen-space canvas is scaled so that a layout made for `reference` holds on `screen`.
// `match` 0 follows the width, 1 the height; values between blend them in log space.
float ScaleForScreen(Vec2 screen, Vec2 reference, float match);

// One vertex of the interface: position (canvas or world space), texture coordinate and colour.
struct UiVertex {
  Vec3 position{0.0f};
  Vec2 uv{0.0f};
  uint32_t color = 0xffffffffu;  // RGBA8, red in the lowest byte
};

// Packs a colour with components 0..1 into RGBA8.
uint32_t PackColor(Color c);
Color UnpackColor(uint32_t rgba);

// Triangles that one graphic adds; positions are in the graphic's local rectangle space.
struct UiMesh {
  std::vector<UiVertex> vertices;
  std::vector<uint32_t> indices;

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  // A quad from lower-left `min` to upper-right `max`, with the texture coordinates of those corners.
  void AddQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, uint32_t color);
  // A triangle fan around the first point.
  void AddFan(const std::vector<Vec2>& points, const std::vector<Vec2>& uvs, uint32_t color);
  // The summed area of all triangles, for checks.
  float Area() const;
};

}  // namespace engine
