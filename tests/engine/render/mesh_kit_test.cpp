/*
 * Checks the meshkit builders by measuring the meshes they return, with no drawing involved. A
 * table pairs each shape with the numbers of its ideal solid, and one test puts every row through
 * the same helpers for closedness, winding, normals, volume, bounds and texture coordinates. The
 * helpers depend on each other: the signed volume means something only for a closed surface, and
 * closedness is judged on welded points because builders split vertices at seams and creases. The
 * remaining tests cover what the table can't show, such as where a lathe creases, how a concave
 * outline is filled, and what happens to colours.
 */
#include "engine/render/mesh_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Indices that name the same point get one id, so seams and split creases count as joined.
std::vector<int> WeldIds(const MeshData& m) {
  std::vector<int> ids(m.positions.size());
  std::vector<Vec3> unique;
  for (size_t i = 0; i < m.positions.size(); ++i) {
    int found = -1;
    // Each point is compared with the first one of its group, so a chain of close points can't
    // drift into one id. The search is quadratic, which suits only small meshes like these.
    for (size_t u = 0; u < unique.size() && found < 0; ++u)
      if (glm::distance(unique[u], m.positions[i]) < 1e-4f) found = static_cast<int>(u);
    if (found < 0) {
      found = static_cast<int>(unique.size());
      unique.push_back(m.positions[i]);
    }
    ids[i] = found;
  }
  return ids;
}

// A closed, consistently wound surface uses every edge exactly once in each direction.
bool IsClosed(const MeshData& m) {
  const std::vector<int> id = WeldIds(m);
  std::map<std::pair<int, int>, int> edges;
  // Writing the bound as t + 2 < size keeps an empty index list from wrapping around, and ignores
  // an incomplete last triangle.
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3)
    for (int k = 0; k < 3; ++k) ++edges[{id[m.indices[t + k]], id[m.indices[t + (k + 1) % 3]]}];
  for (const auto& [edge, count] : edges) {
    auto back = edges.find({edge.second, edge.first});
    // Triangles (0,1,2) and (2,1,3) share an edge, used as 1-2 by one and 2-1 by the other. Turn
    // the second inside out and both use 1-2, so the count becomes 2; a crack leaves an edge with
    // no way back.
    if (count != 1 || back == edges.end() || back->second != 1) return false;
  }
  return true;
}

// Positive for a closed surface whose faces point outward.
float SignedVolume(const MeshData& m) {
  double v = 0.0;
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
               c = m.positions[m.indices[t + 2]];
    // Each triangle spans a tetrahedron with the origin, whose signed volume is added. On a closed
    // surface the parts outside the solid cancel, so the origin may lie anywhere. Corners (1,0,0),
    // (0,1,0), (0,0,1) give 1/6.
    v += glm::dot(a, glm::cross(b, c)) / 6.0;
  }
  return static_cast<float>(v);
}

// Every corner's normal is unit length and agrees with its face.
void ExpectNormalsFollowFaces(const MeshData& m, const std::string& name) {
  // The sizes come first because the loops below use position indices to read the normals.
  ASSERT_EQ(m.normals.size(), m.positions.size()) << name;
  ASSERT_EQ(m.uvs.size(), m.positions.size()) << name;
  for (const Vec3& n : m.normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f) << name;
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
               c = m.positions[m.indices[t + 2]];
    // A triangle without area gives NaN here, which fails the comparison below. Smoothed normals
    // may lean away from the face, but by less than a right angle.
    const Vec3 face = glm::normalize(glm::cross(b - a, c - a));
    for (int k = 0; k < 3; ++k)
      ASSERT_GT(glm::dot(face, m.normals[m.indices[t + k]]), 0.0f) << name << " tri " << t / 3;
  }
}

struct ShapeCase {
  std::string name;
  std::function<MeshData()> make;
  // Seams count twice: Sphere(1, 8, 4) has 9 x 5 = 45 vertices.
  int vertices;  // -1: not checked
  // Also -1 when not checked. Sphere(1, 8, 4) has 8 x 4 x 2 = 64 less 8 at each pole, so 48.
  int triangles;
  Vec3 boundsMin, boundsMax;
  float volume;  // of the ideal shape; the mesh may be a little smaller
  // Follows the coarseness of the facets: 2.5 for the 8 by 4 sphere, 0.08 for the 48 by 24 one.
  float volumeTolerance;
  // Turns on the check that normals point away from the centre, which a hollow or notched shape
  // would fail even when correct.
  bool convex;
};

