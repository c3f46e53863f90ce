/*
 * Turns shape parameters into indexed triangle meshes, computing positions, normals and UVs on the
 * CPU. The generators clamp or tidy their input, emit rows or rings of vertices into a local
 * Builder, then join neighbours by index. Capsule, Cylinder and Cone only set out a profile and
 * leave the rest to Lathe, while Extrude relies on Triangulate for its end faces. Merge and
 * ShadeFlat work on finished meshes, and Pose supplies the placements for Merge. Nothing is kept
 * between calls.
 */
#include "engine/render/mesh_kit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

namespace engine::meshkit {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180.0f;
// Below this, lengths and areas count as zero (models are centimetres to metres in size).
constexpr float kEpsilon = 1e-7f;
// A shape's end on the axis is a rounded pole (normal straight along the axis) when its last face leans
// less than this from the axis direction; steeper ends are points, such as a cone's tip.
constexpr float kPoleLeanDegrees = 30.0f;
// Inset corners of an extrusion's bevel never reach further than this many bevel widths.
constexpr float kMaxMiter = 4.0f;
// A triangle whose area is below this part of its longest edge squared has no width worth drawing.
constexpr float kSliver = 1e-5f;

// Collects vertices and triangles. Every triangle is wound so that its face agrees with its corners'
// normals, so the generators only have to get the normals right; slivers of no area are dropped.
class Builder {
 public:
  // Returns the vertex's index, counted from 0 in call order. Sphere, IcoSphere, Torus and Plane
  // ignore the result and work out indices by arithmetic, so an extra vertex slipped in before or
  // between theirs would shift their triangles. The normal may have any length except zero, which
  // has no direction to normalize.
  uint32_t Vertex(Vec3 p, Vec3 n, Vec2 uv) {
    mesh_.positions.push_back(p);
    mesh_.normals.push_back(glm::normalize(n));
    mesh_.uvs.push_back(uv);
    return static_cast<uint32_t>(mesh_.positions.size() - 1);
  }
  void Triangle(uint32_t a, uint32_t b, uint32_t c) {
    const auto& p = mesh_.positions;
    const Vec3 face = glm::cross(p[b] - p[a], p[c] - p[a]);
    // Collapsed corners (at a pole, say) leave slivers whose area is tiny beside their longest edge.
    const float longest =
        std::max({glm::distance(p[a], p[b]), glm::distance(p[b], p[c]), glm::distance(p[c], p[a])});
    // Comparing with the longest edge squared makes the test independent of scale: a triangle 1
    // long and 0.000001 high gives 1e-6 against a limit of 1e-5 and is dropped, while a
    // well-shaped one with 1 mm edges stays. The vertices of a dropped triangle remain in the
    // mesh, unindexed.
    if (glm::length(face) <= kSliver * longest * longest) return;
    const Vec3 wanted = mesh_.normals[a] + mesh_.normals[b] + mesh_.normals[c];
    // The cross product points out of the front under the winding rule of MeshData, so a negative
    // dot product means the triangle faces against its normals. Swapping two corners turns it
    // over.
    if (glm::dot(face, wanted) < 0.0f) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
  }
  // Corners in order around the quad.
  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  // Moves the mesh out, so this is the last call on a builder.
  MeshData Take() { return std::move(mesh_); }

