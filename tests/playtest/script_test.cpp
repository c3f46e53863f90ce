// Script lines: what the parser refuses, how saved values are read by key, and a new player's road
// through the real driver: the tutorial's journey, then scripts over the same data folder.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/storage/save_value.h"
#include "playtest/driver_run.h"
#include "script.h"

namespace playtest::testing {
namespace {

using engine::SaveValue;
using nlohmann::json;

TEST(ParseScript, ChecksPlayAndStateArguments) {
  struct Row {
    const char* line;
    bool ok;
  };
  constexpr Row kRows[] = {
      {"play", true},       {"play 30", true},    {"play 0", false},
      {"play soon", false}, {"play 1 2", false},  {"state money", true},
      {"state", false},     {"state a b", false}, {"state \"a.b c\"", true},
  };
  for (const Row& row : kRows) {
    std::vector<std::string> errors;
    auto lines = ParseScript(row.line, errors);
    EXPECT_EQ(errors.empty(), row.ok) << row.line;
    EXPECT_EQ(lines.size(), row.ok ? 1u : 0u) << row.line;
  }
}

TEST(SavedValueAt, StepsThroughMapsAndListsAndNamesTheMissingStep) {
  SaveValue stage = SaveValue::Map();
  stage.Set("starCount", SaveValue::Int(2));
  stage.Set("stageTitle", SaveValue::Text("STAGE 1"));
  SaveValue gun = SaveValue::Map();
  gun.Set("j15", std::move(stage));
  SaveValue table = SaveValue::Map();
  table.Set("usp", std::move(gun));
  SaveValue owned = SaveValue::List();
  owned.Add(SaveValue::Int(1));
  owned.Add(SaveValue::Bool(false));
  SaveValue root = SaveValue::Map();
  root.Set("money", SaveValue::Int(450));
  root.Set("stageData", std::move(table));
  root.Set("gunsOwned", std::move(owned));
  root.Set("volume", SaveValue::Float(0.5));

  struct Row {
    const char* key;
    json value;
  };
  const Row kFound[] = {
      {"money", 450},
      {"stageData.usp.j15.starCount", 2},
      {"stageData.usp.j15.stageTitle", "STAGE 1"},
      {"gunsOwned.1", false},
      {"volume", 0.5},
      {"gunsOwned", json::array({1, false})},
      {"stageData.usp", {{"j15", {{"starCount", 2}, {"stageTitle", "STAGE 1"}}}}},
  };
  for (const Row& row : kFound) {
    json value;
    std::string why;
    EXPECT_TRUE(SavedValueAt(root, row.key, value, why)) << row.key << ": " << why;
    EXPECT_EQ(value, row.value) << row.key;
  }

  struct Missing {
    const char* key;
    const char* why;
  };
  constexpr Missing kMissing[] = {
      {"gold", "no key \"gold\""},
      {"stageData.m590", "\"stageData\" in the save file holds no \"m590\""},
      {"stageData.usp.j15.starCount.x", "\"stageData.usp.j15.starCount\" in the save file holds no \"x\""},
      {"gunsOwned.2", "holds no \"2\""},
      {"gunsOwned.-1", "holds no \"-1\""},
      {"money.", "holds no \"\""},
  };
  for (const Missing& row : kMissing) {
    json value;
    std::string why;
    EXPECT_FALSE(SavedValueAt(root, row.key, value, why)) << row.key;
    EXPECT_NE(why.find(row.why), std::string::npos) << row.key << ": " << why;
  }
}

// The line that printed a saved key, or null.
json StateOf(const ProgramRun& run, const std::string& key) {
  for (const json& line : run.lines)
    if (line.is_object() && line.value("state", "") == key) return line["value"];
  return nullptr;
}

// The stage is drawn in software, so the road is played on the driver's smaller screen.
constexpr const char* kRoadSize = "640x360";
constexpr int kDefaultMoney = 200;  // what a new save holds

TEST(NewUserRoad, PlaysTheTutorialByTouchFailsAndRetriesAStageAndKeepsItsRewardsAcrossAStart) {
  const DataFolder folder("polvar-road-");
  const std::filesystem::path& data = folder.dir;
  auto script = [&](const char* file) { return Script(data, file, kRoadSize); };

  // The training stage and the SoldierBot lesson, from the new save, by touch.
  ProgramRun tutorial =
      Driver(fmt::format("--data {} journey --until sc_usp_s50 --size {}", data.string(), kRoadSize));
  ASSERT_FALSE(tutorial.lines.empty());
  EXPECT_EQ(tutorial.status, 0) << tutorial.lines.back().dump();

  ProgramRun first = script("new_user_road.txt");
  ASSERT_FALSE(first.lines.empty());
  EXPECT_EQ(first.status, 0) << first.lines.back().dump();
  json played;
  for (const json& line : first.lines)
    if (line.is_object() && line.contains("outcome") && line.contains("scene")) played = line;
  ASSERT_TRUE(played.is_object()) << "no play line";
  EXPECT_EQ(played["scene"], "sc_usp_s51");
  EXPECT_EQ(played["outcome"], "won");
  EXPECT_GT(played["hits"].get<int>(), 0);
  const json stars = StateOf(first, "stageData.usp.s51.starCount");
  const json money = StateOf(first, "money");
  ASSERT_TRUE(stars.is_number() && money.is_number());
  EXPECT_EQ(stars, played["stars"]);
  EXPECT_GE(stars.get<int>(), 1);
  EXPECT_GT(money.get<int>(), kDefaultMoney);

  // The game read the save back: the stars and cash are kept and the title leads on to the boss stage.
  ProgramRun again = script("returning_user.txt");
  ASSERT_FALSE(again.lines.empty());
  EXPECT_EQ(again.status, 0) << again.lines.back().dump();
  EXPECT_EQ(StateOf(again, "stageData.usp.s51.starCount"), stars);
  EXPECT_EQ(StateOf(again, "money"), money);

  // Later on: the opening stages cleared as they would be, which the save records, and a timed stage failed
  // and retried by touch.
  const auto saveFile = data / "SaveFile.sgf";
  json save;
  {
    std::ifstream in(saveFile);
    ASSERT_TRUE(in) << "no save file in " << data;
    in >> save;
  }
  for (const char* key : {"s50", "s51", "sBOSS12"}) {
    save["stageData"]["usp"][key]["starCount"] = 1;
    save["stageData"]["usp"][key]["stageAccess"] = 1;  // open, played
  }
  save["stageData"]["usp"]["j21"]["stageAccess"] = 2;  // new
  save["optimalNextStageIndex"][0] = 4;
  save["tut_first_play"] = true;
  save["tut_soldier_bot"] = true;
  std::ofstream(saveFile) << save.dump();
  ProgramRun failing = script("fail_and_retry.txt");
  ASSERT_FALSE(failing.lines.empty());
  EXPECT_EQ(failing.status, 0) << failing.lines.back().dump();
}

// The controls a `buttons` line listed, by name.
std::map<std::string, json> ButtonsOf(const json& line) {
  std::map<std::string, json> out;
  for (const json& b : line["buttons"]) out[b["name"].get<std::string>()] = b;
  return out;
}

TEST(ScreenReader, ShowsTheQualityDropdownAndItsOptionsSoThatATouchPicksOne) {
  const DataFolder folder("polvar-quality-");
  const ProgramRun run = Script(folder.dir, "quality_by_touch.txt");
  ASSERT_FALSE(run.lines.empty());
  EXPECT_EQ(run.status, 0) << run.lines.back().dump();
  std::vector<json> seen;
  for (const json& line : run.lines)
    if (line.is_object() && line.contains("buttons")) seen.push_back(line);
  ASSERT_EQ(seen.size(), 3u);
  // Shut, the dropdown shows its choice; open, its list covers the rest and offers each level by its text.
  const auto shut = ButtonsOf(seen[0]);
  ASSERT_TRUE(shut.contains("qualityDropdown"));
  EXPECT_EQ(shut.at("qualityDropdown")["kind"], "dropdown");
  EXPECT_TRUE(shut.at("qualityDropdown")["bound"].get<bool>());
  const auto open = ButtonsOf(seen[1]);
  for (const char* option : {"qualityDropdown/Low", "qualityDropdown/Medium", "qualityDropdown/High"}) {
    ASSERT_TRUE(open.contains(option)) << option;
    EXPECT_EQ(open.at(option)["kind"], "option");
  }
  EXPECT_FALSE(open.contains("Toggle_Music")) << "the open list leaves the controls under it reachable";
  const auto picked = ButtonsOf(seen[2]);
  ASSERT_TRUE(picked.contains("qualityDropdown"));
  EXPECT_EQ(picked.at("qualityDropdown")["text"], "Low");
  EXPECT_EQ(StateOf(run, "qualitySetting"), 0);
}

}  // namespace
}  // namespace playtest::testing
