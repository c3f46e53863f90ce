/*
 * Turns stage events into text, sounds and tweens, and passes button presses on to the gun and the
 * stage controller. Waking has to come first: it finds the controller, switches the counters to
 * suit the stage kind and stores the resting positions that the bounces and floating messages are
 * later worked out from. The timer then follows the controller's event, with one-shot flags
 * holding which beeps are still due. Repeatable effects kill their tween by id, set a start pose
 * and ease to a fixed end pose, so quick repeats don't drift.
 */
#include "game/presentation/hud.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "game/core/global_var.h"
#include "game/guns/gun.h"
#include "game/presentation/anchored_tween.h"
#include "game/presentation/flasher.h"
#include "game/stage/scene_manager.h"

namespace game {

using engine::Ease;
using engine::Tween;
using engine::Vec2;
using engine::Vec3;

namespace {
// Counters jump down and ease back home.
constexpr float kBounceDrop = 60.0f, kBounceSeconds = 0.5f;
constexpr float kCritBounceDrop = 100.0f, kCritBounceSeconds = 0.6f;
constexpr const char* kPointsBounce = "PointsBounce";
constexpr const char* kMoneyBounce = "MoneyBounce";
constexpr const char* kGoldBounce = "GoldBounce";  // its own, so that gold never stops the cash bounce

// Message slots rise into place, then fly up and empty themselves.
constexpr float kMessageDrop = 25.0f, kMessageRiseSeconds = 0.25f;
// Measured from the lowered start, not from the slot's home: 75 up from 25 below ends 50 above
// home.
constexpr float kMessageFlyUp = 75.0f, kMessageFlySeconds = 0.5f;
constexpr float kTextHoldSeconds = 1.0f;   // Message waits before it flies off
constexpr float kMoneyHoldSeconds = 0.0f;  // a money message flies off at once

// Buttons shrink when pressed and ease back; the group pops in when the countdown starts.
constexpr float kPressScale = 0.85f, kPressSeconds = 0.2f;
constexpr float kPopInScale = 1.1f, kPopInSeconds = 0.2f;

// The timer beeps at these seconds left; the zeroth beep is the end sound.
constexpr int kTenthsPerSecond = 10;
constexpr int kTenthsPerMinute = 600;

// A handle with nothing behind it is skipped, so callers can pass parts that the layout leaves
// out.
void SetActive(const HUD::ObjectRef& object, bool active) {
  if (engine::Object* o = object.Get()) o->SetActive(active);
}
void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->text = value;
}
Vec3 LocalPositionOf(const HUD::ObjectRef& object) {
  engine::Object* o = object.Get();
  return o ? o->GetTransform().LocalPosition() : Vec3(0.0f);
}
Vec2 AnchoredPositionOf(const engine::Handle<engine::UiRect>& rect) {
  engine::UiRect* r = rect.Get();
  return r ? r->AnchoredPosition() : Vec2(0.0f);
}
}  // namespace

// What one floating message needs, gathered by value. The home is copied when the slot is built,
// so slots are meaningful only once OnCreate has stored the homes.
struct HUD::MessageSlot {
  engine::Handle<engine::Text> text;
  engine::Handle<engine::UiRect> rect;
  Vec2 home;
  const char* tweenId;
  void (HUD::*hide)();
};

// The index counts from 0 while the fields count from 1, so index 1 gives txt_Message2. Index 0
// and anything outside 0-2 fall to the first slot.
HUD::MessageSlot HUD::MessageSlotAt(int index) {
  switch (index) {
    case 1:
      return {txt_Message2, rect_Messsage2, pos_Message2, "message2", &HUD::Hide_Message2};
    case 2:
      return {txt_Message3, rect_Messsage3, pos_Message3, "message3", &HUD::Hide_Message3};
    default:
      return {txt_Message1, rect_Messsage1, pos_Message1, "message1", &HUD::Hide_Message1};
  }
}

// ---- wake and start ----

