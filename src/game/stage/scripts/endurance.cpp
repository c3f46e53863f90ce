/*
 * Runs an endurance stage as a loop over target groups. SetNewSpawnPhase clears the hit count and
 * picks a group, SpawnPhase shows it after a delay, and the repeating CheckForNewPhaseStart goes
 * round again once the group's quota is met. isLive lets that check act only while a group is up
 * and uncleared. When the spawn limit is passed or no group is left, the gold section opens, and
 * from then on IncrementTargetHit pops one bar per call.
 */
#include "game/stage/scripts/endurance.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "game/core/global_var.h"
#include "game/presentation/endurance_gui.h"
#include "game/stage/scene_manager.h"
#include "game/targets/pins_and_men.h"
#include "game/targets/popups_gongs_buttons.h"

namespace game {
namespace {

void Play(const engine::Handle<engine::AudioSource>& source, const std::shared_ptr<engine::AudioClip>& clip) {
  engine::AudioSource* s = source.Get();
  if (!s || !clip) return;
  s->pitch = globalVar.defaultPitchModifier;
  s->PlayOneShot(clip);
}

}  // namespace

void stage_Endurance1::OnStart() {
  TargetsUsed.clear();
  if (globalVar.isEnduranceFirstPlay) TotalSpawnsMax = kFirstPlaySpawns;
  SetNewSpawnPhase();
  InvokeRepeating<&stage_Endurance1::CheckForNewPhaseStart>("CheckForNewPhaseStart", kCheckRate, kCheckRate);
  if (EnduranceGUI* gui = EnduranceGui.Get()) gui->SetGui(1);
}

// Draws a whole number and scales it by the global force multiplier. Before scaling, bounds of 300
// and 500 give 300 to 499, while 0 and -50 take 0 to 49 away from 0 and give 0 down to -49.
float stage_Endurance1::Draw(Push push) const {
  engine::Random& rng = engine::Engine::Get().Rng();
  // From the first bound toward the second, the second excluded, whichever way they run.
  const int whole =
      push.from <= push.to ? rng.Range(push.from, push.to) : push.from - rng.Range(0, push.from - push.to);
  return static_cast<float>(whole) * globalVar.fixedDeltaTimeForceMultiplier;
}

// An index that matches no group, such as -1, hides them all.
void stage_Endurance1::ShowOnly(int group) {
  for (int i = 0; i < static_cast<int>(Targets.size()); ++i)
    if (engine::Object* o = Targets[i].Get()) o->SetActive(i == group);
}

int stage_Endurance1::DrawGroup() {
  const int groups = static_cast<int>(Targets.size());
  if (globalVar.isEnduranceFirstPlay &&
      firstPlayTargetWaveIndex < static_cast<int>(FirstPlayTargetWaves.size())) {
    // The index moves on even when the entry turns out to be invalid, so a bad entry costs one
    // random draw and the next call reads the following one. Entries are not checked against
    // TargetsUsed, so the list may repeat a group.
    const int group = FirstPlayTargetWaves[firstPlayTargetWaveIndex++];
    if (group >= 0 && group < groups) return group;
    engine::LogError(
        "stage_Endurance1: first-run group {} is outside the {} groups; mend FirstPlayTargetWaves", group,
        groups);
  }
  // A draw among the groups still unused always succeeds at once: drawing from all of them and retrying
  // on a used one could run out of tries with groups left and stall the run.
  std::vector<int> left;
  for (int i = 0; i < groups; ++i)
    if (!TargetsUsed.contains(i)) left.push_back(i);
  // SpawnPhase takes -1 as the sign that the groups have run out.
  if (left.empty()) return -1;
  return left[static_cast<size_t>(engine::Engine::Get().Rng().Range(0, static_cast<int>(left.size())))];
}

void stage_Endurance1::SetNewSpawnPhase() {
  if (EnduranceGUI* gui = EnduranceGui.Get()) gui->SetGui(TotalSpawns + 1);
  if (game::sceneManager* controller = sceneManager.Get()) controller->targetHit_universal = 0;
  // A negative index means no group was up before, and then the hide sound is left out.
  const bool wasUp = targetsIndex >= 0;
  ShowOnly(-1);
  if (wasUp) Play(audioSrc, sfx_hide);
  targetsIndex = DrawGroup();
  // First-run groups are recorded here too, so random draws after the list is used up do not bring
  // them back.
  if (targetsIndex >= 0) TargetsUsed.insert(targetsIndex);
  Invoke<&stage_Endurance1::SpawnPhase>("SpawnPhase", kNextGroupDelay);
}

void stage_Endurance1::SpawnPhase() {
  ++TotalSpawns;
  // The count is raised before this test: with a limit of 5, calls one to five show a group and
  // the sixth opens the gold section, leaving the group already drawn for it unshown.
  if (TotalSpawns > TotalSpawnsMax) {
    StartGoldSection();
    return;
  }
  if (targetsIndex < 0) {
    // Every group has been shown: the scene has too few for this run, and the gold section follows.
    engine::LogError("stage_Endurance1: no group left for spawn {} of {}; the scene needs {} groups",
                     TotalSpawns, TotalSpawnsMax, TotalSpawnsMax + 1);
    StartGoldSection();
    return;
  }
  Play(audioSrc, sfx_spawn);
  ShowOnly(targetsIndex);
  isLive = true;
  for (const auto& pin : pinArray)
    if (Pin* p = pin.Get()) p->StartDown();
  if (targetsIndex == kBadGuyGroup) Invoke<&stage_Endurance1::SetBadGuys>("SetBadGuys", kBadGuysDelay);
}

void stage_Endurance1::CheckForNewPhaseStart() {
  if (!isLive || targetsIndex < 0) return;
  const game::sceneManager* controller = sceneManager.Get();
  if (!controller) return;
  // A group without an entry in TargetTotalHits has a quota of 0 and is cleared at the next check.
  const int quota =
      targetsIndex < static_cast<int>(TargetTotalHits.size()) ? TargetTotalHits[targetsIndex] : 0;
  // Reaching or passing the quota clears the group: one shot may count several hits at once.
  if (controller->targetHit_universal < quota) return;
  // Cleared at once, since the repeating check would otherwise schedule another phase while this
  // one is pending. The next group appears after two delays of kNextGroupDelay, one here and one
  // in SetNewSpawnPhase.
  isLive = false;
  Invoke<&stage_Endurance1::SetNewSpawnPhase>("SetNewSpawnPhase", kNextGroupDelay);
}

void stage_Endurance1::SetBadGuys() {
  for (const auto& base : badguybaseArray)
    if (PopupTargetBase* b = base.Get()) b->popUpTarget();
  for (const auto& target : badguyArray)
    if (PopupTarget* t = target.Get()) t->alive = true;
}

void stage_Endurance1::StartGoldSection() {
  ShowOnly(-1);
  if (engine::Object* gold = GoldStage.Get()) gold->SetActive(true);
  // From here on hits release bars, even before the delayed lid has popped.
  isGoldSection = true;
  Invoke<&stage_Endurance1::PopLid>("PopLid", kLidDelay);
}

void stage_Endurance1::PopLid() {
  Play(audioSrc, sfx_lidpop);
  engine::Object* lid = Lid.Get();
  engine::Rigidbody* body = lid ? lid->GetComponent<engine::Rigidbody>() : nullptr;
  if (!body) return;
  // A kinematic body does not respond to forces, so this must precede the pushes.
  body->isKinematic = false;
  body->AddRelativeForce(engine::kUp * Draw(kLidUp));
  body->AddRelativeForce(engine::kForward * Draw(kLidForward));
  body->AddRelativeForce(engine::kRight * Draw(kLidRight));
  body->AddRelativeTorque(engine::kForward * Draw(kLidTorqueForward));
  body->AddRelativeTorque(engine::kRight * Draw(kLidTorqueRight));
}

void stage_Endurance1::IncrementTargetHit() {
  // currentGoldBar counts from 1, and the upper test keeps PopGoldBar from indexing past the last
  // bar once all are out.
  if (!isGoldSection || currentGoldBar > kGoldBars) return;
  PopGoldBar();
}

void stage_Endurance1::PopGoldBar() {
  // Advanced before the bar is looked up, so an empty slot still uses up a hit and the cash-out
  // below is reached. Bar 1 lies in slot 0.
  const int bar = currentGoldBar++;
  Play(audioSrc, sfx_goldpop);
  if (engine::Object* o = GoldBar[bar - 1].Get()) {
    o->SetActive(true);
    if (auto* body = o->GetComponent<engine::Rigidbody>()) {
      body->isKinematic = false;
      body->AddRelativeForce(engine::kUp * Draw(kBarUp));
      body->AddRelativeForce(engine::kForward * Draw(kBarForward));
      body->AddRelativeForce(engine::kRight * Draw(kBarRight));
      body->AddRelativeTorque(engine::kForward * Draw(kBarTorqueForward));
      body->AddRelativeTorque(engine::kRight * Draw(kBarTorqueRight));
      body->AddRelativeTorque(engine::kUp * Draw(kBarTorqueUp));
    }
  }
  // True for a single call, because the counter has already moved beyond the last bar.
  if (bar == kGoldBars)
    if (EnduranceGUI* gui = EnduranceGui.Get()) gui->SetGoldCashOut();
}

}  // namespace game
