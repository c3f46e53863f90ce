#pragma once
// The projectile bullet that guns firing real bullets spawn per pellet ("FX/bullet"): a glowing slug with a
// trigger that stretches with its speed, a rigid body without gravity, and a fading trail of sparks.
#include <string_view>

namespace content::prefabs {

inline constexpr std::string_view kBullet = "FX/bullet";

// Registers the bullet.
void RegisterBulletPrefabs();

}  // namespace content::prefabs
