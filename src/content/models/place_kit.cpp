/*
 * Builds the scenery and light of an outdoor place: ground, plants, hills and mountains as meshes
 * coloured by vertex, plus the sun, haze, floodlights and stage marks. Scattered detail draws from
 * a Scatter passed by reference, so each draw moves the state on, and an added or removed draw
 * changes whatever is strewn after it. The mesh functions return geometry for the caller to place,
 * while the functions that take a place add objects to it. Lighting also replaces the renderer's
 * current settings, which are shared beyond the place.
 */
#include "content/models/place_kit.h"

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "content/models/places.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"

namespace content::models::place_kit {
namespace {

constexpr float kGroundSize = 1400.0f;
// Shared by the floodlights and their masts, so that the light stays level with the lamp head.
constexpr float kLampHeight = 5.5f;
constexpr float kLampRange = 22.0f;
constexpr float kLampIntensity = 1.6f;

}  // namespace

Color Jitter(Scatter& s, Color c, float amount) {
  // One factor scales all three channels, which keeps the hue: 0.12 gives 0.88 to 1.12. Nothing is
  // clamped, so a bright colour can pass 1.
  const float k = 1.0f + s.Range(-amount, amount);
  return {c.r * k, c.g * k, c.b * k, c.a};
}

// Needs a colour for each vertex, and faces that share no vertices; a shared vertex would be
// scaled once for each face that uses it.
void ShadeFacets(MeshData& m, Scatter& s, float amount) {
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const float k = 1.0f + s.Range(-amount, amount);
    for (size_t i = 0; i < 3; ++i) {
      Color& c = m.colors[m.indices[t + i]];
      c = {c.r * k, c.g * k, c.b * k, c.a};
    }
  }
}

// ---- ground ----

namespace {

// The ground: flat where the play happens, rolling gently further out, in patches of colour.
MeshData Ground(Color grass, Color patch, uint32_t seed) {
  constexpr int kCells = 70;
  MeshData g = mk::Plane({kGroundSize, kGroundSize}, kCells, kCells);
  Scatter s(seed);
  g.colors.resize(g.positions.size());
  for (size_t i = 0; i < g.positions.size(); ++i) {
    Vec3& p = g.positions[i];
    // How far the point lies beyond the flat area, which spans x -40 to 40 and z -40 to 140; zero
    // or less means inside. At x 60, z 0 it is 20, so the height below is scaled by 0.4, and from
    // 50 outwards the hills have their full height.
    const float out = std::max(std::abs(p.x) - 40.0f, std::max(p.z - 140.0f, -p.z - 40.0f));
    if (out > 0.0f)
      p.y = std::min(out * 0.02f, 1.0f) *
            (std::sin(p.x * 0.021f) * 3.0f + std::cos(p.z * 0.017f) * 4.0f + 2.0f);
    g.colors[i] = Jitter(s, s.Next() < 0.3f ? patch : grass, 0.06f);
  }
  // Comes after the heights are final, since the shading of the faces depends on them.
  mk::ShadeFlat(g);
  return g;
}

}  // namespace

// `count` is the number of spots: about four in five get a tuft of three blades, the others one
// pebble. They all sit at y 0, so keep the ranges on the flat part of the ground.
MeshData Tufts(Scatter& s, int count, Vec2 xRange, Vec2 zRange, Color grass, Color stone) {
  const MeshData blade = mk::Cone(0.035f, 0.0f, 0.22f, 4);
  const MeshData pebble = mk::IcoSphere(0.06f, 0);
  MeshData out;
  for (int i = 0; i < count; ++i) {
    const Vec3 at{s.Range(xRange.x, xRange.y), 0.0f, s.Range(zRange.x, zRange.y)};
    if (s.Next() < 0.8f) {
      for (int b = 0; b < 3; ++b)
        out.Append(Painted(blade, Jitter(s, grass, 0.12f)),
                   mk::Pose(at + Vec3(s.Range(-0.06f, 0.06f), 0, s.Range(-0.06f, 0.06f)),
                            {s.Range(-25.0f, 25.0f), s.Range(0.0f, 360.0f), s.Range(-25.0f, 25.0f)},
                            Vec3(s.Range(0.7f, 1.4f))));
    } else {
      out.Append(
          Painted(pebble, Jitter(s, stone, 0.15f)),
          mk::Pose(at, {s.Range(0.0f, 90.0f), s.Range(0.0f, 360.0f), 0}, {s.Range(0.8f, 2.2f), 0.7f, 1.3f}));
    }
  }
  return out;
}

