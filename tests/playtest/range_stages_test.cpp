// Every gun's range stages played through the driver as a player plays them: the aiming player drops the
// three pins and rings the gong with every gun and variant, with no error logged. A run takes a minute or
// so, so the table is played a few stages at a time, in the long road only.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "driver_run.h"

namespace playtest::testing {
namespace {

struct RangeRow {
  const char* gun;
  int variant;
};

// Each gun that can be fired, in each variant it is sold in; the usp's plain variant has stages of its
// own instead of a range.
// clang-format off
constexpr RangeRow kRanges[] = {
    {"usp", 1},    {"usp", 2},
    {"m590", 0},   {"m590", 1},   {"m590", 2},
    {"micro", 0},  {"micro", 1},  {"micro", 2},
    {"hunter", 0}, {"hunter", 1}, {"hunter", 2},
    {"glock", 0},  {"glock", 1},  {"glock", 2},
    {"m4", 0},     {"m4", 1},     {"m4", 2},
    {"cx9", 0},    {"cx9", 1},    {"cx9", 2},
    {"m14", 0},    {"m14", 1},    {"m14", 2},
    {"mp5", 0},    {"mp5", 1},    {"mp5", 2},
};
// clang-format on
constexpr size_t kAtOnce = 3;  // driver runs side by side

std::string Scene(const RangeRow& row) {
  return std::string("sc_") + row.gun + "_range" + std::to_string(row.variant);
}

TEST(RangeStages, TheAimingPlayerWinsARangeWithEveryGunAndVariant) {
  for (size_t first = 0; first < std::size(kRanges); first += kAtOnce) {
    std::vector<std::pair<std::string, std::future<ProgramRun>>> runs;
    for (size_t i = first; i < std::min(first + kAtOnce, std::size(kRanges)); ++i) {
      const std::string scene = Scene(kRanges[i]);
      runs.emplace_back(scene, std::async(std::launch::async, Driver, "stage " + scene + " --player aim"));
    }
    for (auto& [scene, future] : runs) {
      SCOPED_TRACE(scene);
      const ProgramRun run = future.get();
      ASSERT_FALSE(run.lines.empty());
      const nlohmann::json& line = run.lines.back();
      ASSERT_TRUE(line.is_object()) << run.out;
      EXPECT_EQ(line.value("outcome", ""), "won") << line.dump();
      EXPECT_TRUE(line.value("errors", nlohmann::json::array()).empty()) << line.dump();
      EXPECT_EQ(run.status, 0) << line.dump();
    }
  }
}

}  // namespace
}  // namespace playtest::testing
