#pragma once
// Balloons and what they carry, eagles, rockets, hypercubes and orbs as prefabs, whole and ready to shoot,
// and the launcher and the goats' victory hoop a stage sets up with them. A stage places one in a line:
//
//   engine::Spawn(prefabs::kFloatingCan, {1.0f, 1.2f, 12.0f}, engine::IdentityQuat());
//
// Floating things are placed where they float: the origin is the foot of what hangs (the can's bottom,
// the goat's hooves) or a balloon's knot. Flying things are placed at their anchor, hypercubes and
// rockets where they start, an orb on the ground.
#include <string_view>

namespace content::prefabs {

inline constexpr std::string_view kBalloon = "Targets/balloon";               // floats where it is put
inline constexpr std::string_view kRisingBalloon = "Targets/balloon_rising";  // rises on its own lift
inline constexpr std::string_view kBonusBalloon = "Targets/balloon_bonus";    // pays 10 in bonus stages
inline constexpr std::string_view kBonusBalloonBlue = "Targets/balloon_bonus_blue";  // 25
inline constexpr std::string_view kBonusBalloonGold = "Targets/balloon_bonus_gold";  // 50
inline constexpr std::string_view kBonusBalloonStar = "Targets/balloon_bonus_star";  // 100, the big bounce
inline constexpr std::string_view kFloatingCan = "Targets/floating_can";
inline constexpr std::string_view kFloatingGoat = "Targets/floating_goat";
inline constexpr std::string_view kFloatingDynamite = "Targets/floating_dynamite";
inline constexpr std::string_view kEagle = "Targets/eagle";
inline constexpr std::string_view kEagleBoss = "Targets/eagle_boss";  // spawns escorts of kEagle
inline constexpr std::string_view kProjectile = "Targets/projectile";
inline constexpr std::string_view kHypercube = "Targets/hypercube";
inline constexpr std::string_view kOrb = "Targets/orb";
// A trap that throws target templates on the stage clock; set its TargetLauncher (on "Mouth").
inline constexpr std::string_view kTargetLauncher = "Props/target_launcher";
// A glowing hoop that scores each goat that floats through it.
inline constexpr std::string_view kGoatVictoryArea = "Props/goat_victory_area";
inline constexpr std::string_view kFeathers = "FX/feathers";

// Registers every prefab above and their sounds.
void RegisterTargetPrefabsB();

}  // namespace content::prefabs
