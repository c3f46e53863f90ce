#pragma once
// Flying targets. Flying is a small physical flight model: a wing force every physics step that holds the
// bird up by its pitch and drifts it by its bank, and four routines that flap for height and speed, bank
// and turn towards a wander point, and pick new wander points about an anchor. The eagle's flight plays
// its wing animation at each upward flap. Eagles fall by health (TargetHealth) and burst into pieces;
// the boss eagle has plain hits, shrugs off blasts, pays 1000 points and stops its escort factory.
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "game/targets/target.h"
#include "game/targets/target_health.h"

namespace engine {
class Animator;
class BoxCollider;
class Rigidbody;
}  // namespace engine

namespace game {

class Flying : public engine::Component {
 public:
  bool flightActive = false;             // birds that fly set it; clearing it ends the flight
  float wingSurfaceArea = 1.0f;          // scales every lift force
  bool isAutoWandering = false;          // the wander routine picks new points
  float wanderXZRange = 0.0f;            // half-width of the wander square about the anchor
  int wanderHeightRange = 0;             // full span of the wander heights
  float maxBankAngle = 30.0f;            // degrees of bank that steering asks for
  float turningSensitivity = 1.0f;       // divides bank into yaw
  float bankingDriftSensitivity = 1.0f;  // sideways drift of the bank
  float maxFlapRate = 0.5f;              // seconds between flap decisions
  float targetHeight = 0.0f;             // height above the anchor that flapping keeps
  float targetVelocity = 0.0f;           // world-z speed that forward flaps keep
  engine::Vec3 targetCoordinates{0.0f};  // the wander point; its height is not used
  engine::Handle<engine::Rigidbody> rb;  // taken when created
  engine::Vec3 startPosition{0.0f};      // the anchor: its position when created
  engine::Vec3 constantForceFromWings{0.0f};
  engine::Vec3 flapUplift{0.0f};
  engine::Vec3 flapForwardlift{0.0f};  // (0, 0, 20 x wingSurfaceArea)
  float targetBankAngle = 0.0f;        // set by steering, followed by turning

  void OnCreate() override;
  void OnPhysicsStep() override;
  // One upward flap: an acceleration of wingSurfaceArea x 2..5, scaled by the force multiplier.
  virtual void flapUp();
  // One forward flap in its own axes.
  void flapForward();
  engine::Vec3 GetStartPosition() const { return startPosition; }
  void SetStartPosition(engine::Vec3 pos) { startPosition = pos; }

 private:
  engine::Routine MovementFlaps();
  engine::Routine Turning();
  engine::Routine Steering();
  engine::Routine Wandering();
};

// The eagle's flight: each upward flap plays "FlapWings".
class EagleFlying : public Flying {
 public:
  engine::Handle<engine::Animator> anim;  // taken when created

  void OnCreate() override;
  void flapUp() override;
};

class EagleBonusFactory;

// An eagle with health: shots and blasts wear it down, and at 0 it bursts.
class Eagle : public TargetHealth {
 public:
  std::vector<engine::ObjectHandle> explodedParts;             // its pieces, inactive until the kill
  engine::ObjectHandle eagleSkin;                              // the whole bird's look, hidden at the kill
  std::vector<engine::Handle<engine::BoxCollider>> colliders;  // taken at start
  int damageOnHitBase = 10;                                    // health per unit of hit damage
  float damageCounter = 0.0f;                                  // blast damage not yet delivered
  int damageMarker = 0;                                        // blasts received
  int rewardAmount = 50;                                       // bonus cash per kill
  engine::Handle<EagleBonusFactory> eagleBonusFactory;         // called at a kill in bonus stages

  void OnStart() override;
  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
  // Blasts within 0.1 s of each other are delivered as one hit of force / 100 each.
  void ReactToExplosion(float force, engine::Vec3 direction) override;
  void SetDamageCounter(float dmg);
  void ExplodeEagle();
  void SetEagleBonusFactory(EagleBonusFactory* ebf);

 private:
  engine::Routine DeliverBlastDamage(int marker);
};

// The boss eagle: a plain count of hits, immune to blasts.
class EagleBoss : public Target {
 public:
  static constexpr int kBossPoints = 1000;

  std::vector<engine::ObjectHandle> explodedParts;
  engine::ObjectHandle eagleSkin;

  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
  void ReactToExplosion(float, engine::Vec3) override {}
  // The burst, which also stops the escort factory on it.
  void ExplodeEagle();
};

// Spawns escort eagles at the boss, one every spawnRate seconds up to maxCount, until the boss dies.
class EagleFactory : public engine::Component {
 public:
  static constexpr int kEscortHealth = 2;

  engine::Handle<EagleBoss> eagleBoss;
  std::string prefab;  // the escort template, carrying an Eagle and an EagleFlying
  int spawnRate = 5;   // whole seconds between attempts
  int maxCount = 0;    // the most escorts it ever creates
  bool disabled = false;
  std::vector<engine::Handle<Eagle>> eagleList;  // every escort created, dead or alive

  void OnStart() override;
  void CreateEagle(engine::Vec3 pos);
  // Every escort created so far, dead or alive.
  int GetEagleCount() const { return static_cast<int>(eagleList.size()); }
  void DestroyEagle(Eagle* tar);

 private:
  engine::Routine SpawnEscorts();
};

// Spawns bonus eagles near itself; each kill of a linked eagle calls two more, up to maxEagles + 1.
class EagleBonusFactory : public engine::Component {
 public:
  static constexpr int kBonusHealth = 1;

  std::string prefab1, prefab2, prefab3, prefab4;  // from the most common to the rarest
  int maxEagles = 50;
  int eagleCount = 0;  // creations so far

  void CreateEagle(EagleBonusFactory* eagleBonusFactory);
};

}  // namespace game