void HUD::OnCreate() {
  // The home positions below are read from the layout, which a GUI just switched on has not had yet.
  engine::Ui::ForceUpdateCanvases();
  SetActive(menuBriefing, true);
  if (engine::Object* found = engine::FindWithLabel("sceneManager"))
    sceneManager = found->GetComponent<game::sceneManager>();
  // The HUD carries on without a controller: the counters stay off, no timer starts, and the pause
  // and reset buttons do nothing.
  if (!sceneManager)
    engine::LogError("HUD on '{}' found no stage controller: label its object \"sceneManager\".",
                     GetObject().Name());

  // All counters go off first, then the stage kind switches on its own. Homes are read only for
  // counters in use, and before any bounce, because a position read in mid-bounce would become the
  // new resting place.
  SetActive(Points, false);
  SetActive(Money, false);
  SetActive(Gold, false);
  if (game::sceneManager* sm = sceneManager.Get()) {
    if (sm->usePoints) {
      SetActive(Points, true);
      pos_Points = LocalPositionOf(mover_Points);
    }
    if (sm->useBonus) {
      SetActive(Money, true);
      pos_Money = LocalPositionOf(mover_Money);
    }
    // Endurance shows the cash counter even without useBonus; with both set, the same home is just
    // read twice.
    if (sm->isEndurance) {
      SetActive(Money, true);
      SetActive(Gold, true);
      pos_Money = LocalPositionOf(mover_Money);
      pos_Gold = LocalPositionOf(mover_Gold);
    }
  }

  audioSrc = GetComponent<engine::AudioSource>();
  pos_Message1 = AnchoredPositionOf(rect_Messsage1);
  pos_Message2 = AnchoredPositionOf(rect_Messsage2);
  pos_Message3 = AnchoredPositionOf(rect_Messsage3);

  const game::sceneManager* sm = sceneManager.Get();
  // The boost buttons are only ever switched off here; otherwise they keep the state the scene
  // gave them. Without a controller, tut_boost alone decides.
  if (!globalVar.tut_boost || (sm && sm->isChallenge)) {
    SetActive(Button_Boost, false);
    SetActive(Button_Boost_left, false);
  }
  // ShowButtons tests the same flag, so pause and reset don't come back when the buttons are shown
  // later.
  if (sm && sm->isEndurance) {
    SetActive(Button_Boost, false);
    SetActive(Button_Boost_left, false);
    SetActive(Button_Pause, false);
    SetActive(Button_Reset, false);
  }
  SetActive(Button_HideHud, globalVar.isDeveloperMode || globalVar.isDev_sectors);
  SetRightOrLeftHandedHUD();
}

void HUD::OnStart() {
  SetActive(timerGO, false);
  if (game::sceneManager* sm = sceneManager.Get()) {
    if (sm->secondsLeft > 0.0f || sm->TimeToFail > 0.0f || sm->TimeToWin > 0.0f) {
      sm->showTimerCountdown = true;
      ShowTimer();
    }
  }
  // The search by label waits a second; a button pressed earlier makes FoundGun search at once.
  Invoke<&HUD::FindGun>("FindGun", 1.0f);
}

void HUD::SetRightOrLeftHandedHUD() {
  SetActive(Left_Handed, globalVar.isLeftHanded);
  SetActive(Right_Handed, !globalVar.isLeftHanded);
}

void HUD::FindGun() {
  if (engine::Object* found = engine::FindWithLabel("stageGun")) gun = found->GetComponent<Gun>();
}

// Searches again on each call while no gun is known. The result can still be null, so callers test
// it.
Gun* HUD::FoundGun() {
  if (!gun) FindGun();
  return gun.Get();
}

// ---- timer ----

void HUD::ShowTimer() {
  game::sceneManager* sm = sceneManager.Get();
  if (!sm) return;
  SetActive(timerGO, true);
  // Unsubscribing first leaves a single subscription when ShowTimer runs again; otherwise each
  // change would be handled twice.
  sm->OnSecondsLeftChanged.Unsubscribe<&HUD::HandleSecondsLeftChanged>(this);
  sm->OnSecondsLeftChanged.Subscribe<&HUD::HandleSecondsLeftChanged>(this);
  // Whole seconds, and the fail time wins over the win time as it does in the controller.
  const auto whole = [](float seconds) { return std::trunc(seconds); };
  float first = 0.0f;
  if (sm->TimeToWin > 0.0f) first = whole(sm->TimeToWin) - whole(sm->timer);
  // Both times are cut to whole seconds before subtracting: a limit of 30.8 with the timer at 2.9
  // gives 30 - 2 = 28, where cutting the difference of 27.9 would give 27.
  if (sm->TimeToFail > 0.0f) first = whole(sm->TimeToFail) - whole(sm->timer);
  HandleSecondsLeftChanged(first);
}

