/*
 * Plays the part of an advert network by showing a countdown card and raising the service's events
 * itself. After Init with at least one unit, ShowRewardedVideo builds the card and keeps a handle
 * to it; the card later calls CardEnded, which raises the closing events.
 */
#include "engine/services/local_ad_provider.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/services/ad_card.h"

namespace engine {

namespace {
constexpr const char* kAdInfo = "local card";
}

void LocalAdProvider::Init(std::string_view appKey, const std::vector<AdUnit>& units) {
  appKey_ = appKey;
  if (appKey_.empty()) LogWarning("The advert service was started without an application key; set APP_KEY.");
  // With an empty unit list onInitCompleted is still raised, but no advert becomes available and
  // showing one fails.
  initialised_ = !units.empty();
  onInitCompleted.Invoke();
  if (initialised_) onAdAvailable.Invoke(kAdInfo);
}

void LocalAdProvider::ValidateIntegration() {
  Log("Advert integration: local provider, {} unit(s), consent {}", initialised_ ? 1 : 0, consent_);
}

bool LocalAdProvider::Showing() const { return static_cast<bool>(card_.Get()); }

bool LocalAdProvider::IsRewardedVideoAvailable() const { return initialised_ && !Showing(); }

void LocalAdProvider::ShowRewardedVideo() {
  if (!initialised_) {
    onAdShowFailed.Invoke("the advert service is not initialised", "");
    return;
  }
  if (Showing()) {
    onAdShowFailed.Invoke("a video is already showing", kAdInfo);
    return;
  }
  card_ = Handle<Object>(AdCard::Build(kCardSeconds));
  onAdOpened.Invoke(kAdInfo);
}

void LocalAdProvider::CloseCard() {
  if (Object* card = card_.Get())
    if (auto* c = card->GetComponent<AdCard>()) c->Close();
}

void LocalAdProvider::CardEnded(bool rewarded) {
  // Cleared before the events, so that a listener that asks for availability or shows the next
  // video is not refused because of the card that just ended.
  card_ = {};
  if (rewarded) onAdRewarded.Invoke(kPlacement, kAdInfo);
  onAdClosed.Invoke(kAdInfo);
  onAdAvailable.Invoke(kAdInfo);
}

}  // namespace engine
