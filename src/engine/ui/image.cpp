/*
 * Turns a rectangle and an optional sprite into triangles for an interface picture.
 * Image::BuildMesh picks a builder by type: one quad, a three by three grid of quads, or a
 * part-way fill. Straight fills lay out their quads at full size, cut them to the kept part of the
 * rectangle and then emit them, while a partial radial fill makes a fan around the centre.
 * Positions are worked out beside fractions 0..1 of the sprite, which the sprite maps to texture
 * coordinates.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/sprite.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

constexpr float kRadialStartAngle[] = {-90.0f, 0.0f, 90.0f, 180.0f};  // by radial fill origin

struct Quad {
  Vec2 min, max;      // local positions
  Vec2 uvMin, uvMax;  // texture coordinates at those corners
};

// Without a sprite the fraction itself serves as the texture coordinate.
Vec2 Uv(const Sprite* sprite, Vec2 f) { return sprite ? sprite->UvAt(f) : f; }

// Quads without area are dropped here, so a sliced sprite with a zero border on one side needs no
// special case.
void Emit(UiMesh& mesh, const std::vector<Quad>& quads, uint32_t color) {
  for (const Quad& q : quads)
    if (q.max.x > q.min.x && q.max.y > q.min.y) mesh.AddQuad(q.min, q.max, q.uvMin, q.uvMax, color);
}

// Lays out nine quads, row by row from the bottom. The border holds left, bottom, right and top in
// x, y, z, w.
std::vector<Quad> SlicedQuads(const Rect& rect, const Sprite& s, float borderScale) {
  const Vec2 size = s.region.Size();
  // Borders in local units; shrunk together when the rectangle is smaller than both of them.
  Vec2 lo = Vec2(s.border.x, s.border.y) * borderScale / s.pixelsPerUnit;
  Vec2 hi = Vec2(s.border.z, s.border.w) * borderScale / s.pixelsPerUnit;
  for (int axis = 0; axis < 2; ++axis) {
    const float total = lo[axis] + hi[axis];
    if (total > rect.Size()[axis] && total > 0.0f) {
      // With borders of 20 and 40 in a width of 30, k is 0.5 and they become 10 and 20: they meet
      // without overlapping, and the middle column has no width left.
      const float k = rect.Size()[axis] / total;
      lo[axis] *= k;
      hi[axis] *= k;
    }
  }
  const float xs[4] = {rect.x, rect.x + lo.x, rect.x + rect.width - hi.x, rect.x + rect.width};
  const float ys[4] = {rect.y, rect.y + lo.y, rect.y + rect.height - hi.y, rect.y + rect.height};
  // The texture side uses the unscaled borders: 16 pixels of a 64 pixel region end at 0.25 however
  // small the corner is drawn.
  const float us[4] = {0.0f, s.border.x / size.x, 1.0f - s.border.z / size.x, 1.0f};
  const float vs[4] = {0.0f, s.border.y / size.y, 1.0f - s.border.w / size.y, 1.0f};
  std::vector<Quad> quads;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      quads.push_back(
          {{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, s.UvAt({us[i], vs[j]}), s.UvAt({us[i + 1], vs[j + 1]})});
  return quads;
}

// Cuts quads to the part of `keep` they cover, with texture coordinates following.
std::vector<Quad> ClipQuads(const std::vector<Quad>& quads, const Rect& keep) {
  std::vector<Quad> out;
  for (const Quad& q : quads) {
    Quad c = q;
    for (int axis = 0; axis < 2; ++axis) {
      const float span = q.max[axis] - q.min[axis];
      // A quad without extent would divide by zero below; left as it is, it fails the area test at
      // the end.
      if (span <= 0.0f) continue;
      // For a quad wholly outside `keep`, lo ends up at or beyond hi, which the area test also
      // drops.
      const float lo = std::max(q.min[axis], keep.Min()[axis]);
      const float hi = std::min(q.max[axis], keep.Max()[axis]);
      c.min[axis] = lo;
      c.max[axis] = hi;
      c.uvMin[axis] = q.uvMin[axis] + (q.uvMax[axis] - q.uvMin[axis]) * (lo - q.min[axis]) / span;
      // Interpolates along the uncut quad: one from 0 to 100 cut at 25 ends a quarter of the way
      // through its texture range.
      c.uvMax[axis] = q.uvMin[axis] + (q.uvMax[axis] - q.uvMin[axis]) * (hi - q.min[axis]) / span;
    }
    if (c.max.x > c.min.x && c.max.y > c.min.y) out.push_back(c);
  }
  return out;
}

// The point where a ray from the centre at `degrees` leaves the square -1..1, in fractions 0..1.
Vec2 SquareEdge(float degrees) {
  const float r = glm::radians(degrees);
  const Vec2 d(std::cos(r), std::sin(r));
  // Dividing by the larger component pushes the point from the unit circle out to the square: 45
  // degrees gives (1, 1), so the fraction is the top right corner.
  const Vec2 p = d / std::max(std::abs(d.x), std::abs(d.y));
  return (p + Vec2(1.0f)) * 0.5f;
}

// Angles run counter-clockwise from the right, so a clockwise sweep is negative. A clockwise
// quarter from the bottom starts at -90, passes the corner at -135 and ends at -180: the fan has
// the centre and three edge points and covers the bottom left quarter.
void BuildRadial(UiMesh& mesh, const Rect& rect, const Sprite* sprite, int origin, float amount,
                 bool clockwise, uint32_t color) {
  const float start = kRadialStartAngle[std::clamp(origin, 0, 3)];
  const float sweep = amount * 360.0f * (clockwise ? -1.0f : 1.0f);
  std::vector<float> angles{start};
  // The square's corners lie at 45 + 90k degrees; every corner that the sweep passes is a vertex.
  const float step = clockwise ? -90.0f : 90.0f;
  // Finds the nearest corner in the direction of the sweep. Without corner vertices the fan would
  // cut straight across the rectangle's corners.
  float corner = clockwise ? std::floor((start - 45.0f) / 90.0f) * 90.0f + 45.0f
                           : std::ceil((start - 45.0f) / 90.0f) * 90.0f + 45.0f;
  if (corner == start) corner += step;
  for (; clockwise ? corner > start + sweep : corner < start + sweep; corner += step)
    angles.push_back(corner);
  angles.push_back(start + sweep);

  std::vector<Vec2> points{rect.Center()}, uvs{Uv(sprite, {0.5f, 0.5f})};
  for (float a : angles) {
    const Vec2 f = SquareEdge(a);
    points.push_back(rect.PointAt(f));
    uvs.push_back(Uv(sprite, f));
  }
  mesh.AddFan(points, uvs, color);
}

}  // namespace

void BuildSimpleMesh(UiMesh& mesh, const Rect& rect, const Sprite* sprite, uint32_t color) {
  mesh.AddQuad(rect.Min(), rect.Max(), Uv(sprite, {0, 0}), Uv(sprite, {1, 1}), color);
}

void BuildSlicedMesh(UiMesh& mesh, const Rect& rect, const Sprite& sprite, float borderScale,
                     uint32_t color) {
  Emit(mesh, SlicedQuads(rect, sprite, borderScale), color);
}

void BuildFilledMesh(UiMesh& mesh, const Rect& rect, const Sprite* sprite, FillMethod method, int origin,
                     float amount, bool clockwise, bool sliced, float borderScale, uint32_t color) {
  amount = Clamp01(amount);
  // An empty fill adds no triangles at all.
  if (amount <= 0.0f) return;
  if (method == FillMethod::Radial360) {
    if (amount >= 1.0f)
      BuildSimpleMesh(mesh, rect, sprite, color);
    else
      BuildRadial(mesh, rect, sprite, origin, amount, clockwise, color);
    return;
  }
  // Slicing comes before clipping so that the corners keep their size as the amount changes;
  // clipping a single stretched quad would stretch them.
  const bool slice = sliced && sprite && sprite->border != Vec4(0.0f);
  std::vector<Quad> quads =
      slice ? SlicedQuads(rect, *sprite, borderScale)
            : std::vector<Quad>{{rect.Min(), rect.Max(), Uv(sprite, {0, 0}), Uv(sprite, {1, 1})}};
  Rect keep = rect;
  if (method == FillMethod::Horizontal) {
    keep.width = rect.width * amount;
    // The kept part stays against the edge where the fill starts: a quarter of a width of 200 from
    // the right is 50 wide, moved along by 150.
    if (origin == FillOrigin::kRight) keep.x = rect.x + rect.width - keep.width;
  } else {
    keep.height = rect.height * amount;
    if (origin == FillOrigin::kTop) keep.y = rect.y + rect.height - keep.height;
  }
  Emit(mesh, ClipQuads(quads, keep), color);
}

// The type is written engine::Rect because Graphic::Rect() hides the plain name inside the class.
void Image::BuildMesh(UiMesh& mesh, const engine::Rect& rect, const MeshContext&) {
  const uint32_t c = PackColor(color);
  const Sprite* s = sprite.get();
  switch (type) {
    case ImageType::Simple: {
      engine::Rect r = rect;
      // An empty sprite region has no usable shape and would divide by zero, so the rectangle is
      // then filled as it is.
      if (preserveAspect && s && s->region.width > 0 && s->region.height > 0) {
        const float aspect = s->region.width / s->region.height;
        // Shrinks the side that is too long: a square sprite in 200 x 100 is drawn 100 x 100, with
        // 50 left free on both sides.
        if (r.width / r.height > aspect)
          r.width = r.height * aspect;
        else
          r.height = r.width / aspect;
        r.x = rect.Center().x - r.width * 0.5f;
        r.y = rect.Center().y - r.height * 0.5f;
      }
      BuildSimpleMesh(mesh, r, s, c);
      break;
    }
    case ImageType::Sliced:
      if (s)
        BuildSlicedMesh(mesh, rect, *s, borderScale, c);
      else
        BuildSimpleMesh(mesh, rect, nullptr, c);
      break;
    case ImageType::Filled:
      BuildFilledMesh(mesh, rect, s, fillMethod, fillOrigin, fillAmount, fillClockwise, fillSliced,
                      borderScale, c);
      break;
  }
}

std::shared_ptr<Texture> Image::MainTexture() { return sprite ? sprite->texture : nullptr; }

}  // namespace engine
