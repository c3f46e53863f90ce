/*
 * Judges a stage by comparing the controller's hit counters with the quotas held here, through a
 * table of member pointers that one loop walks. OnStart finds the controller, and IsStageCompleted
 * then reads its counters afresh on each call. Wrong targets are tested before quotas. A win ends
 * the stage at once, while a wrong target ends it through a delayed call, and the live flag keeps
 * a second verdict from following the first.
 */
#include "game/stage/stage_base.h"

#include <iterator>

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "game/stage/scene_manager.h"

namespace game {
namespace {

// One compared quota: the checker's field and the controller's counter of the same name.
struct QuotaRow {
  // Member pointers name a field without an object; QuotasMet applies this one to the checker and
  // the other to the controller.
  int32_t stage_base::*quota;
  int32_t sceneManager::*counter;
};

// Fits only fields spelled alike in both classes. targetHit_Pips and targetHit_pips differ in
// case, so that row is written out by hand.
#define POLVAR_QUOTA(name) \
  QuotaRow { &stage_base::name, &sceneManager::name }
// The 44 compared quotas, in the checker's order. targetHit_plate_red is carried by the checker but has
// no row: a red plate is a wrong target.
constexpr QuotaRow kQuotas[] = {
    POLVAR_QUOTA(targetHit_gong),
    POLVAR_QUOTA(targetHit_puck),
    POLVAR_QUOTA(targetHit_pin),
    POLVAR_QUOTA(targetHit_man),
    POLVAR_QUOTA(targetHit_man_knockdown),
    POLVAR_QUOTA(targetHit_chicken),
    POLVAR_QUOTA(targetHit_chicken_knockdown),
    POLVAR_QUOTA(targetHit_turkey),
    POLVAR_QUOTA(targetHit_turkey_knockdown),
    POLVAR_QUOTA(targetHit_pig),
    POLVAR_QUOTA(targetHit_pig_knockdown),
    POLVAR_QUOTA(targetHit_goat),
    POLVAR_QUOTA(targetHit_goat_knockdown),
    POLVAR_QUOTA(targetHit_eagle),
    POLVAR_QUOTA(targetHit_donkey),
    POLVAR_QUOTA(targetHit_donkey_knockdown),
    POLVAR_QUOTA(targetHit_dummy),
    POLVAR_QUOTA(targetHit_dummy_boss),
    POLVAR_QUOTA(targetHit_ragdollWalker),
    POLVAR_QUOTA(targetHit_ragdollDummy),
    POLVAR_QUOTA(targetHit_dummyAttacker_knockdown),
    QuotaRow{&stage_base::targetHit_Pips, &sceneManager::targetHit_pips},
    POLVAR_QUOTA(targetHit_can),
    POLVAR_QUOTA(targetHit_balloon),
    POLVAR_QUOTA(targetHit_bottle),
    POLVAR_QUOTA(targetHit_whiskey),
    POLVAR_QUOTA(targetHit_glass_circle1),
    POLVAR_QUOTA(targetHit_plate_white),
    POLVAR_QUOTA(targetHit_clayPigeon),
    POLVAR_QUOTA(targetHit_watermelon),
    POLVAR_QUOTA(targetHit_apple),
    POLVAR_QUOTA(targetHit_redring),
    POLVAR_QUOTA(targetHit_hyperCube),
    POLVAR_QUOTA(targetHit_dynamite),
    POLVAR_QUOTA(targetHit_projectileEnemy),
    POLVAR_QUOTA(targetHit_basketball),
    POLVAR_QUOTA(targetHit_soccerball),
    POLVAR_QUOTA(targetHit_bowlingPin),
    POLVAR_QUOTA(targetHit_bowlingPin_knockdown),
    POLVAR_QUOTA(targetHit_button),
    POLVAR_QUOTA(targetHit_orb),
    POLVAR_QUOTA(targetDestroyed),
    POLVAR_QUOTA(targetHit_universal),
    POLVAR_QUOTA(targetHit_colliderTrigger),
};
#undef POLVAR_QUOTA
// Checks the number of rows, not which fields they name; adding or dropping a quota means changing
// the 44 too.
static_assert(std::size(kQuotas) == 44, "every compared quota has one row");

// Counters whose first hit fails the stage: innocents of every kind but poppers, and red plates.
constexpr int32_t sceneManager::*kWrongTargets[] = {
    &sceneManager::targetHit_plate_red,    &sceneManager::targetHit_innocentMan,
    &sceneManager::targetHit_innocentGong, &sceneManager::targetHit_innocentPin,
    &sceneManager::targetHit_innocentPuck, &sceneManager::targetHit_innocentDummy,
};

constexpr std::string_view kControllerLabel = "sceneManager";

}  // namespace

void stage_base::OnStart() {
  if (engine::Object* o = engine::FindWithLabel(kControllerLabel))
    sceneManager = o->GetComponent<game::sceneManager>();
  if (!sceneManager)
    engine::LogError("stage_base on \"{}\" found no stage controller: label one object \"sceneManager\"",
                     GetObject().Name());
  // An animator set in the scene is kept; otherwise the one on this object is taken. StopAnimator
  // copes with neither being there.
  if (!animator) animator = GetComponent<engine::Animator>();
}

// Every row must pass, and extra hits do no harm: a quota of 3 fails at 2 and passes at 3 or 4. A
// quota left at 0 is met by a counter still at 0, so a stage sets only the quotas it needs.
bool stage_base::QuotasMet(const game::sceneManager& controller) const {
  for (const QuotaRow& row : kQuotas)
    if (controller.*row.counter < this->*row.quota) return false;
  return true;
}

bool stage_base::WrongTargetHit(const game::sceneManager& controller) {
  for (auto counter : kWrongTargets)
    if (controller.*counter > 0) return true;
  return false;
}

void stage_base::IsStageCompleted() {
  game::sceneManager* controller = sceneManager.Get();
  // Hits keep arriving after a verdict, so the checker's own flag turns them away here; nothing is
  // judged either while the controller is not live.
  if (!live || !controller || !controller->live) return;
  // Comes before the quotas, so a stage whose last quota is met when an innocent has also been hit
  // is failed, not won.
  if (WrongTargetHit(*controller)) {
    // Cleared now rather than in the delayed call: a hit during the 0.5 s wait could otherwise win
    // the stage or queue a second failure.
    live = false;
    Invoke<&stage_base::StageFailedHittingWrongTarget>("StageFailedHittingWrongTarget",
                                                       kWrongTargetFailDelay);
    return;
  }
  if (QuotasMet(*controller)) {
    StopAnimator();
    controller->stageEnd(true);
    live = false;
  }
}

void stage_base::StageFailedHittingWrongTarget() {
  engine::Log("StageFailedHittingWrongTarget");
  StopAnimator();
  // Set before stageEnd, so the flag is already up while the ending runs.
  sceneManager->isFailFromHostageDeath = true;
  sceneManager->stageEnd(false);
}

void stage_base::StopAnimator() {
  if (engine::Animator* a = animator.Get()) a->SetEnabled(false);
}

}  // namespace game
