// The special modes played whole through the driver: the aiming player wins a daily challenge, a
// prize-box stage, a pip stage and the endurance run; the idle player runs out of time where a mode has
// a clock, and the reckless player shoots the blue target it must spare. The sample runs in every check;
// every mode scene is played in the long run.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "driver_run.h"

namespace playtest::testing {
namespace {

using nlohmann::json;

json Play(const std::string& command, const std::string& scene, const std::string& player) {
  return Last(Driver(command + " " + scene + " --player " + player));
}

struct Case {
  const char* command;  // "mode" for the modes, "stage" for the pip stages of the campaigns
  std::string scene;
  const char* player;
  const char* outcome;
};

void Expect(const Case& c) {
  SCOPED_TRACE(c.scene + " " + c.player);
  const json line = Play(c.command, c.scene, c.player);
  ASSERT_TRUE(line.is_object());
  EXPECT_EQ(line.value("outcome", ""), c.outcome) << line.dump();
  EXPECT_TRUE(line.value("errors", json::array()).empty()) << line.dump();
}

TEST(ModeStages, TheAimingPlayerWinsAChallengeAndAPrizeBox) {
  for (const Case& c :
       {Case{"mode", "sc_Challenge_s3", "aim", "won"}, Case{"mode", "sc_usp_BONUS_0", "aim", "won"}})
    Expect(c);
}

TEST(ModeStages, TheIdlePlayerRunsOutOfTimeInAChallenge) {
  Expect({"mode", "sc_Challenge_j1", "idle", "failed"});
}

// Every mode scene, for minutes: in the long run only.
TEST(ModeStagesAll, EveryChallengePrizeBoxPipStageAndTheEnduranceRun) {
  std::vector<Case> cases = {{"mode", "sc_Endurance1", "aim", "won"}};
  for (const char* key : {"s3", "s4", "s1", "s2",  "j1",  "j2",  "j3",  "j4",  "j5",  "j6",
                          "j7", "j8", "j9", "j10", "j11", "j12", "j13", "j14", "j15", "j16"}) {
    cases.push_back({"mode", std::string("sc_Challenge_") + key, "aim", "won"});
    cases.push_back({"mode", std::string("sc_Challenge_") + key, "idle", "failed"});
  }
  // The challenges with a blue target among the others: shooting everything loses them.
  for (const char* key : {"s2", "j3", "j12", "j15"})
    cases.push_back({"mode", std::string("sc_Challenge_") + key, "reckless", "failed"});
  for (const char* gun : {"usp", "m590", "micro", "hunter", "glock", "m4", "cx9"})
    for (int n = 0; n < 4; ++n)
      cases.push_back({"mode", std::string("sc_") + gun + "_BONUS_" + std::to_string(n), "aim", "won"});
  for (const char* scene : {"sc_usp_j19", "sc_usp_s36", "sc_usp_s37"}) {
    cases.push_back({"stage", scene, "aim", "won"});
    cases.push_back({"stage", scene, "idle", "failed"});
  }
  for (const Case& c : cases) Expect(c);
}

}  // namespace
}  // namespace playtest::testing
