// The campaign swept through the driver: the aiming player wins every stage it plays and the idle player
// none, with no error logged. The sample runs in the plain road; the whole campaign, on eight processes,
// has a label of its own ("sweep") that the plain run leaves out: `ctest -L sweep`.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

#include "engine/platform/paths.h"

namespace playtest::testing {
namespace {

using nlohmann::json;

// The summary line of a sweep and its exit status.
struct Sweep {
  json summary;
  int status = -1;
};

Sweep RunSweep(const std::string& args) {
  const auto program = engine::ExecutableDir().parent_path() / "polvar-playtest";
  const std::string command = program.string() + " sweep " + args + " 2>/dev/null";
  std::string out;
  Sweep sweep;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    sweep.status = ::pclose(pipe);
  }
  const size_t start = out.rfind('\n', out.size() >= 2 ? out.size() - 2 : 0);
  sweep.summary = json::parse(out.substr(start == std::string::npos ? 0 : start + 1), nullptr, false);
  return sweep;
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
