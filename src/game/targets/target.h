#pragma once
// Target: the base of every shootable object. Shots arrive through TakeDamage, blasts through
// ReactToExplosion; one shot hits a whole target once, by GetTargetInstanceId. The base does the common
// start-up (finding the stage controller, the HUD and the rest), the ricochet and hit marker of a
// registered hit, four delayed-sound routines, and the reporting steps that every kind runs in its own
// order: so the counters, points and cash of all kinds are counted by one mechanism.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {
class AudioClip;
class AudioSource;
class Animator;
class Rigidbody;
}  // namespace engine

namespace game {

class sceneManager;
class HUD;
class HUDDamageDisplay;

// A counter of the stage controller that a kind raises (&sceneManager::targetHit_pin, ...).
using HitCounter = int sceneManager::*;

// Points of one kill.
inline constexpr int kPointsPerKill = 100;
// Endurance cash of one kill: a whole number from kEnduranceCashMin to kEnduranceCashMax.
inline constexpr int kEnduranceCashMin = 4;
inline constexpr int kEnduranceCashMax = 6;
// The labels of a counting target and of a retired one.
inline constexpr const char* kTargetLabel = "target";
inline constexpr const char* kRetiredLabel = "Untagged";

class Target : public engine::Component {
 public:
  int health = 0;                   // hits a kind still takes before it falls, where it uses it
  bool isPenetrable = true;         // false: a gun's shot stops at this target
  bool alive = true;                // can still be killed; cleared when the kind counts its kill
  bool hasTriggeredPoints = false;  // an objective area has paid its points for this target
  engine::Handle<game::sceneManager> sceneManager;  // the stage controller, found at start-up
  engine::Handle<engine::AudioSource> audioSrc;     // its own sound source
  engine::Handle<engine::Rigidbody> rb;             // its own rigid body; null when it has none
  engine::ObjectHandle gui;                         // the object labelled "GUI"
  engine::Handle<HUDDamageDisplay> hudDamageDisplay;
  engine::Handle<HUD> hud;
  engine::ObjectHandle hitMarker;  // the stage's hit marker, copied 0.1 s after start-up; may be null
  engine::Handle<engine::Animator> anim;
  engine::ObjectHandle camTarget;  // its forward axis is the aiming direction
  engine::ObjectHandle original;   // the intact look of a breakable kind
  engine::ObjectHandle destroyed;  // the broken look of a breakable kind
  std::string fx;                  // prefab of the decal left at a hit; empty for none
  std::string fx2;                 // prefab of the impact effect played at a hit; empty for none
  std::shared_ptr<engine::AudioClip> hitSound;
  std::shared_ptr<engine::AudioClip> cashSound;
  std::vector<std::shared_ptr<engine::AudioClip>> ricochetSounds;
  bool isWorthPointsInObjectiveArea = true;  // objective areas pay only for targets with this set
  bool hitTarget = false;                    // set by targetHit when the hit registers

  // The common start-up. A kind with a start-up of its own calls it from there.
  void OnStart() override;

  // The one entry for shots: runs the kind's targetHit, and for a registered hit the ricochet and marker.
  void TakeDamage(engine::Vec3 pos, engine::Vec3 norm, float power, float damage);
  // The identity of the whole target for one shot: its object's instance id.
  virtual int GetTargetInstanceId();
  // The kind's reaction to a shot; sets hitTarget when the hit registers.
  virtual void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) = 0;
  // The kind's reaction to a blast of `force` (already divided by distance) along unit `direction`.
  virtual void ReactToExplosion(float force, engine::Vec3 direction) = 0;

  // Schedules one ricochet sound 0 to 0.6 s from now.
  void StartRicochetDelay();
  void PlayRandomRicochetSoundEffect();
  void DelayedGetHitMarkerReference();
  // For scene bindings and animation events.
  void SetHealth(int hp) { health = hp; }
  void AnimDisable();

  // Delayed-sound routines; start them with StartRoutine. Waits are in game time.
  engine::Routine playDelayedSound(float pitch);      // hitSound after 0.1 s
  engine::Routine playLittleDelaySound(float pitch);  // hitSound after 0.01 s
  engine::Routine playVeryDelayedSound();             // hitSound after 0.2 s
  engine::Routine playDelayedCashSound(float pitch);  // cashSound after 0.2 s

 protected:
  // ---- the reporting steps, in the words each kind's rules use ----
  void CountOperation();                              // one target hit for the daily operations
  void CountShotHit();                                // stat_shotHit + 1
  void CountKill(HitCounter counter);                 // + 1, universal hit and completion check
  void CountInnocent(HitCounter counter);             // + 1 and completion check
  void CountKnockDown(HitCounter counter);            // + 1 and completion check
  void PayEnduranceCash();                            // 4 to 6 cash in the endurance run
  void AwardPoints(int points = kPointsPerKill);      // points where the stage counts them, shown as such
  void PayBonusCash(int amount, bool isBig = false);  // bonus cash in a bonus stage
  void Vibrate();                                     // once, when the player allows it
  void Register() { hitTarget = true; }               // TakeDamage plays ricochet and marker
  void SetLabel(const char* label);                   // of the target's object

  // ---- hit effects ----
  // A copy of fx at pos facing along norm, a child of this object, scaled (s, s, 1) with s in 0.8..1.2.
  // `towardsCamera` first moves it 1/300 of a unit towards the main camera.
  void PlaceDecal(engine::Vec3 pos, engine::Vec3 norm, bool towardsCamera, bool randomScale = true);
  // A copy of fx2 at pos facing along norm, in the scene root.
  void PlaceImpactEffect(engine::Vec3 pos, engine::Vec3 norm);
  // A copy of `prefab` at pos facing along -norm, in the scene root.
  void PlaceReversedEffect(const std::string& prefab, engine::Vec3 pos, engine::Vec3 norm);

  // Plays an animator state from its first frame; a missing animator is a logged error naming the state.
  void PlayFromStart(const engine::Handle<engine::Animator>& animator, const char* state);
  // Plays a clip once on audioSrc at `pitch` times the global pitch modifier.
  void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip, float pitch = 1.0f);
  // A whole number uniform in min..max, both ends included.
  static int RandomWhole(int min, int max);
  // The force multiplier that keeps pushes the same in slow motion.
  static float ForceMultiplier();
  // Detaches this object from its parent, keeping its world pose.
  void DetachFromParent();

 private:
  engine::Routine HideHitMarkerLater();
};

}  // namespace game
