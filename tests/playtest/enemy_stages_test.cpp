// The boss and waves stages played through the driver as a player plays them: the aiming player wins,
// watches the kill cam and collects the chests, whose cash and gold are saved; the idle player is overrun
// and loses through the fail cinematic. Either way time, forces and pitch end as the next stage needs them.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

#include "engine/platform/paths.h"

namespace playtest::testing {
namespace {

using nlohmann::json;

json PlayStage(const std::string& scene, const std::string& player) {
  const auto program = engine::ExecutableDir().parent_path() / "polvar-playtest";
  const std::string command = program.string() + " stage " + scene + " --player " + player + " 2>/dev/null";
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    ::pclose(pipe);
  }
  return json::parse(out, nullptr, false);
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
// its chests. More than a minute of play: in the long road.
TEST(EnemyStagesAim, TheAimingPlayerWinsWatchesTheKillCamAndCollectsTheChests) {
  for (const Case& c : {Case{"sc_usp_s51", "aim", "won"}, Case{"sc_usp_WAVES", "aim", "won", true}})
    Expect(c);
}

}  // namespace
}  // namespace playtest::testing
