/*
 * Carries a dummy from its creation to its removal. Creation gathers the rig and limbs and hides
 * the renderers; the start ties the balance events to the legs and settles the health, first for
 * the gun and then for replays. From then on dummyHit drives everything, and `alive` makes the
 * kill a one-time event. Sounds and grouped blast numbers run as routines that wait first and then
 * look at the shared state again, because it may have changed meanwhile.
 */
#include "game/enemies/dummy.h"

#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/services.h"
#include "engine/ragdoll/ragdoll.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "game/core/global_var.h"
#include "game/economy/global_operation_manager.h"
#include "game/enemies/dummy_limbs.h"
#include "game/enemies/dummy_navigation.h"
#include "game/guns/gun_level.h"
#include "game/guns/gun_upgrades.h"
#include "game/presentation/hud.h"
#include "game/presentation/hud_damage_display.h"
#include "game/stage/scene_manager.h"

namespace game {

namespace {
constexpr float kDelayedDestroySeconds = 0.01f;

// A small dummy's health from the gun's power: (power x 10, truncated) + 5.
int HealthFromPower(float power) { return int(power * 10.0f) + 5; }
}  // namespace

void DummyAI::FindRig() {
  engine::Object& self = GetObject();
  ragdollRig = self.GetComponentInChildren<engine::RagdollRig>();
  ragdollBehaviour = self.GetComponentInChildren<engine::RagdollBalance>();
  std::vector<DummyAIPart*> limbs;
  self.GetComponentsInChildren(limbs, true);
  // Cleared because OnStart may call this a second time when the rig was missing; without it the
  // limbs would be listed twice.
  parts.clear();
  for (DummyAIPart* p : limbs) parts.emplace_back(p);
}

void DummyAI::OnCreate() {
  FindRig();
  if (engine::Object* skeleton = dummySkeleton.Get()) {
    std::vector<engine::MeshRenderer*> renderers;
    skeleton->GetComponentsInChildren(renderers, true);
    partMeshRenderers.clear();
    for (engine::MeshRenderer* r : renderers) {
      r->SetEnabled(false);
      partMeshRenderers.emplace_back(r);
    }
    Invoke<&DummyAI::EnableMeshRenderers>("EnableMeshRenderers", kMeshRevealDelay);
  }
}

void DummyAI::OnStart() {
  Health::OnStart();
  // A body put together on a live object was created before its rig and limbs.
  if (!ragdollRig || parts.empty()) FindRig();
  if (engine::Object* o = engine::FindWithLabel("sceneManager"))
    sceneManager = o->GetComponent<game::sceneManager>();
  dummyNavigation = GetObject().GetComponentInChildren<DummyNavigation>();
  audioSrc = GetComponent<engine::AudioSource>();
  // Copies of a template carry no event subscriptions, so the body ties its legs to its balance here.
  engine::RagdollBalance* balance = ragdollBehaviour.Get();
  if (DummyNavigation* nav = dummyNavigation.Get(); nav && balance) {
    balance->onLoseBalance.Subscribe<&DummyNavigation::handleLoseBalance>(nav);
    balance->onGetUpProne.Subscribe<&DummyNavigation::handleGetUpProne>(nav);
    balance->onGetUpSupine.Subscribe<&DummyNavigation::handleGetUpSupine>(nav);
    balance->onGetUp.Subscribe<&DummyNavigation::handleGotUp>(nav);
  }
  // The order matters: the replay factor works on the health already fitted to the gun and slows
  // the legs through the dummyNavigation found above. The one-hit test comes last because it needs
  // the final health.
  ScaleDummyForGunLevel();
  ScaleDummyForStageAttempts();
  if (currentHealth <= 1) {
    isOneHitter = true;
    if (engine::RagdollRig* rig = ragdollRig.Get()) rig->SetMode(engine::RagdollMode::Kinematic);
  }
}

void DummyAI::ScaleDummyForGunLevel() {
  const float power = GunUpgradesCode().gunUpgradeStatsCode().Power();
  // The starting health picks the rule. From 10 up it is multiplied and truncated, so 25 x 1.5
  // gives 37. From 2 to 9 it is replaced by a value from the gun's power alone: 5 with power 2.0
  // becomes 25. At 1 or less it stays as it is, leaving a one-hitter, unless the gun level is
  // critically low.
  const int h = currentHealth;
  int scaled = h;
  if (h >= 10)
    scaled = int(float(h) * GunLevelChecks::dummyHealthMultiplier);
  else if (h >= 2)
    scaled = HealthFromPower(power);
  else if (GunLevelChecks::IsGunLevelCriticallyLow())
    scaled = HealthFromPower(power);
  maxHealth = currentHealth = scaled;
}

void DummyAI::ScaleDummyForStageAttempts() {
  // A multiplier above 1 cancels the replay relief. The counter is global, so zeroing it also
  // drops the relief for dummies that start later.
  if (GunLevelChecks::dummyHealthMultiplier > 1.0f) {
    globalVar.repeatLevelAttempts = 0;
    return;
  }
  const int n = globalVar.repeatLevelAttempts;
  // Gun and stage together form the key, so attempts with another gun or on another stage bring no
  // relief here. The modulo keeps the gun index inside the table.
  const std::string stageKey =
      std::string(GlobalVar::guns[size_t(globalVar.gunNum) % GlobalVar::guns.size()]) + "_" +
      std::to_string(globalVar.stageIndex);
  if (n <= 0 || globalVar.lastPlayedLevel != stageKey) return;
  // Replays past the third keep the last factor: n = 5 gives index min(5, 3) - 1 = 2, which is
  // 0.75.
  const float f = kReplayHealthFactors[std::min(n, 3) - 1];
  // Rounding up keeps a positive health at 1 or more: 25 on the second replay is 0.82 x 25 = 20.5,
  // so 21.
  maxHealth = currentHealth = int(std::ceil(f * float(currentHealth)));
  if (DummyNavigation* nav = dummyNavigation.Get()) {
    nav->SetAgentSpeed(f);
    const float speed = nav->GetAgentSpeed();
    // The argument is used as a factor on the current speed: at 1.2 the call passes 1.5 / 1.2 =
    // 1.25 to get back to the minimum.
    if (speed < kReplayMinimumAgentSpeed) nav->SetAgentSpeed(kReplayMinimumAgentSpeed / speed);
  }
  engine::Log("new dummy health: {}", currentHealth);
  engine::Log("speed after: {}", dummyNavigation ? dummyNavigation->GetAgentSpeed() : 1.0f);
}

void DummyAI::dummyHit(int damage, bool isCrit, bool isHeadshot, HitType hitType) {
  // Hits after the kill end here, so no counter, reward or event below can run twice.
  if (!alive) return;
  modifyHealth(damage, isCrit, true);
  if (DummyNavigation* nav = dummyNavigation.Get()) nav->ReduceVelocity(kHitVelocityShare);
  // This counts on each bullet hit, whether it kills or not, and apart from the `Innocent` count
  // made at the kill.
  if (hitType == HitType::BULLET && InnocentForBullets && sceneManager) {
    sceneManager->targetHit_innocentDummy += 1;
    sceneManager->CallIsStageComplete();
  }
  if (isHeadshot) {
    if (hud) hud->Message("CRITICAL!");
    StartRoutine(PlayHeadshotSound());
  }
  if (sceneManager && sceneManager->isEndurance) {
    // Cash is paid per hit, the killing one included. The + 1 is there because the upper bound of
    // Range is exclusive.
    const int cash = engine::Engine::Get().Rng().Range(kEnduranceCashMin, kEnduranceCashMax + 1);
    sceneManager->IncreaseStatBonusMoney(cash);
    if (hud) {
      hud->FlashMoneyMessage(std::to_string(cash), kMoneyGainColour);
      hud->ChangeBonusMoney(false);
    }
  }
  if (currentHealth > 0) return;

  // The kill.
  GlobalOperationManager::IncrementDummyDestroyed();
  if (globalVar.isVibrateOn) engine::Engine::Get().Services().Vibrate();
  if (sceneManager) {
    if (Innocent) {
      sceneManager->targetHit_innocentDummy += 1;
      sceneManager->CallIsStageComplete();
    } else {
      sceneManager->targetHit_dummy += 1;
      sceneManager->IncrementUniversalHitAndCheckCompletion();
      if (sceneManager->usePoints) {
        sceneManager->stat_points += kKillPoints;
        if (hudDamageDisplay) hudDamageDisplay->ScoreText(std::to_string(kKillPoints), false);
        if (hud) hud->ChangeScore();
      }
    }
    // A boss kill is counted on top of the ordinary or innocent count above, not instead of it.
    if (IsBoss) {
      sceneManager->targetHit_dummy_boss += 1;
      sceneManager->CallIsStageComplete();
    }
    if (sceneManager->useBonus) {
      sceneManager->IncreaseStatBonusMoney(rewardAmount);
      if (hud) {
        hud->ChangeBonusMoney(false);
        hud->FlashMoneyMessage(std::to_string(rewardAmount),
                               rewardAmount >= 1 ? kMoneyGainColour : kMoneyLossColour);
      }
    } else if (hud) {
      hud->Message("DUMMY DESTROYED");
      hud->FlashDummyDestroyed();
    }
  }
  alive = false;
  // With the limbs marked dead, later shots still push the body but no longer reach dummyHit, and
  // blasts on them are ignored.
  KillParts();
  OnAliveChanged.Invoke(false, BodyId());
  engine::Destroy(GetObject(), dummyDestroyDelay);
  StartRoutine(PlayDeathSound());
}

bool DummyAI::isRagdollBehaviourActive() const {
  const engine::RagdollBalance* balance = ragdollBehaviour.Get();
  return balance && balance->IsBalanced();
}

void DummyAI::KillParts() {
  for (auto& handle : parts) {
    DummyAIPart* part = handle.Get();
    if (!part) continue;
    part->alive = false;
    if (engine::Rigidbody* body = part->GetComponent<engine::Rigidbody>())
      body->constraints = engine::kFreezeNone;
  }
}

void DummyAI::SetDamageCounter(int damage, engine::Vec3 /*dmgPos*/) {
  damageCounter += damage;
  // Each blast hit takes a new number and starts its own wait. Hits of 20 at 0.00 s and 30 at 0.05
  // s: the first wait ends at 0.10 s, finds marker 2 instead of 1 and gives up; the second ends at
  // 0.15 s and shows 50.
  damageMarker += 1;
  StartRoutine(ShowGroupedDamage(damageMarker));
}

engine::Routine DummyAI::ShowGroupedDamage(int marker) {
  co_await engine::WaitSeconds{kBlastGroupSeconds};
  if (marker != damageMarker) co_return;
  if (hudDamageDisplay) hudDamageDisplay->ScoreText(std::to_string(damageCounter), false);
  damageCounter = 0;
}

engine::Routine DummyAI::PlayHeadshotSound() {
  co_await engine::WaitSeconds{kHeadshotSoundDelay};
  // Checked after the wait, since the source may be gone by then; an empty list would leave
  // nothing to pick from.
  if (!audioSrc || sfx_headshots.empty()) co_return;
  const int pick = engine::Engine::Get().Rng().Range(0, int(sfx_headshots.size()));
  audioSrc->pitch = globalVar.defaultPitchModifier;
  audioSrc->PlayOneShot(sfx_headshots[size_t(pick)]);
}

engine::Routine DummyAI::PlayDeathSound() {
  co_await engine::WaitSeconds{kDeathSoundDelay};
  if (!audioSrc || !sfx_deathsound) co_return;
  audioSrc->pitch = globalVar.defaultPitchModifier;
  audioSrc->PlayOneShot(sfx_deathsound);
}

void DummyAI::DelayedDestroy() { Invoke<&DummyAI::DestroyNow>("DestroyNow", kDelayedDestroySeconds); }

void DummyAI::DestroyNow() { engine::Destroy(GetObject()); }

int DummyAI::GetInstanceId() const { return GetObject().InstanceId(); }

// The engine gives components no run-wide number of their own, so the body takes its object's, negated:
// unique for the whole run and never equal to GetInstanceId.
int DummyAI::BodyId() const { return -GetObject().InstanceId(); }

void DummyAI::EnableMeshRenderers() {
  for (auto& r : partMeshRenderers)
    if (engine::MeshRenderer* renderer = r.Get()) renderer->SetEnabled(true);
}

}  // namespace game
