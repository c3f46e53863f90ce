/*
 * Runs the stage's opening as a chain of delayed calls and tween callbacks. OnStart fills the
 * card, shows either it or the boost offer, and schedules the time stop. Ready restores time,
 * shrinks the card and enters stageCountdownStart, which then alternates with endNumberAnimation
 * while phaseNumber falls from 3 to 1, or branches to ShowBossIntro. Both routes end in
 * BeginStage, which starts the stage and switches this object off. The callbacks hold a handle to
 * the component and test it before each use.
 */
#include "game/presentation/menu_briefing.h"

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/core/global_var.h"
#include "game/economy/top_bar.h"
#include "game/guns/gun.h"
#include "game/presentation/hud.h"
#include "game/presentation/stage_menus.h"
#include "game/services/music_manager.h"
#include "game/stage/scene_manager.h"

namespace game {

using engine::Ease;
using engine::Tween;
using engine::Vec3;

namespace {
constexpr float kTimeStopDelay = 0.1f;    // the scene draws once before time stands still
constexpr float kBoostOfferShare = 0.8f;  // a meter below this share of full offers the refill
constexpr float kPopInScale = 0.9f, kPopInSeconds = 0.25f;
constexpr float kNumberEndScale = 0.2f;
constexpr float kBossIntroGrowScale = 1.2f, kBossIntroGrowSeconds = 2.5f;
const Vec3 kBossIntroSquash{1.2f, 0.1f, 1.1f};
constexpr float kBossIntroSquashSeconds = 0.1f;

// An empty handle is skipped, so a scene may leave out displays it does not need.
void SetActive(const MenuBriefing::ObjectRef& object, bool active) {
  if (engine::Object* o = object.Get()) o->SetActive(active);
}
void SetImageEnabled(const engine::Handle<engine::Graphic>& image, bool enabled) {
  if (engine::Graphic* i = image.Get()) i->SetEnabled(enabled);
}
MusicManager* Music() { return MusicManager::Instance().Get(); }

// Scales an object from `from` to 1 on real time: the card shows while game time stands still.
void PopIn(engine::Object& object, float from) {
  // The small scale is set before activation, so the object does not show at its old size first.
  object.GetTransform().SetLocalScale(Vec3(from));
  object.SetActive(true);
  Tween::Scale(object.GetTransform(), 1.0f, kPopInSeconds).SetEase(Ease::OutCirc).SetRealTime();
}
}  // namespace

void MenuBriefing::OnStart() {
  audioSrc = GetComponent<engine::AudioSource>();
  if (engine::Object* found = engine::FindWithLabel("sceneManager"))
    sceneManager = found->GetComponent<game::sceneManager>();
  if (engine::Object* found = engine::FindWithLabel("HUD")) hud = found->GetComponent<HUD>();
  game::sceneManager* sm = sceneManager.Get();
  // ShowIcons and the lines below use the controller without a further test, so nothing past this
  // point may run without one.
  if (!sm) {
    engine::LogError("MenuBriefing on '{}' found no stage controller: label its object \"sceneManager\".",
                     GetObject().Name());
    return;
  }

  const int gun = globalVar.gunNum;
  // A gun number outside the table shows as "?" instead of reading past its end. The stage index
  // counts from 0, so index 4 reads as STAGE 5.
  const std::string_view gunKey = gun >= 0 && gun < kGunCount ? GlobalVar::guns[gun] : std::string_view("?");
  if (engine::Text* t = txt_stage.Get())
    t->text = fmt::format("{} - STAGE {}", gunKey, globalVar.stageIndex + 1);

  // The numbers start hidden; stageCountdownStart enables one at a time.
  SetImageEnabled(countdown3, false);
  SetImageEnabled(countdown2, false);
  SetImageEnabled(countdown1, false);
  if (sm->useBonus) SetActive(Button_Abort, false);
  if (isStopTimeScale) Invoke<&MenuBriefing::timeScaleStop>("timeScaleStop", kTimeStopDelay);
  if (HUD* h = hud.Get()) {
    h->HideButtons();
    h->HideInformation();
  }
  // The card is hidden first so that the boost offer can stand alone; SetBriefing brings it back.
  SetActive(briefingMenu_content, false);
  if (OffersBoost())
    ShowBoostOffer();
  else
    SetBriefing();
  ShowIcons();

  if (engine::Text* t = txt_briefing.Get()) {
    t->text = sm->string_Briefing;
    const size_t length = sm->string_Briefing.size();
    // The longer limit is tested first, since a text past it also passes the shorter one: 60 gives
    // size 106, 50 gives 124, and 45 keeps the scene's own size.
    if (length >= static_cast<size_t>(kVeryLongBriefing))
      t->fontSize = kVeryLongBriefingFontSize;
    else if (length >= static_cast<size_t>(kLongBriefing))
      t->fontSize = kLongBriefingFontSize;
  }
}

// Bonus, challenge and endurance stages make no offer, nor does a missing controller. With a full
// meter of 100, a remaining 70 brings the offer and 90 does not.
bool MenuBriefing::OffersBoost() const {
  const game::sceneManager* sm = sceneManager.Get();
  return globalVar.tut_boost && sm && !sm->useBonus && !sm->isChallenge && !sm->isEndurance &&
         globalVar.boost_time_remaining < kBoostOfferShare * globalVar.BOOST_MAX_TIME;
}

void MenuBriefing::ShowBoostOffer() {
  // The refill panel hands back through SetBriefing when it closes.
  if (engine::Object* panel = BoostStore.Get()) {
    PopIn(*panel, kPopInScale);
    if (TopBar* bar = TopBar::Instance().Get()) bar->Show();
  } else {
    // Without a refill panel nothing would later call SetBriefing, so the card has to open here.
    SetBriefing();
  }
}

// Needs a valid controller, which OnStart has checked. Boss takes precedence over pips, so a stage
// with both flags lights the boss icon alone.
void MenuBriefing::ShowIcons() {
  const game::sceneManager& sm = *sceneManager;
  const bool bossOrPips = sm.isBoss || sm.usePips;
  SetActive(Boss_Icons, bossOrPips);
  SetActive(Score_Icons, !bossOrPips);
  SetActive(icon_Boss, sm.isBoss);
  SetActive(icon_Pips, !sm.isBoss && sm.usePips);
  // Comes after the general choice because it overrides it: on a challenge that is also a boss
  // stage, the boss icon lit above goes off again and the challenge icon takes its place.
  if (sm.isChallenge) {
    SetActive(Boss_Icons, true);
    SetActive(icon_Challenge, true);
    SetActive(Score_Icons, false);
    SetActive(icon_Pips, false);
    SetActive(icon_Boss, false);
  }
  // Each pair below shows exactly one icon: the plain one when that score counts, the X one when
  // it does not.
  SetActive(icon_Speed, sm.useSpeed);
  SetActive(icon_SpeedX, !sm.useSpeed);
  SetActive(icon_Accuracy, sm.useAccuracy);
  SetActive(icon_AccuracyX, !sm.useAccuracy);
  SetActive(icon_Points, sm.usePoints);
  SetActive(icon_PointsX, !sm.usePoints);
}

void MenuBriefing::timeScaleStop() { engine::Time::SetScale(0.0f); }

void MenuBriefing::SetBriefing() {
  if (engine::Object* card = briefingMenu_content.Get()) PopIn(*card, kPopInScale);
}

void MenuBriefing::Button_ReadyClicked() {
  // A Ready pressed before time has stopped must not be followed by the stop: the countdown would stall.
  CancelInvoke("timeScaleStop");
  // The shrink and the countdown numbers are not set to real time as PopIn is, so they need game
  // time running again.
  engine::Time::SetScale(1.0f);
  if (TopBar* bar = TopBar::Instance().Get()) bar->Hide();
  if (MusicManager* music = Music()) music->StopMenuMusic();
  PlayOnce(sfx_click);
  // Hiding both buttons now keeps a further click during the quarter-second shrink from starting
  // another countdown or opening the abort prompt.
  SetActive(Button_Ready, false);
  SetActive(Button_Abort, false);
  engine::Object* card = briefingMenu_content.Get();
  // With no card there is no tween whose end could start the countdown, so it starts directly.
  if (!card) {
    stageCountdownStart();
    return;
  }
  const engine::Handle<MenuBriefing> self(this);
  Tween::Scale(card->GetTransform(), kPopInScale, kPopInSeconds).SetEase(Ease::InCirc).OnComplete([self] {
    if (self) self->stageCountdownStart();
  });
}

void MenuBriefing::Button_AbortClicked() {
  engine::Object* prompt = Prompt_Abort.Get();
  // Leaves before touching the time stop, so a scene without a prompt keeps its pending call.
  if (!prompt) return;
  // The card's time stop, still pending, comes now: after the prompt's Leave it would stop the scene
  // switch's fade half-way, covering every button for good.
  if (IsInvoking("timeScaleStop")) {
    CancelInvoke("timeScaleStop");
    timeScaleStop();
  }
  prompt->SetActive(true);
  if (PromptAbort* p = prompt->GetComponent<PromptAbort>()) p->SetPromptAbort();
}

// Runs once per number, so what stands ahead of the phase test is repeated at 3, 2 and 1. The
// music flags keep a track already playing from being restarted by the later passes.
void MenuBriefing::stageCountdownStart() {
  game::sceneManager* sm = sceneManager.Get();
  if (!sm) return;
  if (Gun* gun = sm->gun.Get()) gun->ShowCrosshair();
  MusicManager* music = Music();
  if ((sm->isGauntlet || sm->isBoss) && sm->isPlayBossMusicOnStart && music && !music->isMusicPlaying) {
    music->StopMusic();
    music->PlayMusic_Boss();
  }
  if (sm->useBonus && !isMusicStarted) {
    // Set even when there is no music manager, so the bonus music gets one attempt per card.
    isMusicStarted = true;
    if (music) {
      music->StopMusic();
      music->PlayMusic_Bonus();
    }
  }
  if (sm->isBoss) {
    ShowBossIntro();
    return;
  }
  if (phaseNumber < 1 || phaseNumber > 3) return;
  PlayOnce(sfx_countdown);
  // Done on the first number alone: the card gives way to the HUD and the countdown display, which
  // then stay for 2 and 1.
  if (phaseNumber == 3) {
    SetActive(briefingMenu_content, false);
    if (HUD* h = hud.Get()) {
      h->ShowButtonsAnimated();
      h->ShowInformation();
    }
    SetActive(briefingMenu_countdown, true);
  }
  Tween::Kill("count");
  engine::Graphic* number = NumberImage(phaseNumber);
  // A missing image passes its turn at once. The recursion is bounded because endNumberAnimation
  // lowers the phase each time; with all three missing, the stage begins immediately.
  if (!number) {
    endNumberAnimation();
    return;
  }
  number->SetEnabled(true);
  const engine::Handle<MenuBriefing> self(this);
  // With a countdownMultiplier of 1 each number takes one second, three in all. A larger value
  // slows the countdown.
  Tween::Scale(number->GetTransform(), kNumberEndScale, countdownMultiplier)
      .SetEase(Ease::InFlash)
      .SetId("count")
      .OnComplete([self] {
        if (self) self->endNumberAnimation();
      });
}

// Hides the finished number and moves on. From 3 the phase becomes 2 and countdown3 goes; from 2
// it becomes 1 and countdown2 goes; at 1 the stage begins.
void MenuBriefing::endNumberAnimation() {
  if (phaseNumber == 1) {
    SetImageEnabled(countdown1, false);
    BeginStage();
    return;
  }
  const int was = phaseNumber--;
  if (was == 3) SetImageEnabled(countdown3, false);
  if (phaseNumber == 1) SetImageEnabled(countdown2, false);
  stageCountdownStart();
}

void MenuBriefing::ShowBossIntro() {
  SetActive(briefingMenu_content, false);
  if (HUD* h = hud.Get()) {
    h->ShowButtonsAnimated();
    h->ShowInformation();
  }
  phaseNumber = 1;
  Tween::Kill("bossIntroScale");
  engine::Object* intro = briefingMenu_bossIntro.Get();
  // BeginStage is otherwise reached from the squash tween, which needs this object, so without it
  // the stage starts straight away.
  if (!intro) {
    BeginStage();
    return;
  }
  intro->SetActive(true);
  engine::Transform& t = intro->GetTransform();
  Tween::Scale(t, kBossIntroGrowScale, kBossIntroGrowSeconds)
      .SetId("bossIntroScale")
      .SetEase(Ease::Linear)
      .SetRealTime();
  const engine::Handle<MenuBriefing> self(this);
  // The delay equals the length of the growth, so the squash takes over where that ends, and the
  // stage begins about 2.6 real seconds after the intro appears.
  Tween::Scale(t, kBossIntroSquash, kBossIntroSquashSeconds)
      .SetEase(Ease::Linear)
      .SetDelay(kBossIntroGrowSeconds)
      .SetRealTime()
      .OnComplete([self] {
        if (self) self->BeginStage();
      });
}

void MenuBriefing::BeginStage() {
  if (game::sceneManager* sm = sceneManager.Get()) sm->stageBegin();
  GetObject().SetActive(false);
}

// Any phase other than 3 or 2 gives countdown1; the caller has already limited the phase to 1 to
// 3.
engine::Graphic* MenuBriefing::NumberImage(int phase) const {
  switch (phase) {
    case 3:
      return countdown3.Get();
    case 2:
      return countdown2.Get();
    default:
      return countdown1.Get();
  }
}

void MenuBriefing::PlayOnce(const std::shared_ptr<engine::AudioClip>& clip) {
  engine::AudioSource* src = audioSrc.Get();
  if (src && clip) src->PlayOneShot(clip);
}

// ---- the small helpers ----

void Briefing::OnStart() {
  if (engine::Object* found = engine::FindWithLabel("sceneManager"))
    sceneManager = found->GetComponent<game::sceneManager>();
  engine::Text* t = txt_briefing.Get();
  // With no text or no controller, the label keeps what the scene gave it.
  if (t && sceneManager) t->text = sceneManager->string_Briefing;
}

void crosshair::OnStart() {
  engine::Image* image = GetComponent<engine::Image>();
  if (!image) {
    engine::LogError("crosshair on '{}' needs an Image on the same object.", GetObject().Name());
    return;
  }
  // When no sprite loads under the chosen name, the image keeps its own, and the colour is still
  // applied.
  if (auto sprite = engine::Resources::Load<engine::Sprite>("Crosshair/" + globalVar.crosshairType))
    image->sprite = sprite;
  const auto& c = globalVar.crosshairColor;
  constexpr float kByte = 255.0f;
  // The stored components run from 0 to 255 and are scaled to 0 to 1, so 51 becomes 0.2.
  image->color = engine::Color(c[0] / kByte, c[1] / kByte, c[2] / kByte, c[3] / kByte);
}

}  // namespace game
