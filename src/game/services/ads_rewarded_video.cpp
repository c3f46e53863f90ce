/*
 * Connects the game to the ad service's events and carries one pending callback from request to
 * reward. OnStart subscribes the handlers and then starts the service; ShowRewardedVideo stores
 * the callback and asks for a video; the rewarded event takes the callback, runs it, and then
 * updates the listener volume and the advert record in globalVar. The opened, closed, available,
 * unavailable and show-failed handlers only log, so none of them touches the pending callback.
 */
#include "game/services/ads_rewarded_video.h"

#include <utility>

#include "engine/audio/audio_listener.h"
#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "engine/scene/engine.h"
#include "engine/services/ad_service.h"
#include "game/core/global_var.h"

namespace game {

std::string AdsRewardedVideo::AppKeySetting() { return engine::Setting(kAppKeySetting, kDefaultAppKey); }

void AdsRewardedVideo::OnStart() {
  engine::AdService& sdk = engine::AdService::Get();
  sdk.onInitCompleted.Subscribe<&AdsRewardedVideo::SdkInitializationCompletedEvent>(this);
  sdk.onAdOpened.Subscribe<&AdsRewardedVideo::RewardedVideoOnAdOpenedEvent>(this);
  sdk.onAdClosed.Subscribe<&AdsRewardedVideo::RewardedVideoOnAdClosedEvent>(this);
  sdk.onAdAvailable.Subscribe<&AdsRewardedVideo::RewardedVideoOnAdAvailable>(this);
  sdk.onAdUnavailable.Subscribe<&AdsRewardedVideo::RewardedVideoOnAdUnavailable>(this);
  sdk.onAdShowFailed.Subscribe<&AdsRewardedVideo::RewardedVideoOnAdShowFailedEvent>(this);
  sdk.onAdRewarded.Subscribe<&AdsRewardedVideo::RewardedVideoOnAdRewardedEvent>(this);
  // Subscribed before the start, so that a service which reports at once is heard too.
  sdk.SetConsent(true);  // the game asks the player nothing
  sdk.Init(APP_KEY, {engine::AdUnit::RewardedVideo});
}

void AdsRewardedVideo::OnApplicationPause(bool paused) { engine::AdService::Get().SetPaused(paused); }

// The callback is stored before the service is asked, so a reward reported during that call
// already finds it. Availability is only logged: the request goes out either way, and a video that
// fails or closes without a reward leaves the callback in place.
void AdsRewardedVideo::ShowRewardedVideo(RewardCallback rewardCallback) {
  engine::Log("show reward in singleton");
  rewardCallback_ = std::move(rewardCallback);
  engine::Log("is video available? {}", IsRewardedVideoAvailable() ? "True" : "False");
  engine::AdService::Get().ShowRewardedVideo();
}

bool AdsRewardedVideo::IsRewardedVideoAvailable() const {
  return engine::AdService::Get().IsRewardedVideoAvailable();
}

void AdsRewardedVideo::OnCompleteRewardedVideo() {
  // The volume is set outright, not restored from a remembered level, so the result does not
  // depend on what it was before: 1 when sound is allowed, 0 when it is not.
  engine::AudioListener::SetVolume(globalVar.isAudioCanBePlayed ? 1.0f : 0.0f);
  ++globalVar.rewardedAdsViewed;
  globalVar.lastAdShownTimestamp = engine::Engine::Get().GetClock().Now();
}

void AdsRewardedVideo::SdkInitializationCompletedEvent() { engine::AdService::Get().ValidateIntegration(); }

void AdsRewardedVideo::RewardedVideoOnAdOpenedEvent(std::string adInfo) {
  engine::Log("RewardedVideoOnAdOpenedEvent, adInfo: " + adInfo);
}

void AdsRewardedVideo::RewardedVideoOnAdClosedEvent(std::string adInfo) {
  engine::Log("RewardedVideoOnAdClosedEvent, adInfo: " + adInfo);
}

void AdsRewardedVideo::RewardedVideoOnAdAvailable(std::string adInfo) {
  engine::Log("RewardedVideoOnAdAvailable, adInfo: " + adInfo);
}

void AdsRewardedVideo::RewardedVideoOnAdUnavailable() { engine::Log("RewardedVideoOnAdUnavailable"); }

void AdsRewardedVideo::RewardedVideoOnAdShowFailedEvent(std::string error, std::string adInfo) {
  engine::Log("RewardedVideoOnAdShowFailedEvent, error: " + error + ", adInfo: " + adInfo);
}

void AdsRewardedVideo::RewardedVideoOnAdRewardedEvent(std::string /*placement*/, std::string /*adInfo*/) {
  // One video pays one callback: it is taken before it runs, so a repeated event cannot pay again.
  if (RewardCallback callback = std::exchange(rewardCallback_, nullptr)) callback(true);
  OnCompleteRewardedVideo();
}

}  // namespace game
