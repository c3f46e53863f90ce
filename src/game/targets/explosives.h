#pragma once
// Explosions: the one area blast that every explosion pushes and hurts with, the dynamite that a shot (or,
// when it chains, a nearby blast) sets off once, and a component that blasts each time it is switched on.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "game/targets/target.h"

namespace game {

class Flasher;

// Every rigid body on a collider inside the sphere of `radius` about `centre` is pushed away from `origin`
// by the physics engine's explosion force (a random 0.5 to 2 times `force`, times the force multiplier);
// with `tellTargets`, a Target on the body first gets ReactToExplosion(force / distance, direction).
void AreaBlast(engine::Vec3 centre, engine::Vec3 origin, float radius, float force, bool tellTargets);

class Dynamite : public Target {
 public:
  std::vector<std::shared_ptr<engine::AudioClip>> explosionSounds;  // one plays per explosion
  std::string explosionEffect;                                      // prefab of the explosion effect
  engine::ObjectHandle explosionEffectObject;  // its own copy, inactive until the explosion
  float radius = 10.0f;
  float force = 500.0f;
  bool isChainReaction = false;  // a blast that reaches it sets it off after explosionDelay
  float explosionDelay = 0.35f;
  bool isExploded = false;
  engine::Handle<Flasher> flasher;       // found by the label "Flasher"
  engine::ObjectHandle camPlayerHolder;  // the player's view holder, which the blast shakes
  float camShake_duration = 0.1f;
  float camShake_strength = 2.0f;
  float camShake_randomness = 1.0f;
  bool isCountedAsUniversalTarget = true;  // its kill counts towards the universal hit counter

  void OnStart() override;
  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
  void ReactToExplosion(float force, engine::Vec3 direction) override;
  // A chained explosion: targetHit directly, so it plays no ricochet and shows no marker.
  void CallTargetHit();
  // The flash, shake, sound and effect of the explosion.
  void Explode();
  void PlayExplosionSound();
};

// A scripted explosion: blasts once every time it is enabled.
class ExplodeOnEnable : public engine::Component {
 public:
  float radius = 0.0f;
  float force = 0.0f;
  bool applyOnTargets = false;  // whether targets are told of the blast

  void OnEnable() override;
};

}  // namespace game