 private:
  MeshData mesh_;
};

// Twice the signed area of the triangle spanned by a and b, positive when b lies counter-clockwise
// from a: (1, 0) and (0, 1) give 1.
float Cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Drops a point that lies within kEpsilon of the last one kept, and for a closed outline also a
// last point that repeats the first. Lathe and Extrude normalize the difference between
// neighbours, which needs a length above zero.
std::vector<Vec2> WithoutRepeats(std::span<const Vec2> points, bool closed) {
  std::vector<Vec2> out;
  for (const Vec2& p : points)
    if (out.empty() || glm::distance(out.back(), p) > kEpsilon) out.push_back(p);
  if (closed && out.size() > 1 && glm::distance(out.front(), out.back()) <= kEpsilon) out.pop_back();
  return out;
}

// Axis stops from -half to +half for one side of a bevelled box: bevel stops spaced by equal angles.
std::vector<float> BevelStops(float half, float bevel, int steps) {
  std::vector<float> stops;
  const float flat = half - bevel;
  // The tangent makes the angle, not the distance, advance evenly once BevelBox projects the stops
  // onto the rounding. With half 1, bevel 0.5 and 2 steps, the stops are -1, -0.707, -0.5, 0.5,
  // 0.707 and 1.
  for (int k = steps; k >= 0; --k) stops.push_back(-flat - bevel * std::tan(k * 45.0f / steps * kDegToRad));
  const bool meets = flat < kEpsilon;  // the bevels of both sides meet in the middle
  // When the flat part has no width, both halves would contribute a stop at the middle; starting
  // at 1 leaves out the second.
  for (int k = meets ? 1 : 0; k <= steps; ++k)
    stops.push_back(flat + bevel * std::tan(k * 45.0f / steps * kDegToRad));
  return stops;
}

// Ear clipping of a simple counter-clockwise polygon; returns triangles as indices into it.
std::vector<uint32_t> Triangulate(const std::vector<Vec2>& poly) {
  std::vector<uint32_t> result;
  std::vector<uint32_t> left(poly.size());
  for (size_t i = 0; i < poly.size(); ++i) left[i] = static_cast<uint32_t>(i);
  auto inside = [](Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Points on an edge count as inside, so an ear is refused when another vertex merely touches
    // it.
    return Cross2(b - a, p - a) >= 0.0f && Cross2(c - b, p - b) >= 0.0f && Cross2(a - c, p - c) >= 0.0f;
  };
  // Each round removes exactly one corner, by an ear or by the fallback below, so the loop ends
  // and a polygon of n corners yields n - 2 triangles. A quad gives one here and one after the
  // loop.
  while (left.size() > 3) {
    const size_t n = left.size();
    bool clipped = false;
    for (size_t i = 0; i < n && !clipped; ++i) {
      const uint32_t ia = left[(i + n - 1) % n], ib = left[i], ic = left[(i + 1) % n];
      const Vec2 a = poly[ia], b = poly[ib], c = poly[ic];
      // The cross product is an area, hence the squared length tolerance. It is positive at a
      // convex corner only because the outline runs counter-clockwise.
      if (Cross2(b - a, c - b) <= kEpsilon * kEpsilon) continue;  // reflex or flat corner: not an ear
      bool empty = true;
      for (uint32_t other : left) {
        if (other == ia || other == ib || other == ic) continue;
        if (inside(poly[other], a, b, c)) {
          empty = false;
          break;
        }
      }
      if (!empty) continue;
      result.insert(result.end(), {ia, ib, ic});
      left.erase(left.begin() + static_cast<long>(i));
      clipped = true;
    }
    if (!clipped) {  // a self-touching outline: cut the first corner rather than loop for ever
      result.insert(result.end(), {left[n - 1], left[0], left[1]});
      left.erase(left.begin());
    }
  }
  if (left.size() == 3) result.insert(result.end(), {left[0], left[1], left[2]});
  return result;
}

}  // namespace

// Builds six separate grids, one per face of the sharp box, and pulls their outer points onto the
// rounding. Bevel is limited to half the shortest side, where the flat part of that side vanishes.
MeshData BevelBox(Vec3 size, float bevel, int bevelSegments) {
  const Vec3 half = glm::abs(size) * 0.5f;
  bevel = std::clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}));
  const int steps = bevel > kEpsilon ? std::max(1, bevelSegments) : 0;
  std::array<std::vector<float>, 3> stops;
  for (int axis = 0; axis < 3; ++axis)
    stops[axis] =
        steps > 0 ? BevelStops(half[axis], bevel, steps) : std::vector<float>{-half[axis], half[axis]};
  const Vec3 inner = half - Vec3(bevel);

  Builder b;
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    for (float sign : {-1.0f, 1.0f}) {
      const auto& su = stops[u];
      const auto& sv = stops[v];
      std::vector<uint32_t> grid;
      for (float cv : sv) {
        for (float cu : su) {
          Vec3 q;
          q[axis] = sign * half[axis];
          q[u] = cu;
          q[v] = cv;
          // The core is the nearest point of the box shrunk by the bevel, and the surface lies one
          // bevel away from it. For a cube with half size 1 and bevel 0.5, the edge point (1, 1,
          // 0) has core (0.5, 0.5, 0) and moves to about (0.854, 0.854, 0). The neighbouring face
          // computes the same point and normal, so the edge shades smoothly although its vertices
          // are not shared.
          const Vec3 core = glm::clamp(q, -inner, inner);
          const Vec3 d = q - core;
          Vec3 normal(0.0f);
          normal[axis] = sign;
          Vec3 position = q;
          if (steps > 0 && glm::length(d) > kEpsilon) {
            normal = glm::normalize(d);
            position = core + normal * bevel;
          }
          // UVs come from the stops before rounding. The added kEpsilon keeps a side of zero size
          // from dividing by zero.
          const Vec2 uv((cu + half[u]) / (2.0f * half[u] + kEpsilon),
                        (cv + half[v]) / (2.0f * half[v] + kEpsilon));
          grid.push_back(b.Vertex(position, normal, uv));
        }
      }
      const size_t w = su.size();
      for (size_t j = 0; j + 1 < sv.size(); ++j)
        for (size_t i = 0; i + 1 < w; ++i)
          b.Quad(grid[j * w + i], grid[j * w + i + 1], grid[(j + 1) * w + i + 1], grid[(j + 1) * w + i]);
    }
  }
  return b.Take();
}

