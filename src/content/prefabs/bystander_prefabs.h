#pragma once
// The bystander: an innocent gentleman standing in his own pose, in the innocents' white and green, with a
// black top hat and a glass in his hand. Bullets pass through him; a blast fells him, and a felled
// bystander fails the stage.
#include <string_view>

namespace content::prefabs {

inline constexpr std::string_view kBystanderPrefab = "RAGDOLLS/bystander_gentleman";

// Registers the bystander's prefab.
void RegisterBystanderPrefab();

}  // namespace content::prefabs