void HUD::HandleSecondsLeftChanged(float secondsLeft) {
  if (engine::AudioSource* src = audioSrc.Get()) src->pitch = globalVar.defaultPitchModifier;
  const bool counting = secondsLeft > 0.0f;
  // The thresholds are separate tests, not an else chain, so a jump from 4 to 1.5 seconds uses up
  // the three- and two-second beeps in one call. Each flag is cleared on use, and this class does
  // not set it again, so repeated values inside a range stay silent.
  if (counting && secondsLeft <= 3.0f && beep3Seconds) {
    if (!isTimerLowShowing) {
      if (engine::Text* t = txt_Timer.Get()) t->GetObject().SetActive(false);
      if (engine::Text* t = txt_Timer_Low.Get()) t->GetObject().SetActive(true);
      isTimerLowShowing = true;
    }
    beep3Seconds = false;
    PlayOnce(sfx_countdown);
  }
  if (counting && secondsLeft <= 2.0f && beep2Seconds) {
    beep2Seconds = false;
    PlayOnce(sfx_countdown);
  }
  if (counting && secondsLeft <= 1.0f && beep1Seconds) {
    beep1Seconds = false;
    PlayOnce(sfx_countdown);
  }
  // Reached at zero or below. A jump straight to zero plays only the end sound, since the other
  // beeps need time still left.
  if (!counting && beep0Seconds) {
    beep0Seconds = false;
    PlayOnce(sfx_end);
    if (engine::Animator* anim = anim_OutOfTime.Get()) {
      anim->GetObject().SetActive(true);
      anim->SetEnabled(true);
    }
  }
  // Both texts are written whichever is visible, so the swap to the low one shows the current
  // value.
  const std::string text = TimerText(secondsLeft);
  SetText(txt_Timer, text);
  SetText(txt_Timer_Low, text);
}

std::string HUD::TimerText(float secondsLeft) {
  // Rounded to tenths before it is split, so that 59.96 s reads "1:00.0", never "0:60.0".
  const long tenths = std::lround(std::max(secondsLeft, 0.0f) * static_cast<float>(kTenthsPerSecond));
  // For 65.04 s there are 650 tenths: 1 minute and 50 tenths left over, which split into 5 seconds
  // and 0 tenths, "1:05.0". Anything under 0.05 s already reads "0:00.0" although the countdown
  // still counts it as running.
  const long minutes = tenths / kTenthsPerMinute;
  const long rest = tenths % kTenthsPerMinute;
  return fmt::format("{}:{:02}.{}", minutes, rest / kTenthsPerSecond, rest % kTenthsPerSecond);
}

// ---- counters ----

void HUD::ChangeScore() {
  if (game::sceneManager* sm = sceneManager.Get()) {
    SetText(txt_Points, std::to_string(sm->stat_points));
    BounceCounter(mover_Points, pos_Points, kPointsBounce, false);  // points have no critical bounce
  }
}

void HUD::ChangeBonusMoney(bool isCrit) {
  if (game::sceneManager* sm = sceneManager.Get()) {
    SetText(txt_Money, std::to_string(sm->stat_bonus_money));
    BounceCounter(mover_Money, pos_Money, kMoneyBounce, isCrit);
  }
}

void HUD::ChangeBonusGold(bool isCrit) {
  if (game::sceneManager* sm = sceneManager.Get()) {
    SetText(txt_Gold, std::to_string(sm->stat_bonus_gold));
    BounceCounter(mover_Gold, pos_Gold, kGoldBounce, isCrit);
  }
}