// ---- trees, hills and skyline ----

void AddPine(MeshData& out, Scatter& s, Vec3 at, float height) {
  out.Append(Painted(mk::Cylinder(height * 0.035f, height * 0.3f, 6), Color::Hex(0x6b5038)),
             mk::Pose(at + Vec3(0, height * 0.15f, 0)));
  const Color green = Jitter(s, Color::Hex(0x4f6b45), 0.12f);
  for (int tier = 0; tier < 3; ++tier) {
    // For a pine 10 high the tiers are placed at 2.2, 4.6 and 7.0 with radii 3, 2.3 and 1.6. Each
    // cone is 4.2 tall, more than the 2.4 between them, so they overlap and leave no gap.
    const float base = height * (0.22f + 0.24f * float(tier));
    const float radius = height * (0.3f - 0.07f * float(tier));
    out.Append(Painted(mk::Cone(radius, 0.0f, height * 0.42f, 7), Jitter(s, green, 0.05f)),
               mk::Pose(at + Vec3(0, base, 0), {0, s.Range(0.0f, 60.0f), 0}));
  }
}

namespace {

void AddLeafy(MeshData& out, Scatter& s, Vec3 at, float height) {
  out.Append(Painted(mk::Cylinder(height * 0.05f, height * 0.5f, 6), Color::Hex(0x6e553d)),
             mk::Pose(at + Vec3(0, height * 0.25f, 0)));
  // One green for the tree, varied slightly for each blob below, so trees differ more than the
  // parts of one tree.
  const Color green = Jitter(s, Color::Hex(0x6f8a4c), 0.12f);
  for (int blob = 0; blob < 3; ++blob) {
    const Vec3 offset{s.Range(-0.2f, 0.2f) * height, height * s.Range(0.55f, 0.75f),
                      s.Range(-0.2f, 0.2f) * height};
    out.Append(Painted(mk::IcoSphere(height * s.Range(0.22f, 0.3f), 1), Jitter(s, green, 0.06f)),
               mk::Pose(at + offset, {0, s.Range(0.0f, 360.0f), 0}, {1.0f, 0.85f, 1.0f}));
  }
}

}  // namespace

MeshData Trees(Scatter& s, int count, Vec2 xRange, Vec2 zRange, float pineShare) {
  MeshData out;
  for (int i = 0; i < count; ++i) {
    const Vec3 at{s.Range(xRange.x, xRange.y), 0.0f, s.Range(zRange.x, zRange.y)};
    // A spot in the way is skipped rather than drawn again, so fewer than `count` trees may grow.
    // There is no lower limit on z, so the strip behind the player stays clear too.
    if (std::abs(at.x) < kPlayAreaHalfWidth + 4.0f && at.z < kPlayAreaDepth + 4.0f) continue;
    const float height = s.Range(6.0f, 11.0f);
    if (s.Next() < pineShare)
      AddPine(out, s, at, height);
    else
      AddLeafy(out, s, at, height * 0.8f);
  }
  mk::ShadeFlat(out);
  return out;
}

namespace {

// Rounded hills standing half in the ground.
MeshData Hills(Scatter& s, int count, float z, float spread, Color color) {
  MeshData out;
  for (int i = 0; i < count; ++i) {
    // The unit sphere is scaled by `w` and sunk by a quarter of it. A hill with `w` 80 has its
    // centre at -20 and a half height of 24 to 36, so it shows 4 to 16 above y 0.
    const float w = s.Range(40.0f, 90.0f);
    out.Append(Painted(mk::IcoSphere(1.0f, 2), Jitter(s, color, 0.06f)),
               mk::Pose({s.Range(-spread, spread), -w * 0.25f, z + s.Range(-30.0f, 30.0f)},
                        {0, s.Range(0.0f, 90.0f), 0}, {w, w * s.Range(0.3f, 0.45f), w * 0.6f}));
  }
  mk::ShadeFlat(out);
  return out;
}

}  // namespace

