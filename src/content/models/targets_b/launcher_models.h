#pragma once
// The machines that put targets into a stage, and what they fire: a clay-trap style launcher (a low
// olive box on a turntable with a spring arm), and an incoming rocket, red with white fins and a glowing
// exhaust, built nose along +z.
//
//   launcher    Base, Turntable, Arm, Spring; Mouth (the launch point)
//   projectile  Rocket (body, box collider: Hull, Nose, Fins, Exhaust; Flash point)
#include "engine/scene/object.h"

namespace content::models {

inline constexpr float kLauncherMouthHeight = 0.55f;  // where the throws leave, above the ground
inline constexpr float kRocketLength = 0.5f;

engine::Object& BuildLauncher(engine::Object& parent);
// Returns the rocket, which carries its body (kinematic, as it glides) and collider.
engine::Object& BuildRocket(engine::Object& parent);

}  // namespace content::models
