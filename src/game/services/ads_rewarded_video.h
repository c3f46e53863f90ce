#pragma once
// AdsRewardedVideo: the long-lived manager through which screens show rewarded video adverts. It starts
// the ad-mediation service once and hands the reward to the screen that asked, through its callback. It
// grants nothing itself.
//
//   AdsRewardedVideo::Instance()->ShowRewardedVideo([h = Handle<LootBox>(this)](bool completed) { ... });
#include <functional>
#include <string>
#include <string_view>

#include "game/core/generic_singleton.h"

namespace game {

class AdsRewardedVideo final : public GenericSingletonPersistent<AdsRewardedVideo> {
 public:
  using RewardCallback = std::function<void(bool completed)>;

  // The deployment's application key with the ad-mediation service, unless the setting below overrides it.
  static constexpr std::string_view kDefaultAppKey = "4a7c2e91d";
  // The environment setting that gives another deployment its own key.
  static constexpr const char* kAppKeySetting = "POLVAR_AD_APP_KEY";

  // Identifies the game to the ad-mediation service at initialisation (9 hex characters).
  std::string APP_KEY = AppKeySetting();

  // The key the deployment is set up with: the setting when it is given, else the default.
  static std::string AppKeySetting();

  void OnStart() override;
  void OnApplicationPause(bool paused) override;

  // Asks for a rewarded video. `rewardCallback` is called once, with true, if and when this video rewards;
  // never with false. A later request replaces a callback that has not been paid.
  void ShowRewardedVideo(RewardCallback rewardCallback);
  bool IsRewardedVideoAvailable() const;
  // Every caller's callback calls this: the listener volume follows the sound switch, and the advert is
  // counted.
  void OnCompleteRewardedVideo();

 private:
  void SdkInitializationCompletedEvent();
  void RewardedVideoOnAdOpenedEvent(std::string adInfo);
  void RewardedVideoOnAdClosedEvent(std::string adInfo);
  void RewardedVideoOnAdAvailable(std::string adInfo);
  void RewardedVideoOnAdUnavailable();
  void RewardedVideoOnAdShowFailedEvent(std::string error, std::string adInfo);
  void RewardedVideoOnAdRewardedEvent(std::string placement, std::string adInfo);

  RewardCallback rewardCallback_;  // the latest request's, until its video rewards
};

}  // namespace game
