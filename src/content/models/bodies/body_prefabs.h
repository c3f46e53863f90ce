#pragma once
// The enemy templates made from the one body: the active-ragdoll dummy (DummyAI with its limbs, legs and
// connection validator), the posed ragdoll with its props, and the walking ragdoll. The wave templates
// call BuildActiveDummy with their own body and numbers; stages place the registered prefabs by name.
#include <string_view>

#include "content/models/bodies/body.h"
#include "engine/scene/object.h"

namespace content::models {

inline constexpr std::string_view kActiveDummyPrefab = "RAGDOLLS/dummy_soldierbot";
inline constexpr std::string_view kTrainingDummyPrefab = "RAGDOLLS/dummy_training";
inline constexpr std::string_view kPosedDummyPrefab = "RAGDOLLS/ragdoll_dummy";
inline constexpr std::string_view kPosedInnocentPrefab = "RAGDOLLS/ragdoll_dummy_innocent";
inline constexpr std::string_view kWalkerPrefab = "RAGDOLLS/ragdoll_walker";
inline constexpr std::string_view kInnocentWalkerPrefab = "RAGDOLLS/ragdoll_walker_innocent";

// The numbers of one active dummy template.
struct ActiveDummySettings {
  int health = 50;
  float speed = 1.6f;  // metres per second on the mesh
  float acceleration = 6.0f;
  float angularSpeed = 240.0f;  // degrees per second
  bool innocent = false;
  bool innocentForBullets = false;
  bool boss = false;
  int rewardAmount = 50;
};

// An active-ragdoll dummy under `root`: the body, the ragdoll, the animated legs with their agent.
void BuildActiveDummy(engine::Object& root, const BodyParams& body, const ActiveDummySettings& settings);
// A posed ragdoll under `root`, holding `pose` (StartingAnimation's value) when `animated`, limp otherwise.
void BuildPosedDummy(engine::Object& root, const BodyParams& body, int health, int pose, bool animated);
// A walking ragdoll under `root`.
void BuildWalkingDummy(engine::Object& root, const BodyParams& body, int health);

// Registers the prefabs above.
void RegisterBodyPrefabs();

}  // namespace content::models
