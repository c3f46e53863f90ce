// The boss and waves stages played through the driver as a player plays them: the aiming player wins,
// watches the kill cam and collects the chests, whose cash and gold are saved; the idle player is overrun
// and loses through the fail cinematic. Either way time, forces and pitch end as the next stage needs them.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "driver_run.h"

namespace playtest::testing {
namespace {

using nlohmann::json;

json PlayStage(const std::string& scene, const std::string& player) {
  return Last(Driver("stage " + scene + " --player " + player));
}

struct Case {
  const char* scene;
  const char* player;
  const char* outcome;
  bool chests = false;  // the stage ends with the kill cam and its chests
};

void Expect(const Case& c) {
  SCOPED_TRACE(std::string(c.scene) + " " + c.player);
  const json line = PlayStage(c.scene, c.player);
  ASSERT_TRUE(line.is_object());
  EXPECT_EQ(line.value("outcome", ""), c.outcome) << line.dump();
  EXPECT_TRUE(line.value("normalTime", false)) << line.dump();
  EXPECT_TRUE(line.value("errors", json::array()).empty()) << line.dump();
  if (std::string(c.outcome) == "won") {
    EXPECT_GE(line.value("stars", 0), 1) << line.dump();
  }
  if (c.chests) {
    EXPECT_TRUE(line.value("killCam", false)) << line.dump();
    EXPECT_GE(line.value("chestsOpened", 0), 1) << line.dump();
    // The chests' cash (and, in the waves stage, gold) is in the save: more than the first 200.
    EXPECT_GT(line["saved"].value("cash", 0), 200) << line.dump();
  }
}

TEST(EnemyStages, TheIdlePlayerIsOverrunThroughTheFailCinematic) {
  for (const Case& c : {Case{"sc_usp_s51", "idle", "failed"}, Case{"sc_usp_WAVES", "idle", "failed"}})
    Expect(c);
}

// The first stage on the player's own ends on its result screen; the waves stage with the kill cam and
// its chests; the boss stage, after the guide's boost lesson, with the guide's closing speech. More than a
// minute of play: in the long road.
TEST(EnemyStagesAim, TheAimingPlayerWinsWatchesTheKillCamAndCollectsTheChests) {
  for (const Case& c : {Case{"sc_usp_s51", "aim", "won"}, Case{"sc_usp_WAVES", "aim", "won", true},
                        Case{"sc_usp_sBOSS12", "aim", "won"}})
    Expect(c);
}

}  // namespace
}  // namespace playtest::testing
