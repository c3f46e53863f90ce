#pragma once
// What every place is built from: a fixed-seed scatter that strews detail the same way every time, the
// ground and its tufts, trees, hills and the far skyline, the lightings that turn a place's sky, sun and
// haze, and the marks that tell a stage where the player stands and where its targets go.
#include <cstdint>
#include <memory>
#include <string_view>

#include "content/models/model_kit.h"
#include "engine/render/material.h"

namespace content::models::place_kit {

inline constexpr float kPlayAreaHalfWidth = 9.0f;  // the ground stays flat out to here and to the backstop
inline constexpr float kPlayAreaDepth = 62.0f;

// A fixed-seed generator of its own, so that a place looks the same every time whatever the game's seed.
class Scatter {
 public:
  explicit Scatter(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(state_ & 0xffffff) / float(0x1000000);
  }
  float Range(float a, float b) { return a + (b - a) * Next(); }

 private:
  uint32_t state_;
};

// A colour made lighter or darker by up to `amount`.
Color Jitter(Scatter& s, Color c, float amount);
// Gives each flat face its own shade, so that large even surfaces read as earth and rock.
void ShadeFacets(MeshData& m, Scatter& s, float amount);

// All of a place's static meshes share one white material and carry their colours in their vertices.
struct Kit {
  std::shared_ptr<engine::Material> painted = Paint("place", Color(1.0f, 1.0f, 1.0f), 0.05f);
  std::shared_ptr<engine::Material> foliage = Paint("place_foliage", Color(1.0f, 1.0f, 1.0f), 0.0f);
};

// Tufts of grass and small stones strewn over an area.
MeshData Tufts(Scatter& s, int count, Vec2 xRange, Vec2 zRange, Color grass, Color stone);
// A pine of `height` at `at`: a trunk under three tiers of needles.
void AddPine(MeshData& out, Scatter& s, Vec3 at, float height);
// Trees in a band, pines and leafy ones mixed, none inside the play area.
MeshData Trees(Scatter& s, int count, Vec2 xRange, Vec2 zRange, float pineShare);
// A mountain range far away: a row of peaks and saddles whose faces slope to the foot in front and behind,
// faceted so the sun picks out their sides; the haze turns it into a pale silhouette.
// `rough` 1 gives jagged mountains, near 0 an even bank; `slope` is the foot's distance per metre of height.
MeshData Ridge(Scatter& s, float z, float width, float height, int peaks, Color color, float rough = 1.0f,
               float slope = 1.6f);
// Low hills, then two mountain ranges behind them.
void AddSkyline(Object& place, const Kit& kit, Scatter& s, Color nearHills, Color mountains);

// How a place is lit: the time of day and the weather shift the place's own sky, sun and haze.
struct LightingLook {
  std::string_view name;
  Vec3 sunDirection;  // zero keeps the place's own
  Color skyTop, skyHorizon, skyGround;
  float tint;  // 0 keeps the place's sky, 1 takes the look's
  Color sunColor;
  float sunIntensity, shadowStrength, ambient, hazeScale, sunGlow;
  int lamps;  // floodlights along the lanes, for the dark
};

// clang-format off
inline constexpr LightingLook kLightings[] = {
  // name        sun                      sky top              horizon              below                tint  sun colour           sun  shade amb  haze glow lamps
  {"day",      {0.0f, 0.0f, 0.0f},      Color::Hex(0x5b97dc), Color::Hex(0xd3e3ec), Color::Hex(0x8d8a78), 0.0f, Color::Hex(0xffe6c4), 1.15f, 0.8f, 0.5f, 1.0f, 1.0f, 0},
  {"dusk",     {0.75f, -0.28f, 0.6f},   Color::Hex(0x44558a), Color::Hex(0xe2b893), Color::Hex(0x6f6252), 0.85f, Color::Hex(0xffe6d2), 0.95f, 0.7f, 0.5f, 0.8f, 1.2f, 0},
  {"overcast", {0.1f, -0.9f, 0.4f},     Color::Hex(0x8e98a4), Color::Hex(0xc6cacd), Color::Hex(0x7b7d78), 0.9f, Color::Hex(0xe6eaee), 0.8f, 0.25f, 0.72f, 0.55f, 0.0f, 0},
  {"night",    {-0.3f, -0.7f, 0.6f},    Color::Hex(0x0f1a30), Color::Hex(0x34405c), Color::Hex(0x24262c), 1.0f, Color::Hex(0xa9bde6), 0.55f, 0.5f, 0.55f, 0.5f, 0.3f, 4},
};
// clang-format on

// The lighting of that name; an unknown name logs how to mend it and gives the day.
const LightingLook& FindLighting(std::string_view name);
// A sun, the sky and the haze of a place, as its lighting turns them.
void Lighting(Object& place, const LightingLook& look, Vec3 sunDirection, Color sky, Color horizon,
              Color below, float hazeEnd);
// The masts the floodlights hang from.
MeshData LampMasts(int lamps);
// The ground the player stands on and bodies fall onto.
void AddGround(Object& place, const Kit& kit, Color grass, Color patch, uint32_t seed);
// The player's spot and the three target areas.
void AddMarks(Object& place);
// A flat strip lying on the ground (paths, lanes, fields), a little above it so it never flickers.
MeshData Strip(Vec2 size, Vec3 centre, Color color, float lift = 0.01f);

}  // namespace content::models::place_kit
