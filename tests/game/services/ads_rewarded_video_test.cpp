// Rewarded adverts: a video pays its request's callback once, with true, at the end of the video only.
#include "game/services/ads_rewarded_video.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/state_fixture.h"
#include "engine/audio/audio_listener.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/services/local_ad_provider.h"
#include "game/core/global_var.h"

namespace game {
namespace {

// Follows a rewarded video from request to payout through the manager, the ad service and the
// caller's callback. Start() loads a scene with the manager in it, and a test then advances frames
// by kFrame to let the card play. What was paid is read from a vector the callback fills, what was
// counted from globalVar, and the manager's messages from the captured log. A test that wants its
// own service has to set it before Start().
constexpr float kFrame = 1.0f / 60.0f;

// A service that never has a video: it only counts what it is asked.
class EmptyAdService final : public engine::AdService {
 public:
  int shows = 0;
  bool paused = false;
  void SetConsent(bool) override {}
  void Init(std::string_view, const std::vector<engine::AdUnit>&) override {}
  void ValidateIntegration() override {}
  void SetPaused(bool p) override { paused = p; }
  bool IsRewardedVideoAvailable() const override { return false; }
  void ShowRewardedVideo() override {
    ++shows;
    // The failure is raised inside the call itself, so the test can look for its log line without
    // running a frame.
    onAdShowFailed.Invoke("no fill", "");
  }
};

class AdsTest : public testing::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // Drops a service set earlier. With none set, AdService::Get() yields the LocalAdProvider,
    // which the cast in the early-close test depends on.
    engine::AdService::Set(nullptr);
    engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
      lines.emplace_back(line);
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
  }
  void TearDown() override {
    StateTest::TearDown();
    engine::AdService::Set(nullptr);
  }
  AdsRewardedVideo& Start() {
    engine::Scenes::Register("sc_ads", [](engine::Scene& s) {
      s.CreateObject("AdsRewardedVideo").AddComponent<AdsRewardedVideo>();
    });
    engine::Scenes::LoadNow("sc_ads");
    // One frame lets the new manager start before a test asks it for a video.
    engine->Frame(kFrame);
    return *AdsRewardedVideo::Instance().Get();
  }
  // A caller's callback as every reward flow writes it: grant on true, then count the advert.
  AdsRewardedVideo::RewardCallback Caller(std::vector<bool>& got) {
    // The callback holds got by reference, so the vector must outlive each request made with it.
    return [&got](bool completed) {
      got.push_back(completed);
      AdsRewardedVideo::Instance()->OnCompleteRewardedVideo();
    };
  }
  void RunReal(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) engine->Frame(kFrame);
  }
  bool Logged(const std::string& text) const {
    for (auto& l : lines)
      if (l == text) return true;
    return false;
  }
  std::vector<std::string> lines;
};

TEST_F(AdsTest, AWatchedVideoPaysItsCallbackOnceAndCountsTwice) {
  AdsRewardedVideo& ads = Start();
  std::vector<bool> got;
  ads.ShowRewardedVideo(Caller(got));
  EXPECT_TRUE(Logged("is video available? True"));
  ASSERT_NE(engine::FindByName(engine::LocalAdProvider::kCardName), nullptr) << "the card is up";

  // Stops 0.2 s short of the card's end, where nothing may be paid yet. The 0.4 s below then carry
  // it 0.2 s past the end.
  RunReal(engine::LocalAdProvider::kCardSeconds - 0.2f);
  EXPECT_TRUE(got.empty());
  // Moving the clock while the card plays separates the two possible times, so the timestamp must
  // come from the end of the video and not from the request.
  clock->Advance(42.0);
  RunReal(0.4f);
  EXPECT_EQ(got, std::vector<bool>{true});
  EXPECT_EQ(globalVar.rewardedAdsViewed, 2) << "the caller's count and the manager's own";
  EXPECT_EQ(globalVar.lastAdShownTimestamp, clock->Now());
  EXPECT_EQ(engine::FindByName(engine::LocalAdProvider::kCardName), nullptr);

  // The service repeats its rewarded event: the video has paid already.
  engine::AdService::Get().onAdRewarded.Invoke("DefaultRewardedVideo", "repeat");
  EXPECT_EQ(got, std::vector<bool>{true});
  // The repeat adds only the manager's own count, 2 to 3. The callback is used up, so the caller's
  // count does not rise with it.
  EXPECT_EQ(globalVar.rewardedAdsViewed, 3);
  EXPECT_TRUE(errors.empty());
}

