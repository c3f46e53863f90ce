// The boost refill panel before a stage: the meter, the refill for gold or a rewarded video, and the hand
// back to the briefing.
#include "game/economy/boost_refill.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/global_var.h"
#include "game/economy/message_center.h"
#include "game/economy/top_bar.h"
#include "game/presentation/menu_briefing.h"
#include "game/services/ads_rewarded_video.h"

namespace game {

void StoreBoosts::OnCreate() {
  // CheckBoost can turn the notice on but never off, so it has to start hidden.
  if (BoostIsLow) BoostIsLow->SetActive(false);
  CheckBoost();
}

void StoreBoosts::CheckBoost() {
  // The clamp is for the meter; the notice compares the raw share. A share of 0.4 shows the
  // notice, while exactly 0.5 does not.
  const float share = globalVar.boost_time_remaining / globalVar.BOOST_MAX_TIME;
  if (boostProgressBar) boostProgressBar->fillAmount = std::clamp(share, 0.0f, 1.0f);
  if (share < kLowShare) {
    engine::Log("SET SHOW: ");
    if (BoostIsLow) BoostIsLow->SetActive(true);
  }
  if (TopBar* bar = TopBar::Instance().Get()) bar->RefreshBoostUIOnce();
}

void StoreBoosts::Button_Boost_Gold() {
  // giveMaxBoost sets this flag, so further taps during the two seconds of growing neither charge
  // again nor play the click.
  if (isBoostBuyButtonPressed) return;
  Play(sfx_click);
  if (globalVar.gold < BoostRefillGoldCost) {
    if (MessageCenter* mc = MessageCenter::Instance().Get()) mc->MessageGold();
    return;
  }
  // The boost is given before the gold is taken, so that the payment's one save holds both.
  giveMaxBoost();
  if (TopBar* bar = TopBar::Instance().Get())
    bar->AddGold(-BoostRefillGoldCost);
  else
    engine::LogError("StoreBoosts: no top bar to take the gold; the boot scene \"sc_root\" must be loaded");
}

void StoreBoosts::Button_Boost_Ad() {
  if (isBoostBuyButtonPressed) return;
  Play(sfx_click);
  AdsRewardedVideo* ads = AdsRewardedVideo::Instance().Get();
  if (!ads) {
    engine::LogError("StoreBoosts: no advert manager; the boot scene \"sc_root\" must be loaded");
    return;
  }
  // The callback holds a handle because the panel may be gone by the time the video ends. The flag
  // is tested again since a refill may have been given in the meantime. The advert manager is told
  // of the end in every case, also when the video was not completed or the panel no longer exists.
  ads->ShowRewardedVideo([self = engine::Handle<StoreBoosts>(this)](bool completed) {
    if (completed && self && !self->isBoostBuyButtonPressed) self->giveMaxBoost();
    if (AdsRewardedVideo* a = AdsRewardedVideo::Instance().Get()) a->OnCompleteRewardedVideo();
  });
}

// Shared by the gold and video paths. The flag goes up first, which locks both refill buttons
// until the panel removes itself.
void StoreBoosts::giveMaxBoost() {
  isBoostBuyButtonPressed = true;
  Play(sfx_boost);
  globalVar.boost_time_remaining = globalVar.BOOST_MAX_TIME;
  if (boostProgressBar) boostProgressBar->fillAmount = 1.0f;
  if (txt_Description) txt_Description->text = "BOOST 100% FULL!";
  if (BoostIsLow) BoostIsLow->SetActive(false);
  for (const engine::ObjectHandle& b : {Button_Close, Button_Video, Button_Gold})
    if (b) b->SetActive(false);
  if (TopBar* bar = TopBar::Instance().Get()) bar->RefreshBoostUIOnce();
  // The grow doubles as the delay before closing: its completion calls Button_DonePress, so the
  // close sound is played then too. It runs on real time because it would not advance while game
  // time is held, and the panel would stay open.
  engine::Tween::Scale(GetTransform(), kFullGrowScale, kFullGrowSeconds)
      .SetEase(engine::Ease::Linear)
      .SetRealTime()
      .SetOwner(*this)
      .OnComplete([self = engine::Handle<StoreBoosts>(this)] {
        if (self) self->Button_DonePress();
      });
}

void StoreBoosts::Button_DonePress() {
  engine::Log("BUTTON DONE PRESS");
  Play(sfx_close);
  Close();
}

void StoreBoosts::FinishBoostMenu() { Close(); }

void StoreBoosts::Close() {
  // Closing can be asked for more than once, by a button and by the end of the grow. This check
  // keeps the briefing from being started a second time.
  if (GetObject().IsDestroying()) return;
  if (Button_Close) Button_Close->SetActive(false);
  if (TopBar* bar = TopBar::Instance().Get()) bar->Hide();
  if (menuBriefing)
    menuBriefing->SetBriefing();
  else
    engine::LogError("StoreBoosts: no briefing to hand back to; set menuBriefing on the panel");
  // Comes last, after the briefing has been handed control, since the steps above still use the
  // panel's fields.
  engine::Destroy(GetObject());
}

void StoreBoosts::Play(const Clip& clip) {
  if (audioSrc && clip) audioSrc->PlayOneShot(clip);
}

}  // namespace game
