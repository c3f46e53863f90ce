// The claims of the menu played by touch through the real driver over one data folder: the day's reward, a
// video and a visit gift in the store, then on the next day an operation, an achievement tier and the
// second day's reward, with the exact balances still there after each start.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/paths.h"

namespace playtest::testing {
namespace {

using nlohmann::json;

struct ProgramRun {
  int status = -1;
  std::vector<json> lines;
};

ProgramRun Script(const std::filesystem::path& data, const char* file) {
  const auto program = engine::ExecutableDir().parent_path() / "polvar-playtest";
  const auto script = std::filesystem::path(PLAYTEST_SCRIPTS_DIR) / file;
  const std::string command = fmt::format("{} --data {} script {} --size 640x360 2>/dev/null",
                                          program.string(), data.string(), script.string());
  ProgramRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  std::string out;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  const int raw = ::pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) run.lines.push_back(json::parse(line, nullptr, false));
  return run;
}

// Every printout of a saved key, in order.
std::vector<json> States(const ProgramRun& run, const std::string& key) {
  std::vector<json> values;
  for (const json& line : run.lines)
    if (line.is_object() && line.value("state", "") == key) values.push_back(line["value"]);
  return values;
}

TEST(StoreRoad, ClaimsByTouchPayOnceAndTheirBalancesOutlastEachStart) {
  const auto data = std::filesystem::temp_directory_path() / ("polvar-claims-" + std::to_string(::getpid()));
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  struct Cleanup {
    std::filesystem::path dir;
    ~Cleanup() { std::filesystem::remove_all(dir); }
  } cleanup{data};

  // A new save holds 200 cash: the day's 250, the video's 2 gold and the visit's 1,000.
  ProgramRun first = Script(data, "daily_and_store.txt");
  ASSERT_FALSE(first.lines.empty());
  EXPECT_EQ(first.status, 0) << first.lines.back().dump();
  EXPECT_EQ(States(first, "money"), (std::vector<json>{450, 1450}));
  EXPECT_EQ(States(first, "gold"), std::vector<json>{2});
  EXPECT_EQ(States(first, "isMoneyCollected_Instagram"), std::vector<json>{true});

  // Overnight the player finished the first operation and won ten stages, as the save records; the opening
  // stages are behind them.
  const auto saveFile = data / "SaveFile.sgf";
  json save;
  {
    std::ifstream in(saveFile);
    ASSERT_TRUE(in) << "no save file in " << data;
    in >> save;
  }
  save["tut_first_play"] = true;
  json& op = save["operationsDictionary"]["1000"];
  ASSERT_TRUE(op["isActive"].get<bool>());
  op["score"] = op["goal"];
  op["isComplete"] = true;
  save["achievementsDictionary"]["1000"]["score"] = 10;
  save["achievementsDictionary"]["1000"]["goalsReached"] = 1;
  std::ofstream(saveFile) << save.dump();

  ProgramRun second = Script(data, "operations_claims.txt");
  ASSERT_FALSE(second.lines.empty());
  EXPECT_EQ(second.status, 0) << second.lines.back().dump();
  EXPECT_EQ(States(second, "money"), (std::vector<json>{1450, 2450}));
  EXPECT_EQ(States(second, "gold"), (std::vector<json>{2, 3}));
  EXPECT_EQ(States(second, "shards"), std::vector<json>{3});
  EXPECT_EQ(States(second, "achievementsDictionary.1000.goalsCollected"), std::vector<json>{1});

  ProgramRun third = Script(data, "claims_kept.txt");
  ASSERT_FALSE(third.lines.empty());
  EXPECT_EQ(third.status, 0) << third.lines.back().dump();
  EXPECT_EQ(States(third, "money"), std::vector<json>{2450});
  EXPECT_EQ(States(third, "gold"), std::vector<json>{3});
  EXPECT_EQ(States(third, "shards"), std::vector<json>{3});
}

}  // namespace
}  // namespace playtest::testing
