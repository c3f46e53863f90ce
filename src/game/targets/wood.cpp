/*
 * Shots and blasts both lower one health count, push the body and end in the same drop check,
 * which releases the joints once. The joints are gathered when the board is created, either made
 * here or taken from the scene, and the shared neighbour search supplies the bodies for those that
 * are connected automatically. Each board keeps handles to its joints, and the drop destroys the
 * ones it holds.
 */
#include "game/targets/wood.h"

#include <vector>

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/stage/scene_manager.h"
#include "game/targets/target_pushes.h"

namespace game {

namespace {
constexpr int kShotPushMin = 10, kShotPushMax = 19;
constexpr int kBlastPushMin = 50, kBlastPushMax = 74;
}  // namespace

// ---- shared ----

std::vector<engine::Handle<engine::Rigidbody>> WoodBoard::FindNeighbours(int* found) const {
  std::vector<engine::Handle<engine::Rigidbody>> out;
  const auto colliders = engine::Physics::OverlapSphere(GetTransform().Position(), autoSetFindRadius);
  if (found) *found = static_cast<int>(colliders.size());
  for (engine::Collider* c : colliders) {
    // The sphere can also find the board's own colliders, which are no neighbours. They still
    // count in found: with one of its own among four colliders, found is 4 and the list has 3
    // entries.
    if (&c->GetObject() == &GetObject()) continue;
    out.emplace_back(c->GetObject().GetComponent<engine::Rigidbody>());
  }
  return out;
}

void WoodBoard::targetHit(engine::Vec3 pos, engine::Vec3 norm, float, float) {
  CountOperation();
  if (LogsHits()) engine::Log("hit!");
  CountShotHit();
  health -= 1;
  Register();
  SpawnMark(fx, pos, norm);
  StartRoutine(playDelayedSound(1.0f));
  PushAt(rb, AimForward(camTarget) * float(RandomWhole(kShotPushMin, kShotPushMax)), pos);
  DropIfSpent();
}

void WoodBoard::ReactToExplosion(float, engine::Vec3 direction) {
  health -= 1;
  SpawnMark(fx, GetTransform().Position(), direction);
  PushAt(rb, direction * float(RandomWhole(kBlastPushMin, kBlastPushMax)), GetTransform().Position());
  DropIfSpent();
}

void WoodBoard::DropIfSpent() {
  // Later hits still lower health below zero and push the board, so alive is what keeps the drop
  // and its count to a single time.
  if (health > 0 || !alive) return;
  alive = false;
  DestroyJoints();
  if (sceneManager) sceneManager->IncrementUniversalHitAndCheckCompletion();
}

// ---- WoodenJoint ----

void WoodenJoint::OnCreate() { AutoSetJoints(); }

void WoodenJoint::AutoSetJoints() {
  const auto neighbours = FindNeighbours();
  // Nine entries give seven joints, and an empty list gives none.
  const int count = std::min(static_cast<int>(neighbours.size()), kMaxJoints);
  for (int i = 0; i < count; ++i) {
    auto& joint = GetObject().AddComponent<engine::FixedJoint>();
    joint.connectedBody = neighbours[i];  // none: held in place in the world
    fixed[i] = &joint;
  }
}

void WoodenJoint::DestroyJoints() {
  // Places that were never filled are empty handles, and a joint that is already gone leaves one
  // too.
  for (auto& joint : fixed)
    if (joint) engine::Destroy(*joint);
}

// ---- WoodWithHealth ----

void WoodWithHealth::OnCreate() {
  if (isAutoSetJoints)
    AutoSetJoints();
  else
    SetFixedJoints();
}

void WoodWithHealth::SetFixedJoints() {
  std::vector<engine::FixedJoint*> own;
  GetObject().GetComponents(own);
  for (int i = 0; i < kMaxJoints && i < static_cast<int>(own.size()); ++i) fixed[i] = own[i];
}

void WoodWithHealth::AutoSetJoints() {
  int found = 0;
  const auto neighbours = FindNeighbours(&found);
  std::vector<engine::FixedJoint*> own;
  GetObject().GetComponents(own);
  // With five joints, four colliders found and three neighbours, joints 0 to 2 connect to the
  // neighbours, joint 3 is cleared and joint 4 stays as the scene set it.
  for (int i = 0; i < kMaxJoints && i < static_cast<int>(own.size()); ++i) {
    fixed[i] = own[i];
    // The list has a place for every collider found; the places past the neighbours connect to nothing,
    // and a joint past the colliders found keeps its scene connection rather than reading past the list.
    if (i < static_cast<int>(neighbours.size()))
      own[i]->connectedBody = neighbours[i];
    else if (i < found)
      own[i]->connectedBody = {};
  }
}

void WoodWithHealth::DestroyJoints() {
  engine::Log("destroying");
  for (auto& joint : fixed)
    if (joint) engine::Destroy(*joint);
}

}  // namespace game
