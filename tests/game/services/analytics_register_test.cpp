// The analytics one-time register: an event counts as sent once the save's list or the stored preferences
// say so.
#include <gtest/gtest.h>

#include "engine/storage/preferences.h"
#include "game/core/state_fixture.h"
#include "game/services/analytics_manager.h"

namespace game {
namespace {

using AnalyticsRegisterTest = testing::StateTest;

// isFirstTimeAnalyticEventSent() answers true while the event has not been sent, and either record
// alone turns it false. Marking an event writes both.
TEST_F(AnalyticsRegisterTest, EitherRecordMarksAnEventSent) {
  EXPECT_TRUE(AnalyticsManager::isFirstTimeAnalyticEventSent("firstBoss"));
  AnalyticsManager::SetAnalyticEventSent("firstBoss");
  EXPECT_FALSE(AnalyticsManager::isFirstTimeAnalyticEventSent("firstBoss"));
  EXPECT_EQ(globalVar.analyticOneTimeEvents, std::vector<std::string>{"firstBoss"});
  // A second Preferences object is built from the same path, so the 1 must come from the file and
  // not from the shared instance's memory.
  EXPECT_EQ(engine::Preferences(engine::StoredPreferences().Path()).GetInt("firstBoss"), 1)
      << "on disk at once";

  engine::StoredPreferences().SetInt("fromPreferences", 1);
  EXPECT_FALSE(AnalyticsManager::isFirstTimeAnalyticEventSent("fromPreferences"));
  // Only the value 1 counts as sent; another number leaves the event open.
  engine::StoredPreferences().SetInt("notOne", 2);
  EXPECT_TRUE(AnalyticsManager::isFirstTimeAnalyticEventSent("notOne"));
  globalVar.analyticOneTimeEvents.push_back("fromList");
  EXPECT_FALSE(AnalyticsManager::isFirstTimeAnalyticEventSent("fromList"));
}

}  // namespace
}  // namespace game
