/*
 * Runs the two halves of a breakable ball: the core keeps health and death, the parts take the
 * shots. A shot enters at a part, which passes it to the core with a push towards the centre; the
 * core answers by flashing its live parts or, at zero health, breaking them all off. Control then
 * returns to the part, which reports a kill and asks whether a threshold was passed, so that it
 * may break off alone. Both paths end in the same break-off step, guarded by the part's alive
 * flag.
 */
#include "game/targets/orbs.h"

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "game/core/global_var.h"
#include "game/stage/movers.h"
#include "game/stage/scene_manager.h"

namespace game {

namespace {
constexpr int kRotationMax = 359;
constexpr float kHopWaitMin = 1.0f, kHopWaitMax = 4.0f;
constexpr int kHopMin = 300, kHopMax = 699;
constexpr int kHitPushMin = 200, kHitPushMax = 299;  // per unit of power
constexpr float kSoundWait = 0.1f;
constexpr float kHitPitchMin = 0.4f, kHitPitchMax = 0.6f;
constexpr float kDiePitchMin = 0.5f, kDiePitchMax = 0.7f;
constexpr float kBrokenScale = 0.25f;
constexpr float kPartRemoveDelay = 6.0f;
constexpr float kPieceRemoveDelay = 5.0f;
constexpr int kBlastShoveMin = 20, kBlastShoveMax = 74;
constexpr float kSameSpot = 0.00001f;

// The whole-number Range leaves out its upper end, so 1 is added: Whole(0, 359) can return 359.
int Whole(int min, int max) { return engine::Engine::Get().Rng().Range(min, max + 1); }
float Uniform(float min, float max) { return engine::Engine::Get().Rng().Range(min, max); }
float Multiplier() { return globalVar.fixedDeltaTimeForceMultiplier; }

// The unit vector from `from` to `to`, zero when they are (almost) the same point.
engine::Vec3 UnitFromTo(engine::Vec3 from, engine::Vec3 to) {
  const engine::Vec3 d = to - from;
  const float length = glm::length(d);
  // A part sitting on the centre has no direction; the zero vector turns its push into none
  // instead of dividing by almost nothing.
  return length > kSameSpot ? d / length : engine::Vec3(0.0f);
}

// Makes an object's body physical and falling, giving it one when it has none.
engine::Rigidbody& MakeLoose(engine::Object& o) {
  auto* body = o.GetComponent<engine::Rigidbody>();
  if (!body) body = &o.AddComponent<engine::Rigidbody>();
  body->isKinematic = false;
  body->useGravity = true;
  return *body;
}
}  // namespace

// ---- Orb ----

void Orb::OnStart() {
  Health::OnStart();
  if (engine::Object* o = engine::FindWithLabel("sceneManager"))
    sceneManager = o->GetComponent<game::sceneManager>();
  audioSrc = GetComponent<engine::AudioSource>();
  rb = GetComponent<engine::Rigidbody>();
  lostPartsCount = 0;
  if (isRandomlyRotated)
    GetTransform().SetEulerAngles({static_cast<float>(Whole(0, kRotationMax)),
                                   static_cast<float>(Whole(0, kRotationMax)),
                                   static_cast<float>(Whole(0, kRotationMax))});
  if (isHopping) Invoke<&Orb::Hop>("Hop", Uniform(kHopWaitMin, kHopWaitMax));
}

void Orb::Hop() {
  // A dead orb returns before the Invoke below, which ends the chain of hops.
  if (currentHealth <= 0) return;
  if (rb)
    rb->AddForceAtPosition(
        engine::Vec3(0.0f, static_cast<float>(Whole(kHopMin, kHopMax)), 0.0f) * Multiplier(),
        GetTransform().Position());
  Invoke<&Orb::Hop>("Hop", Uniform(kHopWaitMin, kHopWaitMax));
}

bool Orb::targetHit(engine::Vec3 pos, engine::Vec3 forceDir, float power, float) {
  modifyHealth(1, false, true);
  // Power only scales the push and not the health lost: power 2 gives 400 to 598 before the
  // multiplier.
  if (rb)
    rb->AddForceAtPosition(
        forceDir * power * static_cast<float>(Whole(kHitPushMin, kHitPushMax)) * Multiplier(), pos);
  if (currentHealth > 0) {
    ActivateHitParts();
    StartRoutine(playSound("hit"));
    return false;
  }
  if (dead_) return false;  // no part is left to be hit; the kill is counted once
  dead_ = true;
  // Every live part, the struck one included, is broken off in this call, before the caller gets
  // its true back.
  ActivateDeath();
  StartRoutine(playSound("die"));
  if (tweener) tweener->StopMoving();
  return true;
}

bool Orb::checkLosePart() {
  // Also keeps the index below in range, once every threshold is used or when the list is empty.
  if (lostPartsCount >= static_cast<int>(losePartPercentages.size())) return false;
  // With thresholds 80 and 50, a fall straight to 40 percent uses only the 80; the 50 waits for
  // the next hit.
  if (HealthPercent() * 100.0f > static_cast<float>(losePartPercentages[lostPartsCount])) return false;
  ++lostPartsCount;
  return true;
}

void Orb::ActivateHitParts() {
  for (auto& part : childParts)
    if (part && part->alive) part->ReactToParentHit();
}

void Orb::ActivateDeath() {
  for (auto& part : childParts)
    if (part && part->alive) part->ReactToParentDeath();
}

// The name is taken by value because the routine outlives the caller's string during its wait.
engine::Routine Orb::playSound(std::string type) {
  co_await engine::WaitSeconds{kSoundWait};
  const bool hit = type == "hit";
  if (!hit && type != "die") co_return;
  if (hit) engine::Log("play hit sound");
  const auto& clips = hit ? hitSounds : dieSounds;
  if (clips.empty() || !audioSrc) co_return;
  audioSrc->pitch = (hit ? Uniform(kHitPitchMin, kHitPitchMax) : Uniform(kDiePitchMin, kDiePitchMax)) *
                    globalVar.defaultPitchModifier;
  audioSrc->PlayOneShot(clips[engine::Engine::Get().Rng().Range(0, static_cast<int>(clips.size()))]);
}

// ---- OrbPart ----

void OrbPart::OnCreate() { meshRenderer = GetComponent<engine::MeshRenderer>(); }

void OrbPart::targetHit(engine::Vec3 pos, engine::Vec3, float power, float damage) {
  if (!alive) return;
  Orb* orb = parent.Get();
  if (!orb) {
    engine::LogError("OrbPart '{}' has no orb; set its parent.", GetObject().Name());
    return;
  }
  const engine::Vec3 towardsCentre = UnitFromTo(GetTransform().Position(), orb->GetTransform().Position());
  const bool killed = orb->targetHit(pos, towardsCentre, power, damage);
  if (killed) {
    // The stopped mover, the kill and the points of the orb, counted through the part that was shot.
    CountKill(&sceneManager::targetHit_orb);
    AwardPoints();
  }
  // The killing hit has already broken this part off with the rest; it breaks once.
  const bool lose = orb->checkLosePart();
  engine::Log("isLosingPart: {}", lose ? "True" : "False");
  if (lose && alive) ReactToDeath(pos, power);
}

// A blast costs no health and its force is ignored; the shove is 20 to 74 along the direction,
// before the multiplier.
void OrbPart::ReactToExplosion(float, engine::Vec3 direction) {
  if (!alive || !rb) return;
  rb->AddForceAtPosition(direction * static_cast<float>(Whole(kBlastShoveMin, kBlastShoveMax)) * Multiplier(),
                         GetTransform().Position());
}

void OrbPart::ReactToParentHit() {
  if (meshRenderer && flashMaterial) meshRenderer->SetMaterial(flashMaterial);
  Invoke<&OrbPart::ResetMaterial>("ResetMaterial", flashTime);
}

void OrbPart::ResetMaterial() {
  if (meshRenderer && startingMaterial) meshRenderer->SetMaterial(startingMaterial);
}

// Uses power 1, so on the killing shot even the struck part leaves at this strength and not at the
// gun's.
void OrbPart::ReactToParentDeath() {
  if (!alive) return;
  engine::Log("dying");
  ReactToDeath(GetTransform().Position(), 1.0f);
}

void OrbPart::ReactToDeath(engine::Vec3 pos, float power) {
  if (!alive) return;
  // Cleared first, so that later hits, blasts and death calls find the part already gone.
  alive = false;
  const engine::Vec3 centre = parent ? parent->GetTransform().Position() : GetTransform().Position();
  // Whatever held it to the orb lets go.
  if (auto* joint = GetComponent<engine::Joint>()) {
    joint->SetEnabled(false);
    engine::Destroy(*joint);
  }
  GetTransform().SetParent(nullptr, true);
  engine::Rigidbody& body = MakeLoose(GetObject());
  rb = &body;
  // Thrown outwards: power 1 with the default forces gives 20 to 40 before the multiplier. Without
  // a parent the centre is the part's own position, so the push is zero.
  body.AddForceAtPosition(
      UnitFromTo(centre, GetTransform().Position()) * power * Uniform(minForce, maxForce) * Multiplier(),
      pos);
  // The pieces are still children here and shrink along with the part; ejecting them first would
  // leave them full size.
  GetTransform().SetLocalScale(GetTransform().LocalScale() * kBrokenScale);
  engine::Destroy(GetObject(), kPartRemoveDelay);
  ejectDeadParts(power);
}

void OrbPart::ejectDeadParts(float power) {
  const engine::Vec3 centre = parent ? parent->GetTransform().Position() : GetTransform().Position();
  // A copy of the list, because detaching a piece in the loop changes the part's children.
  const std::vector<engine::Transform*> pieces = GetTransform().Children();
  for (engine::Transform* piece : pieces) {
    engine::Object& o = piece->GetObject();
    o.SetActive(true);
    piece->SetParent(nullptr, true);
    engine::Rigidbody& body = MakeLoose(o);
    body.AddForceAtPosition(
        UnitFromTo(centre, piece->Position()) * power * Uniform(minForce, maxForce) * Multiplier(),
        piece->Position());
    engine::Destroy(o, kPieceRemoveDelay);
  }
}

}  // namespace game
