// The journey through the real driver: from a new save, by touch alone, through the training stage, the
// SoldierBot lesson, the first stage on the player's own and the boss stage's boost lesson.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/platform/paths.h"

namespace playtest::testing {
namespace {

using nlohmann::json;

TEST(Journey, ANewPlayerPassesTheOpeningStagesInOrderByTouch) {
  const auto program = engine::ExecutableDir().parent_path() / "polvar-playtest";
  const std::string command = program.string() + " journey --until sc_usp_sBOSS12 --size 640x360 2>/dev/null";
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  const int raw = ::pclose(pipe);
  std::vector<json> lines;
  size_t start = 0;
  for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(json::parse(out.substr(start, end - start), nullptr, false));
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << lines.back().dump();
  EXPECT_EQ(lines.back().value("outcome", ""), "passed") << lines.back().dump();

  // Each opening stage is entered in the gun's order (a stage may be entered again after a failure) and
  // each is left with stars.
  std::vector<std::string> entered;
  for (const json& line : lines)
    if (line.is_object() && line.contains("entered") &&
        (entered.empty() || entered.back() != line["entered"]))
      entered.push_back(line["entered"]);
  const std::vector<std::string> order = {"sc_usp_j15", "sc_usp_s50", "sc_usp_s51", "sc_usp_sBOSS12"};
  EXPECT_EQ(entered, order);
  for (const json& line : lines) {
    if (line.is_object() && line.contains("left") && line["left"] != "sc_usp_s51") {
      EXPECT_EQ(line.value("stars", 0), 3)
          << line.dump() << ": the guide passes a tutorial stage with three stars";
    }
  }
}

}  // namespace
}  // namespace playtest::testing
