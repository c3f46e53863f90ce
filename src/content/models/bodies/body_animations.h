#pragma once
// The body's animations: walking, running, getting up face down and face up, the stand-up of a fresh
// dummy, jumping, attacking, dancing, and the sixteen held poses of posed ragdolls with the pistol shot.
// A clip keys the bones of the animated body (the paths of kBonePaths) from a few whole-body poses.
#include <memory>
#include <string_view>

namespace engine {
class AnimationClip;
class AnimatorController;
}  // namespace engine

namespace content::models {

// The clip of a state by name ("walk", "getup_front", "sitting_couch", ...), or null.
std::shared_ptr<const engine::AnimationClip> BodyClip(std::string_view name);
// The active-ragdoll dummy's state machine, driven by its navigation's parameters.
std::shared_ptr<const engine::AnimatorController> DummyAnimatorController();
// The posed ragdoll's: one state per pose and "standing_pistol_fire".
std::shared_ptr<const engine::AnimatorController> PosedAnimatorController();
// The walking ragdoll's: idle, walk and run by "VelocityZ".
std::shared_ptr<const engine::AnimatorController> WalkerAnimatorController();

}  // namespace content::models
