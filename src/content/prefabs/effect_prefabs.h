#pragma once
// The effect templates that guns and targets spawn by name: the usp's muzzle flash (drawn by the gun
// camera, on the gun's layer), the tracer, the dents and holes a hit leaves, the sparks and dust a hit
// throws up, the dynamite's fireball, and the stage's hit marker.
#include <string_view>

namespace engine {
class Object;
}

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
inline constexpr std::string_view kExplosion = "FX/fx_explosion";

// Registers every effect template.
void RegisterEffectPrefabs();

// The hit marker under a stage's interface canvas: four short strokes around the centre that a registered
// hit flashes. It carries the label "hitmarker"; the controller finds it, switched on, and hides it.
engine::Object& BuildHitMarker(engine::Object& canvas);

}  // namespace content::prefabs
