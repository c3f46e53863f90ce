#pragma once
// The effect templates that guns and targets spawn by name: the usp's muzzle flash (drawn by the gun
// camera, on the gun's layer), the tracer, the dents and holes a hit leaves, the sparks and dust a hit
// throws up, the dynamite's fireball, and the stage's hit marker.
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace engine {
class Object;
class ParticleSystem;
struct Material;
}  // namespace engine

namespace content::prefabs {

// The layer of everything the gun camera draws: the gun in its hands and its muzzle flash.
inline constexpr int kViewModelLayer = 8;

inline constexpr std::string_view kMuzzleFlash = "FX/fx_muzzleFlash";
inline constexpr std::string_view kTracer = "FX/fx_tracer";
inline constexpr std::string_view kDecalSteel = "FX/decal_steel";  // lead splash on painted steel
inline constexpr std::string_view kDecalHole = "FX/decal_hole";    // a hole punched through
inline constexpr std::string_view kImpactSparks = "FX/impact_sparks";
inline constexpr std::string_view kImpactDust = "FX/impact_dust";
inline constexpr std::string_view kCanSpray = "FX/can_spray";  // the drink that bursts out of a can
// The drink a shot can sprays, and its foam.
inline constexpr engine::Color kDrink = engine::Color::Hex(0xf1e3b0, 0.9f);
inline constexpr engine::Color kFoam = engine::Color::Hex(0xffffff, 0.8f);
inline constexpr std::string_view kExplosion = "FX/fx_explosion";

// Registers every effect template.
void RegisterEffectPrefabs();

// An unlit, see-through look that glows by itself: flashes, tracers, sparks and bullets.
std::shared_ptr<engine::Material> Glow(std::string name, engine::Color color);

// A particle system on `o` that throws `count` particles at once and is done after `seconds`, coloured
// between `a` and `b`: the shape of every burst a hit throws. The caller sets its spread, speed, size and
// life.
engine::ParticleSystem& AddBurst(engine::Object& o, int count, engine::Color a, engine::Color b,
                                 float seconds = 0.2f);

// The hit marker under a stage's interface canvas: four short strokes around the centre that a registered
// hit flashes. It carries the label "hitmarker"; the controller finds it, switched on, and hides it.
engine::Object& BuildHitMarker(engine::Object& canvas);

}  // namespace content::prefabs
