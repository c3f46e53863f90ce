/*
 * Ends stages when the controller's counters reach a script's quota, polling them each step or
 * frame. The simple stages share CountRuleScript, which sums the counters of a CountRule and ends
 * the stage with that rule's verdict. Pallet stages push rigid bodies down while they wait for
 * knockdowns; plate stages draw white and red plates at start and derive the star scores from the
 * draw. Scripts that test live clear it with the verdict, so they call stageEnd once.
 */
#include "game/stage/scripts/quota_scripts.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/core/global_var.h"
#include "game/stage/scene_manager.h"
#include "game/targets/flight.h"

namespace game {
namespace {

using sm = sceneManager;

// ---- the counting rules ----
constexpr CountRule kGongs{{&sm::targetHit_gong}, true};
// The four counters are added together, so any mix will do: for stage_usp_s10, two chickens, a
// goat and a pig make its total of 4.
constexpr CountRule kAnimalsDown{{&sm::targetHit_chicken_knockdown, &sm::targetHit_goat_knockdown,
                                  &sm::targetHit_turkey_knockdown, &sm::targetHit_pig_knockdown},
                                 true};
constexpr CountRule kGlassCircles{{&sm::targetHit_glass_circle1}, true};
constexpr CountRule kCans{{&sm::targetHit_can}, true};
constexpr CountRule kBottles{{&sm::targetHit_bottle}, true};
// With win false the quota works the other way round: reaching it loses the stage.
constexpr CountRule kPigHit{{&sm::targetHit_pig}, false};

bool HasController(engine::Component& script, const engine::Handle<sceneManager>& controller) {
  if (controller) return true;
  engine::LogError("{} on \"{}\" has no sceneManager: set it to the stage's controller", script.Type().name,
                   script.GetObject().Name());
  return false;
}

}  // namespace

stage_usp_s1::stage_usp_s1() : CountRuleScript(kGongs) {}
stage_usp_s10::stage_usp_s10() : TargetTotalScript(kAnimalsDown, 4) {}
stage_usp_s11::stage_usp_s11() : TargetTotalScript(kGlassCircles, 5) {}
stage_usp_s8::stage_usp_s8() : TargetTotalScript(kGlassCircles, 8) {}
stage_usp_s5::stage_usp_s5() : TargetTotalScript(kCans, 5) {}
stage_m590_s2::stage_m590_s2() : TargetTotalScript(kBottles, 10) {}
stage_m590_j1::stage_m590_j1() : CountRuleScript(kPigHit) {}

// The result can be ignored because OnPhysicsStep tests the handle again and does nothing while it
// is empty.
void CountRuleScript::OnStart() { HasController(*this, sceneManager); }

void CountRuleScript::OnPhysicsStep() {
  game::sceneManager* controller = sceneManager.Get();
  if (!live || !controller) return;
  int32_t count = 0;
  // A rule may fill fewer counter slots than it has; the null ones are skipped, as reading through
  // a null member pointer is undefined.
  for (auto counter : rule_->counters)
    if (counter) count += controller->*counter;
  if (count < Total()) return;
  controller->stageEnd(rule_->win);
  live = false;
}

// The boss must be hit before the escorts are checked, but eagles hit earlier still count. With an
// escort count of 3, two eagles and then the boss leave the stage waiting for one more eagle.
void stage_m590_j13::OnPhysicsStep() {
  game::sceneManager* controller = sceneManager.Get();
  if (!live || !controller || controller->targetHit_eagleBoss < 1) return;
  const EagleFactory* factory = eagleFactory.Get();
  if (!factory) {
    engine::LogError("stage_m590_j13 on \"{}\" has no eagleFactory: set it to the boss's escort factory",
                     GetObject().Name());
    // Clearing live keeps the error from being logged again on every step; the script then gives
    // no verdict.
    live = false;
    return;
  }
  if (controller->targetHit_eagle < factory->GetEagleCount()) return;
  controller->stageEnd(true);
  live = false;
}

// This rule can only lose the stage: one apple hit is enough, and no win is called here.
void stage_usp_s24::OnFrame() {
  if (game::sceneManager* controller = sceneManager.Get(); controller && controller->targetHit_apple >= 1)
    controller->stageEnd(false);
}

void stage_usp_s9::OnPhysicsStep() {
  game::sceneManager* controller = sceneManager.Get();
  if (!live || !controller || controller->stat_shotFired < 1) return;
  // The first step that sees a fired shot gives the verdict, from the hits counted by then.
  live = false;
  if (engine::Animator* animator = anim.Get()) animator->SetEnabled(false);
  controller->stageEnd(controller->targetHit_glass_circle1 >= targetTotal);
}

// ---- the pallet stages ----

void PalletStageScript::OnPhysicsStep() {
  game::sceneManager* controller = sceneManager.Get();
  // The push comes before the controller check, so it does not depend on a controller. Once live
  // is cleared, only scripts built with pushWhenEnded_ go on pushing.
  if (live || pushWhenEnded_) Push();
  if (!live || !controller || controller->*knockdowns_ < needed_) return;
  live = false;
  // Knocking down enough animals wins only if no can has been hit by then; a single can turns the
  // same knockdown into a loss.
  controller->stageEnd(controller->targetHit_can == 0);
}

engine::Handle<engine::Rigidbody> PalletStageScript::BodyOf(const engine::Handle<engine::Object>& pallet) {
  engine::Object* o = pallet.Get();
  engine::Rigidbody* body = o ? o->GetComponent<engine::Rigidbody>() : nullptr;
  // The null body is returned as an empty handle, which PushDown skips, so a faulty pallet goes
  // without its push while the others keep theirs.
  if (!body) engine::LogError("a pallet of a pallet stage has no rigid body: give each pallet one");
  return body;
}

void PalletStageScript::PushDown(const engine::Handle<engine::Rigidbody>& body) {
  engine::Rigidbody* rb = body.Get();
  if (!rb) return;
  // The force follows the pallet's own axis, so a tilted pallet is pushed along its tilt and not
  // straight down in the world.
  const engine::Vec3 up = rb->GetTransform().Up();
  rb->AddForce(up * (-kPalletPush * globalVar.fixedDeltaTimeForceMultiplier));
}

stage_m590_s4::stage_m590_s4() : PalletStageScript(&sm::targetHit_goat_knockdown, 1, false) {}

void stage_m590_s4::OnStart() {
  HasController(*this, sceneManager);
  rb = BodyOf(pallet);
}

void stage_m590_s4::Push() { PushDown(rb); }

// Four pigs must fall, and the pallets are still pushed after the verdict, unlike in
// stage_m590_s4.
stage_m590_s5::stage_m590_s5() : PalletStageScript(&sm::targetHit_pig_knockdown, 4, true) {}

void stage_m590_s5::OnStart() {
  HasController(*this, sceneManager);
  rb = BodyOf(pallet);
  rb2 = BodyOf(pallet2);
  rb3 = BodyOf(pallet3);
  rb4 = BodyOf(pallet4);
}

void stage_m590_s5::Push() {
  for (const auto* body : {&rb, &rb2, &rb3, &rb4}) PushDown(*body);
}

// ---- the plate draw stages ----

void PlateDrawScript::OnStart() {
  anim = GetObject().GetComponent<engine::Animator>();
  game::sceneManager* controller = sceneManager.Get();
  if (!HasController(*this, sceneManager)) return;
  if (redPlates.size() != whitePlates.size())
    engine::LogError("{} on \"{}\" has {} white plates and {} red ones: give each place one of each",
                     Type().name, GetObject().Name(), whitePlates.size(), redPlates.size());
  engine::Random& rng = engine::Engine::Get().Rng();
  for (size_t i = 0; i < whitePlates.size(); ++i) {
    const bool white = rng.Value() < kWhiteChance;
    ShowPlace(i, white);
    if (!white) continue;
    // The count goes up before ScoreWhite because stage_usp_s25 computes its scores from
    // PlatesToWin.
    ++PlatesToWin;
    ScoreWhite(*controller);
  }
  // A draw of only red plates would leave nothing to shoot: one place, drawn at random, shows white.
  if (PlatesToWin == 0 && !whitePlates.empty()) {
    ShowPlace(static_cast<size_t>(rng.Range(0, static_cast<int>(whitePlates.size()))), true);
    ++PlatesToWin;
    ScoreWhite(*controller);
  }
}

void PlateDrawScript::ShowPlace(size_t index, bool white) {
  if (engine::Object* plate = whitePlates[index].Get()) plate->SetActive(white);
  // The white list sets the number of places. With 5 white plates and 4 red, a red draw at index 4
  // hides the white plate and shows nothing in its place.
  if (index < redPlates.size())
    if (engine::Object* plate = redPlates[index].Get()) plate->SetActive(!white);
}

void PlateDrawScript::OnFrame() {
  game::sceneManager* controller = sceneManager.Get();
  if (!controller) return;
  // With winsOnWhite_ false, this script ends the stage only on a red hit.
  if (winsOnWhite_ && controller->targetHit_plate_white >= PlatesToWin) {
    animPlay();
    controller->stageEnd(true);
  }
  if (controller->targetHit_plate_red >= 1) {
    animPlay();
    controller->stageEnd(false);
  }
}

void PlateDrawScript::animPlay() {
  if (engine::Animator* animator = anim.Get()) animator->SetEnabled(true);
}

void PlateDrawScript::animStop() {
  if (engine::Animator* animator = anim.Get()) animator->SetEnabled(false);
}

// Both scores are recomputed from the count, so calling this again is harmless: 4 white plates
// give scoreStar3 four plates' points and scoreStar1 three.
void stage_usp_s25::ScoreWhite(game::sceneManager& controller) {
  controller.scoreStar3 = kPlatePoints * PlatesToWin;
  controller.scoreStar1 = controller.scoreStar3 - kPlatePoints;
}

void stage_glock_s20::ScoreWhite(game::sceneManager& controller) {
  // This line needs scoreStar3 before it grows. Starting from 0, three white plates give
  // scoreStar3 three plates' points and scoreStar1 two and a half; a starting value other than 0
  // is carried into both.
  controller.scoreStar1 = controller.scoreStar3 + kPlatePoints / 2;
  controller.scoreStar3 += kPlatePoints;
}

}  // namespace game