MeshData Ridge(Scatter& s, float z, float width, float height, int peaks, Color color, float rough,
               float slope) {
  // Odd points are peaks and even ones saddles, with both ends at height 0: 9 peaks make 19
  // points. `peaks` must be at least 1, or the spacing below divides by zero.
  const int points = peaks * 2 + 1;
  const float depth = height * slope;  // from the crest to the foot
  MeshData ridge;
  std::vector<Vec3> crest;
  for (int i = 0; i < points; ++i) {
    const float x = -width * 0.5f + width * float(i) / float(points - 1);
    const bool peak = i % 2 == 1;
    // At `rough` 1 peaks reach 0.7 to 1.0 of the height and saddles 0.3 to 0.55, so a saddle stays
    // below its peaks.
    const float y = i == 0 || i == points - 1 ? 0.0f
                    : peak                    ? height * s.Range(1.0f - 0.3f * rough, 1.0f)
                                              : height * s.Range(1.0f - 0.7f * rough, 1.0f - 0.45f * rough);
    // The sideways shift is under a sixth of the spacing, so neighbouring points cannot change
    // places.
    crest.push_back(
        {x + s.Range(-0.15f, 0.15f) * width / float(points), y, z + s.Range(-0.3f, 0.3f) * depth * rough});
  }
  // One flat triangle, wound as the kit winds them: its face normal (b - a) x (c - a) points outward,
  // towards the side of the ridge it lies on.
  auto facet = [&ridge](Vec3 a, Vec3 b, Vec3 c, float side) {
    Vec3 n = glm::cross(b - a, c - a);
    // Swapping two corners reverses the winding, and the normal is negated with it so that the two
    // still agree.
    if (n.z * side < 0.0f) {
      std::swap(b, c);
      n = -n;
    }
    n = glm::normalize(n);
    const uint32_t base = uint32_t(ridge.positions.size());
    ridge.positions.insert(ridge.positions.end(), {a, b, c});
    ridge.normals.insert(ridge.normals.end(), {n, n, n});
    ridge.indices.insert(ridge.indices.end(), {base, base + 1, base + 2});
  };
  for (float side : {-1.0f, 1.0f})  // the face towards the player, then the one behind
    for (int i = 0; i + 1 < points; ++i) {
      const Vec3 a = crest[size_t(i)], b = crest[size_t(i) + 1];
      const Vec3 footA{a.x, -2.0f, z + side * depth}, footB{b.x, -2.0f, z + side * depth};
      facet(a, b, footB, side);
      facet(a, footB, footA, side);
    }
  return Painted(std::move(ridge), color);
}

void AddSkyline(Object& place, const Kit& kit, Scatter& s, Color nearHills, Color mountains) {
  MeshData far = Hills(s, 9, 230.0f, 320.0f, nearHills);
  far.Append(Ridge(s, 470.0f, 1500.0f, 95.0f, 9, mountains));
  // The farther range is taller in proportion, 150 at 640 against 95 at 470, so it can show above
  // the nearer one.
  far.Append(Ridge(s, 640.0f, 1800.0f, 150.0f, 7, Jitter(s, mountains, 0.08f)));
  AddPart(place, "Skyline", std::move(far), kit.painted);
}

namespace {

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}

}  // namespace

const LightingLook& FindLighting(std::string_view name) {
  for (const LightingLook& look : kLightings)
    if (look.name == name) return look;
  // The message lists the names by hand, so a new entry in the table has to be added here too. The
  // fallback is whichever entry comes first.
  engine::LogError("no lighting called '{}'; the lightings are day, dusk, overcast and night", name);
  return kLightings[0];
}

