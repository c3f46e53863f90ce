#pragma once
// Dramatic moments of a stage scene. ExplodeDummyOnTouch is a prop (a mine, a barrel) that blows up each
// time a standing enemy dummy walks into it. GunFightLose plays the player's death in gunfight stages:
// when the stage fails the view drops like a severed head, with a flash and a death sound.
//
// The pieces that every explosion and every fallen view share live here too: the camera shake, the blast
// sound a moment later, and the head that falls off its mount.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class AudioClip;
class AudioSource;
class BoxCollider;
class CapsuleCollider;
class Object;
}  // namespace engine

namespace game {

class Flasher;
class Gun;
class sceneManager;
class touchMove;

// The explosion's shake of the player's view holder: the last one is cut short, the new one starts 0.1 s
// later and fades out (id "camShakeExplosion").
void ShakeForExplosion(engine::Object* camPlayerHolder, float duration, float strength, float randomness);
// One clip of `clips`, chosen uniformly, once on `source` (nothing when either is missing).
void PlayRandomClip(engine::AudioSource* source,
                    const std::vector<std::shared_ptr<engine::AudioClip>>& clips);

// The colliders a fallen head was given; the capsule is the second, upright one.
struct FallenHead {
  engine::Handle<engine::BoxCollider> box;
  engine::Handle<engine::CapsuleCollider> capsule;
};
// The player's view falls off its mount: a rigid body, a box and two capsules (the second upright, of
// `uprightHeight`, centred at `uprightCentre`), detached from its parent, and aiming paused.
FallenHead DropPlayerHead(engine::Object& head, float uprightHeight, engine::Vec3 uprightCentre,
                          touchMove* aim);

class ExplodeDummyOnTouch final : public engine::Component {
 public:
  static constexpr float kDummyRemoveDelay = 0.1f;
  static constexpr float kSoundDelay = 0.1f;
  static constexpr float kEffectSeconds = 3.0f;
  static constexpr float kForceMin = 0.5f, kForceMax = 2.0f;  // of `force`, drawn per body

  engine::Handle<engine::AudioSource> audioSource;  // its own, when it has one
  std::vector<std::shared_ptr<engine::AudioClip>> explosionSounds;
  std::string explosionEffect;  // prefab cloned at the blast point
  engine::Handle<Flasher> flasher;
  engine::Handle<engine::Object> camPlayerHolder;
  float camShake_duration = 0.1f;
  float camShake_strength = 2.0f;
  float camShake_randomness = 1.0f;
  float radius = 10.0f;
  float force = 200.0f;

  void OnStart() override;
  void OnContactEnter(const engine::Contact& contact) override;
  void PlayExplosionSound();

  // Blows up at `point`: throws every body within reach, flashes, shakes, sounds and shows the effect.
  void Blast(engine::Vec3 point);
};

class GunFightLose final : public engine::Component {
 public:
  static constexpr float kDeathDelay = 0.1f;
  static constexpr float kSoundDelay = 0.1f;
  static constexpr float kUprightHeight = 2.25f;  // the head's second capsule reaches down like a body
  static constexpr engine::Vec3 kUprightCentre{0.0f, -0.625f, 0.0f};

  engine::Handle<game::sceneManager> sceneManager;
  engine::Handle<engine::Object> playerCamera;
  engine::Handle<game::touchMove> touchMove;
  engine::Handle<engine::AudioSource> audioSrc;
  engine::Handle<Flasher> flasher;
  engine::Handle<Gun> gun;
  std::vector<std::shared_ptr<engine::AudioClip>> deathSounds;
  float force = 50.0f;
  FallenHead head;
  bool isSkippingDeath = false;  // a failed stage goes straight to the fail menu

  void OnStart() override;
  void HandleStageEnd();
  void StartDeath();
  void PlayDeathSound();
};

}  // namespace game
