// The result screen after its count-up: collecting what the stars earned, the doubling offer and the
// bonus meter.
#include <fmt/format.h>

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/global_var.h"
#include "game/economy/message_center.h"
#include "game/economy/screen_place.h"
#include "game/economy/top_bar.h"
#include "game/presentation/score_menu.h"
#include "game/presentation/stage_menus.h"
#include "game/services/ads_rewarded_video.h"
#include "game/stage/scene_manager.h"

namespace game {

using engine::Ease;
using engine::Tween;
using engine::Vec3;

namespace {

// Looks at the bar object's own active flag. A missing bar counts as off, which sends the callers
// below down the path without a collect button.
bool ActiveSelf(const engine::Handle<engine::Slider>& bar) {
  const engine::Slider* slider = bar.Get();
  return slider && slider->GetObject().ActiveSelf();
}

void SetActive(const engine::Handle<engine::Object>& o, bool active) {
  if (engine::Object* object = o.Get()) object->SetActive(active);
}

// The badge's child text "NUM_MONEY" or "NUM_SHARDS", where the badge has one.
void SetBadgeText(const engine::Handle<engine::Object>& badge, const char* child, int32_t value) {
  engine::Object* b = badge.Get();
  engine::Object* label = b ? b->FindDescendant(child) : nullptr;
  if (engine::Text* text = label ? label->GetComponent<engine::Text>() : nullptr)
    text->text = std::to_string(value);
}

}  // namespace

// Chooses what follows the count-up. Without a star it goes straight to the navigation buttons.
// With cash earned here, two draws in three, and challenges whatever the draw, bring the collect
// button at once; otherwise the doubling offer slides in first and the collect button follows 2 s
// later.
void ScoreMenu::scoreComplete() {
  if (gotStar1 || gotStar3) {
    if (firstMoneyReward > 0 || secondMoneyReward > 0) {
      if (engine::Engine::Get().Rng().Range(0, kDoublingOfferDraw) != 0 || isChallenge) {
        ShowTapToCollectButton();
        return;
      }
      PlayOnce(sfx_reward_video);
      Tween::Kill("rewardVideoSlide");
      if (engine::Object* offer = RewardVideoButton.Get()) {
        // Placed 500 units left of its recorded resting place before it is activated, so it
        // doesn't flash at its final position.
        SetPlace(*offer, pos_rewardVideoButton - Vec3(kOfferSlide, 0.0f, 0.0f));
        offer->SetActive(true);
        MovePlace(*offer, pos_rewardVideoButton, kOfferSlideSeconds)
            .SetEase(Ease::OutCirc)
            .SetId("rewardVideoSlide");
      }
      Invoke<&ScoreMenu::ShowTapToCollectButton>("ShowTapToCollectButton", kOfferWait);
      return;
    }
    if (isChallenge) {
      if (gotChallengeStarThisSession) ShowTapToCollectButton();
      return;
    }
  }
  ShowButtons();
}

// A held star isn't enough to collect: its mark on the bar must still be on. With the mark off
// there is nothing to collect for that star, and the navigation buttons come up instead. A pass
// reward also needs the star to be from this session.
void ScoreMenu::ShowTapToCollectButton() {
  if (gotStar3) {
    if (ActiveSelf(isChallenge ? Bar_Challenge : Bar_Master))
      SetActive(button_TapToCollect, true);
    else
      ShowButtons();
  }
  if (gotStar1 && gotStar1ThisSession && !isChallenge) {
    if (ActiveSelf(Bar_Pass))
      SetActive(button_TapToCollect, true);
    else
      ShowButtons();
  }
}

// Ends the reward sequence. The slide starts from the place recorded at wake, not the current one,
// so repeated calls still end at the same spot.
void ScoreMenu::ShowButtons() {
  SetActive(bonus_progress, false);
  SetActive(button_Close, true);
  engine::Object* nav = navigationButtons.Get();
  if (!nav) return;
  SetPlace(*nav, pos_navigationButtons - Vec3(0.0f, kNavigationDrop, 0.0f));
  nav->SetActive(true);
  MovePlace(*nav, pos_navigationButtons, kNavigationSeconds).SetEase(Ease::OutCirc);
}

// Each tap pays the reward named by TapToCollectType, then moves the type on. After a first pass
// with mastery, the first tap pays cash and shards and switches to ONLY_PASSED, and the second
// pays the pass reward and finishes. Finish sets NOTHING, so a further tap pays nothing.
void ScoreMenu::Button_Collect() {
  Hide_Reward_Video_Button();
  TopBar& wallet = *TopBar::Instance();
  const auto payMastery = [&] {
    PlayOnce(sfx_collect_money);
    PlayOnce(sfx_shards);
    Shake();
    // Must stay a named local declared before both payments: its scope, up to the end of the
    // lambda, is what joins them into one save.
    const TopBar::OneSave save;  // the cash and the shard of a mastery are stored together
    if (secondMoneyReward > 0) wallet.AddMoney(secondMoneyReward);
    if (shardReward > 0) wallet.AddShards(shardReward);
    SetActive(Reward_Master, false);
  };
  switch (TapToCollectType) {
    case CollectionType::ONLY_PASSED:
      PlayOnce(sfx_collect_money);
      Shake();
      if (firstMoneyReward > 0) wallet.AddMoney(firstMoneyReward);
      SetActive(Reward_Pass, false);
      SetActive(button_TapToCollect, false);
      Finish();
      break;
    case CollectionType::PASSED_AND_MASTERED:
      payMastery();
      if (ActiveSelf(Bar_Pass)) {
        TapToCollectType = CollectionType::ONLY_PASSED;  // the button stays for the pass reward
      } else {
        SetActive(button_TapToCollect, false);
        Finish();
      }
      break;
    case CollectionType::ONLY_MASTERED:
      payMastery();
      SetActive(button_TapToCollect, false);
      Finish();
      break;
    case CollectionType::CHALLENGE_REWARD:
      PlayOnce(sfx_collect_money);
      Shake();
      // A fixed amount, outside the fields DoubleReward changes; scoreComplete likewise makes no
      // doubling offer in a challenge.
      wallet.AddMoney(kChallengeReward);
      SetActive(Reward_Challenge, false);
      SetActive(button_TapToCollect, false);
      Finish();
      break;
    case CollectionType::NOTHING:
      break;
  }
}

void ScoreMenu::Finish() {
  TapToCollectRewardsFinished();
  TapToCollectType = CollectionType::NOTHING;
}

// The bonus meter grows only outside challenges and once tut_bonusStage is set; otherwise the
// navigation buttons follow directly. Either way the wait leaves 1 s after the last payment.
void ScoreMenu::TapToCollectRewardsFinished() {
  if (!globalVar.tut_bonusStage || isChallenge)
    Invoke<&ScoreMenu::ShowButtons>("ShowButtons", kAfterCollectWait);
  else
    Invoke<&ScoreMenu::showBonusProgress>("showBonusProgress", kAfterCollectWait);
}

void ScoreMenu::showRewardAd() {
  if (isDoubleRewardClaimed) {
    if (engine::Handle<MessageCenter> centre = MessageCenter::Instance())
      centre->MessageSimple("Reward is already doubled!");
    return;
  }
  // Counted before the video starts, so videos that are broken off are included.
  ++globalVar.rewardedAdsViewed;
  engine::Handle<ScoreMenu> self(this);
  AdsRewardedVideo::Instance()->ShowRewardedVideo([self](bool completed) {
    if (self)
      self->DoubleReward(completed);
    else if (engine::Handle<AdsRewardedVideo> ads = AdsRewardedVideo::Instance())
      ads->OnCompleteRewardedVideo();
  });
}

// Must run before the collect button pays, as Button_Collect reads these fields at the tap.
// Rewards of 500 cash and 1 shard become 1000 and 2, and the badges are rewritten to match. A
// video that isn't completed leaves the flag clear, so a later one can still double.
void ScoreMenu::DoubleReward(bool completed) {
  if (isDoubleRewardClaimed) return;
  if (completed) {
    isDoubleRewardClaimed = true;
    Hide_Reward_Video_Button();
    firstMoneyReward *= 2;
    secondMoneyReward *= 2;
    shardReward *= 2;
    SetBadgeText(Reward_Pass, "NUM_MONEY", firstMoneyReward);
    SetBadgeText(Reward_Master, "NUM_MONEY", secondMoneyReward);
    SetBadgeText(Reward_Master, "NUM_SHARDS", shardReward);
    Shake();
  }
  if (engine::Handle<AdsRewardedVideo> ads = AdsRewardedVideo::Instance()) ads->OnCompleteRewardedVideo();
}

// Button_Collect calls this on each tap, whether or not the offer was shown. The object is
// switched off only when the slide ends, through a handle because it may be destroyed before then.
void ScoreMenu::Hide_Reward_Video_Button() {
  engine::Object* offer = RewardVideoButton.Get();
  if (!offer) return;
  engine::Handle<engine::Object> h(offer);
  MovePlace(*offer, pos_rewardVideoButton - Vec3(kOfferSlide, 0.0f, 0.0f), kOfferSlideSeconds)
      .SetEase(Ease::OutCirc)
      .OnComplete([h] {
        if (h) h->SetActive(false);
      });
}

void ScoreMenu::hideRewardVideo() { Hide_Reward_Video_Button(); }

void ScoreMenu::showBonusProgress() {
  engine::Object* meter = bonus_progress.Get();
  engine::Slider* slider = bonus_Slider.Get();
  // Without a meter to show, the step isn't added to the stored progress either.
  if (!meter || !slider) {
    ShowButtons();
    return;
  }
  Tween::Kill("menuShrink");
  meter->GetTransform().SetLocalScale(Vec3(1.2f));
  slider->SetValueWithoutNotify(globalVar.bonusProgress);
  meter->SetActive(true);
  Tween::Scale(meter->GetTransform(), 1.0f, 0.3f).SetEase(Ease::OutCirc).SetId("menuShrink");

  // The new progress is stored before the animation, so leaving the screen early doesn't lose the
  // step. Six collections give 85.8; the seventh reaches 100.1, so 0 is stored while the bar still
  // runs up to 100. Anything above 100 is dropped.
  const float p = globalVar.bonusProgress + kBonusStep;
  const bool full = p >= kBonusFull;
  globalVar.bonusProgress = full ? 0.0f : p;
  engine::Handle<engine::Slider> h(slider);
  Tween::To<float>([h] { return h ? h->Value() : 0.0f; },
                   [h](float v) {
                     if (h) h->SetValueWithoutNotify(v);
                   },
                   full ? kBonusFull : p, 0.5f)
      .SetDelay(1.0f)
      .SetEase(full ? Ease::InCirc : Ease::InOutCirc)
      .SetOwner(*slider);
  // The bar moves from 1.0 to 1.5 s. A full bar goes on the moment it arrives, while a partial one
  // rests half a second first.
  if (full)
    Invoke<&ScoreMenu::finishBonusProgressFullBar>("finishBonusProgressFullBar", 1.5f);
  else
    Invoke<&ScoreMenu::finishBonusProgress>("finishBonusProgress", 2.0f);
}

// Shrinks the meter a little before ShowButtons hides it. The scale left at 0.8 doesn't matter,
// since showBonusProgress sets it anew.
void ScoreMenu::finishBonusProgress() {
  engine::Object* meter = bonus_progress.Get();
  if (!meter) return;
  Tween::Kill("menuShrink2");
  engine::Handle<ScoreMenu> self(this);
  Tween::Scale(meter->GetTransform(), 0.8f, 0.2f)
      .SetEase(Ease::InCirc)
      .SetId("menuShrink2")
      .OnComplete([self] {
        if (self) self->ShowButtons();
      });
}

// The full meter's ending: it shakes for 0.75 s and then brings up the bonus stage button, where a
// partial meter ends in ShowButtons. Without a rect to shake, the button comes at once.
void ScoreMenu::finishBonusProgressFullBar() {
  if (engine::Text* label = txt_bonusstage.Get()) label->SetAlpha(1.0f);
  engine::Object* meter = bonus_progress.Get();
  engine::UiRect* rect = meter ? meter->GetComponent<engine::UiRect>() : nullptr;
  if (!rect) {
    ShowBonusStageButton();
    return;
  }
  engine::ShakeStyle style;
  style.vibrato = 10;
  style.randomness = 0.5f;
  style.snapping = false;
  style.fadeOut = true;
  engine::Handle<engine::UiRect> h(rect);
  engine::Handle<ScoreMenu> self(this);
  Tween::Shake([h] { return h ? Vec3(h->AnchoredPosition(), 0.0f) : Vec3(0.0f); },
               [h](Vec3 p) {
                 if (h) h->SetAnchoredPosition({p.x, p.y});
               },
               0.75f, Vec3(20.0f, 20.0f, 0.0f), style)
      .SetEase(Ease::OutCirc)
      .SetOwner(*rect)
      .OnComplete([self] {
        if (self) self->ShowBonusStageButton();
      });
}

void ScoreMenu::ShowBonusStageButton() {
  if (engine::Handle<MessageCenter> centre = MessageCenter::Instance()) centre->Juice_NewSkin();
  PlayOnce(sfx_bonus_activated);
  PlayOnce(sfx_bonus_activated2);
  engine::Object* button = BonusStageButton.Get();
  if (!button) return;
  // Home is read from the button itself, not recorded at wake, so it must be at rest here; a call
  // during the drop would take a point on the way as home.
  const Vec3 home = PlaceOf(*button);
  SetPlace(*button, home + Vec3(0.0f, kBonusButtonRise, 0.0f));
  button->SetActive(true);
  MovePlace(*button, home, 0.75f).SetEase(Ease::OutBack);
}

void ScoreMenu::resetGame() {
  PlayOnce(sfx_tap);
  if (sceneManager) sceneManager->resetGame();
  GetObject().SetActive(false);
}

// The navigation buttons go first, so they can't be tapped again during the switch. isContinue
// only decides whether MenuReturnToUpgrade is kept or cleared.
void ScoreMenu::returnToMenu(bool isContinue) {
  PlayOnce(sfx_tap);
  SetActive(navigationButtons, false);
  if (!isContinue) globalVar.MenuReturnToUpgrade = false;
  if (sceneManager) sceneManager->returnToMenu();
}

void ScoreMenu::goToBonusStage() {
  PlayOnce(sfx_tap);
  if (isBonusButtonPressed) return;  // one scene switch, however often it is tapped
  isBonusButtonPressed = true;
  SetActive(BonusStageButton, false);
  if (sceneManager) sceneManager->goToBonusStage();
}

void ScoreMenu::Button_PromptAbort() {
  engine::Object* prompt = Prompt_Abort.Get();
  if (!prompt) return;
  prompt->SetActive(true);
  if (PromptAbort* abort = prompt->GetComponent<PromptAbort>()) abort->SetPromptAbort();
}

// Hides the panel, the HUD and the top bar but leaves this object and the navigation buttons
// active, so the player can still move on.
void ScoreMenu::Button_CloseScore() {
  SetActive(Panel_Score, false);
  SetActive(button_Close, false);
  SetActive(HUD, false);
  if (engine::Handle<TopBar> bar = TopBar::Instance()) bar->Hide();
}

void ScoreMenu::showFail() { failMenu->ShowFail(); }
void ScoreMenu::showRetry() { failMenu->ShowRetry(); }

void ScoreMenu::getMoney() {
  Shake();
  PlayOnce(sfx_money);
}

// Writes scoreUpdating, the same field that holds the total's count-up, so the two shouldn't run
// together. From 100 to 200, a quarter second into the count shows 125; fractions are cut off. The
// label is checked on each frame because it may vanish between waits.
engine::Routine ScoreMenu::BonusMoneyIncrement(int start, int target, engine::Handle<engine::Text> text) {
  co_await engine::WaitSeconds{0.5f};
  for (float elapsed = 0.0f; elapsed < 1.0f; elapsed += engine::Time::Delta()) {
    scoreUpdating =
        start + static_cast<int>(static_cast<float>(target - start) * std::clamp(elapsed, 0.0f, 1.0f));
    if (text) text->text = std::to_string(scoreUpdating);
    co_await engine::NextFrame{};
  }
  // The loop stops before elapsed 1.0 is ever drawn, so without this the count would end just
  // short of target.
  scoreUpdating = target;
  if (text) text->text = std::to_string(target);
}

}  // namespace game
