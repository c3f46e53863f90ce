// The journey past the tutorial: from a new save, by touch alone, through the opening stages, the menu's
// guides and the first upgrade, and every stage of the next two sectors with their bosses, to the end
// of the second sector's boss stage.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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
  bool upgraded = false, bossPassed = false;
  for (const json& line : run.lines) {
    if (!line.is_object()) continue;
    upgraded = upgraded || line.value("bought", 0) > 0;
    bossPassed = bossPassed || (line.value("left", "") == "sc_usp_jBOSS17" && line.value("stars", 0) > 0);
  }
  EXPECT_TRUE(upgraded) << "the journey never bought an upgrade";
  EXPECT_TRUE(bossPassed) << "the first sector's boss was not passed on the way";
}

}  // namespace
}  // namespace playtest::testing
