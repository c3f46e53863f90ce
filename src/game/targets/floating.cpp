/*
 * Turns a shot at a balloon, can or goat into a sound, counts, a reward and a physical reaction,
 * with the alive flag deciding what happens once. targetHit fixes the order, and the hooks it
 * calls supply the pushes, payments and pops. Rising balloons are lifted by a ConstantForce whose
 * strength a looping routine redraws. A can's spring sits on the can itself, so a popped balloon
 * and a shot can may both end in detachBalloon. The spawner feeds in bonus balloons with scaled
 * rewards, and the victory area scores goats outside the shot sequence.
 */
#include "game/targets/floating.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/engine.h"
#include "engine/scene/resources.h"
#include "engine/tween/tween.h"
#include "game/core/global_var.h"
#include "game/presentation/hud.h"
#include "game/presentation/hud_damage_display.h"
#include "game/stage/scene_manager.h"

namespace game {

namespace {
constexpr float kPopShrink = 1.0f / 20.0f;  // a popped balloon shrinks to this share of its scale
constexpr float kPopSeconds = 0.15f;
// Must stay above kPopSeconds, or the balloon would vanish before it has finished shrinking.
constexpr float kPopRemoveDelay = 0.35f;
constexpr float kBonusShotShrink = 1.0f / 1000.0f;
constexpr float kBonusShotShrinkSeconds = 0.5f;
constexpr float kBonusBlastShrink = 1.0f / 200.0f;
constexpr float kBonusBlastShrinkSeconds = 0.85f;
// Outlasts both bonus shrinks (0.5 s and 0.85 s), so the revealed reward stays in view after the
// balloon has dwindled away.
constexpr float kBonusRemoveDelay = 5.0f;
constexpr float kLiftJitterMin = 0.8f;  // of liftForce
constexpr float kLiftJitterMax = 1.2f;
constexpr float kLiftWaitMin = 0.3f;
constexpr float kLiftWaitMax = 0.7f;
constexpr float kSlowMotionLiftDivisor = 1.5f;  // the rising balloon's extra damping while time is slowed
constexpr float kReleaseSpinXZ = 0.05f;         // the spin a release gives what hung from the balloon
constexpr float kReleaseSpinYMin = 0.01f;
constexpr float kReleaseSpinYMax = 0.025f;
constexpr float kCanDropDelay = 0.2f;
constexpr float kSpawnJitterMin = 0.8f;
constexpr float kSpawnJitterMax = 1.2f;
constexpr int kVictoryPoints = 100;

// A can's push at a shot, whole numbers per world axis, and its spin.
constexpr int kCanUpMin = 20, kCanUpMax = 59;
constexpr int kCanForwardMin = -10, kCanForwardMax = 49;
constexpr int kCanLeftMin = -30, kCanLeftMax = 29;
constexpr int kCanSpinForwardMin = -5, kCanSpinForwardMax = 4;
constexpr int kCanSpinLeftMin = -6, kCanSpinLeftMax = 5;
// A goat's shove at a shot.
constexpr int kGoatPushMin = 35, kGoatPushMax = 54;

constexpr engine::Vec3 kWorldForward{0.0f, 0.0f, 1.0f};
constexpr engine::Vec3 kWorldLeft{-1.0f, 0.0f, 0.0f};
constexpr engine::Vec3 kWorldUp{0.0f, 1.0f, 0.0f};

float Uniform(float min, float max) { return engine::Engine::Get().Rng().Range(min, max); }
// A whole number in min..max, both included.
int Whole(int min, int max) { return engine::Engine::Get().Rng().Range(min, max + 1); }

// An object without a spring is left alone, so a can that has already dropped may be detached
// again.
void DestroySpring(engine::Object& o) {
  if (auto* spring = o.GetComponent<engine::SpringJoint>()) engine::Destroy(*spring);
}
}  // namespace

void BalloonString::OnLateFrame() {
  auto* line = GetComponent<engine::LineRenderer>();
  if (!line) return;
  // With nothing tied below, the string needs only its balloon; with something tied, it also needs
  // the spring.
  const bool tied = !tiedTo || spring;
  if (!balloon || balloon->IsDestroying() || !tied) {
    // Nothing here enables the line again, so a string once hidden stays hidden.
    line->SetEnabled(false);
    return;
  }
  // Both ends are recomputed from local points each frame, so the string follows its balloon and
  // load as they move. With nothing tied, a knot at height 2 gives an end at 1.3 and a middle
  // point at 1.65 - 0.03 = 1.62.
  const engine::Vec3 from = balloon->GetTransform().TransformPoint(knot);
  const engine::Vec3 to = tiedTo ? tiedTo->GetTransform().TransformPoint(tiePoint)
                                 : from - engine::Vec3(0.0f, kDangleLength, 0.0f);
  // A slight sag in the middle, as a loose ribbon hangs.
  const engine::Vec3 middle = (from + to) * 0.5f + engine::Vec3(0.02f, -0.03f, 0.0f);
  line->points = {from, middle, to};
}

// ---- the shot sequence ----

void FloatingTarget::targetHit(engine::Vec3 pos, engine::Vec3, float, float) {
  if (Sound() == HitSound::VeryDelayed)
    StartRoutine(playVeryDelayedSound());
  else
    StartRoutine(playDelayedSound(1.0f));
  ImmediateEffect(pos);
  // The label and the shot count lie outside the alive test: a later hit on the same target still
  // counts as a hit, but not as a second kill or reward.
  SetLabel(kRetiredLabel);
  CountShotHit();
  // First hit only. alive must stay true until this block has run; clearing it earlier would lose
  // the kill and the reward.
  if (alive) {
    CountOperation();
    BeforeVibration();
    if (VibratesHere()) Vibrate();
    CountKill(Counter());
    FirstHitReward();
  }
  // Runs at every hit, so an override must cope with a target that has already popped. Cans and
  // goats keep the empty default and stay in the scene.
  ReleaseOrPop();
  alive = false;
  Register();
}

void FloatingTarget::ReleaseAttachedObject(const engine::ObjectHandle& attached) {
  if (!attached) return;
  if (auto* body = attached->GetComponent<engine::Rigidbody>()) {
    // The yaw part is always positive, so released objects turn the same way about the vertical,
    // while the tilt may go either way.
    const engine::Vec3 spin{Uniform(-kReleaseSpinXZ, kReleaseSpinXZ),
                            Uniform(kReleaseSpinYMin, kReleaseSpinYMax),
                            Uniform(-kReleaseSpinXZ, kReleaseSpinXZ)};
    body->AddTorque(spin * ForceMultiplier());
  }
  // Only a can is cut loose here, and at once, without removeBalloon's wait. Other loads get just
  // the spin.
  if (auto* can = attached->GetComponent<FloatingCan>()) can->detachBalloon();
}

void FloatingTarget::Pop() {
  engine::Transform& t = GetTransform();
  engine::Tween::Scale(t, t.LocalScale() * kPopShrink, kPopSeconds);
  engine::Destroy(GetObject(), kPopRemoveDelay);
}

// ---- FloatingBalloon ----

HitCounter FloatingBalloon::Counter() const { return &sceneManager::targetHit_balloon; }

// Endurance cash does not depend on isWorthPoints; that flag gates the points alone.
void FloatingBalloon::FirstHitReward() {
  PayEnduranceCash();
  if (isWorthPoints) AwardPoints();
}

void FloatingBalloon::ReleaseOrPop() {
  ReleaseAttachedObject(attachedObject);
  Pop();
}

// ---- FloatingUpBalloon ----

void FloatingUpBalloon::OnStart() {
  Target::OnStart();
  // Added before Lift starts, so that the routine's first pass has a force to set.
  cf = &GetObject().AddComponent<ConstantForce>();
  StartRoutine(Lift());
}

engine::Routine FloatingUpBalloon::Lift() {
  for (;;) {
    // Every pending call of the balloon goes, the hit marker's lookup and a hit's ricochet among them.
    CancelInvoke();
    const float m = ForceMultiplier();
    // At normal speed the draw is used as it is: a liftForce of 16 gives 12.8 to 19.2. Otherwise
    // it is divided by 1.5 x m, so with m at 2 a draw of 16 becomes 16 / 3, about 5.3.
    const float k = m == 1.0f ? 1.0f : kSlowMotionLiftDivisor;
    if (cf)
      cf->force = {0.0f, Uniform(kLiftJitterMin * liftForce, kLiftJitterMax * liftForce) / (k * m), 0.0f};
    co_await engine::WaitSeconds{Uniform(kLiftWaitMin, kLiftWaitMax)};
  }
}

HitCounter FloatingUpBalloon::Counter() const { return &sceneManager::targetHit_balloon; }

void FloatingUpBalloon::FirstHitReward() {
  if (isWorthPoints) AwardPoints(PointAmount);
}

void FloatingUpBalloon::ReleaseOrPop() {
  ReleaseAttachedObject(attachedObject);
  Pop();
}

void FloatingUpBalloon::ReactToExplosion(float, engine::Vec3) {
  // The alive test keeps a balloon that was shot just before the blast from being counted twice.
  if (alive) CountKill(Counter());
  alive = false;
  Register();
  Pop();
}

// ---- FloatingBonusBalloon ----

void FloatingBonusBalloon::OnStart() {
  Target::OnStart();
  cf = &GetObject().AddComponent<ConstantForce>();
  StartRoutine(Lift());
}

engine::Routine FloatingBonusBalloon::Lift() {
  for (;;) {
    // Unlike FloatingUpBalloon's lift, this one ignores the force multiplier.
    if (cf) cf->force = {0.0f, Uniform(kLiftJitterMin * liftForce, kLiftJitterMax * liftForce), 0.0f};
    co_await engine::WaitSeconds{Uniform(kLiftWaitMin, kLiftWaitMax)};
  }
}

void FloatingBonusBalloon::ApplyMultiplierToReward(float multi) {
  // Works on the current amount, so repeated calls compound: 10 x 1.25 = 12.5 gives 12, and a
  // second call gives 15.
  rewardAmount = static_cast<int>(std::floor(static_cast<float>(rewardAmount) * multi));
}

HitCounter FloatingBonusBalloon::Counter() const { return &sceneManager::targetHit_balloon; }

bool FloatingBonusBalloon::VibratesHere() const {
  return engine::Engine::Get().Config().platform != engine::PlatformKind::Desktop;
}

void FloatingBonusBalloon::FirstHitReward() { PayBonusCash(rewardAmount, isBigReward); }

void FloatingBonusBalloon::Shrink(float share, float seconds) {
  // The end size is a share of this object's own scale, though the tween runs on the balloon
  // child; the reward is therefore not shrunk with it unless it sits under that child.
  if (balloon) engine::Tween::Scale(balloon->GetTransform(), GetTransform().LocalScale() * share, seconds);
  if (reward) reward->SetActive(true);
}

void FloatingBonusBalloon::ReleaseOrPop() {
  // A shot after an earlier pop, by shot or blast, must not start the shrink again.
  if (!popped_) {
    popped_ = true;
    Shrink(kBonusShotShrink, kBonusShotShrinkSeconds);
  }
  engine::Destroy(GetObject(), kBonusRemoveDelay);
}

void FloatingBonusBalloon::ReactToExplosion(float, engine::Vec3) {
  if (alive) CountKill(Counter());
  alive = false;
  Register();
  // Set here too, so that a shot following the blast skips its own shrink.
  popped_ = true;
  Shrink(kBonusBlastShrink, kBonusBlastShrinkSeconds);
  engine::Destroy(GetObject(), kBonusRemoveDelay);
}

// ---- FloatingCan ----

HitCounter FloatingCan::Counter() const { return &sceneManager::targetHit_can; }

void FloatingCan::ImmediateEffect(engine::Vec3) {
  if (spray) spray->Play();
  if (original) original->SetActive(false);
  if (destroyed) destroyed->SetActive(true);
  // The spray and the swap to the destroyed look come before this test, so a can without a body
  // still shows the hit.
  if (!rb) return;
  const float m = ForceMultiplier();
  // The upward range has no negative values, so each shot lifts the can; the forward range leans
  // to +z and the sideways one is nearly even.
  rb->AddForce(kWorldUp * static_cast<float>(RandomWhole(kCanUpMin, kCanUpMax)) * m);
  rb->AddForce(kWorldForward * static_cast<float>(RandomWhole(kCanForwardMin, kCanForwardMax)) * m);
  rb->AddForce(kWorldLeft * static_cast<float>(RandomWhole(kCanLeftMin, kCanLeftMax)) * m);
  rb->AddTorque(kWorldForward * static_cast<float>(RandomWhole(kCanSpinForwardMin, kCanSpinForwardMax)) * m);
  rb->AddTorque(kWorldLeft * static_cast<float>(RandomWhole(kCanSpinLeftMin, kCanSpinLeftMax)) * m);
}

// targetHit calls this on the first hit only, so a can that survives the draw is not tested again.
// The forced flag drops it whatever the draw, but neither path starts without a floatationDevice.
void FloatingCan::BeforeVibration() {
  if (engine::Engine::Get().Rng().Value() <= detachfloatationDeviceChance && floatationDevice)
    StartRoutine(removeBalloon());
  if (isForceRemoveFromBalloon && floatationDevice) StartRoutine(removeBalloon());
}

void FloatingCan::FirstHitReward() {
  if (isWorthPoints) AwardPoints();
}

void FloatingCan::detachBalloon() { DestroySpring(GetObject()); }

engine::Routine FloatingCan::removeBalloon() {
  // The can is still tied when the shot's push lands and falls free only after this wait.
  co_await engine::WaitSeconds{kCanDropDelay};
  detachBalloon();
}

// ---- FloatingGoat ----

HitCounter FloatingGoat::Counter() const { return &sceneManager::targetHit_goat; }

// The push acts at the hit point, so an off-centre shot also turns the goat. Its direction is
// world +z, wherever the shot came from.
void FloatingGoat::ImmediateEffect(engine::Vec3 pos) {
  if (rb)
    rb->AddForceAtPosition(
        kWorldForward * static_cast<float>(RandomWhole(kGoatPushMin, kGoatPushMax)) * ForceMultiplier(), pos);
}

// ---- FloatingDynamite ----

void FloatingDynamite::detachBalloon() { DestroySpring(GetObject()); }

// ---- BonusBalloonSpawner ----

void BonusBalloonSpawner::OnStart() { StartRoutine(Release()); }

engine::Routine BonusBalloonSpawner::Release() {
  while (spawnIntervalCount < count) {
    // The wait comes first, so even the first balloon is delayed: an intervalTime of 1 gives 0.8
    // to 1.2 s. A count of 0 releases none.
    co_await engine::WaitSeconds{intervalTime * Uniform(kSpawnJitterMin, kSpawnJitterMax)};
    spawnBalloon();
    // Counts attempts: a draw whose template is empty still uses up one of the releases.
    ++spawnIntervalCount;
  }
}

void BonusBalloonSpawner::spawnBalloon() {
  // One in ten the rarest, one in ten the next, three in ten the next, half the most common.
  const int r = Whole(1, 10);
  // A draw of 1 takes prefab4, 2 takes prefab3, 3 to 5 prefab2 and 6 to 10 prefab1.
  const std::string& prefab = r == 1 ? prefab4 : r == 2 ? prefab3 : r <= 5 ? prefab2 : prefab1;
  if (prefab.empty()) {
    engine::LogError("BonusBalloonSpawner '{}' has no template for draw {}; set prefab1 to prefab4.",
                     GetObject().Name(), r);
    return;
  }
  engine::Object* copy = engine::Spawn(prefab, &GetTransform());
  if (!copy) return;
  // Clears the parent, so the balloon rises by itself instead of moving with the spawner.
  copy->GetTransform().SetParent(nullptr, true);
  if (auto* b = copy->GetComponentInChildren<FloatingBonusBalloon>())
    b->ApplyMultiplierToReward(rewardMultiplier);
}

// ---- TargetVictoryArea ----

void TargetVictoryArea::OnStart() {
  // The lookups may each come back empty. OnTriggerEnter needs the sceneManager to score, but does
  // without either display.
  if (engine::Object* o = engine::FindWithLabel("sceneManager"))
    sceneManager = o->GetComponent<game::sceneManager>();
  gui = engine::FindWithLabel("GUI");
  if (engine::Object* o = engine::FindWithLabel("HUD"))
    hudDamageDisplay = o->GetComponentInChildren<HUDDamageDisplay>();
  if (gui)
    if (engine::Object* child = gui->FindDescendant("HUD")) hud = child->GetComponent<HUD>();
}

void TargetVictoryArea::OnTriggerEnter(engine::Collider& other) {
  // The goat component must be on the collider's own object; one on a parent is not found.
  if (!other.GetObject().GetComponent<FloatingGoat>()) return;
  if (!sceneManager || !sceneManager->usePoints) return;
  sceneManager->stat_points += kVictoryPoints;
  if (hudDamageDisplay) hudDamageDisplay->ScoreText(std::to_string(kVictoryPoints), false);
  if (hud) hud->ChangeScore();
}

}  // namespace game