// The drop is taken from the stored home, not from where the mover is now, so a hit during a
// bounce restarts it instead of pushing the counter lower each time. A critical bounce starts 100
// below instead of 60, and its OutBack ease overshoots home before settling.
void HUD::BounceCounter(const ObjectRef& mover, Vec3 home, const char* tweenId, bool isCrit) {
  Tween::Kill(tweenId);
  engine::Object* o = mover.Get();
  if (!o) return;
  engine::Transform& t = o->GetTransform();
  t.SetLocalPosition(home - Vec3(0.0f, isCrit ? kCritBounceDrop : kBounceDrop, 0.0f));
  Tween::LocalMove(t, home, isCrit ? kCritBounceSeconds : kBounceSeconds)
      .SetEase(isCrit ? Ease::OutBack : Ease::OutCirc)
      .SetId(tweenId);
}

// ---- magazine ----

void HUD::ShowLowMagIcon(bool isTurnOn) {
  SetActive(iconLowMag, isTurnOn);
  SetActive(iconLowMag_left, isTurnOn);
}

void HUD::ChangeTextMag(const std::string& str) {
  SetText(txt_mag, str);
  SetText(txt_mag_left, str);
}

// ---- messages ----

void HUD::Message(const std::string& str) {
  const MessageSlot slot = MessageSlotAt(0);
  Tween::Kill(slot.tweenId);
  SetText(slot.text, str);
  FloatMessage(slot, kTextHoldSeconds);
}

void HUD::FlashMoneyMessage(const std::string& str, engine::Color col) {
  // Stepped before use, so from the initial 0 the first money message takes the second slot, then
  // the third, then the first.
  flashMessageIndex = (flashMessageIndex + 1) % 3;
  const MessageSlot slot = MessageSlotAt(flashMessageIndex);
  Tween::Kill(slot.tweenId);
  // The empty test must come first, because front() on an empty string is undefined. The sign
  // moves ahead of the dollar: "-20" becomes "-$20", "5" becomes "$5".
  const bool loss = !str.empty() && str.front() == '-';
  if (engine::Text* t = slot.text.Get()) {
    t->text = loss ? "-$" + str.substr(1) : "$" + str;
    t->color = col;
  }
  FloatMessage(slot, kMoneyHoldSeconds);
}

void HUD::FloatMessage(const MessageSlot& slot, float holdSeconds) {
  engine::UiRect* rect = slot.rect.Get();
  if (!rect) return;
  const Vec2 start = slot.home - Vec2(0.0f, kMessageDrop);
  rect->SetAnchoredPosition(start);
  TweenAnchored(*rect, slot.home, kMessageRiseSeconds).SetEase(Ease::OutFlash).SetId(slot.tweenId);
  // The fly-off carries no id: a newer message stops only the rise, and this one still empties the slot.
  const engine::Handle<HUD> self(this);
  // The delay counts from now, not from the end of the rise. A text message therefore rests at
  // home from 0.25 s to 1 s and is emptied at 1.5 s; with a zero hold both tweens start together
  // and the slot is emptied at 0.5 s.
  TweenAnchored(*rect, start + Vec2(0.0f, kMessageFlyUp), kMessageFlySeconds)
      .SetEase(Ease::InExpo)
      .SetDelay(holdSeconds)
      .OnComplete([self, hide = slot.hide] {
        // Goes through a handle because the HUD may be gone by then; hide was copied because the
        // slot is a local of the caller.
        if (HUD* hud = self.Get()) (hud->*hide)();
      });
}

void HUD::Hide_Message1() { SetText(txt_Message1, ""); }
void HUD::Hide_Message2() { SetText(txt_Message2, ""); }
void HUD::Hide_Message3() { SetText(txt_Message3, ""); }

void HUD::FlashDummyDestroyed() {
  if (game::Flasher* flasher = Flasher.Get()) flasher->Flash_DummyKill();
}

// Switches off the slots' objects, not just their texts. This class does not switch them on again.
void HUD::DeactivateMessages() {
  for (const auto& rect : {rect_Messsage1, rect_Messsage2, rect_Messsage3})
    if (engine::UiRect* r = rect.Get()) r->GetObject().SetActive(false);
  SetActive(damageDisplay, false);
}

// ---- showing and hiding ----

void HUD::setDraw() {
  SetActive(Button_Prompts, false);
  SetActive(Button_Prompts_left, false);
}

void HUD::ShowInformation() { SetActive(Informations, true); }
void HUD::HideInformation() { SetActive(Informations, false); }

