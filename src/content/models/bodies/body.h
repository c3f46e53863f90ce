#pragma once
// The one humanoid body of the game's enemies: training dummies and SoldierBot robots are the same
// jointed figure with other proportions, colours, armour, helmet and visor. BuildBody makes the animated
// body (bones and their animator), the ragdoll limbs with their meshes, and the active-ragdoll rig.
//
//   BodyParams p = SoldierBotBody();
//   p.primary = {0.8f, 0.2f, 0.2f};
//   engine::RagdollRig& rig = BuildBody(dummyObject, p);
#include <array>

#include "engine/base/math.h"
#include "engine/scene/object.h"

namespace engine {
class RagdollRig;
class AnimatorController;
}  // namespace engine

namespace content::models {

// The limbs, in the rig's order (parents first).
enum class Limb : int {
  Pelvis,
  Chest,
  Head,
  UpperArmL,
  ForearmL,
  UpperArmR,
  ForearmR,
  ThighL,
  ShinL,
  ThighR,
  ShinR
};
inline constexpr int kLimbCount = 11;
// The bones' paths below the animated body, in limb order: what the clips key.
extern const std::array<const char*, kLimbCount> kBonePaths;

enum class HelmetKind { None, Dome, Crest, Cap };
enum class BodyStyle { Dummy, Robot };

struct BodyParams {
  BodyStyle style = BodyStyle::Robot;
  float height = 1.8f;                           // metres, feet to crown
  float shoulderWidth = 1.0f;                    // factor on the standard shoulders
  float bulk = 1.0f;                             // factor on every limb's thickness and mass
  float headSize = 1.0f;                         // factor on the head
  engine::Color primary{0.22f, 0.45f, 0.80f};    // shell
  engine::Color secondary{0.26f, 0.28f, 0.32f};  // limbs under the shell
  engine::Color joints{0.12f, 0.12f, 0.14f};     // the balls at the joints
  engine::Color accent{0.95f, 0.55f, 0.10f};     // stripes, roundel, antenna tip
  engine::Color visorColor{0.20f, 0.85f, 1.0f};  // glowing visor
  bool armour = true;                            // chest plate and shoulder pads
  HelmetKind helmet = HelmetKind::Dome;
  bool visor = true;
  bool antenna = false;
  bool roundel = false;    // a target ring on the chest (training dummies)
  float massScale = 1.0f;  // factor on every limb's mass
};

// The two families; callers tint and vary them.
BodyParams SoldierBotBody();
BodyParams TrainingDummyBody();
// An innocent: unmistakable, white with a green cross-band.
BodyParams InnocentBody();

// Builds the body under `character`: "Animated" (bones, with an Animator playing `controller`) and
// "Ragdoll" (limbs with meshes), and the rig. Returns the rig.
engine::RagdollRig& BuildBody(engine::Object& character, const BodyParams& params);

}  // namespace content::models
