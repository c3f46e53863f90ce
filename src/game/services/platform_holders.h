#pragma once
// The boot scene's holders of platform services that this build leaves unconnected: the advert services
// beside the rewarded videos, the other mobile platform's notifications and tracking consent, and sign-in.
// The game shows no interstitial adverts, signs the player in nowhere and asks for no tracking consent,
// so these hold their names, identifiers and texts and do nothing.
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "game/core/generic_singleton.h"
#include "game/services/notification_texts.h"

namespace game {

class GlobalGameManager;

// Holders of the ad-mediation service beside AdsRewardedVideo.
class AdManager final : public GenericSingletonPersistent<AdManager> {};
class AdMediation final : public GenericSingletonPersistent<AdMediation> {};
class AdMediationProvider final : public GenericSingletonPersistent<AdMediationProvider> {};

// Timing of interstitial adverts, which the game never shows.
struct InterstitialAdManager {
  static constexpr float NEW_USER_PLAYTIME_LIMIT_IN_SECONDS = 1800.0f;
  static constexpr float AD_FREQUENCY_FOR_NORMAL_USERS_IN_SECONDS = 180.0f;
  static constexpr float AD_FREQUENCY_FOR_NEW_USERS_IN_SECONDS = 360.0f;
};

// The other mobile platform's notifications: the same texts as on Android and their identifiers. Nothing
// is scheduled there.
class iOSNotificationManager final : public GenericSingletonPersistent<iOSNotificationManager>,
                                     public NotificationTexts {
 public:
  static constexpr std::string_view daily_reward_identifier = "_daily_reward";
  static constexpr std::string_view full_energy_identifier = "_full_energy";
  static constexpr std::string_view daily_reset_identifier = "_daily_reset";
  static constexpr std::string_view two_days_reminder_identifier = "_two_days_reminder";
  static constexpr std::string_view five_days_reminder_identifier = "_five_days_reminder";
  static constexpr std::string_view fourteen_days_reminder_identifier = "_fourteen_days_reminder";

  engine::Handle<GlobalGameManager> globalGameManager;  // set in the scene
};

// The other mobile platform's sign-in holder.
class AuthenticationManagerIOS final : public GenericSingletonPersistent<AuthenticationManagerIOS> {};

// The Android sign-in steps. The game keeps no player account, so every step is empty.
class AuthenticationManagerAndroid final : public engine::Component {
 public:
  void OnCreate() override {}
  void handleSetup(bool /*isSetup*/) {}
  void RegisterAuthenticationCallbacks() {}
  void InitializePlayGamesLogin() {}
  void LoginGooglePlayGames() {}
  void OnGooglePlayGamesLogin(bool /*success*/) {}
};

// Holder of the other mobile platform's tracking-consent screen; the game asks for no consent, so its
// handler is subscribed to nothing.
class ATTrackingRequestIOS final : public engine::Component {
 public:
  static constexpr float kCloseSeconds = 5.0f;

  engine::Handle<engine::Component> trackingRequest;  // the consent screen, set in the scene

  // Once the request is sent the holder has served: its object goes 5 s later.
  void HandleRequestSent() { engine::Destroy(GetObject(), kCloseSeconds); }
};

}  // namespace game
