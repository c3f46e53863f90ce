#pragma once
// Two enemy set-ups of their own. The attacker is a rigid dummy that slides at the player along -z over a
// set distance; shots do not hurt it but knock it back along +z and lift it a little, and a kill zone that
// it reaches counts it as knocked down. The truck bomb explodes when a standing dummy walks into it: the
// stage is lost, everything near is blasted and, when the player stands close, the view falls off its
// mount.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/stage/explosive_prop.h"
#include "game/targets/target.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Object;
}  // namespace engine

namespace game {

class BossLoseExplosion;
class Flasher;
class UpdatePosition;
class touchMove;

class DummyAttacker final : public Target {
 public:
  static constexpr float kSpeedJitter = 0.05f;      // each frame's speed is within this share of `speed`
  static constexpr float kKnockbackSpread = 0.25f;  // the knock-back is within this share of its mean
  static constexpr float kLiftMin = 7.0f, kLiftMax = 13.0f;
  static constexpr float kLimbKnockback = 2.0f;  // a limb hit knocks back twice as hard

  float targetDistance = 0.0f;  // how far it travels
  engine::Vec3 targetPosition{0.0f};
  float speed = 1.0f;
  float dummyMass = 1.0f;
  float appliedKnockbackForce = 100.0f;  // per unit of gun power

  void OnStart() override;
  void OnFrame() override;
  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
  void ReactToExplosion(float force, engine::Vec3 direction) override;  // ignored
  // The knock-back of a hit on one of its limbs.
  void TriggerHit(engine::Vec3 pos, engine::Vec3 norm, float power);
  // The kill zone's death of a live attacker.
  void TriggerDeath();

 private:
  void Knockback(float power);
};

class DummyAttackerPart final : public Target {
 public:
  engine::Handle<DummyAttacker> parent;

  void OnStart() override;
  int GetTargetInstanceId() override;
  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
  void ReactToExplosion(float force, engine::Vec3 direction) override;  // ignored
};

class TruckExplosionDummy final : public engine::Component {
 public:
  static constexpr float kDummyRemoveDelay = 0.1f;
  static constexpr float kSoundDelay = 0.1f;
  static constexpr float kRunDownSeconds = 2.0f;
  static constexpr float kUprightHeight = 0.75f;
  static constexpr engine::Vec3 kUprightCentre{0.0f, 0.125f, 0.0f};

  bool isFailTrigger = true;
  float radius = 10.0f;  // of the blast, and within which the player's view falls
  float force = 200.0f;
  float camShake_duration = 0.1f;
  float camShake_strength = 2.0f;
  float camShake_randomness = 1.0f;
  std::vector<std::shared_ptr<engine::AudioClip>> explosionSounds;
  std::string explosionEffect;
  engine::Handle<engine::Animator> truckAnimation;      // may be absent
  engine::Handle<UpdatePosition> playerUpdatePosition;  // keeps the player's view on its mount; may be absent

  // ---- found at start ----
  engine::Handle<game::sceneManager> sceneManager;
  engine::Handle<BossLoseExplosion> bossLoseExplosion;
  engine::Handle<engine::Object> playerCamera;
  engine::Handle<game::touchMove> touchMove;
  engine::Handle<engine::AudioSource> audioSource;  // may be absent
  engine::Handle<Flasher> flasher;
  engine::Handle<engine::Object> camPlayerHolder;
  engine::Handle<engine::Object> explosionEffectObject;
  FallenHead head;
  bool isTriggeredStageEnd = false;
  bool isExploded = false;

  void OnStart() override;
  void OnContactEnter(const engine::Contact& contact) override;
  void explosionOnTruck(engine::Vec3 point);
  void Explode();
  void PlayExplosionSound();
};

}  // namespace game
