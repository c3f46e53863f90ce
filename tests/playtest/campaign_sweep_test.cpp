// The campaign swept through the driver: the aiming player wins every stage it plays and the idle player
// none, with no error logged. The sample runs in the plain road; the whole campaign, on eight processes,
// has a label of its own ("sweep") that the plain run leaves out: `ctest -L sweep`.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "driver_run.h"

namespace playtest::testing {
namespace {

using nlohmann::json;

// The summary line of a sweep and its exit status.
struct Sweep {
  json summary;
  int status = -1;
};

Sweep RunSweep(const std::string& args) {
  const ProgramRun run = Driver("sweep " + args);
  return {Last(run), run.status};
}

void ExpectSwept(const std::string& args, const char* outcome) {
  SCOPED_TRACE(args);
  const Sweep sweep = RunSweep(args);
  ASSERT_TRUE(sweep.summary.is_object());
  EXPECT_GT(sweep.summary.value("stages", 0), 0);
  EXPECT_EQ(sweep.summary.value("failedRuns", -1), 0) << sweep.summary.dump();
  EXPECT_TRUE(sweep.summary["unexpected"].empty()) << "not " << outcome << ": " << sweep.summary.dump();
  EXPECT_EQ(sweep.status, 0) << sweep.summary.dump();
}

// The middle stage of each 300 by name: two, of different guns and kinds.
TEST(CampaignSweepSample, TheIdlePlayerWinsNoneOfASample) {
  ExpectSwept("--every 300 --player idle --expect lose --jobs 4", "lost");
}

TEST(CampaignSweepSample, TheAimingPlayerWinsASample) {
  ExpectSwept("--every 300 --player aim --expect win --jobs 4", "won");
}

TEST(CampaignSweepFull, TheAimingPlayerWinsEveryStageOnTwoSeedsAndTheIdlePlayerNone) {
  for (const char* seed : {"1", "2"})
    ExpectSwept(std::string("--player aim --expect win --jobs 8 --seed ") + seed, "won");
  ExpectSwept("--player idle --expect lose --jobs 8", "lost");
}

}  // namespace
}  // namespace playtest::testing