// Computes one normal per profile segment, places one or two rings of vertices at each profile
// point, then stitches consecutive rings together. Fewer than two distinct points give an empty
// mesh.
MeshData Lathe(std::span<const Vec2> profileIn, int segments, float creaseDegrees) {
  std::vector<Vec2> profile = WithoutRepeats(profileIn, false);
  for (Vec2& p : profile)
    if (std::abs(p.x) < kEpsilon) p.x = 0.0f;  // on the axis exactly, so the ring there collapses cleanly
  segments = std::max(3, segments);
  Builder b;
  const size_t n = profile.size();
  if (n < 2) return b.Take();

  // Outward normal of each profile segment in (radius, height): the tangent turned a quarter clockwise.
  std::vector<Vec2> faceNormal(n - 1);
  for (size_t i = 0; i + 1 < n; ++i) {
    const Vec2 t = glm::normalize(profile[i + 1] - profile[i]);
    faceNormal[i] = {t.y, -t.x};
  }
  float length = 0.0f;
  std::vector<float> along(n, 0.0f);
  // Running length along the profile, from which v is taken. A cylinder of radius 1 and height 2
  // gets 0, 1, 3 and 4, so its wall spans v from 0.25 to 0.75.
  for (size_t i = 1; i < n; ++i) along[i] = length += glm::distance(profile[i - 1], profile[i]);

  const float creaseCos = std::cos(creaseDegrees * kDegToRad);
  const float poleCos = std::cos(kPoleLeanDegrees * kDegToRad);
  auto ring = [&](size_t i, Vec2 normal) {
    const Vec2 p = profile[i];
    const bool endOnAxis = p.x <= kEpsilon && (i == 0 || i == n - 1);
    // Without this, a dome's tip would have normals fanning out around the axis and show as a
    // small point. The normal's own angle from the axis equals the lean of the face: 11 degrees is
    // rounded, 45 stays a tip.
    if (endOnAxis && std::abs(normal.y) >= poleCos) normal = {0.0f, normal.y > 0.0f ? 1.0f : -1.0f};
    const uint32_t start =
        b.Vertex(Vec3(p.x, p.y, 0.0f), Vec3(normal.x, normal.y, 0.0f), {0.0f, along[i] / length});
    // The ring holds segments + 1 vertices: the last repeats the first position with u = 1 instead
    // of 0, so the texture does not run backwards across the last strip. Exact 1 and 0 for its
    // cosine and sine close the seam without a gap.
    for (int j = 1; j <= segments; ++j) {
      const float a = 2.0f * kPi * j / segments;
      const float c = j == segments ? 1.0f : std::cos(a), s = j == segments ? 0.0f : std::sin(a);
      b.Vertex(Vec3(p.x * c, p.y, p.x * s), Vec3(normal.x * c, normal.y, normal.x * s),
               {static_cast<float>(j) / segments, along[i] / length});
    }
    return start;
  };
  // Each point has the ring that ends the segment below it and the ring that starts the one above;
  // they are one ring where the profile turns gently and two at a crease.
  std::vector<uint32_t> ringIn(n), ringOut(n);
  for (size_t i = 0; i < n; ++i) {
    if (i == 0) {
      ringOut[i] = ring(i, faceNormal[0]);
    } else if (i == n - 1) {
      ringIn[i] = ring(i, faceNormal[n - 2]);
    } else if (glm::dot(faceNormal[i - 1], faceNormal[i]) >= creaseCos) {
      // At the default crease of 40 degrees the limit is about 0.766: a turn of 20 degrees (0.94)
      // shares a ring with the averaged normal, while a right angle (0) gets two rings.
      ringIn[i] = ringOut[i] = ring(i, glm::normalize(faceNormal[i - 1] + faceNormal[i]));
    } else {
      ringIn[i] = ring(i, faceNormal[i - 1]);
      ringOut[i] = ring(i, faceNormal[i]);
    }
  }
  // Reads ringOut from the first point to the last but one and ringIn from the second to the last,
  // so the entries left unset at the two ends are not used. Where a ring lies on the axis, one
  // triangle of each pair collapses and Builder drops it.
  for (size_t i = 0; i + 1 < n; ++i) {
    const uint32_t lo = ringOut[i], hi = ringIn[i + 1];
    for (int j = 0; j < segments; ++j) {
      const uint32_t j0 = static_cast<uint32_t>(j), j1 = j0 + 1;
      b.Triangle(lo + j0, hi + j0, lo + j1);
      b.Triangle(lo + j1, hi + j0, hi + j1);
    }
  }
  return b.Take();
}

