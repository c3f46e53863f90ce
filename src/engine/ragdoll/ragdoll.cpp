/*
 * Drives jointed rigid bodies towards an animated skeleton and decides when the character falls,
 * lies and stands up again. BuildRagdoll makes both hierarchies and one muscle entry per limb,
 * parents first and the root at the front. In Active mode each physics step tracks bone
 * velocities, recovers hit weights, then sets linear velocities through the pins and angular ones
 * through the muscles. RagdollBalance writes the rig's master weights, while hits lower the
 * weights of single limbs.
 */
#include "engine/ragdoll/ragdoll.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

constexpr float kMaxBoneSpeed = 20.0f;           // m/s; faster bone moves are jumps, not motion
constexpr float kBoneVelocitySmoothing = 0.05f;  // seconds
constexpr float kNeighbourUnpinShare = 0.5f;     // what a hit takes from the limbs next to the hit one
constexpr float kMuscleUnpinShare = 0.6f;        // how much of a hit weakens the hit limb's muscle
constexpr float kMinHitMuscleWeight = 0.15f;
constexpr float kLimbFriction = 0.8f;
constexpr float kLimbAngularDrag = 0.5f;
constexpr float kGroundProbe = 3.0f;  // metres below the pelvis searched for the ground at get-up

// The share of a gap that a drive of `rate` (1/s) closes in a step of `dt`: the exact decay of a
// first-order system, so any step length gives the same motion.
float StepShare(float rate, float dt) { return 1.0f - std::exp(-std::max(rate, 0.0f) * dt); }

// The rotation vector (axis x radians) that turns `from` into `to`, the short way round.
Vec3 RotationVector(Quat from, Quat to) {
  Quat d = to * glm::inverse(from);
  // Both q and -q are the same rotation; flipping a negative w picks 90 degrees back instead of
  // 270 forward.
  if (d.w < 0.0f) d = -d;
  const Vec3 axis(d.x, d.y, d.z);
  const float s = glm::length(axis);
  if (s < 1e-6f) return Vec3(0.0f);
  // atan2 gives half the angle: for a quarter turn s and w are both 0.707, so 2 x 0.785 = 1.571
  // radians.
  const float angle = 2.0f * std::atan2(s, d.w);
  return axis * (angle / s);
}

Vec3 ClampLength(Vec3 v, float maxLength) {
  const float l = glm::length(v);
  return l > maxLength && l > 0.0f ? v * (maxLength / l) : v;
}

Vec3 BoneCentre(const RagdollMuscle& m) {
  // The offset turns with the bone but is not scaled, just as BuildRagdoll places the body, so the
  // two line up.
  const Transform& t = m.bone->GetTransform();
  return t.Position() + t.Rotation() * m.centreInBone;
}

