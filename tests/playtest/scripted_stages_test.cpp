// The scripted stages played through the driver as a player plays them: the aiming player wins them,
// and a player who shoots everything in sight loses those with a target that must not be hit.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "driver_run.h"

namespace playtest::testing {
namespace {

using nlohmann::json;

json Play(const std::string& scene, const std::string& player) {
  return Last(Driver("stage " + scene + " --player " + player));
}

void Expect(const std::string& scene, const std::string& player, const std::string& outcome) {
  SCOPED_TRACE(scene + " " + player);
  const json line = Play(scene, player);
  ASSERT_TRUE(line.is_object());
  EXPECT_EQ(line.value("outcome", ""), outcome) << line.dump();
  EXPECT_TRUE(line.value("errors", json::array()).empty()) << line.dump();
  if (outcome == "won") {
    EXPECT_GE(line.value("stars", 0), 1) << line.dump();
  }
}

TEST(ScriptedStages, TheAimingPlayerRingsTheGongsThatRideIn) { Expect("sc_usp_s12", "aim", "won"); }

// Every scripted stage, for minutes: in the long road only.
TEST(ScriptedStagesWhole, TheAimingPlayerWinsEveryScriptedStage) {
  for (const char* scene :
       {"sc_m14_j13", "sc_hunter_j14", "sc_m4_s4", "sc_m4_s5", "sc_micro_j15", "sc_micro_j16", "sc_usp_j11",
        "sc_usp_j13", "sc_usp_j17", "sc_usp_s1", "sc_usp_s10", "sc_usp_s5", "sc_m590_s2", "sc_m590_j1",
        "sc_usp_s24", "sc_usp_s12", "sc_usp_s2"})
    Expect(scene, "aim", "won");
}

// The ride, phase and quota stages that the aiming player wins so far; the others still beat it.
TEST(ScriptedStagesWhole, TheAimingPlayerWinsTheRidesPhasesAndQuotasItCan) {
  for (const char* scene :
       {"sc_usp_s25", "sc_m590_s3", "sc_glock_s17", "sc_usp_s15", "sc_usp_j22", "sc_usp_j6"})
    Expect(scene, "aim", "won");
}

TEST(ScriptedStagesWhole, TheRecklessPlayerLosesWhereAForbiddenTargetStands) {
  for (const char* scene : {"sc_m590_j1", "sc_usp_s24"}) Expect(scene, "reckless", "failed");
}

// The stages that fail a player who never fires (the clock, the ride that passes, the robots and gunmen),
// and those where shooting at everything hits a target that must be spared.
TEST(ScriptedStagesWhole, TheIdleAndTheRecklessPlayerLoseWhereTheStageHasARuleForIt) {
  for (const char* scene : {"sc_usp_j22", "sc_usp_s16", "sc_m590_jBOSS3", "sc_usp_sBOSS1", "sc_usp_jBOSS16",
                            "sc_usp_sBOSS10", "sc_usp_jBOSS10"})
    Expect(scene, "idle", "failed");
  for (const char* scene : {"sc_m590_s3", "sc_mp5_j19", "sc_usp_s15", "sc_usp_s25", "sc_glock_s20"})
    Expect(scene, "reckless", "failed");
}

}  // namespace
}  // namespace playtest::testing
