/*
 * Drives stages whose animation pauses until enough targets are hit, from constant tables that
 * hold each stage's win, fail and release rules. A stage class hands its row and a target total to
 * AnimatedStageScript, which on each physics step reads the controller's hit counters, ends the
 * stage through stageEnd, and then passes the gates that are due. The shared state is animPhase:
 * PauseAt sets it and stops the animator, and a gate for that phase enables the animator again and
 * moves the phase on. Classes with needs beyond their row override BeforeRules, PassGates or
 * OwnBound.
 */
#include "game/stage/scripts/animated_scripts.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "game/stage/scene_manager.h"

namespace game {
namespace {

using C = AnimCondition;
using T = AnimCondition::Test;
using B = AnimBound;
using sm = sceneManager;

// These are pointers to members of the controller, not counts, so one table serves any controller;
// Holds applies them with .* at the moment of the check.
constexpr HitCounter kMan = &sm::targetHit_man;
constexpr HitCounter kInnocentMan = &sm::targetHit_innocentMan;
constexpr HitCounter kPin = &sm::targetHit_pin;
constexpr HitCounter kInnocentPin = &sm::targetHit_innocentPin;
constexpr HitCounter kGong = &sm::targetHit_gong;
constexpr HitCounter kCan = &sm::targetHit_can;
constexpr HitCounter kWhitePlate = &sm::targetHit_plate_white;

constexpr C AtLeast(HitCounter counter, int32_t value) { return {T::AtLeast, {counter}, value}; }
// The 0 is a filler: Holds replaces the value when the bound is TargetTotal, First or Second.
constexpr C AtLeast(HitCounter counter, B bound) { return {T::AtLeast, {counter}, 0, bound}; }
constexpr C kAlways{T::Always};
// As a fail or win rule this means the row has none; as winAlso it means the win needs no second
// condition.
constexpr C kNone{};

// A gate's count is met on reaching or passing its number: a shot that takes the count past it (two
// targets in one step, or hits made before the animation got there) must not hold the animation for ever.

// ---- the men that walk past and come back: fail at four or fewer once the walk is over ----
constexpr AnimGate kManWalkGates[] = {{1, AtLeast(kMan, 2)}};
// The names here give the order that the positional rows below follow. The last number of the fail
// rule is its phase: in phase 3 a count of 4 fails and 5 does not. The gate leads from 1 to 2
// only, so phase 3 has to be set from outside the table, as PauseAt(3) does.
constexpr AnimatedRow kManWalk{.guardBoth = false,
                               .startsAnimator = false,
                               .firstPhase = 0,
                               .fail = {T::AtMost, {kMan}, 4, B::Value, 3},
                               .failFirst = false,
                               .failStopsAnimator = false,
                               .win = AtLeast(kMan, B::TargetTotal),
                               .winAlso = kNone,
                               .gates = kManWalkGates};

constexpr AnimGate kGlockS4Gates[] = {{1, AtLeast(kWhitePlate, 3)}, {2, AtLeast(kWhitePlate, 6)}};
constexpr AnimatedRow kGlockS4{false, false,        0, kNone, false, false, AtLeast(kPin, B::TargetTotal),
                               kNone, kGlockS4Gates};

// With failFirst set, a step that finds both an innocent hit and the last man down is a failure.
constexpr AnimatedRow kM590S3{
    false, false, 0, AtLeast(kInnocentMan, 1), true, false, AtLeast(kMan, B::TargetTotal), kNone, {}};

// The kAlways gate makes a pause at phase 1 a brief one: the next judged step releases it whatever
// the counts are.
constexpr AnimGate kMicroJ3Gates[] = {{1, kAlways}, {2, AtLeast(kPin, 3)}, {3, AtLeast(kCan, 10)}};
constexpr AnimatedRow kMicroJ3{true, true, 0, kNone, false, false, AtLeast(kGong, 5), kNone, kMicroJ3Gates};

// The three counters are added together before the comparison. For stage_usp_j12, with a total of
// 10, 2 pins, 4 cans and 4 gongs win.
constexpr C kPinCanGong{T::AtLeast, {kPin, kCan, kGong}, 0, B::TargetTotal};
constexpr AnimGate kUspJ12Gates[] = {{1, kAlways}, {2, AtLeast(kPin, 2)}, {3, AtLeast(kCan, 4)}};
constexpr AnimatedRow kUspJ12{true, true, 0, kNone, false, false, kPinCanGong, kNone, kUspJ12Gates};
constexpr AnimGate kUspJ9Gates[] = {{1, kAlways}, {2, AtLeast(kPin, 3)}, {3, AtLeast(kCan, 8)}};
constexpr AnimatedRow kUspJ9{true, true, 0, kNone, false, false, kPinCanGong, kNone, kUspJ9Gates};

constexpr AnimGate kMicroJ5Gates[] = {
    {1, AtLeast(kMan, 1)}, {2, AtLeast(kMan, 4)}, {3, AtLeast(kMan, 8)}, {4, AtLeast(kMan, 16)}};
// The phase starts at 1, so the first gate is armed without any pause. The win needs both
// conditions: 20 men without a gong leave the stage running.
constexpr AnimatedRow kMicroJ5{
    true,         true, 1, AtLeast(kInnocentMan, 1), true, false, AtLeast(kMan, 20), AtLeast(kGong, 1),
    kMicroJ5Gates};

constexpr AnimGate kMp5J19Gates[] = {{0, AtLeast(kMan, 1)},  {1, AtLeast(kMan, 4)},  {2, AtLeast(kMan, 8)},
                                     {3, AtLeast(kMan, 10)}, {4, AtLeast(kMan, 13)}, {5, AtLeast(kMan, 16)}};
constexpr AnimatedRow kMp5J19{
    true, true, 0, AtLeast(kInnocentMan, 1), true, false, AtLeast(kMan, 20), AtLeast(kGong, 1), kMp5J19Gates};

constexpr AnimGate kGlockS15Gates[] = {{0, AtLeast(kPin, 1)},
                                       {1, AtLeast(kPin, 3)},
                                       {2, AtLeast(kPin, 5)},
                                       {3, AtLeast(kPin, 7)},
                                       {4, AtLeast(kPin, 11)}};
// With neither a fail nor a win rule, the step just passes gates here. The animator is not started
// by the script, so the first pin is what makes it enable the animator.
constexpr AnimatedRow kGlockS15{false, false, 0, kNone, false, false, kNone, kNone, kGlockS15Gates};

// Its gates are the release array's (stage_usp_j6::PassGates).
constexpr AnimatedRow kUspJ6{false, false, 0, kNone, false, false, kNone, kNone, {}};

constexpr AnimGate kUspS15Gates[] = {{1, AtLeast(kPin, 2)},
                                     {2, AtLeast(kPin, 3)},
                                     {3, AtLeast(kPin, 6)},
                                     {4, AtLeast(kPin, 7)},
                                     {5, AtLeast(kPin, 10)}};
// A first phase of -1 ties the start of the animation to the controller going live, after which
// the phase is 0.
constexpr AnimatedRow kUspS15{
    false, false,       -1, AtLeast(kInnocentPin, 1), true, false, AtLeast(kPin, B::TargetTotal),
    kNone, kUspS15Gates};
constexpr AnimatedRow kUspS16{false, false, -1, AtLeast(kInnocentPin, 1), true, true, kNone, kNone, {}};

// First and Second are resolved by stage_usp_s2::OwnBound. Passing the first gate leaves phase 2,
// which has no gate, so the second one waits until the phase is set to 3.
constexpr AnimGate kUspS2Gates[] = {{1, AtLeast(kPin, B::First)}, {3, AtLeast(kPin, B::Second)}};
constexpr AnimatedRow kUspS2{false, false,      0, kNone, false, false, AtLeast(kPin, B::TargetTotal),
                             kNone, kUspS2Gates};

constexpr AnimGate kUspS6Gates[] = {{1, AtLeast(kMan, 3)}, {3, AtLeast(kGong, 5)}};
constexpr AnimatedRow kUspS6{
    false, false,      0, kNone, false, false, C{T::AtLeast, {kMan, kGong}, 0, B::TargetTotal},
    kNone, kUspS6Gates};

constexpr AnimatedRow kUspS12{false, false, 0, kNone, false, false, AtLeast(kGong, B::TargetTotal),
                              kNone, {}};

}  // namespace

stage_glock_s17::stage_glock_s17() : AnimatedStageScript(kManWalk, 2) {}
stage_usp_s3::stage_usp_s3() : AnimatedStageScript(kManWalk, 2) {}
stage_glock_s4::stage_glock_s4() : AnimatedStageScript(kGlockS4, 5) {}
stage_m590_s3::stage_m590_s3() : AnimatedStageScript(kM590S3, 2) {}
stage_micro_j3::stage_micro_j3() : AnimatedStageScript(kMicroJ3, 18) {}
stage_usp_j12::stage_usp_j12() : AnimatedStageScript(kUspJ12, 10) {}
stage_usp_j9::stage_usp_j9() : AnimatedStageScript(kUspJ9, 17) {}
stage_micro_j5::stage_micro_j5() : AnimatedStageScript(kMicroJ5, 0) {}
stage_mp5_j19::stage_mp5_j19() : AnimatedStageScript(kMp5J19, 0) {}
stage_glock_s15::stage_glock_s15() : AnimatedStageScript(kGlockS15, 0) {}
stage_usp_j6::stage_usp_j6() : AnimatedStageScript(kUspJ6, 5) {}
stage_usp_s15::stage_usp_s15() : AnimatedStageScript(kUspS15, 5) {}
stage_usp_s16::stage_usp_s16() : AnimatedStageScript(kUspS16, 5) {}
stage_usp_s2::stage_usp_s2() : AnimatedStageScript(kUspS2, 5) {}
stage_usp_s6::stage_usp_s6() : AnimatedStageScript(kUspS6, 11) {}
stage_usp_s12::stage_usp_s12() : AnimatedStageScript(kUspS12, 6) {}

// Keeps the row's address, not a copy, so a row must outlive its script; the tables above are
// namespace constants and do.
AnimatedStageScript::AnimatedStageScript(const AnimatedRow& row, int32_t total)
    : targetTotal(total), animPhase(row.firstPhase), row_(&row) {}

void AnimatedStageScript::OnStart() {
  if (!sceneManager)
    engine::LogError("{} on \"{}\" has no sceneManager: set it to the stage's controller", Type().name,
                     GetObject().Name());
  if (!anim)
    engine::LogError("{} on \"{}\" has no animator: set anim to the stage's animation", Type().name,
                     GetObject().Name());
  // This happens before the stage is live; a row with a first phase of -1 waits for the controller
  // in OnPhysicsStep instead.
  if (row_->startsAnimator) SetAnimator(true);
}

void AnimatedStageScript::OnPhysicsStep() {
  game::sceneManager* controller = sceneManager.Get();
  if (!controller) return;
  // The stages that start their animation with the stage itself.
  if (controller->live && animPhase == -1 && row_->firstPhase == -1) {
    SetAnimator(true);
    // Leaving -1 keeps this block from enabling the animator again on each later step, which would
    // undo every pause.
    animPhase = 0;
  }
  // The script's own live flag is always required; guardBoth rows also wait until the controller
  // is live, so hits before the briefing ends are not judged for them.
  if (!live || (row_->guardBoth && !controller->live)) return;
  BeforeRules(*controller);
  // Both results are taken before either ending runs, so ending the stage cannot change the other
  // answer.
  const bool failing = row_->fail.test != AnimCondition::Test::None && Holds(row_->fail, *controller);
  const bool winning = row_->win.test != AnimCondition::Test::None && Holds(row_->win, *controller) &&
                       (row_->winAlso.test == AnimCondition::Test::None || Holds(row_->winAlso, *controller));
  const auto fail = [&] {
    if (row_->failStopsAnimator) SetAnimator(false);
    End(false);
  };
  // stageEnd acts on its first call while the stage is live, so when both rules hold the order of
  // these calls decides the outcome. If the controller refuses the failure through isCannotFail, a
  // win in the same step still counts.
  if (row_->failFirst && failing) fail();
  if (winning) End(true);
  if (!row_->failFirst && failing) fail();
  // Gates are passed even in the step that ended the stage, so a gate due then would restart an
  // animator that failStopsAnimator had just stopped; kUspS16, which sets that flag, has no gates.
  PassGates(*controller);
}

void AnimatedStageScript::PassGates(game::sceneManager& controller) {
  // Gates in rising order can chain within one pass. In kUspJ9Gates, phase 2 with 3 pins and 8
  // cans goes to 3 and then to 4. If the animation later calls PauseAt(3), the phase returns to 3
  // and the next judged step releases it.
  for (const AnimGate& gate : row_->gates) {
    if (animPhase != gate.phase || !Holds(gate.when, controller)) continue;
    SetAnimator(true);
    animPhase = gate.phase + 1;
  }
}

// A condition bound to another phase fails before anything is counted. Empty counter slots are
// skipped, so one condition can add up several kinds or just one.
bool AnimatedStageScript::Holds(const AnimCondition& c, const game::sceneManager& controller) const {
  if (c.inPhase != AnimCondition::kAnyPhase && animPhase != c.inPhase) return false;
  int32_t count = 0;
  for (HitCounter counter : c.counters)
    if (counter) count += controller.*counter;
  int32_t bound = c.value;
  if (c.bound == AnimBound::TargetTotal) bound = targetTotal;
  if (c.bound == AnimBound::First || c.bound == AnimBound::Second) bound = OwnBound(c.bound);
  switch (c.test) {
    case AnimCondition::Test::Always:
      return true;
    case AnimCondition::Test::AtLeast:
      return count >= bound;
    case AnimCondition::Test::AtMost:
      return count <= bound;
    case AnimCondition::Test::None:
      break;
  }
  return false;
}

// Reached when a row uses First or Second and its class has no override. The 0 returned makes an
// AtLeast test hold at once, as counts start at 0.
int32_t AnimatedStageScript::OwnBound(AnimBound bound) const {
  engine::LogError("{} has no total of its own for its table's bound {}: give the row a value", Type().name,
                   static_cast<int>(bound));
  return 0;
}

// The phase names the gate that may release this pause. If its count is already met, the pause
// lasts until the next judged step.
void AnimatedStageScript::PauseAt(int32_t phase) {
  animPhase = phase;
  SetAnimator(false);
}

// Leaves animPhase alone, so the gate of the current phase is the one that can restart the
// animation.
void AnimatedStageScript::anim_stop() { SetAnimator(false); }

void AnimatedStageScript::SetAnimator(bool on) {
  if (engine::Animator* animator = anim.Get()) animator->SetEnabled(on);
}

// Clearing live stops all further judging by this script, even when the controller is gone.
void AnimatedStageScript::End(bool win) {
  if (game::sceneManager* controller = sceneManager.Get()) controller->stageEnd(win);
  live = false;
}

void stage_usp_j6::BeforeRules(game::sceneManager& controller) {
  engine::Log("TARGET HIT UNIVERSAL: {},    Index: {}", controller.targetHit_universal,
              TargetTotalForAnimPhaseIndex);
}

void stage_usp_j6::PassGates(game::sceneManager& controller) {
  // An entry is counted from the pause it releases: while the animation still runs on towards that pause,
  // hits on the way would spend the entry, and the pause would then hold for ever with the next one.
  if (const engine::Animator* animator = anim.Get(); animator && animator->Enabled()) return;
  // The loop goes on after a release, so the next phase looks up its entry in the same pass. With
  // three entries, the third release sets phase 4 and index 3, and the error below follows at
  // once; phases 1 to 4 need four entries.
  for (int32_t phase = 1; phase <= 4; ++phase) {
    if (animPhase != phase) continue;
    const int32_t index = TargetTotalForAnimPhaseIndex;
    if (index < 0 || index >= static_cast<int32_t>(TargetTotalForAnimPhaseArray.size())) {
      engine::LogError("stage_usp_j6 on \"{}\" has no release entry {}: give each pause an entry",
                       GetObject().Name(), index);
      live = false;
      return;
    }
    if (controller.targetHit_universal < TargetTotalForAnimPhaseArray[index]) continue;
    SetAnimator(true);
    animPhase = phase + 1;
    // Each entry counts from zero: with an entry of 3, a count of 4 releases the pause and the
    // extra hit is not carried over. The reset must follow the comparison above.
    controller.targetHit_universal = 0;
    ++TargetTotalForAnimPhaseIndex;
  }
}

// Judges the pins at the moment of the call: with a total of 5, 4 pins fail the stage and 5 leave
// it untouched. The row has no win rule, so this script does not declare a win.
void stage_usp_s16::anim_end() {
  game::sceneManager* controller = sceneManager.Get();
  if (!controller || controller->targetHit_pin >= targetTotal) return;
  controller->stageEnd(false);
  live = false;
}

// Holds asks for First or Second alone, so everything other than First can mean the second total.
int32_t stage_usp_s2::OwnBound(AnimBound bound) const {
  return bound == AnimBound::First ? phase1Total : phase2Total;
}

void stage_usp_s6::BeforeRules(game::sceneManager& controller) {
  // Mirrors the sum that the row's win rule computes from the counters itself; changing this field
  // does not affect the win.
  targetHits = controller.targetHit_man + controller.targetHit_gong;
}

}  // namespace game