void HUD::ShowButtons() {
  SetActive(Button_Fire, true);
  if (!isTutorialStage) {
    for (const ObjectRef& b : {Button_Reload, Button_Reload_left, Button_Iron, Button_Iron_left})
      SetActive(b, true);
  }
  // With no controller the stage counts as not endurance, and pause and reset are shown.
  const game::sceneManager* sm = sceneManager.Get();
  if (!sm || !sm->isEndurance) {
    SetActive(Button_Pause, true);
    SetActive(Button_Reset, true);
  }
  SetActive(Buttons, true);
  SetCrosshairShown(true);
}

void HUD::ShowButtonsAnimated() {
  SetActive(Button_Fire, true);
  if (!isTutorialStage) {
    for (const ObjectRef& b : {Button_Reload, Button_Reload_left, Button_Iron, Button_Iron_left})
      SetActive(b, true);
  }
  Tween::Kill("ButtonsShrink");
  if (engine::Object* group = Buttons.Get()) {
    // The enlarged scale is set before the group is switched on, so it first appears at 1.1 and
    // shrinks to 1.
    group->GetTransform().SetLocalScale(Vec3(kPopInScale));
    group->SetActive(true);
    Tween::Scale(group->GetTransform(), 1.0f, kPopInSeconds).SetEase(Ease::OutCirc).SetId("ButtonsShrink");
  }
}

void HUD::HideButtons() {
  SetActive(Buttons, false);
  SetCrosshairShown(false);
}

// Switches the buttons off one by one and leaves the group alone. ShowButtonsAnimated brings back
// the shooting buttons but not pause and reset; that takes ShowButtons.
void HUD::HideButtonsBoost() {
  for (const ObjectRef& b : {Button_Fire, Button_Reload, Button_Reload_left, Button_Iron, Button_Iron_left,
                             Button_Pause, Button_Reset})
    SetActive(b, false);
}

// Only the image component is toggled; the crosshair's object stays as it is.
void HUD::SetCrosshairShown(bool shown) {
  if (engine::Object* o = crosshair.Get())
    if (engine::Image* image = o->GetComponent<engine::Image>()) image->SetEnabled(shown);
}

// ---- buttons ----

void HUD::FireButtonPressed() {
  if (Gun* g = FoundGun()) g->FireButtonPressed();
}

void HUD::FireButtonReleased() {
  if (Gun* g = FoundGun()) g->FireButtonReleased();
}

void HUD::ButtonIron() {
  PlayOnce(sfx_tap);
  if (Gun* g = FoundGun()) g->checkIron();
  // Each layout's image needs its own id: with a shared one, the second call would kill the first
  // image's tween and leave it at the pressed scale.
  PressEffect(Button_Iron_Image, "Button_Iron_Shrink");
  PressEffect(Button_Iron_Image_left, "Button_Iron_Shrink2");
}

void HUD::ButtonReload() {
  PlayOnce(sfx_tap);
  if (Gun* g = FoundGun()) g->checkReload();
  PressEffect(Button_Reload_Image, "Button_Reload_Shrink");
  PressEffect(Button_Reload_Image_left, "Button_Reload_Shrink2");
}

// Snaps to 0.85 and eases to an absolute 1, so fast repeated presses still end at full size.
void HUD::PressEffect(const ObjectRef& image, const char* tweenId) {
  Tween::Kill(tweenId);
  engine::Object* o = image.Get();
  if (!o) return;
  o->GetTransform().SetLocalScale(Vec3(kPressScale));
  Tween::Scale(o->GetTransform(), 1.0f, kPressSeconds).SetEase(Ease::InCirc).SetId(tweenId);
}

void HUD::ButtonPause() {
  if (game::sceneManager* sm = sceneManager.Get()) sm->pauseGame();
}

void HUD::Button_ResetGame() {
  if (game::sceneManager* sm = sceneManager.Get()) sm->resetGame();
}

// Changes only the alpha; the timer, counters and messages go on updating underneath.
void HUD::Button_HideHudPressed() {
  isHudHide = !isHudHide;
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = isHudHide ? 0.0f : 1.0f;
}

void HUD::PlayOnce(const std::shared_ptr<engine::AudioClip>& clip) {
  engine::AudioSource* src = audioSrc.Get();
  if (src && clip) src->PlayOneShot(clip);
}

}  // namespace game
