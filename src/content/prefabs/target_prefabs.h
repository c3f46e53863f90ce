#pragma once
// The range targets as prefabs, whole and ready to shoot: the model, its target kind with every field the
// kind reads, its sound source and clips, its dents, sparks and broken looks. A stage places one in a line:
//
//   engine::Spawn(prefabs::kPin, {-1.2f, 0.0f, 10.0f}, engine::IdentityQuat());
//
// Each stands on its origin and faces a shooter who looks along +z, so the knock-down and hinge angles of
// its kind hold as built. Bottles and cans want something to stand on: the stand prefab.
#include <string_view>

namespace content::prefabs {

inline constexpr std::string_view kPin = "Targets/pin";
inline constexpr std::string_view kInnocentPin = "Targets/innocent_pin";
inline constexpr std::string_view kPopper = "Targets/popper";
inline constexpr std::string_view kMan = "Targets/man";
inline constexpr std::string_view kInnocentMan = "Targets/innocent_man";
inline constexpr std::string_view kGong = "Targets/gong";
inline constexpr std::string_view kInnocentGong = "Targets/innocent_gong";
inline constexpr std::string_view kPopup = "Targets/popup";
inline constexpr std::string_view kBottle = "Targets/bottle";
inline constexpr std::string_view kCan = "Targets/can";
inline constexpr std::string_view kDynamite = "Targets/dynamite";
// A weathered plank on two trestles that bottles, cans and dynamite stand on; its top is kStandHeight up.
inline constexpr std::string_view kStand = "Props/stand";
inline constexpr float kStandHeight = 0.9f;
inline constexpr float kStandWidth = 2.4f;

// Registers every target prefab and the stand.
void RegisterTargetPrefabs();

}  // namespace content::prefabs