const std::vector<ShapeCase>& Shapes() {
  static const std::vector<ShapeCase> cases = {
      {"box",
       [] {
         // Six faces with four corners of their own make 24 vertices, and two triangles each make
         // 12.
         return meshkit::BevelBox({2, 1, 4});
       },
       24,
       12,
       {-1, -0.5f, -2},
       {1, 0.5f, 2},
       8.0f,
       1e-4f,
       true},
      {"bevel box",
       [] {
         // The inner box is 1.6 x 0.6 x 3.6 = 3.456. Growing it by 0.2 adds its surface times 0.2,
         // quarter cylinders along edges that join into 5.8 of full cylinder, and corners that
         // join into one ball: about 7.77 in all, against 8 for the sharp box.
         return meshkit::BevelBox({2, 1, 4}, 0.2f, 2);
       },
       216,
       300,
       {-1, -0.5f, -2},
       {1, 0.5f, 2},
       // The inner box grown by a ball of the bevel's radius; the facets of the bevel cut a little off.
       3.456f + 0.4f * 8.88f + kPi * 0.04f * 5.8f + 4.0f / 3.0f * kPi * 0.008f,
       0.05f,
       true},
      {"rounded cube",
       [] {
         // A bevel of half the side shrinks the inner box to a point, leaving a ball of radius
         // 0.5.
         return meshkit::BevelBox({1, 1, 1}, 0.5f, 6);
       },
       -1,
       -1,
       {-0.5f, -0.5f, -0.5f},
       {0.5f, 0.5f, 0.5f},
       4.0f / 3.0f * kPi * 0.125f,
       0.03f,
       true},
      {"sphere",
       [] { return meshkit::Sphere(1.0f, 8, 4); },
       45,
       48,
       {-1, -1, -1},
       {1, 1, 1},
       4.0f / 3.0f * kPi,
       2.5f,
       true},
      {"fine sphere",
       [] { return meshkit::Sphere(1.0f, 48, 24); },
       -1,
       -1,
       {-1, -1, -1},
       {1, 1, 1},
       4.0f / 3.0f * kPi,
       0.08f,
       true},
      {"ico sphere",
       [] { return meshkit::IcoSphere(1.0f, 1); },
       42,
       80,
       {-1, -1, -1},
       {1, 1, 1},
       4.0f / 3.0f * kPi,
       0.6f,
       true},
      {"cylinder",
       [] { return meshkit::Cylinder(0.5f, 2.0f, 8); },
       54,
       32,
       {-0.5f, -1, -0.5f},
       {0.5f, 1, 0.5f},
       kPi * 0.25f * 2.0f,
       0.25f,
       true},
      {"cone",
       [] { return meshkit::Cone(0.5f, 0.0f, 2.0f, 32); },
       -1,
       64,
       {-0.5f, 0, -0.5f},
       {0.5f, 2, 0.5f},
       kPi * 0.25f * 2.0f / 3.0f,
       0.02f,
       true},
      {"frustum",
       [] { return meshkit::Cone(0.5f, 0.25f, 1.0f, 32); },
       -1,
       128,
       {-0.5f, 0, -0.5f},
       {0.5f, 1, 0.5f},
       kPi / 3.0f * (0.25f + 0.125f + 0.0625f),
       0.02f,
       true},
      {"capsule",
       [] { return meshkit::Capsule(0.5f, 3.0f, 32, 8); },
       -1,
       -1,
       {-0.5f, -1.5f, -0.5f},
       {0.5f, 1.5f, 0.5f},
       kPi * 0.25f * 2.0f + 4.0f / 3.0f * kPi * 0.125f,
       0.05f,
       true},
      {"torus",
       [] { return meshkit::Torus(1.0f, 0.25f, 8, 8); },
       81,
       128,
       {-1.25f, -0.25f, -1.25f},
       {1.25f, 0.25f, 1.25f},
       2 * kPi * kPi * 0.0625f,
       0.5f,
       false},
      {"extruded square",
       [] {
         const Vec2 square[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};  // clockwise on purpose
         return meshkit::Extrude(square, 0.5f);
       },
       24,
       12,
       {0, 0, -0.25f},
       {1, 1, 0.25f},
       0.5f,
       1e-4f,
       true},
      {"bevelled L",
       [] {
         // The area is 2 x 0.5 + 0.5 x 1.5 = 1.75; the tolerance leaves room for what the bevel
         // cuts away.
         const Vec2 ell[] = {{0, 0}, {2, 0}, {2, 0.5f}, {0.5f, 0.5f}, {0.5f, 2}, {0, 2}};
         return meshkit::Extrude(ell, 0.4f, 0.05f, 3);
       },
       -1,
       -1,
       {0, 0, -0.2f},
       {2, 2, 0.2f},
       1.75f * 0.4f,
       0.06f,
       false},
      {"mirrored merge",
       [] {
         // The -1 scale mirrors the second box, which reverses its winding unless Merge turns it
         // back. IsClosed alone would miss that, as a box wholly inside out still pairs its edges,
         // but the two volumes would cancel instead of adding up to 1.9512.
         const MeshData box = meshkit::BevelBox({1, 1, 1}, 0.1f);
         return meshkit::Merge(
             {{box, meshkit::Pose({2, 0, 0})},
              {box, meshkit::Pose({-2, 0, 0}, {0, 30, 0}, {-1, 1, 1}), Color::Hex(0xff0000)}});
       },
       -1,
       -1,
       {-2.8f, -0.5f, -0.8f},
       {2.5f, 0.5f, 0.8f},
       2.0f * 0.9756f,
       0.02f,
       false},
  };
  return cases;
}

