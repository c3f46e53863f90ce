#pragma once
// The ad-mediation service for rewarded video. The game talks to it only through this interface; the
// service in use is injected, and by default it is the local provider (local_ad_provider.h), because no
// advert network is reached from here. Every event is raised on the main thread.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"

namespace engine {

// The kinds of advert unit that a service may be asked to load.
enum class AdUnit { RewardedVideo };

class AdService {
 public:
  virtual ~AdService() = default;

  // The player's consent to personalised adverts.
  virtual void SetConsent(bool consent) = 0;
  // Starts the service with the application's key and the units it should load.
  virtual void Init(std::string_view appKey, const std::vector<AdUnit>& units) = 0;
  // Checks the service's own integration and logs what it finds.
  virtual void ValidateIntegration() = 0;
  // The application went to the background (true) or came back (false).
  virtual void SetPaused(bool paused) = 0;
  // Whether a rewarded video is ready to show.
  virtual bool IsRewardedVideoAvailable() const = 0;
  // Shows a rewarded video; the outcome arrives later through the events below.
  virtual void ShowRewardedVideo() = 0;

  Event<> onInitCompleted;
  Event<std::string> onAdOpened;                   // ad info
  Event<std::string> onAdClosed;                   // ad info
  Event<std::string> onAdAvailable;                // ad info
  Event<> onAdUnavailable;                         //
  Event<std::string, std::string> onAdShowFailed;  // error, ad info
  Event<std::string, std::string> onAdRewarded;    // placement, ad info

  // The service in use: the injected one, else the local provider, made on first use.
  static AdService& Get();
  // Puts a service in place of the current one (null goes back to the local provider).
  static void Set(std::unique_ptr<AdService> service);
};

}  // namespace engine