// Makes the side as strips running from the front face to the back, then closes it with two copies
// of the triangulated outline. Fewer than three distinct points give an empty mesh; the sign of
// depth does not matter.
MeshData Extrude(std::span<const Vec2> outlineIn, float depth, float bevel, int bevelSegments,
                 float creaseDegrees) {
  std::vector<Vec2> outline = WithoutRepeats(outlineIn, true);
  Builder b;
  const size_t n = outline.size();
  if (n < 3) return b.Take();
  float area = 0.0f;
  for (size_t i = 0; i < n; ++i) area += Cross2(outline[i], outline[(i + 1) % n]);
  // The edge normals below point outward, and Triangulate recognises convex corners, only in this
  // direction.
  if (area < 0.0f) std::reverse(outline.begin(), outline.end());  // work counter-clockwise

  const float halfDepth = std::abs(depth) * 0.5f;
  // At half the depth the front and back bevels meet; a larger one would make them cross along z.
  bevel = std::clamp(bevel, 0.0f, halfDepth);
  const int steps = bevel > kEpsilon ? std::max(1, bevelSegments) : 0;

  // Outward normal of each edge (i to i+1), and the direction in which each corner moves when inset.
  std::vector<Vec2> edgeNormal(n), miter(n);
  for (size_t i = 0; i < n; ++i) {
    const Vec2 e = glm::normalize(outline[(i + 1) % n] - outline[i]);
    edgeNormal[i] = {e.y, -e.x};
  }
  std::vector<bool> smooth(n);
  const float creaseCos = std::cos(creaseDegrees * kDegToRad);
  for (size_t i = 0; i < n; ++i) {
    const Vec2 before = edgeNormal[(i + n - 1) % n], after = edgeNormal[i];
    // The tiny offset gives a direction even where the outline doubles back and the two normals
    // cancel.
    const Vec2 m = glm::normalize(before + after + Vec2(kEpsilon, 0.0f));
    // Dividing by the cosine keeps each edge at the full inset distance: a corner between normals
    // (0, -1) and (1, 0) gets miter (1, -1). The lower limit caps the length at kMaxMiter on sharp
    // corners.
    miter[i] = m / std::max(glm::dot(m, after), 1.0f / kMaxMiter);
    smooth[i] = glm::dot(before, after) >= creaseCos;
  }

  // Rings of the side from the front face (z = -halfDepth) to the back: z, inset, and the normal of the
  // profile as (outward part, z part).
  struct Ring {
    float z, inset;
    Vec2 normal;
  };
  std::vector<Ring> rings;
  for (int k = 0; k <= steps; ++k) {
    // A quarter circle from facing the front to facing outward. With depth 1, bevel 0.1 and one
    // step, the rings lie at z -0.5 with inset 0.1 and at z -0.4 with inset 0. Without a bevel
    // only the outward angle is used, which gives a single ring on each side.
    const float a = steps == 0 ? kPi * 0.5f : (kPi * 0.5f) * k / steps;
    rings.push_back({-halfDepth + bevel * (1.0f - std::cos(a)),
                     bevel * (1.0f - std::sin(a)),
                     {std::sin(a), -std::cos(a)}});
  }
  // Mirrors the front rings in reverse order, so the list runs on steadily to the back face. If
  // the bevels meet in the middle, two rings coincide and the quads between them are dropped.
  for (int k = steps; k >= 0; --k) {
    const Ring& front = rings[static_cast<size_t>(k)];
    rings.push_back({-front.z, front.inset, {front.normal.x, -front.normal.y}});
  }
  auto at = [&](size_t i, float inset) { return outline[i % n] - miter[i % n] * inset; };

  float perimeter = 0.0f;
  std::vector<float> along(n + 1, 0.0f);
  // The extra entry holds the whole perimeter, so the last edge ends at u = 1 rather than
  // returning to 0.
  for (size_t i = 0; i < n; ++i) along[i + 1] = perimeter += glm::distance(outline[i], outline[(i + 1) % n]);

  // Sides: one strip per edge, so each edge carries its own UVs and creases split cleanly.
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    // Strips share no vertices, but at a smooth corner both neighbours compute the same averaged
    // normal, so the light runs across. At a crease each keeps its own edge normal.
    const Vec2 n0 = smooth[i] ? glm::normalize(edgeNormal[(i + n - 1) % n] + edgeNormal[i]) : edgeNormal[i];
    const Vec2 n1 = smooth[j] ? glm::normalize(edgeNormal[i] + edgeNormal[j]) : edgeNormal[i];
    uint32_t prev0 = 0, prev1 = 0;
    for (size_t r = 0; r < rings.size(); ++r) {
      const Ring& ring = rings[r];
      const float v = static_cast<float>(r) / static_cast<float>(rings.size() - 1);
      const Vec2 p0 = at(i, ring.inset), p1 = at(j, ring.inset);
      const uint32_t v0 =
          b.Vertex({p0, ring.z}, {n0 * ring.normal.x, ring.normal.y}, {along[i] / perimeter, v});
      const uint32_t v1 =
          b.Vertex({p1, ring.z}, {n1 * ring.normal.x, ring.normal.y}, {along[i + 1] / perimeter, v});
      if (r > 0) b.Quad(prev0, prev1, v1, v0);
      prev0 = v0;
      prev1 = v1;
    }
  }

  // Faces: the outline inset by the bevel, triangulated once and used for both.
  std::vector<Vec2> face(n);
  Vec2 lo(1e30f), hi(-1e30f);
  for (size_t i = 0; i < n; ++i) {
    // The same inset as the first and last ring of a bevelled side, so the faces close the shape
    // exactly at its rim.
    face[i] = at(i, bevel);
    lo = glm::min(lo, face[i]);
    hi = glm::max(hi, face[i]);
  }
  const std::vector<uint32_t> tris = Triangulate(face);
  const Vec2 extent = glm::max(hi - lo, Vec2(kEpsilon));
  // Both sides use the same triangle order; the opposite normals make Builder turn one set over.
  // The faces have vertices of their own, which leaves a hard edge when there is no bevel.
  for (float side : {-1.0f, 1.0f}) {
    std::vector<uint32_t> ids(n);
    for (size_t i = 0; i < n; ++i)
      ids[i] = b.Vertex({face[i], side * halfDepth}, {0.0f, 0.0f, side}, (face[i] - lo) / extent);
    for (size_t t = 0; t + 2 < tris.size(); t += 3)
      b.Triangle(ids[tris[t]], ids[tris[t + 1]], ids[tris[t + 2]]);
  }
  return b.Take();
}

