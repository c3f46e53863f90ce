#pragma once
// The limbs of an active-ragdoll dummy: each DummyAIPart is a shootable target on one of the rig's limb
// bodies. A shot or a blast pushes the ragdoll with a limited force, counts the hit, turns the gun's
// damage into whole hit points for the body and records the hit for the kill cam. Every limb answers its
// body's identifier, so one shot hits one body once. DummyAIPartForceModifier scales the push of all the
// limbs of one dummy; DummyAIConnectionValidator snaps the ragdoll back when it drifts from the walking
// body.
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "game/targets/target.h"

namespace engine {
class RagdollBalance;
}

namespace game {

class DummyAI;
class DeathCam;
class DummyAIPartForceModifier;

// The push limit of a bullet on each axis: the m590's, and every other gun's.
inline constexpr float kShotgunPushLimit = 800.0f;
inline constexpr float kGunPushLimit = 3000.0f;
// The push limit of a blast on each axis, whatever the gun.
inline constexpr float kBlastPushLimit = 800.0f;
// Blast force per hit point.
inline constexpr float kBlastForcePerHitPoint = 30.0f;

class DummyAIPart : public Target {
 public:
  engine::Handle<DummyAI> parent;     // the body among the limb's parents
  engine::Handle<DeathCam> deathCam;  // the kill cam, where the stage has one
  float unpin = 85.0f;                // unpin amount handed to the rig with each hit
  float force = 400.0f;               // base push of a bullet
  int damageOnHitBase = 10;           // hit points per unit of gun damage
  bool isCrit = false;                // the damage number shows in the critical style
  bool isHeadshot = false;            // the body's headshot rule applies
  engine::Handle<DummyAIPartForceModifier> forceModifier;
  engine::Vec3 currentVelocity{0.0f};  // kept by the kill cam while it replays

  void OnStart() override;
  int GetTargetInstanceId() override;
  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
  void ReactToExplosion(float explosionForce, engine::Vec3 direction) override;
  // Three solver passes, angular limits and internal collisions on the body's rig.
  void SetRagdollRigActive();

 private:
  void WakeRig();
  float ForceMultiplierOfDummy() const;
  // Hands a push to the limb's muscle-hit receiver, when it has one.
  void PushRig(float unpinAmount, engine::Vec3 push, engine::Vec3 point);
};

// Scales the push of every limb below it.
class DummyAIPartForceModifier : public engine::Component {
 public:
  float forceMultiplier = 2.0f;
};

// Whether the ragdoll stays with the walking body.
enum class ConnectionState { CONNECTED = 0, UNHINGED = 1, DISCONNECTED = 2 };

// Watches the distance between the walking body and the ragdoll, and snaps the ragdoll back to the body
// after several far checks in a row.
class DummyAIConnectionValidator : public engine::Component {
 public:
  static constexpr float kMaxConnectedDistance = 2.0f;  // metres; exactly 2 still counts as connected
  static constexpr float kConnectedPeriod = 0.5f;       // seconds between checks while connected
  static constexpr float kUnhingedPeriod = 0.1f;        // while unhinged
  static constexpr float kReconnectPeriod = 0.02f;      // after a snap back

  engine::ObjectHandle agentRoot;    // root of the walking body
  engine::ObjectHandle ragdollRoot;  // root limb of the ragdoll
  engine::Handle<engine::RagdollBalance> ragdollBehaviour;
  float maxConnectionDistance = 0.0f;  // largest distance since the last reset
  ConnectionState connectionState = ConnectionState::CONNECTED;
  int unhingedCount = 0;  // consecutive far checks
  int unhingedLimit = 5;

  void OnStart() override;
  void ValidateConnection();
  float GetConnectionDistance();
  void ReconnectDummy();
};

}  // namespace game