// What the drives read and write of one limb in a step.
struct LimbMotion {
  Rigidbody* rb = nullptr;
  Vec3 position{0.0f}, velocity{0.0f}, angularVelocity{0.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace

// ---- RagdollRig ----

void RagdollRig::OnStart() {
  // Limbs on this layer pass through one another, so choosing a limb's layer is all that
  // SetInternalCollisions has to do.
  Physics::IgnoreLayerCollision(kRagdollNoSelfLayer, kRagdollNoSelfLayer, true);
  SetInternalCollisions(internalCollisions);
  ApplyModeToBodies();
  ApplyJointSettings();
}

void RagdollRig::SetMode(RagdollMode newMode) {
  mode = newMode;
  ApplyModeToBodies();
}

void RagdollRig::SetState(RagdollState newState) {
  if (newState == state) return;
  if (newState == RagdollState::Frozen) frozenFrom_ = state;
  if (newState == RagdollState::Dead) deadSeconds_ = 0.0f;
  state = newState;
  ApplyModeToBodies();
}

void RagdollRig::SetSolverIterations(int iterations) {
  if (iterations < 1) {
    LogError("RagdollRig: {} solver iterations asked; give 1 or more (kept {})", iterations,
             solverIterations);
    return;
  }
  solverIterations = iterations;
}

void RagdollRig::SetAngularLimits(bool on) {
  angularLimits = on;
  ApplyJointSettings();
}

void RagdollRig::SetInternalCollisions(bool on) {
  internalCollisions = on;
  for (auto& m : muscles)
    if (Rigidbody* rb = m.body.Get()) rb->GetObject().SetLayer(on ? kRagdollLayer : kRagdollNoSelfLayer);
}

void RagdollRig::ApplyModeToBodies() {
  // A dead rig stays physical so it can fall. Freezing also clears velocities, so no old motion is
  // left when limbs are released.
  const bool physical = mode == RagdollMode::Active && state != RagdollState::Frozen;
  for (auto& m : muscles) {
    Rigidbody* rb = m.body.Get();
    if (!rb) continue;
    rb->isKinematic = !physical;
    if (state == RagdollState::Frozen) {
      rb->SetVelocity(Vec3(0.0f));
      rb->SetAngularVelocity(Vec3(0.0f));
    }
  }
}

// Switches the angular axes only; the limit angles stay stored in the joints, so turning limits
// back on restores them. The root has no joint.
void RagdollRig::ApplyJointSettings() {
  for (auto& m : muscles) {
    Rigidbody* rb = m.body.Get();
    if (!rb) continue;
    auto* joint = rb->GetObject().GetComponent<ConfigurableJoint>();
    if (!joint) continue;
    const JointMotion angular = angularLimits ? JointMotion::Limited : JointMotion::Free;
    joint->angularXMotion = angular;
    joint->angularYMotion = angular;
    joint->angularZMotion = angular;
  }
}

int RagdollRig::MuscleIndex(std::string_view limbName) const {
  for (size_t i = 0; i < muscles.size(); ++i)
    if (muscles[i].name == limbName) return int(i);
  return -1;
}

int RagdollRig::MuscleOf(const Rigidbody& limb) const {
  for (size_t i = 0; i < muscles.size(); ++i)
    if (muscles[i].body.Get() == &limb) return int(i);
  return -1;
}

Rigidbody* RagdollRig::RootBody() const { return muscles.empty() ? nullptr : muscles.front().body.Get(); }

// Lowers pins in two rings around the hit, and the muscle of the hit limb alone. From weights of
// 1, an amount of 0.5 leaves the hit limb at pin 0.5 and muscle 0.7, its parent and children at
// pin 0.75, and the limbs beyond those at 0.875.
void RagdollRig::Unpin(int muscle, float amount) {
  if (muscle < 0 || muscle >= int(muscles.size())) {
    LogError("RagdollRig: no limb {} to unpin; the rig has {} (pass MuscleOf the limb)", muscle,
             muscles.size());
    return;
  }
  amount = Clamp01(amount);
  auto lower = [](RagdollMuscle& m, float by) { m.pinWeight = Clamp01(m.pinWeight - by); };
  RagdollMuscle& hit = muscles[muscle];
  lower(hit, amount);
  hit.muscleWeight = std::max(kMinHitMuscleWeight, hit.muscleWeight - amount * kMuscleUnpinShare);
  // The limbs next to it give a share, and theirs half as much again.
  for (size_t i = 0; i < muscles.size(); ++i) {
    const bool child = muscles[i].parent == muscle;
    const bool parent = hit.parent == int(i);
    if (!child && !parent) continue;
    lower(muscles[i], amount * kNeighbourUnpinShare);
    for (size_t j = 0; j < muscles.size(); ++j) {
      if (int(j) == muscle) continue;
      if (muscles[j].parent == int(i) || muscles[i].parent == int(j))
        lower(muscles[j], amount * kNeighbourUnpinShare * kNeighbourUnpinShare);
    }
  }
}

// Shifts the limbs by one common offset, which keeps the pose. The offset is taken before the loop
// because the loop moves the root too.
void RagdollRig::MoveRootTo(Vec3 rootPosition) {
  Rigidbody* root = RootBody();
  if (!root) return;
  const Vec3 offset = rootPosition - root->GetTransform().Position();
  for (auto& m : muscles)
    if (Rigidbody* rb = m.body.Get()) {
      Transform& t = rb->GetTransform();
      t.SetPosition(t.Position() + offset);
    }
}

float RagdollRig::Support() const {
  float weakest = 1.0f;
  for (const auto& m : muscles)
    if (m.support) weakest = std::min(weakest, m.pinWeight);
  return weakest;
}

// Call after the skeleton jumps: the next step then only records positions instead of reading the
// jump as speed.
void RagdollRig::ResetBoneTracking() {
  for (auto& m : muscles) {
    m.hasLastBonePosition = false;
    m.boneVelocity = Vec3(0.0f);
  }
}

void RagdollRig::OnPhysicsStep() {
  const float dt = Time::FixedDelta();
  if (muscles.empty() || dt <= 0.0f) return;
  // Checked for the whole rig before anything moves, because the steps below use bodies and bones
  // unchecked.
  for (const auto& m : muscles)
    if (!m.body || !m.bone) {
      LogError("RagdollRig on '{}': limb '{}' lost its body or bone; build it with BuildRagdoll",
               GetObject().Name(), m.name);
      return;
    }
  if (state == RagdollState::Frozen) return;
  // Follow the bones' motion, smoothed, for every mode.
  const float smooth = StepShare(1.0f / kBoneVelocitySmoothing, dt);
  for (auto& m : muscles) {
    const Vec3 p = BoneCentre(m);
    if (m.hasLastBonePosition) {
      // With a step of 0.02 s, a 1 m jump reads 50 m/s and is cut to 20; the share is 1 -
      // exp(-0.4) = 0.33, so a resting bone takes on about 6.6 m/s.
      const Vec3 raw = ClampLength((p - m.lastBonePosition) / dt, kMaxBoneSpeed);
      m.boneVelocity += (raw - m.boneVelocity) * smooth;
    }
    m.lastBonePosition = p;
    m.hasLastBonePosition = true;
  }
  if (mode != RagdollMode::Active) {
    FollowKinematically(mode == RagdollMode::Kinematic);
    return;
  }
  if (state == RagdollState::Dead)
    deadSeconds_ += dt;
  else
    Recover(dt);
  DrivePins(dt);
  DriveMuscles(dt);
}

void RagdollRig::FollowKinematically(bool simulate) {
  for (auto& m : muscles) {
    Rigidbody* rb = m.body.Get();
    // A limb that something made physical falls as a plain ragdoll; the animation lets it go.
    if (!rb->isKinematic) continue;
    const Vec3 p = BoneCentre(m);
    const Quat q = m.bone->GetTransform().Rotation();
    if (simulate) {
      rb->MovePosition(p);
      rb->MoveRotation(q);
    } else {
      rb->GetTransform().SetPositionAndRotation(p, q);
    }
  }
}

void RagdollRig::Recover(float dt) {
  // Restores only the weights of single limbs; the master weights belong to whoever drives the
  // rig, such as RagdollBalance.
  for (auto& m : muscles) {
    m.pinWeight = std::min(1.0f, m.pinWeight + pinRecoveryPerSecond * dt);
    m.muscleWeight = std::min(1.0f, m.muscleWeight + muscleRecoveryPerSecond * dt);
  }
}

void RagdollRig::DrivePins(float dt) {
  const float master = state == RagdollState::Alive ? Clamp01(pinWeight) : 0.0f;
  if (master <= 0.0f) return;
  const Vec3 gravity = Physics::Gravity();
  for (auto& m : muscles) {
    const float w = master * m.pinWeight;
    if (w <= 0.001f) continue;
    Rigidbody* rb = m.body.Get();
    const Vec3 position = rb->GetTransform().Position();
    // The gap becomes a speed, 0.1 m at a pinSpring of 10 asking for 1 m/s; adding the bone's
    // velocity keeps a moving bone from being trailed.
    const Vec3 wanted = (BoneCentre(m) - position) * pinSpring + m.boneVelocity;
    const Vec3 v = rb->Velocity();
    // The weight acts twice, on how fast the speed difference closes and on the greatest change
    // allowed, so a weakly pinned limb yields more easily.
    Vec3 change = ClampLength((wanted - v) * StepShare(pinDamping * w, dt), maxPinAcceleration * w * dt);
    // Kept out of the clamp, so the cap does not eat into it: weight 1 cancels a step's gravity,
    // 0.5 half of it.
    change -= gravity * (dt * w);  // a pinned limb carries its own weight
    rb->SetVelocity(v + change);
  }
}

void RagdollRig::DriveMuscles(float dt) {
  float master = Clamp01(muscleWeight);
  if (state == RagdollState::Dead)
    master = Lerp(master, deadMuscleWeight, deadFadeSeconds > 0.0f ? deadSeconds_ / deadFadeSeconds : 1.0f);
  if (master <= 0.0f) return;
  // The passes work on copied angular velocities, so neighbours see each other's changes;
  // rotations stay fixed during the step.
  std::vector<LimbMotion> limbs(muscles.size());
  for (size_t i = 0; i < muscles.size(); ++i) {
    LimbMotion& l = limbs[i];
    l.rb = muscles[i].body.Get();
    l.rotation = l.rb->GetTransform().Rotation();
    l.angularVelocity = l.rb->AngularVelocity();
  }
  // More passes spread motion along the limbs without stiffening the drive: a step share of 0.36
  // over two passes becomes 0.2 each, since 0.8 x 0.8 leaves 0.64.
  const int passes = std::max(1, solverIterations);
  for (int pass = 0; pass < passes; ++pass) {
    for (size_t i = 0; i < muscles.size(); ++i) {
      const RagdollMuscle& m = muscles[i];
      const float strength = master * m.muscleWeight;
      if (strength <= 0.0f) continue;
      // The share of a pass: together the passes close what one drive of the whole step would.
      const float share = 1.0f - std::pow(1.0f - StepShare(muscleDamping * strength, dt), 1.0f / passes);
      const Quat boneRotation = m.bone->GetTransform().Rotation();
      if (m.parent < 0) {
        // The root turns towards its bone in the world only as far as it is pinned.
        const float pin = state == RagdollState::Alive ? Clamp01(pinWeight) * m.pinWeight : 0.0f;
        if (pin <= 0.0f) continue;
        const float rootShare = 1.0f - std::pow(1.0f - StepShare(pinDamping * pin, dt), 1.0f / passes);
        const Vec3 wanted = RotationVector(limbs[i].rotation, boneRotation) * muscleSpring;
        limbs[i].angularVelocity += (wanted - limbs[i].angularVelocity) * rootShare;
        continue;
      }
      LimbMotion& child = limbs[i];
      LimbMotion& parent = limbs[m.parent];
      const RagdollMuscle& pm = muscles[m.parent];
      // Where the child would stand on its parent as the bones do.
      const Quat relative = glm::inverse(pm.bone->GetTransform().Rotation()) * boneRotation;
      // The target hangs on the parent body's real rotation, not on the bone's place in the world,
      // so a fallen ragdoll still holds its pose lying down.
      const Vec3 error = RotationVector(child.rotation, parent.rotation * relative);
      const Vec3 relativeVelocity = child.angularVelocity - parent.angularVelocity;
      const float ic = m.inertia, ip = pm.inertia;
      // The inertia felt by the relative turn: 1 and 3 give 0.75. Dividing by it turns
      // maxMuscleTorque into a speed change, an allowance the passes share.
      const float effective = ic * ip / (ic + ip);
      const Vec3 change = ClampLength((error * muscleSpring - relativeVelocity) * share,
                                      maxMuscleTorque * strength * dt / (effective * passes));
      // Split by inertia, so the pair turns about their common centre as a muscle would turn them.
      child.angularVelocity += change * (ip / (ic + ip));
      // With inertias 1 and 3 the child takes 0.75 of the change and the parent 0.25, so their
      // summed angular momentum stays the same.
      parent.angularVelocity -= change * (ic / (ic + ip));
    }
  }
  // Limbs with no strength are written too, since a child may have turned them.
  for (auto& l : limbs) l.rb->SetAngularVelocity(l.angularVelocity);
}

// ---- RagdollBalance ----

RagdollRig* RagdollBalance::Rig() {
  if (!rig) rig = GetComponent<RagdollRig>();
  RagdollRig* r = rig.Get();
  if (!r)
    LogError("RagdollBalance on '{}' has no rig; put a RagdollRig on its object or set rig",
             GetObject().Name());
  return r;
}

// Finds the rig early and logs a missing one here; the physics step reads the stored reference, so
// the error is not repeated there.
void RagdollBalance::OnStart() { Rig(); }

void RagdollBalance::OnPhysicsStep() {
  RagdollRig* r = rig.Get();
  if (!r || r->mode != RagdollMode::Active || r->state == RagdollState::Frozen) return;
  Rigidbody* root = r->RootBody();
  if (!root || !r->muscles.front().bone) return;
  const float dt = Time::FixedDelta();
  const float stray = glm::length(root->GetTransform().Position() - BoneCentre(r->muscles.front()));
  switch (state) {
    case BalanceState::Balanced:
      r->pinWeight = 1.0f;
      r->muscleWeight = 1.0f;
      if (stray > knockOutDistance || r->Support() < minSupport) LoseBalance();
      break;
    case BalanceState::Unpinned:
      r->pinWeight = 0.0f;
      r->muscleWeight = unpinnedMuscleWeight;
      stillSeconds_ = glm::length(root->Velocity()) < stillSpeed ? stillSeconds_ + dt : 0.0f;
      if (canGetUp && !dead_ && stillSeconds_ >= getUpDelay) StartGetUp();
      break;
    case BalanceState::GettingUp: {
      getUpElapsed_ += dt;
      const float t = getUpSeconds > 0.0f ? Clamp01(getUpElapsed_ / getUpSeconds) : 1.0f;
      // Muscles lead the pins: at t = 0.25 the pins are at 0.156 and the muscles halfway to full,
      // which they reach at t = 0.5, so the pose forms before the body is lifted.
      const float eased = t * t * (3.0f - 2.0f * t);
      r->pinWeight = eased;
      r->muscleWeight = Lerp(unpinnedMuscleWeight, 1.0f, t * 2.0f);
      // Weak pins let the body lag early on, so only the second half counts, at twice the usual
      // distance.
      if (stray > knockOutDistance * 2.0f && t > 0.5f) {
        LoseBalance();
      } else if (t >= 1.0f) {
        state = BalanceState::Balanced;
        onGetUp.Invoke();
      }
      break;
    }
  }
}

void RagdollBalance::LoseBalance() {
  // One fall raises one event; the master weights drop when the next step runs the Unpinned case.
  if (state == BalanceState::Unpinned) return;
  // Raised first, so a listener can tell a fall while getting up from a fall while standing.
  onLoseBalance.Invoke();
  state = BalanceState::Unpinned;
  stillSeconds_ = 0.0f;
}

void RagdollBalance::StartGetUp() {
  RagdollRig* r = Rig();
  if (!r || !r->animatedRoot) return;
  Rigidbody* root = r->RootBody();
  const Transform& pelvis = root->GetTransform();
  const Vec3 at = pelvis.Position();
  // Face down when the pelvis' front looks at the ground; the head lies along the pelvis' up axis.
  lastGetUpProne = glm::dot(pelvis.Forward(), kUp) < 0.0f;
  Vec3 headward = pelvis.Up();
  headward.y = 0.0f;
  // An upright pelvis has no level part in its up axis, so its front is used, then a fixed
  // direction, because a zero vector cannot be normalized.
  if (glm::length(headward) < 1e-3f) headward = pelvis.Forward() * (lastGetUpProne ? -1.0f : 1.0f);
  headward.y = 0.0f;
  if (glm::length(headward) < 1e-3f) headward = kForward;
  headward = glm::normalize(headward);
  // The get-up animations start lying along the body's forward axis: face down with the head in front,
  // face up with the head behind.
  const Vec3 facing = lastGetUpProne ? headward : -headward;
  float groundY = at.y - 0.2f;
  for (const auto& hit : Physics::RaycastAll(at, -kUp, kGroundProbe)) {
    // The ray starts inside the body, so limbs are skipped; the first other hit counts as ground,
    // which relies on hits sorted by distance.
    if (hit.object && (hit.object->Layer() == kRagdollLayer || hit.object->Layer() == kRagdollNoSelfLayer))
      continue;
    groundY = hit.point.y;
    break;
  }
  Transform& animated = r->animatedRoot->GetTransform();
  // Only the skeleton moves, to the ground below the pelvis; the limbs stay where they lie and are
  // pulled in as the pins return.
  animated.SetPositionAndRotation(Vec3(at.x, groundY, at.z), LookRotation(facing, kUp));
  r->ResetBoneTracking();
  // Old hits are cleared, or low support could knock the character down again once it is balanced.
  for (auto& m : r->muscles) {
    m.pinWeight = 1.0f;
    m.muscleWeight = 1.0f;
  }
  state = BalanceState::GettingUp;
  getUpElapsed_ = 0.0f;
  if (lastGetUpProne)
    onGetUpProne.Invoke();
  else
    onGetUpSupine.Invoke();
}

void RagdollBalance::KillStart() {
  // Death sets Unpinned directly, so onLoseBalance is not raised, and the flag stays set even when
  // no rig is found.
  if (dead_) return;
  dead_ = true;
  canGetUp = false;
  if (RagdollRig* r = Rig()) r->SetState(RagdollState::Dead);
  state = BalanceState::Unpinned;
}

// ---- MuscleHitReceiver ----

void MuscleHitReceiver::Hit(float unpin, Vec3 force, Vec3 point) {
  Rigidbody* rb = GetComponent<Rigidbody>();
  RagdollRig* r = rig.Get();
  if (!rb || !r) {
    LogError("MuscleHitReceiver on '{}' needs a Rigidbody and its rig; build limbs with BuildRagdoll",
             GetObject().Name());
    return;
  }
  // The push is applied in any state, but only a living rig loses weights. An unpin equal to
  // kUnpinPerWeight takes a whole weight.
  rb->AddForceAtPosition(force, point);
  if (r->state == RagdollState::Alive) r->Unpin(muscle, unpin / kUnpinPerWeight);
}

// ---- BuildRagdoll ----

RagdollRig& BuildRagdoll(Object& character, std::span<const RagdollLimbDesc> limbs, float boneScale) {
  // Bones nest from parent to child, while limbs lie side by side under one object, so no body
  // inherits another's movement. boneScale stretches bone offsets but not capsules.
  Object& animated = character.CreateChild("Animated");
  animated.GetTransform().SetLocalScale(Vec3(boneScale));
  Object& ragdoll = character.CreateChild("Ragdoll");
  auto& rig = character.AddComponent<RagdollRig>();
  rig.animatedRoot = animated;
  std::vector<Object*> bones;
  std::vector<Rigidbody*> bodies;
  for (const RagdollLimbDesc& d : limbs) {
    // Only limbs already built count as parents; one with a later parent is logged and becomes a
    // root without a joint.
    const bool hasParent = d.parent >= 0 && d.parent < int(bones.size());
    if (d.parent >= 0 && !hasParent)
      LogError("BuildRagdoll: limb '{}' names parent {} that comes later; list parents first", d.name,
               d.parent);
    Object& bone = (hasParent ? *bones[d.parent] : animated).CreateChild(d.name);
    bone.GetTransform().SetLocalPosition(d.boneOffset);
    bones.push_back(&bone);

    Object& limb = ragdoll.CreateChild(d.name);
    limb.SetLayer(kRagdollNoSelfLayer);
    const Vec3 centre(0.0f, d.centreY, 0.0f);
    const Transform& boneT = bone.GetTransform();
    limb.GetTransform().SetPositionAndRotation(boneT.Position() + boneT.Rotation() * centre,
                                               boneT.Rotation());
    auto& rb = limb.AddComponent<Rigidbody>();
    rb.mass = d.mass;
    rb.angularDrag = kLimbAngularDrag;
    auto& shape = limb.AddComponent<CapsuleCollider>();
    shape.radius = d.radius;
    // Never shorter than its two round ends: length 0.1 with radius 0.08 gives 0.16, a ball.
    shape.height = std::max(d.length, 2.0f * d.radius);
    shape.material.friction = kLimbFriction;
    if (hasParent) {
      auto& joint = limb.AddComponent<ConfigurableJoint>();
      joint.connectedBody = bodies[d.parent];
      // The body's origin is the capsule's centre, so the negated offset leads back to the bone's
      // origin: centreY -0.2 puts the anchor at +0.2.
      joint.anchor = -centre;
      joint.axis = kRight;
      joint.secondaryAxis = kUp;
      joint.xMotion = joint.yMotion = joint.zMotion = JointMotion::Locked;
      joint.angularXMotion = joint.angularYMotion = joint.angularZMotion = JointMotion::Limited;
      joint.lowAngularXLimit = d.lowTwist;
      joint.highAngularXLimit = d.highTwist;
      joint.angularYLimit = std::min(d.swingY, 90.0f);
      joint.angularZLimit = std::min(d.swingZ, 90.0f);
    }
    bodies.push_back(&rb);
    auto& receiver = limb.AddComponent<MuscleHitReceiver>();
    receiver.rig = rig;
    // Taken before the push below, so the size is this limb's own index.
    receiver.muscle = int(rig.muscles.size());

    RagdollMuscle m;
    m.name = d.name;
    m.body = rb;
    m.bone = bone;
    m.parent = hasParent ? d.parent : -1;
    m.centreInBone = centre;
    m.support = d.support;
    // A solid capsule's mean moment: two across it, one along it.
    const float across = d.mass * (3.0f * d.radius * d.radius + d.length * d.length) / 12.0f;
    // Mass 3, radius 0.1 and length 0.4 give 0.015 here and 0.0475 across, a mean of 0.0367. Mass
    // must be above zero, or DriveMuscles divides by zero.
    const float along = 0.5f * d.mass * d.radius * d.radius;
    m.inertia = (2.0f * across + along) / 3.0f;
    rig.muscles.push_back(m);
  }
  auto& balance = character.AddComponent<RagdollBalance>();
  balance.rig = rig;
  return rig;
}

}  // namespace engine
