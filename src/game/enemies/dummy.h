#pragma once
// DummyAI: the body of the humanoid training dummy and the SoldierBots. Its limbs are shootable
// DummyAIPart targets, its legs walk the navigation mesh through DummyNavigation, and its physical body is
// an active ragdoll that follows the walking animation while it keeps its balance. The body scales its
// health to the player's gun, takes every hit through dummyHit, counts its kill once, pays points or cash,
// tells the wave managers (OnAliveChanged) and removes itself a few seconds after death.
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "game/data/enumerations.h"
#include "game/enemies/enemy_health.h"

namespace engine {
class AudioClip;
class AudioSource;
class MeshRenderer;
class RagdollRig;
class RagdollBalance;
}  // namespace engine

namespace game {

class sceneManager;
class DummyAIPart;
class DummyNavigation;

// Health factor of replays of the same stage: first, second, third and later replays.
inline constexpr float kReplayHealthFactors[] = {0.9f, 0.82f, 0.75f};
// Slowest walk that replays may leave a dummy with.
inline constexpr float kReplayMinimumAgentSpeed = 1.5f;

class DummyAI : public Health {
 public:
  static constexpr int kKillPoints = 100;
  static constexpr float kHitVelocityShare = 0.3f;     // what a hit leaves of the walking velocity
  static constexpr float kHeadshotSoundDelay = 0.15f;  // seconds
  static constexpr float kDeathSoundDelay = 0.25f;     // seconds
  static constexpr float kMeshRevealDelay = 0.4f;      // the body stays hidden while it settles
  static constexpr float kBlastGroupSeconds = 0.1f;    // blast hits this close show one number

  bool alive = true;                        // false from the kill on
  bool IsBoss = false;                      // the kill also counts as a boss kill
  bool isWinner = false;                    // set by the goal trigger; the navigation makes every dummy dance
  engine::Event<bool, int> OnAliveChanged;  // raised once, at the kill: (false, body identifier)
  int rewardAmount = 50;                    // bonus cash at the kill in stages that pay one
  float dummyDestroyDelay = 6.0f;           // seconds from the kill to the removal
  bool Innocent = false;                    // the kill counts as an innocent
  bool InnocentForBullets = false;          // every bullet hit counts as an innocent
  bool isOneHitter = false;                 // set at start with a health of 1 or less
  engine::Handle<game::sceneManager> sceneManager;
  engine::Handle<engine::AudioSource> audioSrc;
  engine::Handle<DummyNavigation> dummyNavigation;
  engine::Handle<engine::RagdollRig> ragdollRig;
  engine::Handle<engine::RagdollBalance> ragdollBehaviour;
  std::vector<engine::Handle<DummyAIPart>> parts;  // the limbs, depth first
  int damageCounter = 0;                           // blast damage gathered for one pop-up
  int damageMarker = 0;                            // number of the latest blast hit
  std::shared_ptr<engine::AudioClip> sfx_deathsound;
  std::vector<std::shared_ptr<engine::AudioClip>> sfx_headshots;
  engine::ObjectHandle dummySkeleton;  // its renderers are hidden for the first 0.4 s
  std::vector<engine::Handle<engine::MeshRenderer>> partMeshRenderers;

  void OnCreate() override;
  void OnStart() override;

  // The one entry for damage: limbs, and the fail cinematic with 10000 and EXPLOSION.
  void dummyHit(int damage, bool isCrit, bool isHeadshot, HitType hitType);
  // True while the body stands balanced on its rig.
  bool isRagdollBehaviourActive() const;
  // Marks every limb dead and frees every limb's body from all constraints.
  void KillParts();
  // Adds a blast hit to the grouped number shown 0.1 s after the last one.
  void SetDamageCounter(int damage, engine::Vec3 dmgPos);
  // Destroys the dummy's object after 0.01 s.
  void DelayedDestroy();
  // The scene object's identifier (the body's own identifier is BodyId).
  int GetInstanceId() const;
  // The identifier that every limb answers and the death event carries.
  int BodyId() const;
  // Shows the renderers hidden at creation.
  void EnableMeshRenderers();
  // The two health-scaling steps of the start.
  void ScaleDummyForGunLevel();
  void ScaleDummyForStageAttempts();

 private:
  void FindRig();
  engine::Routine ShowGroupedDamage(int marker);
  engine::Routine PlayHeadshotSound();
  engine::Routine PlayDeathSound();
  void DestroyNow();
};

}  // namespace game
