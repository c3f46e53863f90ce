// The driver's lines and exit statuses: a JSON line for every stage, and a failing status whenever an
// error was logged.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <cstdio>
#include <string>

#include "engine/base/log.h"
#include "engine/platform/paths.h"
#include "error_log.h"
#include "game_stage.h"
#include "playtest/driver_run.h"

namespace playtest::testing {
namespace {

using nlohmann::json;

TEST(StageLine, HoldsEveryFieldAsJsonAndTheLoggedErrors) {
  CollectErrors();
  StageResult result;
  result.outcome = Outcome::Won;
  result.seconds = 12.5;
  result.shots = 9;
  result.hits = 7;
  result.stars = 3;
  const size_t before = CollectedErrors().size();
  engine::LogError("a target lost its body");
  json line = json::parse(StageLine("sc_usp_j21", result).dump());
  EXPECT_EQ(line["scene"], "sc_usp_j21");
  EXPECT_EQ(line["outcome"], "won");
  EXPECT_DOUBLE_EQ(line["seconds"].get<double>(), 12.5);
  EXPECT_EQ(line["shots"], 9);
  EXPECT_EQ(line["hits"], 7);
  EXPECT_EQ(line["stars"], 3);
  ASSERT_EQ(line["errors"].size(), before + 1);
  EXPECT_NE(line["errors"].back().get<std::string>().find("a target lost its body"), std::string::npos);
  for (Outcome o : {Outcome::Won, Outcome::Failed, Outcome::Timeout}) {
    result.outcome = o;
    EXPECT_EQ(StageLine("s", result)["outcome"], std::string(OutcomeName(o)));
  }
  engine::SetLogSink({});
}

TEST(StageLine, FindsTheStageOfASceneNameOrSaysWhyNot) {
  std::string why;
  EXPECT_FALSE(FindStage("sc_menuMain", &why));
  EXPECT_NE(why.find("not a stage scene"), std::string::npos) << why;
  EXPECT_FALSE(FindStage("sc_nogun_j21", &why));
  EXPECT_NE(why.find("names no stage"), std::string::npos) << why;
}

TEST(DriverProgram, AStageThatCannotBePlayedIsAnErrorLineAndAFailingStatus) {
  struct Case {
    const char* args;
    const char* error;  // a part of the line's error
  };
  const Case cases[] = {
      {"stage sc_usp_nowhere", "names no stage"},
      {"stage menu", "not a stage scene"},
      {"sweep --gun nogun", "no stage scenes of the gun"},
  };
  for (const Case& c : cases) {
    ProgramRun run = Driver(c.args);
    EXPECT_EQ(run.status, 1) << c.args;
    json line = json::parse(run.out, nullptr, false);
    ASSERT_TRUE(line.is_object()) << c.args << ": " << run.out;
    EXPECT_NE(line.value("error", std::string()).find(c.error), std::string::npos) << run.out;
  }
}

// Stages run side by side, those with the most robots first, yet the lines come out one a stage in name
// order, then the summary. The idle player draws nothing, so this is quick.
TEST(DriverProgram, ASweepPrintsALineForEachStageInNameOrderAndThenItsSummary) {
  const ProgramRun run = Driver("sweep --gun usp --every 28 --player idle --jobs 3");
  ASSERT_GE(run.lines.size(), 2u) << run.out;
  const json summary = run.lines.back();
  ASSERT_TRUE(summary.is_object()) << run.out;
  ASSERT_EQ(summary.value("stages", 0), int(run.lines.size()) - 1) << run.out;
  std::string previous;
  for (size_t i = 0; i + 1 < run.lines.size(); ++i) {
    const std::string scene = run.lines[i].value("scene", std::string());
    EXPECT_EQ(scene.rfind("sc_usp_", 0), 0u) << run.out;
    EXPECT_LT(previous, scene) << run.out;
    previous = scene;
  }
  EXPECT_EQ(run.status, 0) << run.out;
}

}  // namespace
}  // namespace playtest::testing