TEST(MeshKit, ShapesAreClosedOutwardAndTheRightSize) {
  for (const ShapeCase& c : Shapes()) {
    SCOPED_TRACE(c.name);
    const MeshData m = c.make();
    if (c.vertices >= 0) {
      EXPECT_EQ(m.VertexCount(), c.vertices);
    }
    if (c.triangles >= 0) {
      EXPECT_EQ(m.TriangleCount(), c.triangles);
    }
    // Must pass before the helpers run, as they index positions without checking.
    for (uint32_t i : m.indices) ASSERT_LT(i, m.positions.size());
    ExpectNormalsFollowFaces(m, c.name);
    EXPECT_TRUE(IsClosed(m)) << "cracks or a face turned inside out";
    EXPECT_NEAR(SignedVolume(m), c.volume, c.volumeTolerance);
    const Bounds b = m.ComputeBounds();
    if (c.name != "mirrored merge") {  // its rotated copy only fits within the bounds given
      for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(b.min[k], c.boundsMin[k], 1e-4f) << "axis " << k;
        EXPECT_NEAR(b.max[k], c.boundsMax[k], 1e-4f) << "axis " << k;
      }
    }
    if (c.convex) {
      const Vec3 centre = b.Center();
      for (int i = 0; i < m.VertexCount(); ++i)
        ASSERT_GT(glm::dot(m.normals[i], m.positions[i] - centre), -1e-5f) << "normal " << i << " points in";
    }
    for (const Vec2& uv : m.uvs) {
      ASSERT_GE(uv.x, -1e-4f);
      ASSERT_LE(uv.x, 1.0f + 1e-4f);
      ASSERT_GE(uv.y, -1e-4f);
      ASSERT_LE(uv.y, 1.0f + 1e-4f);
    }
  }
}

