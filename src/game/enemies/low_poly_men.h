#pragma once
// Low-poly men: simply built walkers that cross a stage along way-points, jump gaps on off-mesh links and
// fall as ragdolls when shot. LowPolyMan is the pip stages' man, who wears one item of attire that says
// which kind he is; the stage's pip rule says which kinds may be shot. LowPolyManBonus is the bonus
// stages' man, whose kill pays bonus cash. LowPolyManNavigation walks either; LowPolyManPart is a limb.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/data/enumerations.h"
#include "game/enemies/enemy_health.h"
#include "game/targets/target.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
struct Material;
class MeshRenderer;
class NavAgent;
class Object;
class Rigidbody;
}  // namespace engine

namespace game {

class LowPolyManNavigation;
class sceneManager;

// What the men need of a pip stage's rule: the counts of the specific-number mode, the total of men to
// shoot, and the judgement of each hit. The pip stage's script implements it.
class PipRule : public engine::Component {
 public:
  bool isSpecificNumberToKill = false;
  int number_cowboy = 0, number_watermelon = 0, number_pliers = 0, number_medal = 0;
  // Adds one to the men to shoot when the stage asks to shoot this kind.
  virtual void IncrementTargetTotal(PipType type) = 0;
  // Counts a hit on an allowed kind, loses the stage on a forbidden one, ignores NONE.
  virtual void CheckTargetHit(PipType type) = 0;
};

// The body both men share: health, the flash of a hit, the ragdoll switch and the death sound.
class LowPolyBody : public Health {
 public:
  bool alive = true;
  bool isWinner = false;  // set by the goal zone; the man dances
  bool isHealthBarActive = true;
  std::shared_ptr<engine::Material> flashMaterial;
  float flashTime = 0.1f;
  std::vector<std::shared_ptr<engine::AudioClip>> deathSounds;
  engine::Handle<game::sceneManager> sceneManager;
  engine::Handle<engine::AudioSource> audioSrc;
  engine::Handle<engine::Animator> anim;
  std::vector<engine::Handle<engine::Rigidbody>> limbRigidbodies;
  engine::Handle<engine::MeshRenderer> skinnedMeshRenderer;
  std::shared_ptr<engine::Material> startingMaterial;
  engine::Handle<LowPolyManNavigation> navigator;

  void OnStart() override;
  // The one entry for damage; the kind of hit changes nothing.
  virtual void targetHit(int damage, bool isCrit, HitType hitType) = 0;
  void ActivateRagdoll();
  void DeactivateRagdoll();
  void FlashOnHit();
  void ResetMaterial();
  void PlayDeathSound();

 protected:
  // The common steps of a hit that reaches a live man: slower, hurt, flashed. True when it killed him.
  bool TakeHit(int damage, bool isCrit);
  void Die();
};

class LowPolyMan final : public LowPolyBody {
 public:
  static constexpr float kSpecificDelayMax = 0.2f;
  static constexpr float kDeathSoundDelay = 0.3f;
  static constexpr float kAttireThrow = 50.0f;  // not scaled by the force multiplier

  engine::Handle<engine::Object> cowboyHat, watermelon, pliers, medal;
  bool isCowboy = false, isWatermelon = false, isPliers = false, isMedal = false;
  engine::Handle<engine::Rigidbody> attireRb;
  PipType pipType = PipType::NONE;
  std::vector<std::shared_ptr<engine::Material>> skinMaterials;
  engine::Handle<PipRule> stage_pip_hunter;

  void OnStart() override;
  void targetHit(int damage, bool isCrit, HitType hitType) override;
  void PipStageSetup();
  void SetRandomAttireType();
  void HandleSettingSpecificNumberToKill();
  void HandleAttire();
  void HandleAttireOnHit();

 private:
  void Wear(PipType type);
};

class LowPolyManBonus final : public LowPolyBody {
 public:
  static constexpr float kDeathSoundDelay = 0.1f;

  int rewardAmount = 25;
  bool isBigReward = false;

  void targetHit(int damage, bool isCrit, HitType hitType) override;
};

class LowPolyManNavigation final : public engine::Component {
 public:
  static constexpr float kSpeedMin = 0.8f, kSpeedMax = 1.2f;
  static constexpr float kAccelerationMin = 0.5f, kAccelerationMax = 1.5f;
  static constexpr float kStandUpSeconds = 1.633f;  // the spawn stand before walking
  static constexpr float kRepathSeconds = 0.5f;
  static constexpr float kArrivedDistance = 0.5f;
  static constexpr float kLongJump = 2.25f;  // links this long or longer take the long jump
  static constexpr float kTurnSeconds = 0.5f;
  static constexpr float kSmoothing = 0.15f;  // seconds: the animation input's time constant
  static constexpr int kRoamTries = 30;
  static constexpr float kRoamSnap = 1.0f;

  engine::Handle<LowPolyBody> body;  // the man or the bonus man it walks
  engine::Handle<game::sceneManager> sceneManager;
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::NavAgent> agent;
  float WaitToNavigate = 0.0f;
  engine::Handle<engine::Object> agentTarget;
  std::vector<engine::Handle<engine::Object>> agentTargetsA, agentTargetsB, agentTargetsC, agentTargetsD,
      agentTargetsE;
  std::array<engine::Vec3, 5> groupPoints{};  // the point chosen in each group A to E
  std::array<bool, 5> isTargetComplete{};     // the group marks A to E
  float targetRandomization = 1.0f;
  bool isWanderingRandomly = false;
  std::vector<engine::Handle<engine::Object>> randomWanderLocations;
  bool isNavigating = false;
  float timerCheckpoint = 0.0f;
  bool isRotating = false;
  engine::Vec2 smoothDeltaPosition{0.0f};
  engine::Vec2 velocity{0.0f};

  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void ReduceVelocity(float pct);
  void StartNavigation();
  void HandleJumpingAnimations();
  void NavigateToTarget();

 private:
  std::array<const std::vector<engine::Handle<engine::Object>>*, 5> Groups() const;
  bool AgentEnabled() const;
};

class LowPolyManPart final : public Target {
 public:
  static constexpr float kPushLimit = 200.0f;  // per component, an upper limit only
  static constexpr float kPushFactor = 3.0f;
  static constexpr float kLiftFactor = 5.0f;
  static constexpr float kCritPush = 1.5f;
  static constexpr float kBlastPerPoint = 30.0f;  // blast force per point of damage

  engine::Handle<LowPolyMan> parent;
  engine::Handle<LowPolyManBonus> parentBonus;
  float baseHitForce = 100.0f;
  int damageOnHitBase = 10;
  bool isCrit = false;

  void OnStart() override;
  int GetTargetInstanceId() override;
  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
  void ReactToExplosion(float force, engine::Vec3 direction) override;

  // The push of a bullet hit: each component limited to at most kPushLimit, then tripled.
  static engine::Vec3 LimitedPush(engine::Vec3 force);

 private:
  LowPolyBody* Body() const;
};

}  // namespace game