// Lays out rings + 1 rows of segments + 1 vertices, 325 at the defaults. The extra column repeats
// the seam with u = 1, and at each pole a whole row sits on one point, so half of each quad there
// is dropped.
MeshData Sphere(float radius, int segments, int rings) {
  segments = std::max(3, segments);
  rings = std::max(2, rings);
  Builder b;
  for (int r = 0; r <= rings; ++r) {
    const float phi = kPi * r / rings;  // from the bottom pole
    for (int s = 0; s <= segments; ++s) {
      const float theta = 2.0f * kPi * s / segments;
      const float ring = (r == 0 || r == rings) ? 0.0f : std::sin(phi);  // the poles are points exactly
      const Vec3 n(ring * std::cos(theta), -std::cos(phi), ring * std::sin(theta));
      b.Vertex(n * radius, n, {static_cast<float>(s) / segments, static_cast<float>(r) / rings});
    }
  }
  const uint32_t w = static_cast<uint32_t>(segments + 1);
  for (uint32_t r = 0; r < static_cast<uint32_t>(rings); ++r)
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s)
      b.Quad(r * w + s, (r + 1) * w + s, (r + 1) * w + s + 1, r * w + s + 1);
  return b.Take();
}

// Starts from the 20 faces of an icosahedron and splits each into four per level, pushing the new
// points out to the unit sphere. Two levels give 320 triangles and 162 vertices; the limit of six
// keeps it to 81920 triangles.
MeshData IcoSphere(float radius, int subdivisions) {
  const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
  std::vector<Vec3> points = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                              {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
  for (Vec3& p : points) p = glm::normalize(p);
  std::vector<std::array<uint32_t, 3>> faces = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                                {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                                {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                                {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
  for (int level = 0; level < std::clamp(subdivisions, 0, 6); ++level) {
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> middles;
    auto middle = [&](uint32_t a, uint32_t c) {
      // Ordering the pair lets the two faces beside an edge, which name its ends in opposite
      // order, find the same midpoint. The vertices stay shared and the surface has no cracks.
      const auto key = std::minmax(a, c);
      auto [it, fresh] = middles.try_emplace(key, static_cast<uint32_t>(points.size()));
      if (fresh) points.push_back(glm::normalize(points[a] + points[c]));
      return it->second;
    };
    std::vector<std::array<uint32_t, 3>> finer;
    for (const auto& f : faces) {
      const uint32_t ab = middle(f[0], f[1]), bc = middle(f[1], f[2]), ca = middle(f[2], f[0]);
      finer.insert(finer.end(), {{f[0], ab, ca}, {f[1], bc, ab}, {f[2], ca, bc}, {ab, bc, ca}});
    }
    faces = std::move(finer);
  }
  Builder b;
  for (const Vec3& p : points) {
    const Vec2 uv(0.5f + std::atan2(p.z, p.x) / (2.0f * kPi),
                  0.5f + std::asin(std::clamp(p.y, -1.0f, 1.0f)) / kPi);
    b.Vertex(p * radius, p, uv);
  }
  for (const auto& f : faces) b.Triangle(f[0], f[1], f[2]);
  return b.Take();
}

// The cap's first face leans 45 / capRings degrees: 11.25 at the default of 4 makes a rounded pole
// in Lathe, while a single ring gives 45 and a pointed end. If height is below twice the radius
// the straight part is zero, Lathe merges the two equator points, and the result is a sphere of
// the given radius.
MeshData Capsule(float radius, float height, int segments, int capRings) {
  capRings = std::max(1, capRings);
  const float straight = std::max(0.0f, height - 2.0f * radius) * 0.5f;
  std::vector<Vec2> profile;
  for (int k = 0; k <= capRings; ++k) {  // bottom cap, from the pole up to the equator
    const float a = 0.5f * kPi * k / capRings;
    profile.push_back({radius * std::sin(a), -straight - radius * std::cos(a)});
  }
  for (int k = 0; k <= capRings; ++k) {
    const float a = 0.5f * kPi * k / capRings;
    profile.push_back({radius * std::cos(a), straight + radius * std::sin(a)});
  }
  return Lathe(profile, segments);
}

// The right-angled corners exceed the default crease, so caps and wall get separate rings and a
// hard rim.
MeshData Cylinder(float radius, float height, int segments) {
  const float h = height * 0.5f;
  const Vec2 profile[] = {{0.0f, -h}, {radius, -h}, {radius, h}, {0.0f, h}};
  return Lathe(profile, segments);
}

// With a top radius of 0 the last two points coincide and Lathe keeps one. Its tip stays sharp on
// steep cones; with radius 1 and height 0.5 the side leans about 27 degrees, below the pole limit,
// and the tip is shaded round.
MeshData Cone(float bottomRadius, float topRadius, float height, int segments) {
  const Vec2 profile[] = {{0.0f, 0.0f}, {bottomRadius, 0.0f}, {topRadius, height}, {0.0f, height}};
  return Lathe(profile, segments);
}

MeshData Torus(float radius, float tubeRadius, int segments, int tubeSegments) {
  segments = std::max(3, segments);
  tubeSegments = std::max(3, tubeSegments);
  Builder b;
  for (int i = 0; i <= segments; ++i) {
    const float theta = 2.0f * kPi * i / segments;
    const Vec3 out(std::cos(theta), 0.0f, std::sin(theta));
    for (int j = 0; j <= tubeSegments; ++j) {
      const float phi = 2.0f * kPi * j / tubeSegments;
      // The normal is a unit vector turning around the tube within the plane of out and the y
      // axis; at phi 0 it points away from the centre, to distance radius + tubeRadius.
      const Vec3 n = out * std::cos(phi) + Vec3(0.0f, std::sin(phi), 0.0f);
      b.Vertex(out * radius + n * tubeRadius, n,
               {static_cast<float>(i) / segments, static_cast<float>(j) / tubeSegments});
    }
  }
  const uint32_t w = static_cast<uint32_t>(tubeSegments + 1);
  for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i)
    for (uint32_t j = 0; j < static_cast<uint32_t>(tubeSegments); ++j)
      b.Quad(i * w + j, (i + 1) * w + j, (i + 1) * w + j + 1, i * w + j + 1);
  return b.Take();
}

MeshData Plane(Vec2 size, int cellsX, int cellsZ) {
  cellsX = std::max(1, cellsX);
  cellsZ = std::max(1, cellsZ);
  Builder b;
  for (int z = 0; z <= cellsZ; ++z)
    for (int x = 0; x <= cellsX; ++x) {
      const Vec2 uv(static_cast<float>(x) / cellsX, static_cast<float>(z) / cellsZ);
      // The uv doubles as the position, shifted by half to centre it, with uv.y running along z.
      // The upward normals make Builder wind the cells to face up.
      b.Vertex({(uv.x - 0.5f) * size.x, 0.0f, (uv.y - 0.5f) * size.y}, kUp, uv);
    }
  const uint32_t w = static_cast<uint32_t>(cellsX + 1);
  for (uint32_t z = 0; z < static_cast<uint32_t>(cellsZ); ++z)
    for (uint32_t x = 0; x < static_cast<uint32_t>(cellsX); ++x)
      b.Quad(z * w + x, z * w + x + 1, (z + 1) * w + x + 1, (z + 1) * w + x);
  return b.Take();
}

MeshData Merge(std::initializer_list<Part> parts) {
  return Merge(std::span<const Part>(parts.begin(), parts.size()));
}

// Parts only point to their meshes, which must live until this returns. A null mesh is skipped,
// and no parts give an empty mesh.
MeshData Merge(std::span<const Part> parts) {
  MeshData out;
  for (const Part& part : parts) {
    if (!part.mesh) continue;
    if (part.color) {
      // Painted on a copy, because the source is const and may serve several parts in different
      // colours.
      MeshData painted = *part.mesh;
      painted.Paint(*part.color);
      out.Append(painted, part.transform);
    } else {
      out.Append(*part.mesh, part.transform);
    }
  }
  return out;
}

Mat4 Pose(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
  // The rightmost factor acts first: with scale 2 and position (0, 1, 0), the point (1, 0, 0)
  // becomes (2, 1, 0). A negative scale on one axis mirrors the part, and Append then corrects its
  // winding.
  Mat4 m = glm::translate(Mat4(1.0f), position) * glm::mat4_cast(QuatFromEuler(eulerDegrees));
  return glm::scale(m, scale);
}

// Builds a new mesh with three vertices per triangle, so a one-cell Plane goes from 4 vertices to
// 6. Indices must be in range, and UVs and colours, if present, must have one entry per position.
// Smoothing and sharing are lost, so call it after the shape is complete.
void ShadeFlat(MeshData& mesh) {
  MeshData flat;
  const bool uvs = !mesh.uvs.empty(), colors = !mesh.colors.empty();
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
    const Vec3 face =
        glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    const float len = glm::length(face);
    // A triangle without area has no normal, and dividing by its length would spoil the result, so
    // it is left out.
    if (len < kEpsilon * kEpsilon) continue;
    for (uint32_t i : {a, b, c}) {
      flat.indices.push_back(static_cast<uint32_t>(flat.positions.size()));
      flat.positions.push_back(mesh.positions[i]);
      flat.normals.push_back(face / len);
      if (uvs) flat.uvs.push_back(mesh.uvs[i]);
      if (colors) flat.colors.push_back(mesh.colors[i]);
    }
  }
  mesh = std::move(flat);
}

}  // namespace engine::meshkit
