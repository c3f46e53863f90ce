/*
 * Opens a bonus stage's result panel, pays the cash and leaves for the menu. calculateBonusScore
 * copies the controller's stat_bonus_money into rewardMoney, and from there on the screen pays
 * from that copy. A finished video runs DoubleReward and BonusMoneyIncrement, which raise both
 * amounts, so the doubling has to land before CollectMoney pays. Two flags, isDoubleRewardClaimed
 * and isMoneyCollected, let each of these happen once.
 */
#include "game/presentation/score_menu_bonus.h"

#include <algorithm>
#include <limits>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_rect.h"
#include "game/core/global_var.h"
#include "game/economy/screen_place.h"
#include "game/economy/top_bar.h"
#include "game/presentation/anchored_tween.h"
#include "game/presentation/hud.h"
#include "game/presentation/score_menu.h"
#include "game/services/ads_rewarded_video.h"
#include "game/stage/scene_manager.h"

namespace game {

using engine::Ease;
using engine::Tween;
using engine::Vec2;
using engine::Vec3;

// Home must be read before the shift: calculateBonusScore slides the panel back to menu_rect_pos,
// so a position read afterwards would leave it 100 units low.
void ScoreMenuBonus::OnCreate() {
  audioSrc = GetObject().GetComponent<engine::AudioSource>();
  if (engine::UiRect* rect = menu_rect.Get()) {
    menu_rect_pos = rect->AnchoredPosition();
    rect->SetAnchoredPosition(menu_rect_pos - Vec2(0.0f, kPanelShift));
  }
  Find();
}

// Runs at wake and again on opening, so a controller or HUD that appeared in between is still
// picked up. A missing one leaves an empty handle.
void ScoreMenuBonus::Find() {
  engine::Object* controller = engine::FindWithLabel("sceneManager");
  sceneManager = controller ? controller->GetComponent<game::sceneManager>() : nullptr;
  engine::Object* hudObject = engine::FindWithLabel("HUD");
  HUD* found = hudObject ? hudObject->GetComponent<HUD>() : nullptr;
  // HUD has a Slot of its own, so the handle is made from the component's id.
  hud = found ? engine::Handle<HUD>::FromId(static_cast<engine::Component*>(found)->Slot())
              : engine::Handle<HUD>();
}

void ScoreMenuBonus::PlayOnce(const Clip& clip) {
  if (engine::AudioSource* src = audioSrc.Get(); src && clip) src->PlayOneShot(clip);
}

void ScoreMenuBonus::calculateBonusScore() {
  Find();
  if (!sceneManager) {
    engine::LogError("The bonus result needs the stage controller, an object labelled \"sceneManager\"");
    return;
  }
  if (engine::Handle<TopBar> bar = TopBar::Instance()) bar->Show();
  if (engine::Object* amount = reward_amount_content.Get()) {
    amount->SetActive(true);
    // The target is relative to where the amount stands now, 100 units lower, with no recorded
    // home; a second opening would start from the lowered place.
    MovePlace(*amount, PlaceOf(*amount) - Vec3(0.0f, kPanelShift, 0.0f), kSlideSeconds)
        .SetEase(Ease::OutBack)
        .SetId("rewardAmountPopIn");
  }
  Tween::Kill("scoreTextTween");
  if (engine::UiRect* rect = menu_rect.Get())
    TweenAnchored(*rect, menu_rect_pos, kSlideSeconds).SetEase(Ease::OutCubic).SetId("scoreTextTween");
  rewardMoney = sceneManager->stat_bonus_money;
  Invoke<&ScoreMenuBonus::activateMenu>("activateMenu", kActivateDelay);
  Invoke<&ScoreMenuBonus::showScore>("showScore", kButtonsDelay);
}

void ScoreMenuBonus::activateMenu() { GetObject().SetActive(true); }

void ScoreMenuBonus::showScore() {
  if (engine::Object* buttons = collection_content.Get()) buttons->SetActive(true);
}

void ScoreMenuBonus::Shake() {
  if (engine::UiRect* rect = menu_rect.Get())
    ShakePanel(*rect, menu_rect_pos, ScoreMenu::kShakeReach, ScoreMenu::kShakeSeconds, "bonusScoreShake");
}

// The flag makes later taps do nothing, so the cash is paid and the return scheduled once. A zero
// reward skips the wallet but still returns to the menu.
void ScoreMenuBonus::CollectMoney() {
  if (isMoneyCollected) return;
  engine::Log("SCORE BONUS MENU COLLECT MONEY");
  ++globalVar.rewardedAdsOffered;
  if (engine::UiRect* rect = menu_rect.Get()) menu_rect_pos = rect->AnchoredPosition();
  PlayOnce(sfx_collect_money);
  Shake();
  if (engine::Object* buttons = collection_content.Get()) buttons->SetActive(false);
  if (rewardMoney > 0) TopBar::Instance()->AddMoney(rewardMoney);
  isMoneyCollected = true;
  Invoke<&ScoreMenuBonus::returnToMenu>("returnToMenu", kReturnDelay);
}

void ScoreMenuBonus::returnToMenu() {
  if (sceneManager) sceneManager->returnToMenu();
}

void ScoreMenuBonus::showRewardAd() {
  if (engine::Object* button = double_reward_button.Get()) button->SetActive(false);
  // The video can outlive this screen, so the callback holds a handle. If the screen is gone, the
  // ad service is still told that the video ended.
  engine::Handle<ScoreMenuBonus> self(this);
  AdsRewardedVideo::Instance()->ShowRewardedVideo([self](bool completed) {
    if (self)
      self->DoubleReward(completed);
    else if (engine::Handle<AdsRewardedVideo> ads = AdsRewardedVideo::Instance())
      ads->OnCompleteRewardedVideo();
  });
}

// An unfinished video leaves the reward as it was, but is still reported to the ad service.
void ScoreMenuBonus::DoubleReward(bool completed) {
  if (isDoubleRewardClaimed) return;
  if (completed) {
    // Doubled in 64 bits and capped: 300 gives 600, while 1,500,000,000 gives 2,147,483,647
    // instead of wrapping negative.
    BonusMoneyIncrement(
        static_cast<int>(std::min<int64_t>(int64_t{rewardMoney} * 2, std::numeric_limits<int32_t>::max())));
    Shake();
  }
  if (engine::Handle<AdsRewardedVideo> ads = AdsRewardedVideo::Instance()) ads->OnCompleteRewardedVideo();
}

// Sets the amounts at once, without a count-up. The controller's own figure is doubled too, so it
// stays in step with rewardMoney.
void ScoreMenuBonus::BonusMoneyIncrement(int target) {
  if (isDoubleRewardClaimed) return;
  isDoubleRewardClaimed = true;
  if (sceneManager) {
    int32_t& cash = sceneManager->stat_bonus_money;
    cash =
        static_cast<int32_t>(std::clamp<int64_t>(int64_t{cash} * 2, 0, std::numeric_limits<int32_t>::max()));
  }
  rewardMoney = target;
}

}  // namespace game
