// The blink clock and its badges, the free-running blinker, the gun-affordable badge, the next-gun teaser,
// the loading tips and the loading overlay.
#include "game/economy/badges.h"

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/global_var.h"
#include "game/core/time_helpers.h"
#include "game/data/global_data.h"
#include "game/data/gun_prices.h"
#include "game/economy/global_operation_manager.h"
#include "game/economy/progress_displays.h"
#include "game/menus/menu_challenge.h"

namespace game {

namespace {

using engine::Handle;
using engine::Object;

// Names the pop tween so that a new opening can find and stop one that is still running.
constexpr const char* kLoadingTween = "loading_screen";

void SetActive(const Handle<Object>& o, bool active) {
  if (Object* object = o.Get()) object->SetActive(active);
}

// Subscribes `handler` to the blink clock when there is one; a handler outlives nothing it follows.
template <class T, void (T::*Handler)(bool)>
void Listen(T* badge) {
  // A badge subscribes once, at its start. If there is no clock at that moment it gets no signals
  // later, so the clock has to exist first.
  if (SynchronizedBlinkController* clock = SynchronizedBlinkController::Instance().Get())
    clock->OnStatusChanged.Subscribe<Handler>(badge);
}

}  // namespace

// ---- the clock ----

void SynchronizedBlinkController::OnStart() {
  // A second controller that is not the registered instance never starts its cycle.
  if (Instance().Get() == this) blinkOn();
}

void SynchronizedBlinkController::blinkOn() {
  isActivated = true;
  OnStatusChanged.Invoke(true);
  Invoke<&SynchronizedBlinkController::blinkOff>("blinkOff", offTime);
}

void SynchronizedBlinkController::blinkOff() {
  isActivated = false;
  OnStatusChanged.Invoke(false);
  Invoke<&SynchronizedBlinkController::blinkOn>("blinkOn", onTime);
}

// ---- badges ----

void BlinkBadge::OnStart() {
  // Begin comes first so that the badge has found its widget and set its starting look before a
  // signal can reach it.
  Begin();
  Listen<BlinkBadge, &BlinkBadge::HandleBlinkStatusChanged>(this);
}

// The condition is asked once per lit signal and not during the phase, so a badge whose condition
// changes follows at the next signal.
void BlinkBadge::HandleBlinkStatusChanged(bool lit) { lit ? blinkOn() : blinkOff(); }

void newBlink::Begin() {
  // A widget set in the scene is kept; otherwise the one on the badge's own object is used. The
  // image starts dark, whatever the scene saved.
  if (!img) img = GetObject().GetComponent<engine::Image>();
  if (img) img->SetEnabled(false);
}

void newBlink::Show(bool lit) {
  if (engine::Image* i = img.Get()) i->SetEnabled(lit);
}

// Unlike the image badges, the text is not disabled here and keeps its scene state until the first
// signal.
void newBlinkText::Begin() {
  if (!txt) txt = GetObject().GetComponent<engine::Text>();
}

void newBlinkText::Show(bool lit) {
  if (engine::Text* t = txt.Get()) t->SetEnabled(lit);
}

void newBlinkEndurance::Begin() {
  if (!img) img = GetObject().GetComponent<engine::Image>();
  if (img) img->SetEnabled(false);
}

// Both must hold: the mode is open at this time and the tut_endurance flag is set.
bool newBlinkEndurance::Condition() const {
  return TimeHelpers::IsEnduranceModeAvailable() && globalVar.tut_endurance;
}

void newBlinkEndurance::Show(bool lit) {
  if (engine::Image* i = img.Get()) i->SetEnabled(lit);
}

void newBlinkOps::Begin() { SetActive(go_blinkyThing, false); }

bool newBlinkOps::Condition() const { return GlobalOperationManager::IsAnyAchievementComplete(); }

void newBlinkOps::Show(bool lit) { SetActive(go_blinkyThing, lit); }

void newBlinkChallenges::OnStart() {
  SetActive(go_Ready, false);
  Listen<newBlinkChallenges, &newBlinkChallenges::HandleBlinkStatusChanged>(this);
}

void newBlinkChallenges::HandleBlinkStatusChanged(bool lit) {
  // On a dark signal the test stops at lit, so the screen is asked only on lit ones. Without a
  // screen the badge stays hidden.
  const MenuChallenge* screen = menuChallenge.Get();
  SetActive(go_Ready, lit && screen && screen->IsChallengeModeAvailable());
}

// ---- the free-running blinker ----

void newBlinkGO::blinkOn() {
  // Drops any step still pending, so that a restart during a cycle begins a full lit phase instead
  // of running two chains against each other.
  CancelInvoke();
  SetActive(target, true);
  Invoke<&newBlinkGO::blinkOff>("blinkOff", offTime);
}

void newBlinkGO::blinkOff() {
  SetActive(target, false);
  Invoke<&newBlinkGO::keepBlinking>("keepBlinking", onTime);
}

// The same lit step as blinkOn but without the cancel, since the step that led here has already
// run.
void newBlinkGO::keepBlinking() {
  SetActive(target, true);
  Invoke<&newBlinkGO::blinkOff>("blinkOff", offTime);
}

// ---- the gun-affordable badge ----

void GunAvailableChecker::OnStart() { CheckIfGunAvailable(); }

// Hides the badge first and shows it again on a match, so it also goes out when the last
// affordable gun has been bought. The result is a snapshot: call this again after gold, ownership
// or the current gun changes. Gold equal to the price is enough.
void GunAvailableChecker::CheckIfGunAvailable() {
  HideGunAvailable();
  for (int gun = 0; gun < GlobalVar::GunListTotal; ++gun) {
    if (gun == globalVar.gunNum || globalVar.gunsOwned[size_t(gun)] != 0) continue;
    if (globalVar.gold >= globalPrice::price_gold_guns[size_t(gun)]) ShowGunAvailable();
  }
}

void GunAvailableChecker::ShowGunAvailable() { SetActive(gunAvailable, true); }

void GunAvailableChecker::HideGunAvailable() { SetActive(gunAvailable, false); }

// ---- the next-gun teaser ----

void NextGunProgressionTeaser::OnPhysicsStep() {
  if (isUpdating) {
    // Once every gun is owned the flag drops, and the check below hides the teaser in the same
    // step. Nothing in this class raises the flag again.
    if (ProgressTrackingHelpers::IsAllGunsOwned())
      isUpdating = false;
    else
      UpdateNextGunTeaser();
  }
  // Compares first so that the object is switched on a change and not at every physics step.
  if (Object* teaser = go_nextGunTeaser.Get(); teaser && teaser->ActiveSelf() != isUpdating)
    teaser->SetActive(isUpdating);
}

void NextGunProgressionTeaser::UpdateNextGunTeaser() {
  int gold = 0, price = 0;
  std::string name;
  ProgressTrackingHelpers::GetNextGunProgressionTeaser(gold, price, name);
  // The gold shown is capped at the price: 40 gold towards 100 reads "40/100" with "TO BUY", while
  // 130 gold reads "100/100" with "BUY ... NOW!".
  const bool short_ = gold < price;
  if (engine::Text* t = txt_gold.Get())
    t->text = std::to_string(short_ ? gold : price) + "/" + std::to_string(price);
  if (engine::Text* t = txt_advice.Get()) t->text = short_ ? "TO BUY " + name : "BUY " + name + " NOW!";
}

// ---- tips ----

void ProTips::OnEnable() { ShowNextProTip(); }

void ProTips::ShowNextProTip() {
  const auto& tips = globalData::proTips;
  if (tips.empty()) return;
  // The stored index is wrapped before use, so a value left from a longer list still lands inside.
  // With 5 tips a stored 7 shows tip 2 and stores 3; a stored 4 shows the last tip and stores 0.
  const size_t index = size_t(globalVar.proTipIndex) % tips.size();
  if (engine::Text* t = txt_proTip.Get()) t->text = std::string(tips[index]);
  globalVar.proTipIndex = int32_t((index + 1) % tips.size());
}

// ---- the loading overlay ----

void LoadingScreenOverlay::OpenLoadingScreen() {
  Object* panel = content.Get();
  if (!panel) return;
  panel->SetActive(true);
  // An earlier pop still running would go on writing the scale, so it is stopped before the scale
  // is set back to 0.9 and grown to 1 again.
  engine::Tween::Kill(kLoadingTween);
  engine::Transform& t = panel->GetTransform();
  t.SetLocalScale({kPopScale, kPopScale, 1.0f});
  engine::Tween::Scale(t, engine::Vec3(1.0f), kPopSeconds)
      .SetEase(engine::Ease::OutCirc)
      .SetId(kLoadingTween)
      .SetOwner(*panel);
}

void LoadingScreenOverlay::CloseLoadingScreen() { SetActive(content, false); }

// Reads the panel's own active flag, which is the one that opening and closing set; without a
// panel the overlay counts as closed.
bool LoadingScreenOverlay::IsOpen() const {
  const Object* panel = content.Get();
  return panel && panel->ActiveSelf();
}

}  // namespace game
