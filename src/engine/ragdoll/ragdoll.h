#pragma once
// The active ragdoll: a jointed body of rigid limbs whose muscles follow the pose of an animated body.
//
// Two hierarchies make one character. The animated body is a tree of bones that an Animator poses; it is
// never drawn. The ragdoll is a flat set of limb objects, each a Rigidbody with one centred collider and a
// ConfigurableJoint to its parent limb; the limb meshes are what the player sees. Every physics step the
// rig's muscles turn each limb towards its bone's rotation relative to the parent limb, and its pins pull
// each limb towards its bone's place in the world. Both drives work on velocities with a per-step share
// of 1 - e^(-rate x step), so they behave the same at a fixed step of 0.02 s and of 0.0002 s.
//
// RagdollBalance decides when the body has lost its footing (pins let go, the body falls), when it lies
// still enough to get up (the animated body is moved under it and the pins come back), and when it is
// dead (the muscles fade and it crumples). MuscleHitReceiver on each limb takes a hit: a push at a point
// and an unpin amount that loosens that limb and its neighbours.
//
//   RagdollRig& rig = BuildRagdoll(dummy, kHumanoidLimbs, bones);
//   rig.GetObject().GetComponent<RagdollBalance>()->onLoseBalance.Subscribe<&Legs::Fell>(legs);
//   limb.GetComponent<MuscleHitReceiver>()->Hit(85.0f, push, point);
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace engine {

// Physics layers of ragdoll limbs: the first collides with itself, the second does not (a rig without
// internal collisions). Limbs joined by a joint never collide.
inline constexpr int kRagdollLayer = 9;
inline constexpr int kRagdollNoSelfLayer = 10;

// How the limbs move: driven by muscles, carried along the animation kinematically (they still push what
// they meet), or placed on the animation with no simulation at all.
enum class RagdollMode { Active, Kinematic, Disabled };
// Whether the muscles live, fade out (dead: the body crumples and stays down) or the whole body is held
// still where it is (frozen).
enum class RagdollState { Alive, Dead, Frozen };

// One limb and the bone it follows.
struct RagdollMuscle {
  std::string name;
  Handle<Rigidbody> body;     // the limb
  ObjectHandle bone;          // its bone in the animated body
  int parent = -1;            // index of the parent limb; -1 for the root (the pelvis)
  Vec3 centreInBone{0.0f};    // the limb's centre in its bone's frame; limb and bone share their rotation
  float inertia = 0.1f;       // mean moment of inertia, kg m^2 (the builder computes it from the shape)
  float pinWeight = 1.0f;     // 0..1: how strongly the limb is held at its bone's place; hits lower it
  float muscleWeight = 1.0f;  // 0..1: strength of the limb's muscle; hits lower it for a moment
  bool support = false;       // the body stands on it (pelvis and legs)
  // Where the bone was at the last step, to follow its motion.
  Vec3 lastBonePosition{0.0f};
  Vec3 boneVelocity{0.0f};  // smoothed, since the animation moves once a frame and physics once a step
  bool hasLastBonePosition = false;
};

// The rig on the character's object: the muscles, their settings and the drives.
class RagdollRig : public Component {
 public:
  static constexpr float kDefaultMuscleSpring = 14.0f;   // 1/s: turning speed per radian of pose error
  static constexpr float kDefaultMuscleDamping = 50.0f;  // 1/s: how fast a muscle reaches that speed
  static constexpr float kDefaultPinSpring = 10.0f;      // 1/s: pull speed per metre off the bone
  static constexpr float kDefaultPinDamping = 30.0f;     // 1/s: how fast a pin reaches that speed

  RagdollMode mode = RagdollMode::Active;
  RagdollState state = RagdollState::Alive;
  int solverIterations = 2;         // passes of the muscle drive over the limb tree in each step
  bool angularLimits = true;        // joints keep their anatomical limits; off, they turn freely
  bool internalCollisions = false;  // limbs that are not joined collide with each other
  float pinWeight = 1.0f;           // master pin weight, times each limb's own
  float muscleWeight = 1.0f;        // master muscle weight, times each limb's own
  float muscleSpring = kDefaultMuscleSpring;
  float muscleDamping = kDefaultMuscleDamping;
  float maxMuscleTorque = 900.0f;  // newton metres a muscle gives at most; a hard hit overpowers it
  float pinSpring = kDefaultPinSpring;
  float pinDamping = kDefaultPinDamping;
  float maxPinAcceleration = 60.0f;      // metres per second squared a pin gives at most
  float deadMuscleWeight = 0.03f;        // what is left of the muscles once dead: keeps joints from flopping
  float deadFadeSeconds = 0.7f;          // the muscles fade to that over this long, so it crumples
  float pinRecoveryPerSecond = 0.6f;     // a limb's pin weight grows back this much a second
  float muscleRecoveryPerSecond = 1.5f;  // and its muscle weight this much
  ObjectHandle animatedRoot;             // the animated body's root; the bones lie under it
  std::vector<RagdollMuscle> muscles;    // parents before children; the first is the root

  void OnStart() override;
  void OnPhysicsStep() override;

  // Switches; each takes effect at once.
  void SetMode(RagdollMode newMode);
  void SetState(RagdollState newState);
  void SetSolverIterations(int iterations);
  void SetAngularLimits(bool on);
  void SetInternalCollisions(bool on);

  // The muscle of a limb by name, or -1.
  int MuscleIndex(std::string_view limbName) const;
  // The muscle whose limb is this body, or -1.
  int MuscleOf(const Rigidbody& limb) const;
  // The root limb (pelvis); null while the rig has none.
  Rigidbody* RootBody() const;
  // Lowers the pin weight of a limb by `amount` (0..1) and of its neighbours by a falling share of it,
  // and weakens the limb's muscle, so the hit limb swings and the body round it gives.
  void Unpin(int muscle, float amount);
  // Moves every limb by the same offset so that the root lands at `rootPosition`; speeds are kept.
  void MoveRootTo(Vec3 rootPosition);
  // The weakest pin weight of the pelvis and legs, 0..1: a body stands no firmer than its weakest leg.
  float Support() const;
  // Forgets where the bones were, after the animated body was moved in one jump.
  void ResetBoneTracking();
  // Seconds the body has been dead; 0 while alive.
  float DeadSeconds() const { return deadSeconds_; }

 private:
  void ApplyModeToBodies();
  void ApplyJointSettings();
  void FollowKinematically(bool simulate);
  void DriveMuscles(float dt);
  void DrivePins(float dt);
  void Recover(float dt);
  float deadSeconds_ = 0.0f;
  RagdollState frozenFrom_ = RagdollState::Alive;
};

// Whether the body stands on its pins, lies unpinned, or is getting up.
enum class BalanceState { Balanced, Unpinned, GettingUp };

// Footing of a rig: falls when the pelvis is pushed off its bone or the legs lose their pins, lies until
// still, then gets up face down (prone) or face up (supine) over the get-up time.
class RagdollBalance : public Component {
 public:
  static constexpr float kDefaultKnockOutDistance = 0.45f;  // metres the pelvis may stray from its bone
  static constexpr float kDefaultMinSupport = 0.3f;         // the weakest leg's pin weight that still stands

  Handle<RagdollRig> rig;  // on the same object when not set
  BalanceState state = BalanceState::Balanced;
  float knockOutDistance = kDefaultKnockOutDistance;
  float minSupport = kDefaultMinSupport;
  float unpinnedMuscleWeight = 0.35f;  // muscles while lying: a body, not a rope
  float getUpDelay = 1.0f;             // seconds lying still before getting up
  float stillSpeed = 0.5f;             // m/s of the pelvis below which the body counts as still
  float getUpSeconds = 1.6f;           // the get-up animation's length: pins come back over it
  bool canGetUp = true;                // false: stays down once fallen
  bool lastGetUpProne = false;         // whether the last get-up started face down

  Event<> onLoseBalance;  // raised as the body falls, before the state changes
  Event<> onGetUpProne;   // the body starts getting up from lying face down
  Event<> onGetUpSupine;  // the body starts getting up from lying face up
  Event<> onGetUp;        // the body stands again

  void OnStart() override;
  void OnPhysicsStep() override;

  // The step that starts death: the rig dies, the body falls and never gets up.
  void KillStart();
  // Knocks the body over at once (a blast, a hard hit).
  void LoseBalance();
  bool IsBalanced() const { return state == BalanceState::Balanced; }

 private:
  RagdollRig* Rig();
  void StartGetUp();
  float stillSeconds_ = 0.0f;
  float getUpElapsed_ = 0.0f;
  bool dead_ = false;
};

// On each limb: the entry for hits. A hit pushes the limb at a point and loosens it by the unpin amount
// (100 lets a limb go entirely).
class MuscleHitReceiver : public Component {
 public:
  static constexpr float kUnpinPerWeight = 100.0f;  // unpin amount that takes a whole pin weight away

  Handle<RagdollRig> rig;  // set by the builder
  int muscle = -1;         // this limb's index in the rig

  // A one-step push `force` at world `point` and an unpin of `unpin`; a hard one knocks the body over.
  void Hit(float unpin, Vec3 force, Vec3 point);
};

// What the builder makes of one limb.
struct RagdollLimbDesc {
  const char* name;           // the limb's object name and its bone's
  int parent;                 // index of the parent limb in the same table; -1 for the root
  Vec3 boneOffset;            // the bone's place in its parent bone's frame (the root's: in the body's)
  float radius;               // of the limb's capsule
  float length;               // end to end, caps included, along the bone's y axis
  float centreY;              // the capsule's centre along the bone's y axis (negative hangs below)
  float mass;                 // kilograms
  float lowTwist, highTwist;  // degrees about the bone's x axis (bending forward and back)
  float swingY, swingZ;       // degrees either way about its y (twist) and z (sideways) axes
  bool support;               // the body stands on it
};

// Builds an animated body and its ragdoll under `character`: the bones under a child "Animated" (which
// gets the Animator), the limbs under a child "Ragdoll", and the rig, its balance and each limb's hit
// receiver. The limbs start where the bones stand. `boneScale` scales the animated body, so that clips
// keyed for the standard figure fit a taller or shorter one; the limbs' sizes are given already scaled.
// Returns the rig (on `character`).
RagdollRig& BuildRagdoll(Object& character, std::span<const RagdollLimbDesc> limbs, float boneScale = 1.0f);

}  // namespace engine
