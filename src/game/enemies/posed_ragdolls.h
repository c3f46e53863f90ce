#pragma once
// Posed ragdolls: humanoid dummies that stand, sit, lean or lie in one of sixteen poses (or hang limp from
// the start) until they are killed, then collapse as physical ragdolls. A dummy may be a shooter that
// fires at the player (and so loses the stage) or at a hostage, an innocent, or a payer of endurance cash.
// RagdollDummy is the body, RagdollDummyPart each limb, RagdollDummyNavigation switches the pose animator
// off at the death. The switch between animation and ragdoll (SetBodyRagdoll) serves the walking
// ragdolls too.
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "game/data/enumerations.h"
#include "game/enemies/enemy_health.h"
#include "game/targets/target.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace game {

class sceneManager;
class RagdollDummyNavigation;
class RagdollDummyPart;

// Makes every rigid body under `root` physical and switches the animator off (ragdoll), or makes them
// kinematic and switches the animator on. An active-ragdoll rig under the root follows: it goes limp with
// the ragdoll and follows the animation again without it.
void SetBodyRagdoll(engine::Object& root, const engine::Handle<engine::Animator>& animator, bool ragdoll);

// Blast hits on several limbs that follow each other within this long show one number.
inline constexpr float kBlastGroupSeconds = 0.1f;

// The pose a posed ragdoll holds until its kill.
enum class StartingAnimation : int {
  STANDING = 0,
  SITTING = 1,
  BINOCULARS = 2,
  SITTING_BEER_LEFT = 3,
  SITTING_BEER_LEFT2 = 4,
  STANDING_HOSTAGE = 5,
  STANDING_PISTOL = 6,
  RIDE_DONKEY = 7,
  STANDING_LEANING = 8,
  SKATEBOARD = 9,
  SITTING_COUCH = 10,
  STANDING_HANDONHIP = 11,
  PRONE_PISTOL = 12,
  STANDING_TRUCK = 13,
  CROUCH_ARMONLEG = 14,
  LEAN_ARMSCROSS = 15,
};
// The animator state of each pose, in the order of StartingAnimation.
inline constexpr std::array<std::string_view, 16> kStartingAnimationStates = {"standing",
                                                                              "sitting",
                                                                              "binoculars",
                                                                              "sitting_beerLeft",
                                                                              "sitting_beerLeft_drink",
                                                                              "standing_hostage",
                                                                              "standing_pistol",
                                                                              "ride_donkey",
                                                                              "standing_leaning",
                                                                              "standing_skateboard",
                                                                              "sitting_couch",
                                                                              "standing_handsonhip",
                                                                              "prone_pistol",
                                                                              "standing_truck",
                                                                              "crouch_armonleg",
                                                                              "lean_armscross"};
inline constexpr std::string_view kPistolFireState = "standing_pistol_fire";
// The state of a pose; empty for a value outside the table.
std::string_view StartingAnimationState(StartingAnimation pose);

class RagdollDummy : public Health {
 public:
  static constexpr int kKillPoints = 100;
  static constexpr int kPeckerOdds = 5000;  // one dummy in this many shows the rare prop
  static constexpr int kPeckerDraw = 10;    // the draw that shows it
  static constexpr float kPistolThrowUp = 100.0f;
  static constexpr float kDeathSoundDelay = 0.1f;

  bool alive = true;
  bool isBeenHit = false;  // the kill has been counted
  bool isHealthBarActive = true;
  bool isAnimatedOnAwake = false;  // true: holds its pose until the kill; false: limp from the start
  StartingAnimation startingAnimation = StartingAnimation::STANDING;
  bool Innocent = false;            // any kill counts as an innocent
  bool InnocentForBullets = false;  // a kill by a bullet counts as an innocent
  bool isWorthPoints = true;
  bool isMakeDummyLightweight = false;
  float massDivider = 4.0f;
  int DestroyDelay = 5;     // seconds from the kill to the removal
  bool isFloating = false;  // hangs under balloons held by fixed joints
  bool isCowboy = false, isAppleHead = false, isBeerLeft = false, isPistolLeft = false, isShowPecker = false;
  engine::ObjectHandle prop_cowboyHat, prop_appleHead, prop_beerLeft, prop_pistolLeft, prop_pecker;
  bool isShootAfterTime = false;
  float timeToShoot = 0.0f;
  float ShootTriggerTimeToShoot = 0.0f;
  bool isShootAtHostage = false;
  engine::Handle<RagdollDummy> HostageToShoot;
  engine::Handle<engine::ParticleSystem> particle_MuzzleFlash, particle_MuzzleSmoke;
  std::shared_ptr<engine::AudioClip> sfx_shoot, deathSound;
  engine::Handle<game::sceneManager> sceneManager;
  engine::Handle<RagdollDummyNavigation> dummyNavigation;
  engine::Handle<engine::AudioSource> audioSrc;
  engine::Handle<engine::Animator> dummyAnimator;
  std::vector<engine::Handle<engine::Rigidbody>> limbRigidbodies;
  std::vector<engine::Handle<RagdollDummyPart>> ragdollDummyParts;
  int damageCounter = 0;  // blast damage gathered for one number
  int damageMarker = 0;   // number of the latest blast hit
  engine::Vec3 damageCounterPosition{0.0f};

  void OnStart() override;

  // The one entry for damage.
  void ragdollDummyHit(int damage, bool isCrit, engine::Vec3 forceToApply, engine::Vec3 positionOfForce,
                       engine::Rigidbody* rigidbodyForForce, HitType hitType);
  // The shooter fires: at the player (the stage is lost) or at its hostage.
  void Shoot();
  // Fires after ShootTriggerTimeToShoot seconds (the shoot zones call it).
  void ShootTrigger();
  void ActivateRagdoll();
  void DeactivateRagdoll();
  // Frees the body from the balloons' fixed joints.
  void DetachBalloons();
  // Adds a blast hit to the grouped number shown 0.1 s after the last one.
  void SetDamageCounter(int damage, engine::Vec3 dmgPos);

 private:
  void DropProps();
  engine::Routine ShowGroupedDamage(int marker);
  engine::Routine PlayDeathSound();
};

class RagdollDummyPart : public Target {
 public:
  engine::Handle<RagdollDummy> parent;
  float force = 500.0f;      // push per unit of gun power
  int damageOnHitBase = 10;  // damage per unit of gun damage
  bool isCrit = false;
  bool isFailOnHit = false;  // a bullet on this limb loses the stage

  RagdollDummyPart();
  void OnStart() override;
  int GetTargetInstanceId() override;
  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
  void ReactToExplosion(float force, engine::Vec3 direction) override;
};

// Switches the pose animator off once its dummy is dead.
class RagdollDummyNavigation : public engine::Component {
 public:
  engine::Handle<engine::Animator> animator;
  engine::Handle<RagdollDummy> ragdollDummy;

  void OnStart() override;
  void OnFrame() override;
};

}  // namespace game
