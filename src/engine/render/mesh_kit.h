#pragma once
// The mesh-building kit: every model of the game is composed from these shapes.
//
// All shapes are centred on the origin unless said otherwise, have outward normals, UVs in 0..1, and
// triangles wound clockwise seen from outside (left-handed space). Shapes share vertices where the surface
// is smooth and split them where it creases, so they light cleanly at both.
//
//   MeshData body = meshkit::BevelBox({0.03f, 0.04f, 0.18f}, 0.004f);
//   MeshData neck = meshkit::Lathe(kBottleProfile, 16);
//   MeshData gun = meshkit::Merge({{body, meshkit::Pose({0, 0.02f, 0})}, {neck, Mat4(1.0f), kGlass}});
#include <initializer_list>
#include <optional>
#include <span>

#include "engine/render/mesh_data.h"

namespace engine::meshkit {

// Surfaces that turn by more than this between neighbouring faces get a hard edge.
inline constexpr float kDefaultCreaseDegrees = 40.0f;

// A box of `size` whose edges and corners are rounded with radius `bevel` in `bevelSegments` steps.
// A bevel of 0 gives a plain box with hard edges.
MeshData BevelBox(Vec3 size, float bevel = 0.0f, int bevelSegments = 2);

// A profile of (radius, height) points revolved about the y axis in `segments` steps. Give the profile
// from bottom to top with the solid on the axis side; a point with radius 0 closes the shape there.
MeshData Lathe(std::span<const Vec2> profile, int segments, float creaseDegrees = kDefaultCreaseDegrees);

// A 2D outline in the xy plane (any winding, no repeated last point, no holes; concave is fine) extruded
// along z over `depth`, centred on z = 0. A bevel rounds the edges of both faces inward.
MeshData Extrude(std::span<const Vec2> outline, float depth, float bevel = 0.0f, int bevelSegments = 1,
                 float creaseDegrees = kDefaultCreaseDegrees);

MeshData Sphere(float radius, int segments = 24, int rings = 12);  // UV sphere with poles on the y axis
MeshData IcoSphere(float radius, int subdivisions = 2);            // even triangles, no poles
// A cylinder with round ends along y; `height` is the whole length, ends included.
MeshData Capsule(float radius, float height, int segments = 16, int capRings = 4);
MeshData Cylinder(float radius, float height, int segments = 16);  // along y, closed, centred
// A cone or frustum along y with its base at y = 0; a top radius of 0 makes a point.
MeshData Cone(float bottomRadius, float topRadius, float height, int segments = 16);
// A ring about the y axis: `radius` to the centre of the tube, `tubeRadius` of the tube.
MeshData Torus(float radius, float tubeRadius, int segments = 24, int tubeSegments = 12);
// A flat rectangle in the xz plane facing up, cut into a grid of cells.
MeshData Plane(Vec2 size, int cellsX = 1, int cellsZ = 1);

// One piece of a merged mesh: where it goes, and the colour that paints it (its own colours if none).
struct Part {
  Part(const MeshData& m, const Mat4& t = Mat4(1.0f), std::optional<Color> c = std::nullopt)
      : mesh(&m), transform(t), color(c) {}
  const MeshData* mesh;
  Mat4 transform;
  std::optional<Color> color;
};
// Joins pieces into one mesh (one draw). Mirroring transforms keep their faces outward.
MeshData Merge(std::initializer_list<Part> parts);
MeshData Merge(std::span<const Part> parts);

// A placement for Merge: translate, then rotate by Euler degrees, then scale (applied scale first).
Mat4 Pose(Vec3 position, Vec3 eulerDegrees = Vec3(0.0f), Vec3 scale = Vec3(1.0f));

// Gives every triangle its own corners and face normal: the faceted low-poly look.
void ShadeFlat(MeshData& mesh);

}  // namespace engine::meshkit