void Lighting(Object& place, const LightingLook& look, Vec3 sunDirection, Color sky, Color horizon,
              Color below, float hazeEnd) {
  engine::RenderSettings& r = engine::RenderSettings::Current();
  // Starts from defaults so that nothing carries over from the place before. Settings changed
  // before this call are lost.
  r = engine::RenderSettings{};
  r.skyTop = Mix(sky, look.skyTop, look.tint);
  r.skyHorizon = Mix(horizon, look.skyHorizon, look.tint);
  // Distant shapes fade into the same colour as the sky behind them, so this must follow the
  // horizon's final mix.
  r.hazeColor = r.skyHorizon;
  r.skyGround = Mix(below, look.skyGround, look.tint);
  r.ambientIntensity = look.ambient;
  r.hazeStart = 45.0f * look.hazeScale;
  r.hazeEnd = hazeEnd * look.hazeScale;
  r.sunGlow = look.sunGlow;
  Object& sun = AddPoint(place, "Sun", Vec3(0.0f));
  // A zero direction, as in the day entry, cannot be normalized, so it is tested first and the
  // place's own is used. That one must not be zero.
  const bool own = glm::length(look.sunDirection) < 0.01f;
  sun.GetTransform().SetForward(glm::normalize(own ? sunDirection : look.sunDirection));
  auto& light = sun.AddComponent<engine::Light>();
  light.color = look.sunColor;
  light.intensity = look.sunIntensity;
  light.shadowStrength = look.shadowStrength;
  // Floodlights on masts either side of the lanes, over the near and middle targets.
  for (int i = 0; i < look.lamps; ++i) {
    // Lamps 0 and 1 stand left and right at the near targets, 2 and 3 at the middle ones.
    // LampMasts repeats this order, so change both together.
    const float side = i % 2 ? 1.0f : -1.0f;
    Object& lamp = AddPoint(place, "Floodlight" + std::to_string(i),
                            {side * 6.0f, kLampHeight, i < 2 ? kTargetsNear : kTargetsMid});
    auto& bulb = lamp.AddComponent<engine::Light>();
    bulb.type = engine::LightType::Point;
    bulb.color = Color::Hex(0xffe2b0);
    bulb.range = kLampRange;
    bulb.intensity = kLampIntensity;
  }
}

MeshData LampMasts(int lamps) {
  MeshData masts;
  for (int i = 0; i < lamps; ++i) {
    const float side = i % 2 ? 1.0f : -1.0f;
    const Vec3 foot{side * 6.6f, 0.0f, i < 2 ? kTargetsNear : kTargetsMid};
    masts.Append(Painted(mk::Cylinder(0.07f, kLampHeight, 6), Color::Hex(0x5d6166)),
                 mk::Pose(foot + Vec3(0, kLampHeight * 0.5f, 0)));
    // The head reaches inwards from the mast at 6.6 to a centre at 6.2, and its inner end covers
    // the bulb at 6.0.
    masts.Append(Painted(mk::BevelBox({0.5f, 0.25f, 0.3f}, 0.03f), Color::Hex(0xf3e6c4)),
                 mk::Pose(foot + Vec3(-side * 0.4f, kLampHeight, 0)));
  }
  return masts;
}

void AddGround(Object& place, const Kit& kit, Color grass, Color patch, uint32_t seed) {
  Object& ground = AddPart(place, "Ground", Ground(grass, patch, seed), kit.painted);
  // The slab is 1 thick with its centre at -0.5, so its top is level with y 0. It is flat
  // throughout; the rolling land further out is only drawn.
  AddBoxCollider(ground, {kGroundSize, 1.0f, kGroundSize}, {0, -0.5f, 0});
}

void AddMarks(Object& place) {
  AddPoint(place, "PlayerSpot", Vec3(0.0f));
  AddPoint(place, "Targets_Near", {0, 0, kTargetsNear});
  AddPoint(place, "Targets_Mid", {0, 0, kTargetsMid});
  AddPoint(place, "Targets_Far", {0, 0, kTargetsFar});
}

// Strips that overlap need different lifts, or they lie in one plane and flicker against each
// other.
MeshData Strip(Vec2 size, Vec3 centre, Color color, float lift) {
  return Painted(Posed(mk::Plane(size), centre + Vec3(0, lift, 0)), color);
}

}  // namespace content::models::place_kit