TEST_F(AdsTest, AVideoClosedEarlyPaysNothingAndTheNextOnePaysItsOwnCaller) {
  AdsRewardedVideo& ads = Start();
  std::vector<bool> first, second;
  ads.ShowRewardedVideo(Caller(first));
  RunReal(2.0f);
  auto& provider = dynamic_cast<engine::LocalAdProvider&>(engine::AdService::Get());
  provider.CloseCard();
  // Runs well on after the close, so a late payout would be noticed too.
  RunReal(10.0f);
  EXPECT_TRUE(first.empty()) << "never called with false";
  EXPECT_EQ(globalVar.rewardedAdsViewed, 0);

  ads.ShowRewardedVideo(Caller(first));
  // The new request replaces the waiting callback instead of queueing behind it: one card ends,
  // and only second is filled.
  ads.ShowRewardedVideo(Caller(second));  // a second request while the first card plays
  RunReal(engine::LocalAdProvider::kCardSeconds + 0.5f);
  EXPECT_TRUE(first.empty()) << "only the latest request is paid";
  EXPECT_EQ(second, std::vector<bool>{true});
}

TEST_F(AdsTest, TheListenerVolumeFollowsTheSoundSwitch) {
  AdsRewardedVideo& ads = Start();
  for (bool sound : {false, true}) {
    globalVar.isAudioCanBePlayed = sound;
    // Half volume is neither expected result, so a pass proves that the call wrote the volume in
    // both cases.
    engine::AudioListener::SetVolume(0.5f);
    ads.OnCompleteRewardedVideo();
    EXPECT_EQ(engine::AudioListener::Volume(), sound ? 1.0f : 0.0f);
  }
}

TEST_F(AdsTest, WithNoVideoTheRequestIsSentAnywayAndNothingIsPaid) {
  auto service = std::make_unique<EmptyAdService>();
  // The reference is taken before the pointer is moved away. The object itself stays where it is,
  // now owned by AdService, so its counters remain readable.
  EmptyAdService& sdk = *service;
  engine::AdService::Set(std::move(service));
  AdsRewardedVideo& ads = Start();
  std::vector<bool> got;
  ads.ShowRewardedVideo(Caller(got));
  EXPECT_TRUE(Logged("is video available? False"));
  // Availability is logged but does not hold the request back: the service is asked once even
  // though it reported no video.
  EXPECT_EQ(sdk.shows, 1);
  EXPECT_TRUE(Logged("RewardedVideoOnAdShowFailedEvent, error: no fill, adInfo: "));
  EXPECT_TRUE(got.empty());

  // The manager passes the application's pause state on to the service, in both directions.
  engine->ApplicationPause(true);
  EXPECT_TRUE(sdk.paused);
  engine->ApplicationPause(false);
  EXPECT_FALSE(sdk.paused);
}

// The environment variable wins when present, and the built-in default applies when it is absent.
// The variable belongs to the whole process, so it is removed before the first check and again at
// the end.
TEST_F(AdsTest, TheApplicationKeyIsASettingWithTheDeploymentsDefault) {
  ::unsetenv(AdsRewardedVideo::kAppKeySetting);
  EXPECT_EQ(AdsRewardedVideo::AppKeySetting(), AdsRewardedVideo::kDefaultAppKey);
  ::setenv(AdsRewardedVideo::kAppKeySetting, "0b1c2d3e4", 1);
  EXPECT_EQ(AdsRewardedVideo::AppKeySetting(), "0b1c2d3e4");
  ::unsetenv(AdsRewardedVideo::kAppKeySetting);
}

}  // namespace
}  // namespace game
