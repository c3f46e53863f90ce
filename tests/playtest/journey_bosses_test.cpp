// The journey past the tutorial: from a new save, by touch alone, through the opening stages, the menu's
// guides and the first upgrade, and every stage of the next two sectors with their bosses, to the end
// of the second sector's boss stage. What it asserts is what the journey read off the screens: the
// result screen's pass and the upgrade screen's levels.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>

#include "driver_run.h"

namespace playtest::testing {
namespace {

using nlohmann::json;

TEST(Journey, ANewPlayerBeatsTheBossesOfTheFirstSectorsByTouch) {
  const ProgramRun run = Driver("journey --until sc_usp_sBOSS11 --size 640x360");
  ASSERT_FALSE(run.lines.empty());
  const json& last = run.lines.back();
  EXPECT_EQ(run.status, 0) << last.dump();
  EXPECT_EQ(last.value("outcome", ""), "passed") << last.dump();
  EXPECT_GT(last.value("boughtSeen", 0), 0) << "the upgrade screen never showed a level bought";
  std::set<std::string> passed;
  for (const json& line : run.lines)
    if (line.is_object() && line.contains("left") && line.value("passSeen", false))
      passed.insert(line["left"].get<std::string>());
  for (const char* boss : {"sc_usp_jBOSS17", "sc_usp_sBOSS11"})
    EXPECT_TRUE(passed.count(boss)) << boss << ": the result screen never showed its pass";
}

}  // namespace
}  // namespace playtest::testing
