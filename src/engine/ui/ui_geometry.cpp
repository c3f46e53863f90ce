/*
 * Arithmetic behind the interface: placing rectangles by anchors, scaling a screen canvas, packing
 * colours and building triangles. Only the mesh methods change anything, and they append, so
 * several shapes can share one mesh.
 */
#include "engine/ui/ui_geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect Rect::Intersect(const Rect& o) const {
  const Vec2 lo = glm::max(Min(), o.Min());
  // Holding the upper corner at or above the lower one avoids negative sizes: spans 0 to 10 and 20
  // to 30 give 20 to 20.
  const Vec2 hi = glm::max(lo, glm::min(Max(), o.Max()));
  return FromMinMax(lo, hi);
}

RectPlacement ResolveRect(const Rect& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta) {
  // Parent 0 to 200, anchors 0.25 and 0.75, pivot 0.5, delta -20: stretch 100, size 80, origin
  // 100, local span -40 to 40.
  const Vec2 stretch = parent.Size() * (anchorMax - anchorMin);
  const Vec2 size = stretch + sizeDelta;
  // The pivot sits at the same fraction of the anchor span as it does of the rectangle.
  const Vec2 anchorOrigin = parent.PointAt(anchorMin) + stretch * pivot;
  return {Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}, anchorOrigin};
}

float ScaleForScreen(Vec2 screen, Vec2 reference, float match) {
  if (reference.x <= 0.0f || reference.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
  const float m = Clamp01(match);
  const float logW = std::log2(screen.x / reference.x);
  const float logH = std::log2(screen.y / reference.y);
  // Ratios of 2 and 0.5 with a match of 0.5 cancel out to a scale of 1; a plain average would give
  // 1.25.
  return std::exp2(logW + (logH - logW) * m);
}

uint32_t PackColor(Color c) {
  auto byte = [](float v) { return static_cast<uint32_t>(std::lround(Clamp01(v) * 255.0f)); };
  return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

Color UnpackColor(uint32_t rgba) {
  auto unit = [](uint32_t v) { return static_cast<float>(v & 0xffu) / 255.0f; };
  return {unit(rgba), unit(rgba >> 8), unit(rgba >> 16), unit(rgba >> 24)};
}

void UiMesh::AddQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, uint32_t color) {
  const auto base = static_cast<uint32_t>(vertices.size());
  vertices.push_back({{min.x, min.y, 0.0f}, {uvMin.x, uvMin.y}, color});
  vertices.push_back({{min.x, max.y, 0.0f}, {uvMin.x, uvMax.y}, color});
  vertices.push_back({{max.x, max.y, 0.0f}, {uvMax.x, uvMax.y}, color});
  vertices.push_back({{max.x, min.y, 0.0f}, {uvMax.x, uvMin.y}, color});
  // Corners are stored clockwise from the lower left, and this order makes both triangles
  // counter-clockwise.
  for (uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) indices.push_back(base + i);
}

// `uvs` needs an entry for each point. Points given clockwise yield counter-clockwise triangles,
// like the quads.
void UiMesh::AddFan(const std::vector<Vec2>& points, const std::vector<Vec2>& uvs, uint32_t color) {
  if (points.size() < 3) return;
  const auto base = static_cast<uint32_t>(vertices.size());
  for (size_t i = 0; i < points.size(); ++i) vertices.push_back({{points[i], 0.0f}, uvs[i], color});
  for (uint32_t i = 1; i + 1 < points.size(); ++i) {
    indices.push_back(base);
    indices.push_back(base + i + 1);
    indices.push_back(base + i);
  }
}

float UiMesh::Area() const {
  float twice = 0.0f;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 a = vertices[indices[i]].position;
    const Vec3 b = vertices[indices[i + 1]].position;
    const Vec3 c = vertices[indices[i + 2]].position;
    // The absolute value makes winding irrelevant; overlapping triangles each count in full.
    twice += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
  }
  return twice * 0.5f;
}

}  // namespace engine
