// The claims and purchases of the menu played by touch through the real driver over one data folder: the
// day's reward, a video and a visit gift in the store, then on the next day an operation, an achievement
// tier and the second day's reward; a sector's mastery gold, a part, a skin and a variant; and the variant
// offered after a failed stage. The exact balances are still there after each start.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "playtest/driver_run.h"

namespace playtest::testing {
namespace {

using nlohmann::json;

TEST(StoreRoad, ClaimsByTouchPayOnceAndTheirBalancesOutlastEachStart) {
  const DataFolder folder("polvar-claims-");
  const std::filesystem::path& data = folder.dir;

  // A new save holds 200 cash: the day's 250, the video's 2 gold and the visit's 1,000.
  ProgramRun first = Script(data, "daily_and_store.txt");
  ASSERT_FALSE(first.lines.empty());
  EXPECT_EQ(first.status, 0) << first.lines.back().dump();
  EXPECT_EQ(States(first, "money"), (std::vector<json>{450, 1450}));
  EXPECT_EQ(States(first, "gold"), std::vector<json>{2});
  EXPECT_EQ(States(first, "isMoneyCollected_Instagram"), std::vector<json>{true});

  // Overnight the player finished an operation and won ten stages, as the save records; the opening
  // stages are behind them.
  const auto saveFile = data / "SaveFile.sgf";
  json save;
  {
    std::ifstream in(saveFile);
    ASSERT_TRUE(in) << "no save file in " << data;
    in >> save;
  }
  save["tut_first_play"] = true;
  // The first of the day's operations that pays 1,000 cash.
  json* finished = nullptr;
  for (auto& [key, op] : save["operationsDictionary"].items())
    if (!finished && op.value("isActive", false) && op.value("cashReward", 0) == 1000) finished = &op;
  ASSERT_TRUE(finished) << "no operation of the day pays 1,000";
  (*finished)["score"] = (*finished)["goal"];
  (*finished)["isComplete"] = true;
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

// A player past the opening stages, with the usp bought and its lessons seen.
json PlayerWithTheUsp(int gold) {
  json save;
  save["tut_first_play"] = true;
  save["tut_soldier_bot"] = true;
  save["tut_boost"] = true;
  save["tut_gunUpgradeUnlocked"] = true;
  save["tut_gunVariant"] = true;
  save["tut_usp_boss1"] = true;
  save["tut_skin"] = true;
  save["gold"] = gold;
  save["money"] = 20000;
  save["shards"] = 30;
  save["gunsOwned"] = json::array({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  for (const char* key : {"j15", "s50", "s51", "sBOSS12"})
    save["stageData"]["usp"][key] = {{"starCount", 1}, {"stageAccess", 1}};
  return save;
}

TEST(StoreRoad, MasteryGoldPartSkinAndVariantBoughtByTouchKeepTheirBalancesAcrossAStart) {
  const DataFolder data("polvar-purchases-");
  // Both opening sectors mastered: every stage of the first two at three stars.
  json save = PlayerWithTheUsp(60);
  for (const char* key : {"j15", "s50", "s51", "sBOSS12", "j21", "j22", "s34", "s33", "jBOSS17"})
    save["stageData"]["usp"][key] = {{"starCount", 3}, {"stageAccess", 1}};
  data.Save(save);

  // The second sector pays 1 gold; the bullet's first level costs $200, the skin roulette 3 shards and
  // the jackal 15 gold.
  ProgramRun bought = Script(data.dir, "economy_purchases.txt");
  ASSERT_FALSE(bought.lines.empty());
  EXPECT_EQ(bought.status, 0) << bought.lines.back().dump();
  EXPECT_EQ(States(bought, "gold"), (std::vector<json>{61, 46}));
  EXPECT_EQ(States(bought, "sectorMasteryReward.usp.1"), std::vector<json>{0});
  EXPECT_EQ(States(bought, "money"), std::vector<json>{19800});
  EXPECT_EQ(States(bought, "partUpgradeLevels.1.0"), std::vector<json>{1});
  EXPECT_EQ(States(bought, "shards"), std::vector<json>{27});
  EXPECT_EQ(States(bought, "partUpgradeLevels.6.0"), std::vector<json>{1});
  // The first skin is the usp's own; the roulette adds exactly one more.
  const std::vector<json> skins = States(bought, "skinsUpper.usp");
  ASSERT_EQ(skins.size(), 1u);
  EXPECT_EQ(std::count_if(skins[0].begin(), skins[0].end(), [](const json& s) { return s != 0; }), 2);

  ProgramRun kept = Script(data.dir, "economy_kept.txt");
  ASSERT_FALSE(kept.lines.empty());
  EXPECT_EQ(kept.status, 0) << kept.lines.back().dump();
  EXPECT_EQ(States(kept, "money"), std::vector<json>{19800});
  EXPECT_EQ(States(kept, "gold"), std::vector<json>{46});
  EXPECT_EQ(States(kept, "shards"), std::vector<json>{27});
  EXPECT_EQ(States(kept, "partUpgradeLevels.1.0"), std::vector<json>{1});
  EXPECT_EQ(States(kept, "partUpgradeLevels.6.0"), std::vector<json>{1});
  EXPECT_EQ(States(kept, "sectorMasteryReward.usp.1"), std::vector<json>{0});
}

TEST(StoreRoad, AFailedStageOffersTheNextVariantWhichIsBoughtByTouchBeforeTheFailScreen) {
  const DataFolder data("polvar-offer-");
  json save = PlayerWithTheUsp(20);
  save["stageData"]["usp"]["j21"] = {{"starCount", 0}, {"stageAccess", 2}};  // new
  save["optimalNextStageIndex"] = json::array({4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  data.Save(save);

  ProgramRun offered = Script(data.dir, "variant_offer.txt");
  ASSERT_FALSE(offered.lines.empty());
  EXPECT_EQ(offered.status, 0) << offered.lines.back().dump();
  EXPECT_EQ(States(offered, "gold"), std::vector<json>{5});
  EXPECT_EQ(States(offered, "partUpgradeLevels.6.0"), std::vector<json>{1});
}

}  // namespace
}  // namespace playtest::testing
