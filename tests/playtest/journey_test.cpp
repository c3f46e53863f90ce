// The journey through the real driver: from a new save, by touch alone, through the training stage, the
// SoldierBot lesson, the first stage on the player's own and the boss stage's boost lesson.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

#include "driver_run.h"

namespace playtest::testing {
namespace {

using nlohmann::json;

TEST(Journey, ANewPlayerPassesTheOpeningStagesInOrderByTouch) {
  const ProgramRun run = Driver("journey --until sc_usp_sBOSS12 --size 640x360");
  const std::vector<json>& lines = run.lines;
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(run.status, 0) << lines.back().dump();
  EXPECT_EQ(lines.back().value("outcome", ""), "passed") << lines.back().dump();

  // Each opening stage is entered in the gun's order (a stage may be entered again after a failure).
  std::vector<std::string> entered;
  for (const json& line : lines)
    if (line.is_object() && line.contains("entered") &&
        (entered.empty() || entered.back() != line["entered"]))
      entered.push_back(line["entered"]);
  const std::vector<std::string> order = {"sc_usp_j15", "sc_usp_s50", "sc_usp_s51", "sc_usp_sBOSS12"};
  EXPECT_EQ(entered, order);
  // A stage given up on for the shops is left without stars; the last time each is left, it has them.
  std::map<std::string, json> lastLeft;
  for (const json& line : lines)
    if (line.is_object() && line.contains("left")) lastLeft[line["left"]] = line;
  for (const auto& [scene, line] : lastLeft) {
    if (scene == "sc_usp_s51") continue;
    EXPECT_EQ(line.value("stars", 0), 3)
        << line.dump() << ": the guide passes a tutorial stage with three stars";
  }
}

}  // namespace
}  // namespace playtest::testing
