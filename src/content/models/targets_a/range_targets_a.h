#pragma once
// The physical range targets, each built whole: bowling pins and pucks, clay plates and ring targets,
// fruit and balls. The object that is shot carries the collider (and the body, for those that move), so a
// hit reports the object that holds the target component.
//
//   bowling pin   BowlingPin (upright body, hull: Pin)
//   puck          Stand, Puck (kinematic body; animator "stand", "anim_fold"; Face, Marking)
//   plate         Stake (when staked), Plate (collider: plate, Piece0..n inactive with bodies)
//   ring          Stand, Ring (Zone0 middle .. Zone3 outer, each with collider and Piece0..n)
//   apple         Apple (collider: apple, Piece0..n)       watermelon  Watermelon (body: watermelon,
//   Piece0..n) basketball    Basketball (body, sphere)                soccer ball Soccerball (body, hull)
//   launcher      Trap (a throwing machine; Throw point)
#include <memory>

#include "content/models/model_kit.h"
#include "content/models/range_targets.h"
#include "engine/animation/animator_controller.h"
#include "engine/render/material.h"

namespace content::models {

inline constexpr float kBowlingPinHeight = 0.38f;
inline constexpr float kPlateRadius = 0.14f;
inline constexpr float kPlateStakeHeight = 1.1f;  // centre of a staked plate over the ground
inline constexpr float kRingRadius = 0.34f;       // the outer zone
inline constexpr float kRingCentreHeight = 1.2f;
inline constexpr int kRingZones = 4;
inline constexpr float kAppleRadius = 0.045f;
inline constexpr float kMelonRadius = 0.13f;
inline constexpr float kBasketballRadius = 0.12f;
inline constexpr float kSoccerballRadius = 0.11f;

engine::Object& BuildBowlingPin(engine::Object& parent);
engine::Object& BuildPuck(engine::Object& parent, Side side);
std::shared_ptr<const engine::AnimatorController> PuckController();
// A clay plate; `staked` stands it on a stake, else it is a loose disc for a launcher.
engine::Object& BuildPlate(engine::Object& parent, bool red, bool staked);
engine::Object& BuildRing(engine::Object& parent);
// The grey that a dead ring's red zones turn.
std::shared_ptr<engine::Material> DeadRingMaterial();
engine::Object& BuildApple(engine::Object& parent);
engine::Object& BuildWatermelon(engine::Object& parent);
engine::Object& BuildBasketball(engine::Object& parent);
engine::Object& BuildSoccerball(engine::Object& parent);
engine::Object& BuildPlateLauncher(engine::Object& parent);

}  // namespace content::models
