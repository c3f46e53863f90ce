/*
 * Runs two pop-up target stages from the controller's hit counters, tested each physics step while
 * the controller is live. The random stage keeps two counts apart: targetHit_popup decides the win
 * against the table's sum, while targetHit_universal opens the next phase and is cleared for each
 * wave. The ordered stage needs only targetHit_popup, raising its next entry when that count
 * catches up with currTargetIndex.
 */
#include "game/stage/scripts/stage_badguy_popup.h"

#include <algorithm>
#include <numeric>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "game/stage/scene_manager.h"
#include "game/targets/popups_gongs_buttons.h"

namespace game {
namespace {

// An empty handle disables the script, so the error is logged at start and the physics steps do
// not go on without a controller.
bool HasController(engine::Component& script, const engine::Handle<sceneManager>& controller,
                   const char* type) {
  if (controller) return true;
  engine::LogError("{} on \"{}\" has no sceneManager: set it to the stage's controller", type,
                   script.GetObject().Name());
  script.SetEnabled(false);
  return false;
}

void PopUp(const std::vector<engine::Handle<PopupTargetBase>>& targets, int32_t index, const char* type) {
  if (index < 0 || index >= static_cast<int32_t>(targets.size())) {
    engine::LogError("{}: target index {} is outside its {} targets; mend the scene's table", type, index,
                     targets.size());
    return;
  }
  if (PopupTargetBase* target = targets[index].Get()) target->popUpTarget();
}

}  // namespace

void Stage_Badguy_Popup::OnStart() {
  TotalTargetsToWin = std::accumulate(TargetsToPopUp.begin(), TargetsToPopUp.end(), int32_t{0});
  engine::Log("TotalTargetsToWin{}", TotalTargetsToWin);
  HasController(*this, sceneManager, "Stage_Badguy_Popup");
}

void Stage_Badguy_Popup::OnPhysicsStep() {
  game::sceneManager* controller = sceneManager.Get();
  if (!controller || !controller->live) return;
  if (controller->targetHit_popup >= TotalTargetsToWin) {
    controller->targetHit_universal = 0;
    controller->stageEnd(true);
    StopAllRoutines();  // a wave still waiting raises nothing more
    return;
  }
  // Reaching or passing the phase's count opens the next one: two hits in one step must not stall it.
  const int32_t next = phase + 1;
  // With a table of {0, 2, 3}, phase 0 passes at 0 hits and raises 2 targets, 2 universal hits
  // then raise 3 more, and 5 pop-up hits win. Entry 0 is waited for but not raised here.
  if (next < static_cast<int32_t>(TargetsToPopUp.size()) &&
      controller->targetHit_universal >= TargetsToPopUp[phase]) {
    phase = next;
    const float delay =
        phase < static_cast<int32_t>(TargetsPopUpDelay.size()) ? TargetsPopUpDelay[phase] : 0.0f;
    StartRoutine(PopUpWave(TargetsToPopUp[phase], delay));
  }
}

engine::Routine Stage_Badguy_Popup::PopUpWave(int32_t count, float delay) {
  // Cleared before the wait, so hits during the delay count towards the new phase.
  if (game::sceneManager* controller = sceneManager.Get()) controller->targetHit_universal = 0;
  co_await engine::WaitSeconds{delay};
  // Distinct draws could not finish with fewer targets than count, so the wave restarts one
  // smaller and waits again: 3 targets with a count of 5 retries with 4, then 3.
  if (static_cast<int32_t>(targets.size()) < count) {
    StartRoutine(PopUpWave(count - 1, delay));
    co_return;
  }
  engine::Random& rng = engine::Engine::Get().Rng();
  std::vector<int32_t> drawn;
  while (static_cast<int32_t>(drawn.size()) < count) {
    const int32_t index = rng.Range(0, static_cast<int>(targets.size()));
    if (std::find(drawn.begin(), drawn.end(), index) != drawn.end()) continue;  // taken: draw again
    drawn.push_back(index);
    PopUp(targets, index, "Stage_Badguy_Popup");
    engine::Log("POP UP SOUND?");
    if (engine::AudioSource* source = audioSrc.Get(); source && sfx_popup) source->PlayOneShot(sfx_popup);
  }
}

void Stage_Badguy_Popup_Ordered::OnStart() {
  TotalTargetsToWin += static_cast<int32_t>(TargetIndexToPopUp.size());
  engine::Log("TotalTargetsToWin{}", TotalTargetsToWin);
  HasController(*this, sceneManager, "Stage_Badguy_Popup_Ordered");
}

void Stage_Badguy_Popup_Ordered::OnPhysicsStep() {
  game::sceneManager* controller = sceneManager.Get();
  if (!controller || !controller->live) return;
  if (controller->targetHit_popup >= TotalTargetsToWin) controller->stageEnd(true);
  // 0 >= 0 raises entry 0 without a hit, and the first hit raises entry 1. One entry at most rises
  // per step, so two hits landing together are caught up over two steps.
  if (controller->targetHit_popup >= currTargetIndex) {
    ++currTargetIndex;
    if (currTargetIndex - 1 < static_cast<int32_t>(TargetIndexToPopUp.size()))
      PopUp(targets, TargetIndexToPopUp[currTargetIndex - 1], "Stage_Badguy_Popup_Ordered");
  }
}

}  // namespace game
