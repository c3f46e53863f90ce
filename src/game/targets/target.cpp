/*
 * Wraps a kind's own reaction to a shot: TakeDamage calls targetHit, and a hit registered during
 * that call gets a delayed ricochet and a briefly shown hit marker. OnStart fills the handles that
 * the other methods share, and a scheduled call fetches the marker a moment later, so a kind that
 * overrides OnStart has to call this one too. The counting and paying steps change the stage
 * controller's totals before they refresh the HUD, and those that need the controller do nothing
 * without it.
 */
#include "game/targets/target.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/services.h"
#include "engine/scene/engine.h"
#include "engine/scene/resources.h"
#include "game/core/global_var.h"
#include "game/economy/global_operation_manager.h"
#include "game/presentation/hud.h"
#include "game/presentation/hud_damage_display.h"
#include "game/stage/scene_manager.h"

namespace game {

namespace {
constexpr float kHitMarkerDelay = 0.1f;      // start-up to taking the stage's hit marker
constexpr float kHitMarkerShowTime = 0.15f;  // a registered hit shows the marker this long
constexpr float kRicochetDelayMax = 0.6f;    // a ricochet sounds 0 to this many seconds after the hit
constexpr float kRicochetPitchMin = 0.8f;
constexpr float kRicochetPitchMax = 1.3f;
constexpr float kDelayedSoundWait = 0.1f;
constexpr float kLittleDelaySoundWait = 0.01f;
constexpr float kVeryDelayedSoundWait = 0.2f;
constexpr float kCashSoundWait = 0.2f;
constexpr float kDecalLift = 1.0f / 300.0f;  // a lifted decal sits this far towards the camera
constexpr float kDecalScaleMin = 0.8f;
constexpr float kDecalScaleMax = 1.2f;

// The object of a label, or null.
engine::ObjectHandle FindLabelled(const char* label) { return engine::FindWithLabel(label); }
}  // namespace

void Target::OnStart() {
  audioSrc = GetComponent<engine::AudioSource>();
  if (engine::Object* o = engine::FindWithLabel("sceneManager"))
    sceneManager = o->GetComponent<game::sceneManager>();
  gui = FindLabelled("GUI");
  // The HUD may sit inside a layout frame of the interface, and its damage display beside it; a target made
  // after the stage's end, when the display is switched off, still finds it.
  if (engine::Object* o = engine::FindWithLabel("HUD"))
    hudDamageDisplay = o->GetComponentInChildren<HUDDamageDisplay>(true);
  if (gui) {
    // Two different lookups: this one searches inside the GUI object, while the damage display was
    // first sought through the object labelled "HUD" and falls back to the GUI only when that gave
    // nothing.
    if (engine::Object* child = gui->FindDescendant("HUD")) hud = child->GetComponent<HUD>();
    if (!hudDamageDisplay) hudDamageDisplay = gui->GetComponentInChildren<HUDDamageDisplay>(true);
  }
  Invoke<&Target::DelayedGetHitMarkerReference>("DelayedGetHitMarkerReference", kHitMarkerDelay);
  camTarget = FindLabelled("camTarget");
  rb = GetComponent<engine::Rigidbody>();
  // A target counts into the stage; without the stage's objects its hits would count nowhere.
  if (!sceneManager)
    engine::LogError(
        "Target '{}' found no stage controller: a stage scene needs an object labelled \"sceneManager\".",
        GetObject().Name());
  // Start-up goes on after this error; the reporting steps test hud and hudDamageDisplay
  // separately, so one of them still works without the other.
  if (!hud || !hudDamageDisplay)
    engine::LogError(
        "Target '{}' found no HUD: a stage scene needs a \"GUI\" object holding an object \"HUD\" labelled "
        "\"HUD\" that carries the HUD, and a damage display.",
        GetObject().Name());
}

void Target::TakeDamage(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) {
  // Cleared before each shot, or an earlier registered hit would make this one count as registered
  // too. A kind must therefore call Register before its targetHit returns; setting the flag later
  // from a routine brings no ricochet or marker for this shot.
  hitTarget = false;
  targetHit(pos, norm, power, damage);
  if (!hitTarget) return;
  StartRicochetDelay();
  if (hitMarker) hitMarker->SetActive(true);
  StartRoutine(HideHitMarkerLater());
}

int Target::GetTargetInstanceId() { return GetObject().InstanceId(); }

void Target::StartRicochetDelay() {
  Invoke<&Target::PlayRandomRicochetSoundEffect>("PlayRandomRicochetSoundEffect",
                                                 engine::Engine::Get().Rng().Range(0.0f, kRicochetDelayMax));
}

void Target::PlayRandomRicochetSoundEffect() {
  if (ricochetSounds.empty()) {
    engine::LogWarning("No ricochet sound effects available on target: " + GetObject().Name());
    return;
  }
  auto& rng = engine::Engine::Get().Rng();
  // The upper end of the whole-number Range is left out, so three clips give index 0, 1 or 2. An
  // empty list has to return earlier, as it has no valid index.
  const auto& clip = ricochetSounds[rng.Range(0, static_cast<int>(ricochetSounds.size()))];
  PlayOnce(clip, rng.Range(kRicochetPitchMin, kRicochetPitchMax));
}

void Target::DelayedGetHitMarkerReference() {
  if (sceneManager) hitMarker = sceneManager->hitMarker;
  // Also hides a marker that the stage starts with switched on, about 0.25 s after start-up: 0.1 s
  // until this call and 0.15 s in the routine. A target switched off in the meantime starts no
  // routine.
  if (GetObject().ActiveInHierarchy()) StartRoutine(HideHitMarkerLater());
}

void Target::AnimDisable() {
  if (anim) anim->SetEnabled(false);
}

engine::Routine Target::HideHitMarkerLater() {
  co_await engine::WaitSeconds{kHitMarkerShowTime};
  if (hitMarker) hitMarker->SetActive(false);
}

engine::Routine Target::playDelayedSound(float pitch) {
  co_await engine::WaitSeconds{kDelayedSoundWait};
  // hitSound is read after the wait, so a clip changed in the meantime is the one that plays.
  PlayOnce(hitSound, pitch);
}

engine::Routine Target::playLittleDelaySound(float pitch) {
  co_await engine::WaitSeconds{kLittleDelaySoundWait};
  PlayOnce(hitSound, pitch);
}

engine::Routine Target::playVeryDelayedSound() {
  co_await engine::WaitSeconds{kVeryDelayedSoundWait};
  PlayOnce(hitSound);
}

engine::Routine Target::playDelayedCashSound(float pitch) {
  co_await engine::WaitSeconds{kCashSoundWait};
  engine::Log("CASH SOUND");
  PlayOnce(cashSound, pitch);
}

// ---- reporting steps ----

void Target::CountOperation() { GlobalOperationManager::IncrementHitTarget(); }

void Target::CountShotHit() {
  if (sceneManager) sceneManager->stat_shotHit += 1;
}

// The counter is a member pointer, so one body serves every kind's total. It goes up before the
// completion call, which thus runs with this kill included. Neither alive nor repeats are checked
// here: two calls count two kills, so the caller must guard with its own state.
void Target::CountKill(HitCounter counter) {
  if (!sceneManager) return;
  (*sceneManager).*counter += 1;
  sceneManager->IncrementUniversalHitAndCheckCompletion();
}

// Differs from CountKill in its last call: completion is checked without adding a universal hit.
void Target::CountInnocent(HitCounter counter) {
  if (!sceneManager) return;
  (*sceneManager).*counter += 1;
  sceneManager->CallIsStageComplete();
}

void Target::CountKnockDown(HitCounter counter) { CountInnocent(counter); }

void Target::PayEnduranceCash() {
  if (!sceneManager || !sceneManager->isEndurance) return;
  // Drawn once and kept, so the sum added to the stage and the sum flashed on the HUD agree. The
  // cash sound follows even when there is no HUD.
  const int cash = RandomWhole(kEnduranceCashMin, kEnduranceCashMax);
  sceneManager->IncreaseStatBonusMoney(cash);
  if (hud) {
    hud->FlashMoneyMessage(std::to_string(cash), kMoneyGainColour);
    hud->ChangeBonusMoney(false);
  }
  StartRoutine(playDelayedCashSound(1.0f));
}

void Target::AwardPoints(int points) {
  if (!sceneManager || !sceneManager->usePoints) return;
  sceneManager->stat_points += points;
  if (hudDamageDisplay) hudDamageDisplay->ScoreText(std::to_string(points), false);
  if (hud) hud->ChangeScore();
}

void Target::PayBonusCash(int amount, bool isBig) {
  if (!sceneManager || !sceneManager->useBonus) return;
  sceneManager->IncreaseStatBonusMoney(amount);
  if (hud) {
    // The amount may be negative: -50 is added as it is and flashed as "-50" in the loss colour.
    // Zero takes the loss colour too.
    hud->FlashMoneyMessage(std::to_string(amount), amount > 0 ? kMoneyGainColour : kMoneyLossColour);
    hud->ChangeBonusMoney(isBig);
  }
}

void Target::Vibrate() {
  if (globalVar.isVibrateOn) engine::Engine::Get().Services().Vibrate();
}

void Target::SetLabel(const char* label) { GetObject().SetLabel(label); }

void Target::PlaceDecal(engine::Vec3 pos, engine::Vec3 norm, bool towardsCamera, bool randomScale) {
  if (fx.empty()) return;
  if (towardsCamera) {
    if (engine::Object* cam = engine::FindWithLabel("MainCamera")) {
      const engine::Vec3 toCamera = cam->GetTransform().Position() - pos;
      // A camera exactly at the hit point leaves pos unchanged, because normalising a zero vector
      // would divide by zero and spoil the position.
      if (glm::length(toCamera) > 0.0f) pos += glm::normalize(toCamera) * kDecalLift;
    }
  }
  engine::Object* decal = engine::Spawn(fx, pos, engine::LookRotation(norm), &GetTransform());
  if (!decal || !randomScale) return;
  const float s = engine::Engine::Get().Rng().Range(kDecalScaleMin, kDecalScaleMax);
  decal->GetTransform().SetLocalScale({s, s, 1.0f});
}

void Target::PlaceImpactEffect(engine::Vec3 pos, engine::Vec3 norm) {
  if (!fx2.empty()) engine::Spawn(fx2, pos, engine::LookRotation(norm));
}

void Target::PlaceReversedEffect(const std::string& prefab, engine::Vec3 pos, engine::Vec3 norm) {
  if (!prefab.empty()) engine::Spawn(prefab, pos, engine::LookRotation(-norm));
}

void Target::PlayFromStart(const engine::Handle<engine::Animator>& animator, const char* state) {
  if (!animator) {
    engine::LogError("Target '{}' has no animator to play \"{}\"; set its animator field.",
                     GetObject().Name(), state);
    return;
  }
  animator->Play(state, 0, 0.0f);
}

void Target::PlayOnce(const std::shared_ptr<engine::AudioClip>& clip, float pitch) {
  if (!audioSrc || !clip) return;
  // Written on every call, so a ricochet's random pitch does not carry over to the next sound
  // played here with the default of 1.
  audioSrc->pitch = pitch * globalVar.defaultPitchModifier;
  audioSrc->PlayOneShot(clip);
}

// Adds 1 because Range leaves out its upper end: 4 and 6 become Range(4, 7), giving 4, 5 or 6. max
// must stay below the largest int, or the addition overflows.
int Target::RandomWhole(int min, int max) { return engine::Engine::Get().Rng().Range(min, max + 1); }

float Target::ForceMultiplier() { return globalVar.fixedDeltaTimeForceMultiplier; }

void Target::DetachFromParent() { GetTransform().SetParent(nullptr, true); }

}  // namespace game