TEST(MeshKit, LatheSmoothsGentleTurnsAndCreasesSharpOnes) {
  // A bottle: flat base, a body, a shoulder rounding into a neck, open at the top lip.
  const Vec2 bottle[] = {{0, 0},         {0.3f, 0},    {0.3f, 0.6f}, {0.25f, 0.7f},
                         {0.12f, 0.78f}, {0.1f, 1.0f}, {0, 1.0f}};
  // The profile starts and ends on the axis, so the turned surface has no hole. Twelve steps put a
  // vertex exactly at each quarter turn, where the loops below look.
  const MeshData m = meshkit::Lathe(bottle, 12);
  EXPECT_TRUE(IsClosed(m));
  EXPECT_GT(SignedVolume(m), 0.0f);
  // The base edge is a right angle: split into a downward ring and an outward ring at the same place
  // (looked at a quarter turn round, away from the seam where each ring has two vertices).
  int down = 0, out = 0;
  for (int i = 0; i < m.VertexCount(); ++i) {
    if (glm::distance(m.positions[i], Vec3(0, 0, 0.3f)) > 1e-5f) continue;
    // The limit is strict enough to tell a crease from smoothing: a normal averaged over the right
    // angle would have about 0.71 in both directions and count as neither.
    if (m.normals[i].y < -0.99f) ++down;
    if (m.normals[i].z > 0.99f) ++out;
  }
  EXPECT_EQ(down, 1);
  EXPECT_EQ(out, 1);
  // The shoulder turns by less than the crease angle: one ring whose normal lies between its faces.
  int shoulder = 0;
  for (int i = 0; i < m.VertexCount(); ++i)
    if (glm::distance(m.positions[i], Vec3(0, 0.7f, 0.25f)) < 1e-5f) {
      // The profile turns by about 32 degrees here. Either face's own normal would pass these
      // limits too, so it is the count of one that shows the ring wasn't split.
      ++shoulder;
      EXPECT_GT(m.normals[i].z, 0.5f);
      EXPECT_GT(m.normals[i].y, 0.1f);
    }
  EXPECT_EQ(shoulder, 1);
}

TEST(MeshKit, ExtrusionFacesCoverTheOutline) {
  const Vec2 ell[] = {{0, 0}, {2, 0}, {2, 0.5f}, {0.5f, 0.5f}, {0.5f, 2}, {0, 2}};
  const MeshData m = meshkit::Extrude(ell, 0.4f);
  float backArea = 0.0f;
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    const Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
               c = m.positions[m.indices[t + 2]];
    const Vec3 cross = glm::cross(b - a, c - a);
    // Keeps only triangles facing straight along +z, which leaves out the walls and the opposite
    // face. The cross product is twice the triangle's area, hence the half. Filling the notch out
    // to the convex hull would give 2.875.
    if (cross.z > 0.0f && std::abs(cross.x) < 1e-6f && std::abs(cross.y) < 1e-6f) backArea += cross.z * 0.5f;
  }
  EXPECT_NEAR(backArea, 1.75f, 1e-4f);  // the concave notch is left open, not filled over
}

TEST(MeshKit, FlatShadingGivesEachTriangleItsFaceNormal) {
  MeshData m = meshkit::IcoSphere(1.0f, 0);
  m.Paint(Color::Hex(0x336699));
  meshkit::ShadeFlat(m);
  // Twenty faces with three corners of their own; the colours painted before the split must be
  // carried along to all 60.
  ASSERT_EQ(m.VertexCount(), 60);
  ASSERT_EQ(m.colors.size(), 60u);
  for (int t = 0; t < m.TriangleCount(); ++t)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(m.normals[size_t(3 * t + k)], m.normals[size_t(3 * t)]);
  EXPECT_TRUE(IsClosed(m));
  EXPECT_GT(SignedVolume(m), 0.0f);
}

TEST(MeshKit, MergeKeepsColoursPerPiece) {
  const MeshData a = meshkit::BevelBox({1, 1, 1});
  MeshData b = meshkit::Sphere(0.5f, 8, 4);
  b.Paint(Color::Hex(0x00ff00));
  const MeshData m =
      meshkit::Merge({{a, meshkit::Pose({0, 0, 0}), Color::Hex(0xff0000)}, {b, meshkit::Pose({0, 2, 0})}});
  ASSERT_EQ(m.VertexCount(), a.VertexCount() + b.VertexCount());
  ASSERT_EQ(m.colors.size(), m.positions.size());
  // Pieces are stored in the order given, so the first vertex comes from the box, coloured by its
  // entry, and the last from the sphere, whose entry names no colour and must keep its paint.
  EXPECT_EQ(m.colors.front(), Color::Hex(0xff0000));
  EXPECT_EQ(m.colors.back(), Color::Hex(0x00ff00));
  EXPECT_NEAR(m.ComputeBounds().max.y, 2.5f, 1e-5f);
}

}  // namespace
}  // namespace engine
