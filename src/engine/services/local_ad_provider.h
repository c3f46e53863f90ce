#pragma once
// The ad-mediation service of this build: no advert network is reached, so a rewarded "video" is a short
// full-screen card with a countdown. It rewards when the countdown ends and not when the card is closed
// early. The card runs on real time, so it counts down while the game is paused.
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/services/ad_service.h"

namespace engine {

class Object;

class LocalAdProvider final : public AdService {
 public:
  static constexpr float kCardSeconds = 5.0f;             // real seconds a card plays before it rewards
  static constexpr const char* kCardName = "AdCard";      // the card's object, for drivers and tests
  static constexpr const char* kCloseButton = "AdClose";  // its close button's object
  static constexpr const char* kPlacement = "DefaultRewardedVideo";

  void SetConsent(bool consent) override { consent_ = consent; }
  void Init(std::string_view appKey, const std::vector<AdUnit>& units) override;
  void ValidateIntegration() override;
  void SetPaused(bool paused) override { paused_ = paused; }
  bool IsRewardedVideoAvailable() const override;
  void ShowRewardedVideo() override;

  bool Initialised() const { return initialised_; }
  bool Showing() const;
  bool Paused() const { return paused_; }
  // Ends the showing card as its close button does: closed, without the reward.
  void CloseCard();

 private:
  friend class AdCard;
  void CardEnded(bool rewarded);

  std::string appKey_;
  Handle<Object> card_;
  bool consent_ = false;
  bool initialised_ = false;
  bool paused_ = false;
};

}  // namespace engine
