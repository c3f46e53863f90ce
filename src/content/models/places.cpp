/*
 * Builds the scenery of a place as a child object of the given parent, out of simple shapes merged
 * into a few painted meshes. BuildPlace splits a name into layout and lighting, finds the layout
 * in kLayouts and calls its builder. A builder sets the light and ground first, then fills
 * MeshData from the shape functions, hands it over with AddPart and ends with the skyline and the
 * marks. One Scatter with a fixed number per builder is passed by reference through the shape
 * functions, so adding, removing or reordering a draw changes what is scattered after it.
 */
#include "content/models/places.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "content/models/model_kit.h"
#include "content/models/place_kit.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/render_settings.h"

namespace content::models {

using namespace place_kit;  // the layouts below are written in the kit's words

namespace {

// ---- the range ----

MeshData Sandbags(Scatter& s, float fromX, float toX, float z, int rows) {
  // The numbers make a running bond: bags are 0.62 long and step by 0.64, odd rows start half a
  // bag (0.31) further on, and rows rise by 0.19 with bags 0.2 high, so they press into each
  // other. The bag mesh is built once and painted anew for each placement.
  constexpr Color kBag = Color::Hex(0xb59d74);
  const MeshData bag = mk::BevelBox({0.62f, 0.2f, 0.36f}, 0.09f, 2);
  MeshData out;
  // The limit tests a bag's centre, so the last bag can reach past toX. From -6.5 to -0.4 the
  // bottom row gets ten bags, the last centred at -0.74. With rows at zero the mesh comes back
  // empty.
  for (int row = 0; row < rows; ++row)
    for (float x = fromX + (row % 2) * 0.31f; x < toX; x += 0.64f)
      out.Append(
          Painted(bag, Jitter(s, kBag, 0.08f)),
          mk::Pose({x, 0.1f + 0.19f * float(row), z + s.Range(-0.03f, 0.03f)}, {0, s.Range(-6.0f, 6.0f), 0}));
  return out;
}

MeshData FiringLine(Scatter& s) {
  constexpr Color kTimber = Color::Hex(0x8a7156);
  constexpr Color kDarkTimber = Color::Hex(0x6c5844);
  MeshData line = Strip({34.0f, 3.2f}, {0, 0, 0.6f}, Color::Hex(0xaaa291));  // gravel under the firing line
  // The bench: a thick top on four legs, to the right, where the gun is held over it.
  line.Append(Painted(mk::BevelBox({1.5f, 0.07f, 0.75f}, 0.015f), kTimber), mk::Pose({0.95f, 0.8f, 1.15f}));
  // The legs are 0.78 tall and the underside of the top is at 0.765, so they run slightly into it
  // and no gap shows.
  for (float x : {0.3f, 1.6f})
    for (float z : {0.85f, 1.45f})
      line.Append(Painted(mk::BevelBox({0.09f, 0.78f, 0.09f}, 0.01f), kDarkTimber), mk::Pose({x, 0.39f, z}));
  // The two walls stop at -0.4 and start again at 2.0, which leaves room for the bench between
  // them (x from 0.2 to 1.7). Move the bench and these limits together.
  line.Append(Sandbags(s, -6.5f, -0.4f, 1.3f, 3));
  line.Append(Sandbags(s, 2.0f, 7.0f, 1.3f, 3));
  // The rail along the firing line, on posts.
  for (float x = -16.0f; x <= 16.0f; x += 2.0f)
    if (std::abs(x) > 2.5f)  // open in front of the firing spot
      line.Append(Painted(mk::BevelBox({0.1f, 1.0f, 0.1f}, 0.01f), kDarkTimber), mk::Pose({x, 0.5f, 2.2f}));
  // Each rail is 12 long and centred at 10, so it spans 4 to 16 on its side. The post loop steps
  // by 2 and drops x = -2, 0 and 2, so its innermost posts stand at 4, right where the rails
  // begin, and the opening is 8 m wide.
  for (float side : {-1.0f, 1.0f})
    line.Append(Painted(mk::BevelBox({12.0f, 0.08f, 0.08f}, 0.01f), kTimber),
                mk::Pose({side * 10.0f, 0.95f, 2.2f}));
  return line;
}

MeshData Lanes() {
  constexpr Color kDirt = Color::Hex(0xa99274);
  constexpr Color kBeam = Color::Hex(0x7d6a55);
  constexpr Color kBoard = Color::Hex(0xe4ddcb);
  constexpr Color kBoardMark = Color::Hex(0x6f7377);
  MeshData lanes;
  // Lane centres lie 3 m apart, from -6 to 6, and the strips are 2.6 wide, which leaves 0.4
  // between neighbours for the beams below at odd multiples of 1.5. A change of spacing must be
  // made in both loops.
  for (int i = -2; i <= 2; ++i)
    lanes.Append(Strip({2.6f, 47.0f}, {float(i) * 3.0f, 0, 26.5f}, kDirt, 0.012f));
  for (float x : {-7.5f, -4.5f, -1.5f, 1.5f, 4.5f, 7.5f})
    lanes.Append(Painted(mk::BevelBox({0.14f, 0.12f, 46.0f}, 0.02f), kBeam), mk::Pose({x, 0.06f, 26.0f}));
  // Distance boards at the lanes' edges: a white board with bars that count tens of metres.
  for (float z : {kTargetsNear, kTargetsMid, kTargetsFar})
    for (float x : {-8.4f, 8.4f}) {
      // Post, board and bars are stacked towards the player, who looks along +z: the board's front
      // face is at z - 0.07, and that is exactly where the backs of the bars begin, so the bars
      // stay visible.
      lanes.Append(Painted(mk::BevelBox({0.08f, 1.3f, 0.08f}, 0.01f), kBeam), mk::Pose({x, 0.65f, z}));
      lanes.Append(Painted(mk::BevelBox({0.7f, 0.45f, 0.04f}, 0.01f), kBoard),
                   mk::Pose({x, 1.25f, z - 0.05f}));
      // The cast drops the fraction: 10 gives one bar, 25 gives two and 40 gives four. Bars start
      // 0.24 left of the board's centre and step by 0.12, so more than five would sit off centre
      // on the 0.7 wide board.
      const int bars = int(z / 10.0f);
      for (int b = 0; b < bars; ++b)
        lanes.Append(Painted(mk::BevelBox({0.07f, 0.3f, 0.02f}), kBoardMark),
                     mk::Pose({x - 0.24f + 0.12f * float(b), 1.25f, z - 0.08f}));
    }
  return lanes;
}

MeshData Berms(Scatter& s) {
  constexpr Color kEarth = Color::Hex(0x8f7c5c);
  constexpr Color kGrassy = Color::Hex(0x7f8a5c);
  // The backstop across the end of the lanes: a long earth bank, grassed on top.
  MeshData berms = Ridge(s, kPlayAreaDepth - 2.0f, 90.0f, 7.0f, 16, kEarth, 0.15f, 1.15f);
  // The lumps are centred at 6.6, just below the bank's height of 7, and flattened, so they bulge
  // out of the crest as a grassy cap. Both they and the bank are placed from kPlayAreaDepth - 2
  // and must move together.
  for (float x = -34.0f; x <= 34.0f; x += 4.5f)  // the grassed crest, in lumps
    berms.Append(Painted(mk::IcoSphere(1.0f, 1), Jitter(s, kGrassy, 0.08f)),
                 mk::Pose({x + s.Range(-1.0f, 1.0f), 6.6f, kPlayAreaDepth - 2.0f + s.Range(-0.8f, 0.8f)},
                          {0, s.Range(0.0f, 90.0f), 0}, {s.Range(2.6f, 3.4f), s.Range(0.6f, 1.1f), 2.6f}));
  for (float x = -30.0f; x <= 30.0f; x += 7.0f)  // and slumped earth along its face
    berms.Append(Painted(mk::IcoSphere(1.0f, 1), Jitter(s, kEarth, 0.07f)),
                 mk::Pose({x + s.Range(-2.0f, 2.0f), 0.4f, kPlayAreaDepth - 8.5f},
                          {0, s.Range(0.0f, 90.0f), 0}, {s.Range(3.0f, 4.5f), s.Range(1.2f, 2.0f), 2.0f}));
  // Side banks along the lanes, lumpy so they read as earth.
  for (float side : {-1.0f, 1.0f})
    for (float z = 6.0f; z < kPlayAreaDepth - 4.0f; z += 9.0f)
      berms.Append(Painted(mk::IcoSphere(1.0f, 1), Jitter(s, s.Next() < 0.5f ? kEarth : kGrassy, 0.06f)),
                   mk::Pose({side * s.Range(12.5f, 13.5f), -0.6f, z}, {0, s.Range(0.0f, 90.0f), 0},
                            {s.Range(3.2f, 4.0f), s.Range(2.6f, 3.4f), s.Range(6.0f, 7.5f)}));
  // Both shading passes work on the merged mesh, so they have to come after the last Append; a
  // lump added later would keep its smooth, even look. ShadeFacets also draws from s, after all
  // the placing is done.
  mk::ShadeFlat(berms);
  ShadeFacets(berms, s, 0.07f);
  return berms;
}

// ---- the farm ----

MeshData Fence(Vec3 from, Vec3 to, float postEvery) {
  constexpr Color kPost = Color::Hex(0x7a6650);
  constexpr Color kRail = Color::Hex(0x93806a);
  MeshData fence;
  // from and to must differ, since the post loop divides by length, and postEvery must be above
  // zero or that loop would not end.
  const Vec3 run = to - from;
  const float length = glm::length(run);
  // The rails are boxes with their length along z, so the heading is measured from +z: a run of
  // (26, 0, 0) gives 90 degrees. Only yaw is applied, so the rails stay level and both ends should
  // be at the same height.
  const float yaw = std::atan2(run.x, run.z) * 180.0f / kPi;
  // The extra 0.01 keeps the end post when rounding pushes d slightly past length. A 60 m run at
  // 2.5 gets 25 posts, the last at its end; a 26 m run gets 11, the last at 25, a metre short.
  for (float d = 0.0f; d <= length + 0.01f; d += postEvery)
    fence.Append(Painted(mk::BevelBox({0.12f, 1.25f, 0.12f}, 0.015f), kPost),
                 mk::Pose(from + run * (d / length) + Vec3(0, 0.62f, 0), {0, yaw, 0}));
  for (float h : {0.55f, 1.0f})
    fence.Append(Painted(mk::BevelBox({0.05f, 0.12f, length}, 0.01f), kRail),
                 mk::Pose((from + to) * 0.5f + Vec3(0, h, 0), {0, yaw, 0}));
  return fence;
}

MeshData HayBale(Vec3 at, float yaw) {
  // The roll about z lays the cylinder's axis along x before the final pose turns the whole bale
  // by yaw. Doing the yaw first would tip the bale in a different direction.
  MeshData bale = Painted(Posed(RoundedCylinder(0.62f, 1.2f, 0.12f, 14), Vec3(0.0f), {0, 0, 90.0f}),
                          Color::Hex(0xc8b67c));
  // The second cylinder is narrower but 0.01 longer, so its darker ends show on the flat faces of
  // the bale and do not coincide with them.
  bale.Append(
      Painted(Posed(mk::Cylinder(0.45f, 1.21f, 14), Vec3(0.0f), {0, 0, 90.0f}), Color::Hex(0xb3a06a)));
  // The lift equals the bale's radius, so at is the point on the ground below its middle.
  return Posed(bale, at + Vec3(0, 0.62f, 0), {0, yaw, 0});
}

// A crate table by the near targets: a plank across two crates, for bottles and cans to stand on.
MeshData CrateTable(Vec3 at) {
  constexpr Color kCrate = Color::Hex(0x9b7b55);
  MeshData table;
  for (float x : {-0.9f, 0.9f}) {
    // Crates are centred at half their height and so rest on at.y. The slats are 0.57 wide against
    // 0.55, which lets them stand out by 0.01 on all four sides.
    table.Append(Painted(mk::BevelBox({0.55f, 0.55f, 0.55f}, 0.02f), kCrate),
                 mk::Pose(at + Vec3(x, 0.275f, 0)));
    for (float y : {0.12f, 0.43f})  // slats
      table.Append(Painted(mk::BevelBox({0.57f, 0.05f, 0.57f}, 0.01f), Color::Hex(0x7d6144)),
                   mk::Pose(at + Vec3(x, y, 0)));
  }
  // The plank's underside is at 0.55, level with the crate tops, and its upper face is at 0.61
  // above at.y, the height at which things stand on it.
  table.Append(Painted(mk::BevelBox({2.6f, 0.06f, 0.4f}, 0.01f), Color::Hex(0xa88a62)),
               mk::Pose(at + Vec3(0, 0.58f, 0)));
  return table;
}

MeshData Barn(Vec3 at) {
  constexpr Color kWall = Color::Hex(0x8c4b40);
  constexpr Color kTrim = Color::Hex(0xe8e2d4);
  constexpr Color kRoof = Color::Hex(0x5c5956);
  constexpr float w = 11.0f, eave = 5.0f, ridge = 8.0f, depth = 14.0f;
  // The outline goes round the gable from the lower left corner, in order. The extruded body is
  // then moved by half its depth so that the front wall lies at z = 0; door, trim and loft window
  // rely on this and use small negative z to stand out from it.
  const Vec2 gable[] = {
      {-w * 0.5f, 0.0f}, {w * 0.5f, 0.0f}, {w * 0.5f, eave}, {0.0f, ridge}, {-w * 0.5f, eave}};
  MeshData barn = Painted(Posed(mk::Extrude(gable, depth), {0, 0, depth * 0.5f}), kWall);
  // The roof: two slabs over the gables.
  const float slope = std::atan2(ridge - eave, w * 0.5f) * 180.0f / kPi;
  // The slab follows the slope from eave to ridge (about 6.26) plus 0.5, shared by both ends, so
  // the slabs meet over the ridge and hang past the walls. slope comes to about 28.6 degrees, and
  // its sign flips with side so that both slabs fall outwards.
  const float run = std::hypot(w * 0.5f, ridge - eave) + 0.5f;
  for (float side : {-1.0f, 1.0f})
    barn.Append(
        Painted(mk::BevelBox({run, 0.25f, depth + 0.8f}, 0.05f), kRoof),
        mk::Pose({side * w * 0.25f, (eave + ridge) * 0.5f + 0.15f, depth * 0.5f}, {0, 0, -side * slope}));
  // The big door with its white frame and cross, and a hay loft window above.
  barn.Append(Painted(mk::BevelBox({4.0f, 3.8f, 0.1f}), Color::Hex(0x7f3b31)), mk::Pose({0, 1.9f, -0.05f}));
  for (float x : {-2.0f, 2.0f})
    barn.Append(Painted(mk::BevelBox({0.22f, 3.9f, 0.14f}), kTrim), mk::Pose({x, 1.95f, -0.1f}));
  barn.Append(Painted(mk::BevelBox({4.4f, 0.22f, 0.14f}), kTrim), mk::Pose({0, 3.9f, -0.1f}));
  // Tilted by 43 degrees, a 5.3 board covers about 3.6 across and 3.9 up, so the cross fills the
  // 4.0 by 3.8 door without passing the side posts.
  for (float tilt : {-43.0f, 43.0f})
    barn.Append(Painted(mk::BevelBox({0.18f, 5.3f, 0.12f}), kTrim),
                mk::Pose({0, 1.9f, -0.12f}, {0, 0, tilt}));
  barn.Append(Painted(mk::BevelBox({1.6f, 1.3f, 0.12f}), Color::Hex(0x3f2f2a)), mk::Pose({0, 5.9f, -0.06f}));
  // The turn is about the local origin, so at marks the middle of the front wall on the ground,
  // not the centre of the barn.
  return Posed(barn, at, {0, 18.0f, 0});
}

MeshData Silo(Vec3 at) {
  constexpr float r = 2.6f, h = 13.0f;
  // The profile is a radius and height list from the axis outwards and up the wall. The loop adds
  // a quarter ellipse in steps of 18 degrees, ending back at the axis at h + 0.8 r, about 15.1, so
  // the lathed shape closes at the top.
  std::vector<Vec2> profile = {{0.0f, 0.0f}, {r, 0.0f}, {r, h}};
  for (int i = 1; i <= 5; ++i) {
    const float a = 0.5f * kPi * float(i) / 5.0f;
    profile.push_back({r * std::cos(a), h + r * 0.8f * std::sin(a)});
  }
  MeshData silo = Painted(mk::Lathe(profile, 18), Color::Hex(0xb9b4a7));
  for (float y : {3.0f, 6.5f, 10.0f})
    silo.Append(Painted(mk::Cylinder(r + 0.05f, 0.25f, 18), Color::Hex(0x8e8b84)), mk::Pose({0, y, 0}));
  silo.Append(Painted(mk::Sphere(r * 0.98f, 18, 8), Color::Hex(0x9aa0a6)),
              mk::Pose({0, h, 0}, Vec3(0.0f), {1, 0.8f, 1}));
  return Posed(silo, at);
}

MeshData Windmill(Vec3 at) {
  constexpr Color kSteel = Color::Hex(0x8d9196);
  constexpr float h = 11.0f;
  MeshData mill;
  for (float x : {-1.0f, 1.0f})  // four legs leaning in to the top
    for (float z : {-1.0f, 1.0f}) {
      // A leg is a cylinder as long as the distance from foot to top, turned from the up axis onto
      // the leg's direction and then moved to its midpoint. The product must keep translate on the
      // left, or the midpoint itself would be rotated.
      const Vec3 foot{x * 1.6f, 0, z * 1.6f}, top{x * 0.35f, h, z * 0.35f};
      mill.Append(Painted(mk::Cylinder(0.07f, glm::distance(foot, top), 6), kSteel),
                  glm::translate(engine::Mat4(1.0f), (foot + top) * 0.5f) *
                      glm::mat4_cast(engine::FromToRotation(engine::kUp, glm::normalize(top - foot))));
    }
  for (float y : {3.0f, 6.5f, 9.5f}) {  // cross braces
    // This is a leg's distance from the centre line at height y, going from 1.6 at the ground to
    // 0.35 at h. At y = 3 it gives about 1.26, so the braces end on the legs. If the leg offsets
    // change, 1.25 must change with them.
    const float half = 1.6f - 1.25f * y / h;
    mill.Append(Painted(mk::BevelBox({half * 2.0f, 0.08f, 0.08f}), kSteel), mk::Pose({0, y, -half}));
    mill.Append(Painted(mk::BevelBox({0.08f, 0.08f, half * 2.0f}), kSteel), mk::Pose({-half, y, 0}));
  }
  const Vec3 hub{0, h + 0.4f, -0.5f};
  mill.Append(Painted(mk::Sphere(0.35f, 12, 6), kSteel), mk::Pose(hub));
  // Poses apply from right to left: a blade is pitched by 12 degrees and pushed out along its
  // length, then swung about the hub. It covers 0.35 to 2.25 from the centre, starting at the
  // surface of the hub's sphere. The blade count appears in the loop limit and in the angle.
  for (int b = 0; b < 14; ++b)
    mill.Append(Painted(mk::BevelBox({0.32f, 1.9f, 0.04f}), Color::Hex(0xc9c6bd)),
                mk::Pose(hub, {0, 0, 360.0f * float(b) / 14.0f}) * mk::Pose({0, 1.3f, 0}, {0, 12.0f, 0}));
  mill.Append(Painted(mk::BevelBox({0.06f, 1.2f, 2.2f}), Color::Hex(0xb04a3c)),
              mk::Pose({0, h + 0.6f, 1.4f}));  // tail
  return Posed(mill, at);
}

MeshData Fields(Scatter& s) {
  MeshData fields;
  for (int i = 0; i < 16; ++i) {
    const Color c = Jitter(s, i % 2 ? Color::Hex(0x8a6f4f) : Color::Hex(0x9a8a55), 0.05f);
    // The step in z equals the strip width, so the 16 furrow bands join without gaps from z = 78
    // to 142, alternating between two colours.
    fields.Append(Strip({220.0f, 4.0f}, {40.0f, 0, 80.0f + 4.0f * float(i)}, c, 0.02f));
  }
  return fields;
}

// ---- the quarry, the desert, the snowfield, the forest, the warehouse and the dockyard ----

// Boulders and rock heaps strewn over an area, faceted grey stone.
MeshData Boulders(Scatter& s, int count, Vec2 xRange, Vec2 zRange, Color stone, float size) {
  MeshData out;
  for (int i = 0; i < count; ++i) {
    const Vec3 at{s.Range(xRange.x, xRange.y), 0.0f, s.Range(zRange.x, zRange.y)};
    // A spot in the lanes is dropped rather than drawn again, so count is the number of tries and
    // the result can hold fewer stones. A dropped stone has used two draws, a kept one uses more.
    if (std::abs(at.x) < kPlayAreaHalfWidth && at.z > 3.0f && at.z < kPlayAreaDepth - 6.0f) continue;
    const float r = size * s.Range(0.5f, 1.3f);
    // The centre is lifted by just 0.3 of the radius, so the underside lies below ground and the
    // stone looks bedded in.
    out.Append(Painted(mk::IcoSphere(r, 0), Jitter(s, stone, 0.1f)),
               mk::Pose(at + Vec3(0, r * 0.3f, 0), {s.Range(0.0f, 90.0f), s.Range(0.0f, 360.0f), 0},
                        {s.Range(0.8f, 1.5f), s.Range(0.5f, 0.9f), s.Range(0.8f, 1.4f)}));
  }
  // Flat shading is applied here, before the caller merges the stones with other shapes, so it
  // does not touch sandbags, tufts or fences in the same part.
  mk::ShadeFlat(out);
  return out;
}

// A terraced rock wall across the end of the play area and down both sides.
MeshData QuarryWalls(Scatter& s, Color rock) {
  MeshData walls;
  for (int step = 0; step < 3; ++step) {
    // The terraces lie 9 m apart and gain 7 m each: heights of 9, 16 and 23, so the upper ones
    // show over the ones in front.
    const float z = kPlayAreaDepth + 4.0f + 9.0f * float(step);
    walls.Append(Ridge(s, z, 140.0f, 9.0f + 7.0f * float(step), 12, Jitter(s, rock, 0.05f), 0.25f, 0.5f));
  }
  // The second row is set 3 m further out and 3 m higher than the first, so the sides climb like
  // the end wall does.
  for (float side : {-1.0f, 1.0f})
    for (float z = 2.0f; z < kPlayAreaDepth + 4.0f; z += 5.0f)  // broken rock, overlapping, in two rows
      for (int row = 0; row < 2; ++row)
        walls.Append(Painted(mk::IcoSphere(1.0f, 0), Jitter(s, rock, 0.1f)),
                     mk::Pose({side * (s.Range(16.5f, 18.5f) + 3.0f * float(row)),
                               s.Range(0.0f, 2.0f) + 3.0f * float(row), z + s.Range(-1.5f, 1.5f)},
                              {s.Range(-20.0f, 20.0f), s.Range(0.0f, 360.0f), s.Range(-20.0f, 20.0f)},
                              {s.Range(4.5f, 6.5f), s.Range(3.5f, 6.5f), s.Range(4.0f, 6.0f)}));
  mk::ShadeFlat(walls);
  ShadeFacets(walls, s, 0.08f);
  return walls;
}

// Flat-topped mesas standing out of the sand, with bands of red rock.
MeshData Mesas(Scatter& s, int count, float z, float spread) {
  MeshData out;
  for (int i = 0; i < count; ++i) {
    const float w = s.Range(20.0f, 60.0f), h = s.Range(18.0f, 45.0f);
    const Vec3 at{s.Range(-spread, spread), 0.0f, z + s.Range(-60.0f, 60.0f)};
    // Mesas near the middle are left out, which keeps the view down the lanes open. Size and
    // position have been drawn by then, so a skipped mesa still moves the sequence on.
    if (std::abs(at.x) < 30.0f) continue;
    // A cone stands on its base; the foot is sunk deep enough for the rolling ground out there.
    constexpr float kSunk = 8.0f;
    // Body and cap share one turn, since both have seven sides and their edges would not line up
    // otherwise.
    const float turn = s.Range(0.0f, 60.0f);
    out.Append(Painted(mk::Cone(w * 0.62f, w * 0.5f, h + kSunk, 7), Jitter(s, Color::Hex(0xb07a55), 0.06f)),
               mk::Pose(at - Vec3(0, kSunk, 0), {0, turn, 0}));
    // The cap starts 0.5 below the body's top, so no seam shows, and with the same radius of 0.5
    // w. For h = 30 it runs from 29.5 to 33.1.
    out.Append(Painted(mk::Cone(w * 0.5f, w * 0.47f, h * 0.12f, 7), Color::Hex(0xc99a6c)),
               mk::Pose(at + Vec3(0, h - 0.5f, 0), {0, turn, 0}));
  }
  mk::ShadeFlat(out);
  return out;
}

// Low cacti and dry scrub.
MeshData Cacti(Scatter& s, int count, Vec2 xRange, Vec2 zRange) {
  MeshData out;
  for (int i = 0; i < count; ++i) {
    const Vec3 at{s.Range(xRange.x, xRange.y), 0.0f, s.Range(zRange.x, zRange.y)};
    // Unlike the boulders' test this one has no lower limit on z, so the ground behind the player
    // is kept free of cacti too.
    if (std::abs(at.x) < kPlayAreaHalfWidth + 1.0f && at.z < kPlayAreaDepth) continue;
    const float h = s.Range(1.2f, 3.2f);
    const Color green = Jitter(s, Color::Hex(0x6f8550), 0.08f);
    out.Append(Painted(mk::Capsule(h * 0.1f, h, 7, 2), green), mk::Pose(at + Vec3(0, h * 0.5f, 0)));
    // The arm takes the trunk's own green, drawn once above, and leans away from it towards +x.
    out.Append(Painted(mk::Capsule(h * 0.07f, h * 0.4f, 6, 2), green),
               mk::Pose(at + Vec3(h * 0.16f, h * 0.6f, 0), {0, 0, -20.0f}));
  }
  mk::ShadeFlat(out);
  return out;
}

// Snow-laden pines: the place's trees under a white cap.
MeshData SnowPines(Scatter& s, int count, Vec2 xRange, Vec2 zRange) {
  MeshData out;
  for (int i = 0; i < count; ++i) {
    const Vec3 at{s.Range(xRange.x, xRange.y), 0.0f, s.Range(zRange.x, zRange.y)};
    if (std::abs(at.x) < kPlayAreaHalfWidth + 4.0f && at.z < kPlayAreaDepth + 4.0f) continue;
    const float h = s.Range(6.0f, 12.0f);
    AddPine(out, s, at, h);
    // The white cone begins at 0.78 of the height and is 0.2 of it tall, so on a 10 m pine it
    // covers 7.8 to 9.8. Both figures depend on the shape AddPine gives a tree of height h.
    out.Append(Painted(mk::Cone(h * 0.17f, 0.0f, h * 0.2f, 7), Color::Hex(0xeef2f5)),
               mk::Pose(at + Vec3(0, h * 0.78f, 0)));
  }
  mk::ShadeFlat(out);
  return out;
}

// A warehouse hall: concrete floor markings, steel columns, block walls down both sides and across the
// end, roof trusses overhead and pallets of stock along the walls.
MeshData Hall(Scatter& s) {
  constexpr Color kWall = Color::Hex(0x8b8f8a);
  constexpr Color kSteel = Color::Hex(0x5f6f7d);
  constexpr Color kLine = Color::Hex(0xd8c35a);
  constexpr float kHalfWidth = 12.0f, kHeight = 9.0f, kEnd = kPlayAreaDepth - 4.0f;
  MeshData hall;
  for (float side : {-1.0f, 1.0f}) {
    // The wall is 6 longer than kEnd and its centre is shifted back by 3, so it runs from z = -6,
    // behind the player, to the end wall at kEnd.
    hall.Append(Painted(mk::BevelBox({0.4f, kHeight, kEnd + 6.0f}, 0.05f), kWall),
                mk::Pose({side * kHalfWidth, kHeight * 0.5f, kEnd * 0.5f - 3.0f}));
    hall.Append(Strip({0.15f, kEnd}, {side * 8.0f, 0, kEnd * 0.5f}, kLine, 0.015f));
    for (float z = 0.0f; z <= kEnd; z += 8.0f) {
      hall.Append(Painted(mk::BevelBox({0.35f, kHeight, 0.35f}, 0.03f), kSteel),
                  mk::Pose({side * (kHalfWidth - 0.5f), kHeight * 0.5f, z}));
      // The draw decides whether a bay between columns gets a crate, with 0.7 as the threshold.
      // Tint and turn are drawn just for crates that are placed, so changing the threshold also
      // changes the later ones.
      if (s.Next() < 0.7f)
        hall.Append(Painted(mk::BevelBox({1.2f, 1.1f, 1.2f}, 0.04f), Jitter(s, Color::Hex(0x9b7b55), 0.1f)),
                    mk::Pose({side * (kHalfWidth - 1.6f), 0.55f, z + 3.5f}, {0, s.Range(-8.0f, 8.0f), 0}));
    }
  }
  hall.Append(Painted(mk::BevelBox({kHalfWidth * 2.0f, kHeight, 0.4f}, 0.05f), kWall),
              mk::Pose({0, kHeight * 0.5f, kEnd}));
  for (float z = 2.0f; z <= kEnd; z += 8.0f)  // trusses
    hall.Append(Painted(mk::BevelBox({kHalfWidth * 2.0f, 0.35f, 0.25f}, 0.02f), kSteel),
                mk::Pose({0, kHeight - 0.2f, z}));
  hall.Append(Strip({kHalfWidth * 2.0f, 0.2f}, {0, 0, 2.6f}, kLine, 0.015f));  // the firing line
  return hall;
}

// Quays, stacked shipping containers and a crane by the water.
MeshData Dockyard(Scatter& s) {
  // The index (k + int(z)) % 4 used below moves on by one per level, so neighbours in a stack
  // differ: at z = 6 they take entries 2, 3 and 0. The 4 there has to match the number of colours
  // here.
  constexpr Color kContainers[] = {Color::Hex(0x8a5a48), Color::Hex(0x557080), Color::Hex(0x6f7a55),
                                   Color::Hex(0x9a8450)};
  // The water strip is 400 long and centred 200 past the play area, so its near edge falls exactly
  // on the quay line.
  MeshData dock = Strip({200.0f, 400.0f}, {0, 0, kPlayAreaDepth + 200.0f}, Color::Hex(0x4d6a7a), 0.03f);
  dock.Append(Painted(mk::BevelBox({60.0f, 0.6f, 1.2f}, 0.05f), Color::Hex(0x777a78)),
              mk::Pose({0, 0.3f, kPlayAreaDepth}));  // the quay's edge
  for (float side : {-1.0f, 1.0f})
    for (float z = 6.0f; z < kPlayAreaDepth; z += 6.5f) {
      // The cast turns a draw of 0.5 into 1 + 1 = 2 containers; draws from 0 up to but not
      // including 1 give stacks of one to three. Each container then draws its own x, so stacks
      // look slightly shifted.
      const int stack = 1 + int(s.Next() * 3.0f);
      for (int k = 0; k < stack; ++k)
        dock.Append(
            Painted(mk::BevelBox({2.4f, 2.5f, 6.0f}, 0.05f), Jitter(s, kContainers[(k + int(z)) % 4], 0.06f)),
            mk::Pose({side * s.Range(12.0f, 13.0f), 1.25f + 2.55f * float(k), z}));
    }
  constexpr Color kCrane = Color::Hex(0x9c8a5e);
  for (float x : {-26.0f, -20.0f})
    dock.Append(Painted(mk::BevelBox({0.8f, 30.0f, 0.8f}, 0.05f), kCrane),
                mk::Pose({x, 15.0f, kPlayAreaDepth + 6.0f}));
  // The boom is centred at -14 and 40 long, so it spans -34 to 6 and reaches far past the legs at
  // -26 and -20, out in front of the lanes.
  dock.Append(Painted(mk::BevelBox({40.0f, 1.2f, 1.2f}, 0.05f), kCrane),
              mk::Pose({-14.0f, 30.0f, kPlayAreaDepth + 6.0f}));
  for (float x = -9.0f; x <= 9.0f; x += 3.0f)  // bollards
    dock.Append(Painted(mk::Cylinder(0.22f, 0.5f, 8), Color::Hex(0x3f4447)),
                mk::Pose({x, 0.25f, kPlayAreaDepth - 1.2f}));
  return dock;
}

// The layouts of the places beyond the range and the farm, each with its day look.
Object& BuildQuarry(Object& parent, const LightingLook& look) {
  Object& place = parent.CreateChild("quarry");
  const Kit kit;
  Scatter s(13);
  Lighting(place, look, {0.2f, -0.7f, 0.7f}, Color::Hex(0x6b9bd0), Color::Hex(0xd9dfe2), Color::Hex(0x8a857c),
           480.0f);
  AddGround(place, kit, Color::Hex(0xa39d8f), Color::Hex(0x8f8a7e), 7);
  // Shapes that share the painted material are gathered in one mesh and moved into a single part.
  // The boulders are spread over the lanes as well, but their own test drops those, so the 70
  // tries leave fewer stones.
  MeshData floor = Boulders(s, 70, {-16.0f, 16.0f}, {-2.0f, kPlayAreaDepth}, Color::Hex(0x9a958b), 0.7f);
  floor.Append(Sandbags(s, -5.0f, -0.6f, 1.3f, 2));
  floor.Append(
      Tufts(s, 300, {-16.0f, 16.0f}, {-4.0f, kPlayAreaDepth}, Color::Hex(0x7f8450), Color::Hex(0x9d988e)));
  floor.Append(LampMasts(look.lamps));
  AddPart(place, "QuarryFloor", std::move(floor), kit.painted);
  AddPart(place, "QuarryWalls", QuarryWalls(s, Color::Hex(0xa09a8e)), kit.painted);
  AddSkyline(place, kit, s, Color::Hex(0x8b9278), Color::Hex(0x7f8a98));
  AddMarks(place);
  return place;
}

Object& BuildDesert(Object& parent, const LightingLook& look) {
  Object& place = parent.CreateChild("desert");
  const Kit kit;
  Scatter s(17);
  Lighting(place, look, {0.3f, -0.8f, 0.5f}, Color::Hex(0x6aa0d8), Color::Hex(0xeadfc8), Color::Hex(0xa58c6a),
           620.0f);
  AddGround(place, kit, Color::Hex(0xc9ab7e), Color::Hex(0xbf9f72), 9);
  MeshData scrub = Cacti(s, 60, {-60.0f, 60.0f}, {-6.0f, 120.0f});
  scrub.Append(Tufts(s, 250, {-30.0f, 30.0f}, {-4.0f, 60.0f}, Color::Hex(0x9a9460), Color::Hex(0xb39a7a)));
  scrub.Append(Boulders(s, 30, {-40.0f, 40.0f}, {-4.0f, 90.0f}, Color::Hex(0xa8805e), 0.9f));
  scrub.Append(Strip({2.4f, 60.0f}, {0, 0, 30.0f}, Color::Hex(0xb89a70), 0.012f));
  scrub.Append(LampMasts(look.lamps));
  AddPart(place, "Scrub", std::move(scrub), kit.painted);
  // Mesas fall between z = 140 and 260 and up to 300 to either side, with about one in ten of the
  // 16 tries lost to the gap in the middle.
  AddPart(place, "Mesas", Mesas(s, 16, 200.0f, 300.0f), kit.painted);
  AddSkyline(place, kit, s, Color::Hex(0xb8966c), Color::Hex(0xa58e86));
  AddMarks(place);
  return place;
}

Object& BuildSnowfield(Object& parent, const LightingLook& look) {
  Object& place = parent.CreateChild("snowfield");
  const Kit kit;
  Scatter s(19);
  Lighting(place, look, {-0.3f, -0.55f, 0.75f}, Color::Hex(0x7aa6d6), Color::Hex(0xe3ebf0),
           Color::Hex(0xb9bfc4), 420.0f);
  AddGround(place, kit, Color::Hex(0xdfe4e8), Color::Hex(0xcfd6dc), 11);
  MeshData camp = Boulders(s, 40, {-30.0f, 30.0f}, {-2.0f, 80.0f}, Color::Hex(0x8d9399), 0.8f);
  // The fences are 37 m long with posts every 3, so the last post stands a metre before the rails
  // end.
  camp.Append(Fence({-10.0f, 0, 3.0f}, {-10.0f, 0, 40.0f}, 3.0f));
  camp.Append(Fence({10.0f, 0, 3.0f}, {10.0f, 0, 40.0f}, 3.0f));
  camp.Append(LampMasts(look.lamps));
  AddPart(place, "Camp", std::move(camp), kit.painted);
  MeshData pines = SnowPines(s, 120, {-120.0f, 120.0f}, {10.0f, 180.0f});
  AddPart(place, "Trees", std::move(pines), kit.foliage);
  AddSkyline(place, kit, s, Color::Hex(0xc9d2da), Color::Hex(0xaab7c6));
  AddMarks(place);
  return place;
}

Object& BuildForest(Object& parent, const LightingLook& look) {
  Object& place = parent.CreateChild("forest");
  const Kit kit;
  Scatter s(23);
  Lighting(place, look, {0.45f, -0.7f, 0.55f}, Color::Hex(0x6597cf), Color::Hex(0xcfdccf),
           Color::Hex(0x74785e), 300.0f);
  AddGround(place, kit, Color::Hex(0x7d8c5a), Color::Hex(0x8a8656), 13);
  MeshData clearing =
      Tufts(s, 1000, {-25.0f, 25.0f}, {-4.0f, 60.0f}, Color::Hex(0x657a40), Color::Hex(0x8f8a7c));
  clearing.Append(Boulders(s, 25, {-25.0f, 25.0f}, {-2.0f, 60.0f}, Color::Hex(0x8a8a80), 0.6f));
  clearing.Append(Strip({3.0f, 70.0f}, {2.0f, 0, 35.0f}, Color::Hex(0x8f7c5e), 0.012f));
  clearing.Append(LampMasts(look.lamps));
  AddPart(place, "Clearing", std::move(clearing), kit.painted);
  // Trees form a part of their own because they take the foliage material; merged into the
  // clearing they would be given the painted one.
  MeshData trees = Trees(s, 220, {-90.0f, 90.0f}, {-10.0f, 150.0f}, 0.5f);
  AddPart(place, "Trees", std::move(trees), kit.foliage);
  AddSkyline(place, kit, s, Color::Hex(0x6f8060), Color::Hex(0x74849a));
  AddMarks(place);
  return place;
}

Object& BuildWarehouse(Object& parent, const LightingLook& look) {
  Object& place = parent.CreateChild("warehouse");
  const Kit kit;
  Scatter s(29);
  Lighting(place, look, {0.2f, -0.9f, 0.3f}, Color::Hex(0x6b7f95), Color::Hex(0xb9c0c4), Color::Hex(0x77787a),
           300.0f);
  AddGround(place, kit, Color::Hex(0x838480), Color::Hex(0x7a7b77), 17);
  MeshData hall = Hall(s);
  hall.Append(LampMasts(look.lamps));
  AddPart(place, "Hall", std::move(hall), kit.painted);
  // Hall makes no wall behind the player and no roof slab, just trusses, so the sky and the
  // skyline are still needed here.
  AddSkyline(place, kit, s, Color::Hex(0x7f8f68), Color::Hex(0x74849a));
  AddMarks(place);
  return place;
}

Object& BuildDocks(Object& parent, const LightingLook& look) {
  // The object's name follows the entry in kLayouts, which is "dockyard", not the function's name.
  Object& place = parent.CreateChild("dockyard");
  const Kit kit;
  Scatter s(31);
  Lighting(place, look, {-0.5f, -0.6f, 0.6f}, Color::Hex(0x5f92cc), Color::Hex(0xd5e0e6),
           Color::Hex(0x6f7c82), 640.0f);
  AddGround(place, kit, Color::Hex(0x8c8d88), Color::Hex(0x7f807b), 19);
  MeshData dock = Dockyard(s);
  dock.Append(LampMasts(look.lamps));
  AddPart(place, "Dock", std::move(dock), kit.painted);
  AddSkyline(place, kit, s, Color::Hex(0x7b8a80), Color::Hex(0x7b8797));
  AddMarks(place);
  return place;
}

}  // namespace

Object& BuildRange(Object& parent, std::string_view lighting) {
  Object& place = parent.CreateChild("range");
  const Kit kit;
  Scatter s(7);
  const LightingLook& look = FindLighting(lighting);
  Lighting(place, look, {0.35f, -0.62f, 0.7f}, Color::Hex(0x5b97dc), Color::Hex(0xd3e3ec),
           Color::Hex(0x8d8a78), 560.0f);
  AddGround(place, kit, Color::Hex(0x8e9a6a), Color::Hex(0x9c9b6f), 3);
  // detail is moved into its part below, so whatever belongs to it has to be appended before that
  // AddPart call.
  MeshData detail = FiringLine(s);
  detail.Append(Lanes());
  detail.Append(Tufts(s, 900, {-30.0f, 30.0f}, {-4.0f, kPlayAreaDepth - 8.0f}, Color::Hex(0x6f8048),
                      Color::Hex(0x9a948a)));
  detail.Append(LampMasts(look.lamps));
  AddPart(place, "FiringLine", std::move(detail), kit.painted);
  AddPart(place, "Berms", Berms(s), kit.painted);
  MeshData trees = Trees(s, 90, {-120.0f, 120.0f}, {kPlayAreaDepth + 6.0f, 170.0f}, 0.65f);
  trees.Append(Trees(s, 40, {-60.0f, 60.0f}, {-10.0f, kPlayAreaDepth}, 0.6f));
  AddPart(place, "Trees", std::move(trees), kit.foliage);
  AddSkyline(place, kit, s, Color::Hex(0x7f8f68), Color::Hex(0x74849a));
  AddMarks(place);
  return place;
}

Object& BuildFarm(Object& parent, std::string_view lighting) {
  Object& place = parent.CreateChild("farm");
  const Kit kit;
  Scatter s(11);
  const LightingLook& look = FindLighting(lighting);
  Lighting(place, look, {-0.4f, -0.58f, 0.7f}, Color::Hex(0x6aa3de), Color::Hex(0xe6e2d2),
           Color::Hex(0x948c74), 520.0f);
  AddGround(place, kit, Color::Hex(0x94a25e), Color::Hex(0xa4a866), 5);
  MeshData yard = Strip({5.0f, 160.0f}, {-10.0f, 0, 60.0f}, Color::Hex(0xa8916c));  // the track to the barn
  yard.Append(Fence({-13.0f, 0, 2.0f}, {-13.0f, 0, 62.0f}, 2.5f));
  yard.Append(Fence({13.0f, 0, 2.0f}, {13.0f, 0, 62.0f}, 2.5f));
  // This run ends on the far corners of the two side fences. Its own last post falls a metre short
  // of x = 13, but the side fence already has one on that corner.
  yard.Append(Fence({-13.0f, 0, 62.0f}, {13.0f, 0, 62.0f}, 2.5f));
  yard.Append(HayBale({-6.5f, 0, 7.0f}, 10.0f));
  yard.Append(HayBale({7.0f, 0, 17.0f}, -20.0f));
  yard.Append(HayBale({8.1f, 0, 18.6f}, 70.0f));
  yard.Append(HayBale({-7.5f, 0, 31.0f}, 35.0f));
  // The table stands 1.5 m behind the near target mark and follows it if that distance changes.
  yard.Append(CrateTable({-3.5f, 0, kTargetsNear + 1.5f}));
  yard.Append(Tufts(s, 1000, {-30.0f, 30.0f}, {-4.0f, 70.0f}, Color::Hex(0x7b8d47), Color::Hex(0xa0978a)));
  yard.Append(LampMasts(look.lamps));
  AddPart(place, "Yard", std::move(yard), kit.painted);
  MeshData buildings = Barn({-26.0f, 0, 72.0f});
  buildings.Append(Silo({-12.0f, 0, 86.0f}));
  buildings.Append(Windmill({24.0f, 0, 78.0f}));
  buildings.Append(Fields(s));
  AddPart(place, "Buildings", std::move(buildings), kit.painted);
  MeshData trees = Trees(s, 70, {-140.0f, 140.0f}, {150.0f, 220.0f}, 0.3f);
  trees.Append(Trees(s, 18, {-60.0f, -30.0f}, {60.0f, 110.0f}, 0.2f));
  trees.Append(Trees(s, 14, {30.0f, 70.0f}, {20.0f, 70.0f}, 0.2f));
  AddPart(place, "Trees", std::move(trees), kit.foliage);
  AddSkyline(place, kit, s, Color::Hex(0x889a66), Color::Hex(0x7f8d9c));
  AddMarks(place);
  return place;
}

namespace {

// Every layout by its name; the range and the farm keep their own entry points.
struct Layout {
  std::string_view name;
  Object& (*build)(Object& parent, const LightingLook& look);
};
// The range and the farm take a lighting name, not a look, so small lambdas pass l.name on and the
// look is found a second time from it. They capture nothing and so convert to plain function
// pointers. BuildPlace splits at the first underscore, so a layout name must not contain one.
constexpr Layout kLayouts[] = {
    {"range", [](Object& p, const LightingLook& l) -> Object& { return BuildRange(p, l.name); }},
    {"farm", [](Object& p, const LightingLook& l) -> Object& { return BuildFarm(p, l.name); }},
    {"quarry", BuildQuarry},
    {"desert", BuildDesert},
    {"snowfield", BuildSnowfield},
    {"forest", BuildForest},
    {"warehouse", BuildWarehouse},
    {"dockyard", BuildDocks},
};

// The names are copied out of the table at compile time and the array takes its size from it, so a
// new row shows up in PlaceLayouts by itself. The list in BuildPlace's error message is written by
// hand and needs the same edit.
constexpr auto kLayoutNames = [] {
  std::array<std::string_view, std::size(kLayouts)> names{};
  for (size_t i = 0; i < names.size(); ++i) names[i] = kLayouts[i].name;
  return names;
}();
constexpr auto kLightingNames = [] {
  std::array<std::string_view, std::size(kLightings)> names{};
  for (size_t i = 0; i < names.size(); ++i) names[i] = kLightings[i].name;
  return names;
}();

}  // namespace

// The span refers to a constant array that lives as long as the program, so callers may keep it.
// The order is that of the table.
std::span<const std::string_view> PlaceLayouts() { return kLayoutNames; }
std::span<const std::string_view> PlaceLightings() { return kLightingNames; }

Object& BuildPlace(Object& parent, std::string_view name) {
  // Just the first underscore counts: "farm_dusk" cuts at 4 into "farm" and "dusk", while "a_b_c"
  // would give "a" and "b_c". Without one, cut is npos and substr returns the whole name.
  const size_t cut = name.find('_');
  const std::string_view layout = name.substr(0, cut);
  // A name that ends in its underscore is still within substr's limits and yields an empty
  // lighting, not "day".
  const std::string_view lighting = cut == std::string_view::npos ? "day" : name.substr(cut + 1);
  for (const Layout& l : kLayouts)
    if (l.name == layout) return l.build(parent, FindLighting(lighting));
  // Reached when no row matches exactly, which includes an empty name or different capitals. The
  // lighting that was asked for is dropped as well: "cave_night" builds the range in its default
  // "day", so the caller still gets a usable place.
  engine::LogError(
      "no place called '{}'; a place is a layout (range, farm, quarry, desert, snowfield, forest, "
      "warehouse, dockyard) with an optional lighting after an underscore (\"quarry_dusk\")",
      name);
  return BuildRange(parent);
}

}  // namespace content::models
