// Saving and loading the game state: every value's round trip, the merges of older files, the faults that
// must never cost progress, and damaged files.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <algorithm>

#include <string>
#include <vector>

#include "engine/storage/preferences.h"
#include "engine/storage/save_file.h"
#include "game/core/save_codec.h"
#include "game/core/save_fields.h"
#include "game/data/stage_orders.h"
#include "state_fixture.h"

namespace game {
namespace {

using engine::SaveValue;

// A value as the file would spell it.
std::string Text(const SaveValue& v) {
  // The file object serves only as an encoder and is never stored. Wrapping each value under the
  // same key lets two values be compared as plain text.
  engine::SaveFile file("");
  file.Set("v", v);
  return file.Encode();
}

// The keys of the file, in the order every save writes them.
constexpr std::string_view kSavedKeys[] = {
    "qualitySetting",
    "totalPlayTime",
    "lastPlayedTimestamp",
    "lastAdShownTimestamp",
    "masterProgressionEventCounterFirst15",
    "masterProgressionEventCounterAfter15",
    "gunNum",
    "stageIndex",
    "bonusStageIndex",
    "optimalNextStageIndex",
    "starTotal",
    "repeatLevelAttempts",
    "lastPlayedLevel",
    "stageData",
    "isMusicCanBePlayed",
    "isAudioCanBePlayed",
    "isLeftHanded",
    "sensitivityModifier",
    "invertXAxis",
    "invertYAxis",
    "isDailyRewardsActive",
    "isEnduranceFirstPlay",
    "lastEndurancePlayedTimestamp",
    "gunsOwned",
    "keycards",
    "analyticsStageAttemptCount",
    "sectorIsVisited",
    "sectorMasteryReward",
    "skinsUpper",
    "skinsLower",
    "skinsUniform",
    "tut_soldier_bot",
    "tut_first_play",
    "tut_usp_boss1",
    "tut_usp_boss2",
    "tut_usp_gunboss1",
    "tut_gunNav",
    "tut_skin",
    "tut_gunUpgradeUnlocked",
    "tut_gunVariant",
    "tut_endurance",
    "tut_endurance_secondTime",
    "tut_buyVariant",
    "tut_challenges",
    "tut_gauntlet",
    "tut_packages",
    "tut_operations",
    "tut_first_operations",
    "tut_boost",
    "tut_bonusStage",
    "tut_energyGift",
    "tut_achievements",
    "tut_appStoreReview_attempt1",
    "tut_appStoreReview_attempt2",
    "tut_daily_rewards",
    "isVibrateOn",
    "noti_daily_reward",
    "noti_daily_content",
    "noti_energy_full",
    "money",
    "gold",
    "shards",
    "money_cumulative",
    "gold_cumulative",
    "shards_cumulative",
    "token",
    "energy",
    "energyIncreaseTimestamp",
    "isExpansionPack_Commando",
    "ENERGY_MAX",
    "boost_time_remaining",
    "boostIncreaseTimestamp",
    "BOOST_MAX_TIME",
    "firstLoginTimestamp",
    "energyForAdTimestamp",
    "energyForCashTimestamp",
    "freeShardTimestamp",
    "freeMoneyTimestamp",
    "freeGoldTimestamp",
    "isMoneyCollected_Instagram",
    "isMoneyCollected_Quillane",
    "isMoneyCollected_Dravik",
    "rewardedAdsViewed",
    "rewardedAdsOffered",
    "proTipIndex",
    "analyticOneTimeEvents",
    "bonusProgress",
    "operationsDictionary",
    "achievementsDictionary",
    "isAllDailiesCollected",
    "isGauntletCompleted_ALPHA",
    "isGauntletCompleted_BRAVO",
    "isChallengePlayedBefore",
    "lastChallengeIndex",
    "lastChallengePlayedTimestamp",
    "challengeStageStatus",
    "skinUpperIndexes",
    "skinLowerIndexes",
    "isSkinUpperColor",
    "skinUpperColorIndex",
    "isSkinLowerColor",
    "skinLowerColorIndex",
    "skinGlovesIndex",
    "skinClothesIndex",
    "isSkinGlovesColor",
    "skinGlovesColorIndex",
    "isSkinClothesColor",
    "skinClothesColorIndex",
    "partUpgradeLevels",
};

// The steps of a complete load: the file, then every key that is read back, in the order it is read.
constexpr std::string_view kLoadSteps[] = {
    "saveFile",
    "stageData",
    "operationsDictionary",
    "achievementsDictionary",
    "skinsUpper",
    "skinsLower",
    "skinsUniform",
    "partUpgradeLevels",
    "analyticsStageAttemptCount",
    "sectorIsVisited",
    "sectorMasteryReward",
    "optimalNextStageIndex",
    "gunsOwned",
    "challengeStageStatus",
    "skinUpperIndexes",
    "skinLowerIndexes",
    "isSkinUpperColor",
    "skinUpperColorIndex",
    "isSkinLowerColor",
    "skinLowerColorIndex",
    "qualitySetting",
    "totalPlayTime",
    "lastPlayedTimestamp",
    "lastAdShownTimestamp",
    "masterProgressionEventCounterFirst15",
    "masterProgressionEventCounterAfter15",
    "gunNum",
    "starTotal",
    "repeatLevelAttempts",
    "lastPlayedLevel",
    "stageIndex",
    "bonusStageIndex",
    "isMusicCanBePlayed",
    "isAudioCanBePlayed",
    "isLeftHanded",
    "sensitivityModifier",
    "invertXAxis",
    "invertYAxis",
    "isDailyRewardsActive",
    "isEnduranceFirstPlay",
    "lastEndurancePlayedTimestamp",
    "tut_soldier_bot",
    "tut_first_play",
    "tut_usp_boss1",
    "tut_usp_boss2",
    "tut_usp_gunboss1",
    "tut_gunNav",
    "tut_skin",
    "tut_gunUpgradeUnlocked",
    "tut_gunVariant",
    "tut_endurance",
    "tut_endurance_secondTime",
    "tut_buyVariant",
    "tut_challenges",
    "tut_gauntlet",
    "tut_packages",
    "tut_operations",
    "tut_first_operations",
    "tut_boost",
    "tut_bonusStage",
    "tut_energyGift",
    "tut_achievements",
    "tut_appStoreReview_attempt1",
    "tut_appStoreReview_attempt2",
    "tut_daily_rewards",
    "isVibrateOn",
    "noti_daily_reward",
    "noti_daily_content",
    "noti_energy_full",
    "money",
    "gold",
    "shards",
    "money_cumulative",
    "gold_cumulative",
    "shards_cumulative",
    "token",
    "energy",
    "energyIncreaseTimestamp",
    "isExpansionPack_Commando",
    "ENERGY_MAX",
    "boost_time_remaining",
    "boostIncreaseTimestamp",
    "BOOST_MAX_TIME",
    "energyForAdTimestamp",
    "energyForCashTimestamp",
    "freeShardTimestamp",
    "freeMoneyTimestamp",
    "freeGoldTimestamp",
    "firstLoginTimestamp",
    "isMoneyCollected_Instagram",
    "isMoneyCollected_Quillane",
    "isMoneyCollected_Dravik",
    "skinGlovesIndex",
    "skinClothesIndex",
    "isSkinGlovesColor",
    "skinGlovesColorIndex",
    "isSkinClothesColor",
    "skinClothesColorIndex",
    "rewardedAdsViewed",
    "rewardedAdsOffered",
    "proTipIndex",
    "analyticOneTimeEvents",
    "bonusProgress",
    "isAllDailiesCollected",
    "isGauntletCompleted_ALPHA",
    "isGauntletCompleted_BRAVO",
    "isChallengePlayedBefore",
    "lastChallengeIndex",
    "lastChallengePlayedTimestamp",
};

// The helpers read and write the save file directly, past globalVar, so a test can set up files
// that the game's own save would refuse or never produce.
class SaveGameTest : public testing::StateTest {
 protected:
  SaveValue FileTree() {
    SaveValue root;
    std::string error;
    // A failed decode is reported but does not stop the test; the caller then gets the root in
    // whatever state the decoder left it.
    EXPECT_TRUE(engine::SaveFile::Decode(FileBytes(), root, error)) << error;
    return root;
  }
  void StoreTree(const SaveValue& root) {
    engine::SaveFile file(SavePath());
    for (size_t i = 0; i < root.Size(); ++i) file.Set(root.KeyAt(i), root.ValueAt(i));
    // A fatal assertion in a helper leaves only the helper, so the calling test still runs on
    // after a failed store.
    ASSERT_TRUE(file.Store());
  }
  // A file as the defaults would save it, with some keys replaced and some removed.
  void StoreDefaultsWith(std::vector<std::pair<std::string, SaveValue>> replaced,
                         std::vector<std::string> removed = {}) {
    SaveValue root = SaveValue::Map();
    for (const SaveField& f : SaveFields()) {
      if (std::find(removed.begin(), removed.end(), f.key) != removed.end()) continue;
      // Values come from globalVar as it stands now. The file holds the defaults only if nothing
      // has changed them, which is why the tests that loop call SetDefaults before each round.
      root.Set(f.key, f.write(globalVar));
    }
    // Applied last, so a replaced key wins even if it is also listed as removed, and a key that no
    // field knows, such as "retiredKey", is added at the end.
    for (auto& [key, value] : replaced) root.Set(key, value);
    StoreTree(root);
  }
  // Replaces one key of the stored file.
  void PatchKey(std::string_view key, SaveValue value) {
    // Works on the stored tree, leaving every other key as it was and globalVar untouched.
    SaveValue root = FileTree();
    root.Set(key, std::move(value));
    StoreTree(root);
  }

 public:
  // Public because each test is a class derived from this one, and C++ does not let a derived
  // class form a pointer to a protected member through the base's name.
  void OnStep(std::string_view step) { steps.emplace_back(step); }

 protected:
  static SaveValue Ints(const std::vector<int64_t>& values) {
    SaveValue list = SaveValue::List();
    for (int64_t v : values) list.Add(SaveValue::Int(v));
    return list;
  }
  void RecordSteps() {
    // Emptied first, so the list holds only the steps of loads made after this call. Every call
    // adds one more subscription.
    steps.clear();
    globalVar.OnLoadStepComplete.Subscribe(LoadStepHandler::Of<&SaveGameTest::OnStep>(*this));
  }
  std::vector<std::string> steps;
};

// Changes every number, flag, text and date-time of a saved value. Numbers go to 0 or 1, which every
// enumeration and every bounded index can hold and which always differs from the number before.
SaveValue Mutated(const SaveValue& v) {
  // Each value keeps its kind, because the result must still pass the field's own reader. Lists
  // and maps are changed item by item, with keys kept.
  switch (v.GetKind()) {
    case SaveValue::Kind::Bool: {
      bool b = false;
      v.Get(b);
      return SaveValue::Bool(!b);
    }
    case SaveValue::Kind::Int: {
      int64_t i = 0;
      v.Get(i);
      // 200 becomes 201 % 2 = 1, 3 becomes 0, 0 becomes 1 and 1 becomes 0.
      return SaveValue::Int((i + 1) % 2);
    }
    case SaveValue::Kind::Float: {
      double d = 0.0;
      v.Get(d);
      return SaveValue::Float(d + 0.5);
    }
    case SaveValue::Kind::Text: {
      std::string s;
      v.Get(s);
      engine::DateTime t;
      // Date-times are stored as text, so they must be tried before plain text; a "~" on the end
      // would make them unreadable for their field.
      if (engine::ParseSaveTime(s, t)) return SaveValue::Time({t.ticks + 1234567});
      return SaveValue::Text(s + "~");
    }
    case SaveValue::Kind::List: {
      SaveValue list = SaveValue::List();
      for (const SaveValue& item : v.Items()) list.Add(Mutated(item));
      // An empty list has nothing to change and would come back equal, which the round-trip test
      // counts as a failure.
      if (v.Items().empty()) list.Add(SaveValue::Text("firstEvent"));  // the one list that starts empty
      return list;
    }
    case SaveValue::Kind::Map: {
      SaveValue map = SaveValue::Map();
      for (size_t i = 0; i < v.Size(); ++i) map.Set(v.KeyAt(i), Mutated(v.ValueAt(i)));
      return map;
    }
    case SaveValue::Kind::Null:
      break;
  }
  // Only Null ends up here, and it comes back unchanged.
  return v;
}

TEST_F(SaveGameTest, EverySavedValueSurvivesARestart) {
  ASSERT_TRUE(globalVar.LoadGame());
  std::vector<std::string> before, expected;
  for (const SaveField& field : SaveFields()) {
    before.push_back(Text(field.write(globalVar)));
    // A field without a reader is left as it is but still gets an entry in both lists, so that
    // index i means the same field there as in SaveFields().
    if (field.read) {
      ASSERT_TRUE(field.read(globalVar, Mutated(field.write(globalVar)))) << field.key;
    }
    // Taken after the read, not from the mutated value, so whatever the reader itself adjusts is
    // already part of the expectation. The round trip then tests only saving and loading.
    expected.push_back(Text(field.write(globalVar)));
  }
  ASSERT_TRUE(globalVar.SaveGameAll());

  // Plays the restart: memory goes back to the defaults, so the changed values can come only from
  // the file.
  globalVar.SetDefaults();
  ASSERT_TRUE(globalVar.LoadGame());
  EXPECT_TRUE(globalVar.gameSuccessfullyLoaded);
  for (size_t i = 0; i < SaveFields().size(); ++i) {
    const SaveField& field = SaveFields()[i];
    // The save puts the current time into lastPlayedTimestamp, so the value noted before the save
    // no longer applies.
    if (!field.read || field.key == "lastPlayedTimestamp") continue;
    EXPECT_NE(expected[i], before[i]) << field.key << " was not changed, so its round trip proves nothing";
    EXPECT_EQ(Text(field.write(globalVar)), expected[i]) << field.key;
  }
  // The unsaved levels have no key of their own in the file; the load has to set them from the
  // saved ones.
  EXPECT_EQ(Text(save::Encode(globalVar.partUpgradeLevelsUnsaved)),
            Text(save::Encode(globalVar.partUpgradeLevels)));
  EXPECT_EQ(globalVar.keycards[0], 3) << "keycards are written, never read back";
}

TEST_F(SaveGameTest, FileHoldsExactlyTheSavedKeysInOrderWithTheLatestStamp) {
  // A key that no field knows. The size check below shows that the next save leaves it out and
  // does not carry it along.
  StoreDefaultsWith({{"retiredKey", SaveValue::Int(5)}});
  ASSERT_TRUE(globalVar.LoadGame());
  // Moves the clock between load and save, so a stamp left over from the load would not equal
  // Now().
  clock->Advance(3600);
  ASSERT_TRUE(globalVar.SaveGameAll());
  const SaveValue root = FileTree();
  // Fatal, because the loop below uses the same index for kSavedKeys and would run past its end on
  // a longer file.
  ASSERT_EQ(root.Size(), std::size(kSavedKeys));
  for (size_t i = 0; i < root.Size(); ++i) EXPECT_EQ(root.KeyAt(i), kSavedKeys[i]);
  engine::DateTime stamp;
  ASSERT_TRUE(root.Find("lastPlayedTimestamp")->Get(stamp));
  EXPECT_EQ(stamp, clock->Now());
  EXPECT_NE(root.Find("keycards"), nullptr);
}

TEST_F(SaveGameTest, LoadRaisesTheFileStepThenEveryReadKeyInOrder) {
  RecordSteps();
  // Subscribed twice and removed once, which must leave exactly one. If the removal took both, no
  // step would be recorded; if it took none, each would appear twice.
  globalVar.OnLoadStepComplete.Subscribe(LoadStepHandler::Of<&SaveGameTest::OnStep>(*this));
  globalVar.OnLoadStepComplete.Unsubscribe(LoadStepHandler::Of<&SaveGameTest::OnStep>(*this));
  ASSERT_TRUE(globalVar.LoadGame());  // no file: the first launch
  // Fatal for the same reason as above: the loop indexes kLoadSteps by the recorded count.
  ASSERT_EQ(steps.size(), std::size(kLoadSteps));
  for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i], kLoadSteps[i]) << "step " << i;
  EXPECT_TRUE(globalVar.gameSuccessfullyLoaded);
  // With no file to read, the load succeeds and the default balance of 200 stays.
  EXPECT_EQ(globalVar.money, 200);
}

TEST(SaveFieldsTest, TheLoadReadsEveryReadableFieldOnceAndNothingElse) {
  size_t readable = 0;
  for (const SaveField& field : SaveFields()) {
    if (!field.read) continue;
    ++readable;
    const auto steps = LoadSteps();
    // Compares addresses, so a load step has to point into the table that SaveFields() returns; an
    // equal copy of a field would not count.
    EXPECT_EQ(std::count_if(steps.begin(), steps.end(), [&](const SaveField* s) { return s == &field; }), 1)
        << field.key;
  }
  // Every readable field appears once, so an equal total leaves no room for a step that is
  // anything else.
  EXPECT_EQ(LoadSteps().size(), readable);
}

TEST_F(SaveGameTest, LoadSwitchedOffReadsNothing) {
  // 999 differs from the default 200, so a load that read the file would show in the balance.
  StoreDefaultsWith({{"money", SaveValue::Int(999)}});
  globalVar.loadGame = false;
  RecordSteps();
  // True here does not mean that a file was read: gameSuccessfullyLoaded stays false, and that
  // flag is what tells the two cases apart.
  EXPECT_TRUE(globalVar.LoadGame());
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(globalVar.money, 200);
  EXPECT_FALSE(globalVar.gameSuccessfullyLoaded);
}

// The faults that once cost players their progress.

TEST(CorruptSaveMessage, NamesTheSupportAddressSetting) {
  ::unsetenv(kSupportAddressSetting.data());
  // The variable is unset first, since a value from the machine's environment would take the place
  // of the default address.
  EXPECT_NE(CorruptSaveMessage().find(kDefaultSupportAddress), std::string::npos);
  ::setenv(kSupportAddressSetting.data(), "help@example.org", 1);
  // Built while the variable is set and kept as a string, so the setting can be removed again
  // before the check and does not reach later tests.
  const std::string message = CorruptSaveMessage();
  ::unsetenv(kSupportAddressSetting.data());
  EXPECT_NE(message.find("send it to help@example.org. NOTE"), std::string::npos) << message;
}

TEST_F(SaveGameTest, SaveNeverReplacesAFileThisRunHasNotLoaded) {
  globalVar.money = 5000;
  ASSERT_TRUE(globalVar.SaveGameAll()) << "with no file yet, an early save is the first one";
  // Plays a restart without a load. The file now holds 5000 and memory holds the defaults, so a
  // save at this point would wipe out the progress.
  globalVar.SetDefaults();
  const std::string progress = FileBytes();
  EXPECT_FALSE(globalVar.SaveGameAll());
  EXPECT_TRUE(LoggedErrorContaining("call LoadGame first"));
  EXPECT_EQ(FileBytes(), progress);

  // Text where a number belongs makes the load fail. The second half shows that a failed load
  // gives no right to save either. The file has to be patched directly because SaveGameAll refuses
  // here.
  PatchKey("gold", SaveValue::Text("lots"));
  const std::string damaged = FileBytes();
  EXPECT_FALSE(globalVar.LoadGame());
  EXPECT_FALSE(globalVar.SaveGameAll());
  EXPECT_EQ(FileBytes(), damaged);
}

// A store that storage refuses is a logged failure the game outlives; the last good file stays.
TEST_F(SaveGameTest, ARefusedStoreKeepsTheLastSaveAndTheNextOneGoesThrough) {
  ASSERT_TRUE(globalVar.LoadGame());
  globalVar.money = 300;
  ASSERT_TRUE(globalVar.SaveGameAll());
  const std::string kept = FileBytes();
  std::filesystem::path blocker = SavePath();
  // Must be the very name the store uses for its temporary file; under another name the directory
  // would block nothing and the save would go through.
  blocker += ".tmp";
  std::filesystem::create_directory(blocker);  // the new file cannot be written beside the old one
  globalVar.money = 400;
  EXPECT_FALSE(globalVar.SaveGameAll());
  EXPECT_FALSE(errors.empty());
  // The refused save must leave the file with 300 byte for byte, while memory keeps 400 for the
  // next attempt.
  EXPECT_EQ(FileBytes(), kept);
  std::filesystem::remove(blocker);
  errors.clear();
  ASSERT_TRUE(globalVar.SaveGameAll());
  // Clears the 400 from memory, so finding it after the load proves that the second attempt
  // reached the file.
  globalVar.SetDefaults();
  ASSERT_TRUE(globalVar.LoadGame());
  EXPECT_EQ(globalVar.money, 400);
}

TEST_F(SaveGameTest, DeveloperEraseHoldsUntilTheNextStart) {
  ASSERT_TRUE(globalVar.LoadGame());
  ASSERT_TRUE(globalVar.SaveGameAll());
  // Lives in the preferences, not in the save file, and so shows that the erase covers both
  // stores.
  ASSERT_TRUE(engine::StoredPreferences().SetInt("MY_REWARD_KEY", 2));
  globalVar.EraseGameData();
  EXPECT_FALSE(std::filesystem::exists(SavePath()));
  EXPECT_FALSE(engine::StoredPreferences().HasKey("MY_REWARD_KEY"));
  // A missing file alone would let this save through as a first one. The erase has to block it
  // separately, or the state still in memory would bring the erased progress straight back.
  EXPECT_FALSE(globalVar.SaveGameAll());
  EXPECT_FALSE(std::filesystem::exists(SavePath()));

  // The erase switch of the boot: the load that follows the erase starts anew and may save.
  globalVar.SetDefaults();
  globalVar.money = 1;
  // SetDefaults has lifted the block and there is no file, so this counts as a first save and puts
  // a balance of 1 on disk.
  ASSERT_TRUE(globalVar.SaveGameAll());
  globalVar.SetDefaults();
  globalVar.isEraseGameData = true;
  ASSERT_TRUE(globalVar.LoadGame());
  // Reading the file would give 1; 200 shows that the erase came before the read.
  EXPECT_EQ(globalVar.money, 200);
  EXPECT_TRUE(globalVar.SaveGameAll());
}

TEST_F(SaveGameTest, OldFilesFillFromTheDefaultsAndLengthsHold) {
  // Only two of the ten part types are present, one list too short and one too long, so that
  // filling, cutting and adding are all tested by one file.
  SaveValue levels = SaveValue::Map();
  levels.Set("1", Ints({4, 5}));                       // BULLET, short: the front only
  levels.Set("6", Ints(std::vector<int64_t>(40, 2)));  // VARIANT, long: cut at 30
  SaveValue mastery = SaveValue::Map();
  mastery.Set("usp", Ints({9}));
  SaveValue skins = SaveValue::Map();
  skins.Set("usp", Ints({1, 2}));
  StoreDefaultsWith({{"partUpgradeLevels", levels},
                     {"gunsOwned", Ints({1, 0, 1})},
                     {"optimalNextStageIndex", Ints(std::vector<int64_t>(50, 3))},
                     {"sectorMasteryReward", mastery},
                     {"skinsUpper", skins}});
  ASSERT_TRUE(globalVar.LoadGame());

  // Fatal, because the lines below dereference what Find returns.
  ASSERT_EQ(globalVar.partUpgradeLevels.Size(), 10u);
  const auto& bullet = *globalVar.partUpgradeLevels.Find(PartUpgradeTypes::BULLET);
  EXPECT_EQ(bullet[0], 4);
  EXPECT_EQ(bullet[1], 5);
  // The saved list ended at index 1, so this level comes from the defaults.
  EXPECT_EQ(bullet[2], 0);
  // Index 29 is the last of the 30 slots and still holds a saved 2; the ten values after it were
  // cut.
  EXPECT_EQ((*globalVar.partUpgradeLevels.Find(PartUpgradeTypes::VARIANT))[29], 2);
  // ACTION is missing from the file, so the filling has to reach the unsaved copy too.
  ASSERT_NE(globalVar.partUpgradeLevelsUnsaved.Find(PartUpgradeTypes::ACTION), nullptr);
  EXPECT_EQ(globalVar.partUpgradeLevelsUnsaved.Size(), 10u);
  EXPECT_EQ(globalVar.gunsOwned[2], 1);
  EXPECT_EQ(globalVar.gunsOwned[11], 0);
  EXPECT_EQ(globalVar.optimalNextStageIndex[12], 3);
  const auto& uspMastery = *globalVar.sectorMasteryReward.Find("usp");
  EXPECT_EQ(uspMastery.size(), FindCampaign("usp")->sectorMasteryReward.size());
  EXPECT_EQ(uspMastery[0], 9);
  // The file gave only the first reward, 9; the second comes from the campaign's own table.
  EXPECT_EQ(uspMastery[1], FindCampaign("usp")->sectorMasteryReward[1]);
  const auto& uspSkins = *globalVar.skinsUpper.Find("usp");
  EXPECT_EQ(uspSkins[1], SkinStateType::SELECTED);
  // The saved list {1, 2} stops at index 1, so a late entry such as this keeps its default,
  // LOCKED.
  EXPECT_EQ(uspSkins[19], SkinStateType::LOCKED);
  EXPECT_EQ(globalVar.skinsUpper.Size(), 7u);
}

TEST_F(SaveGameTest, MergedTablesKeepSavedEntriesAndMarkStagesBehindABeatenOneNew) {
  const auto order = FindCampaign("m590")->stageOrder;
  // The test goes up to the fifth stage, and stepping past the end of a shorter table would be
  // undefined.
  ASSERT_GE(order.size(), 6u);
  // The saved m590 holds its first stage beaten, lacks the next two, holds the fourth unbeaten and lacks
  // the fifth; it also holds a stage the game no longer has.
  const auto defaults = *globalVar.stageData.Find("m590");  // a copy: the load replaces the table
  // Starts from a default stage and changes only the stars and the title, so the records are
  // complete and other differences after the load come from the merge.
  auto record = [&](std::string_view key, int stars, std::string title) {
    StageData d = *defaults.Find(std::string(key));
    d.starCount = stars;
    d.title = std::move(title);
    return save::Encode(d);
  };
  SaveValue m590 = SaveValue::Map();
  m590.Set(defaults.begin()->first, record(defaults.begin()->first, 3, "Saved title"));
  // Index 3 is the fourth stage; indexes 1 and 2 are left out of the file on purpose.
  auto it = defaults.begin() + 3;
  m590.Set(it->first, record(it->first, 0, ""));
  // Uses the first stage's data under a key the game does not know, so only the key can be the
  // reason for dropping it.
  m590.Set("retired", record(defaults.begin()->first, 1, ""));
  SaveValue table = SaveValue::Map();
  table.Set("m590", m590);
  // All default operations plus one unknown. Unlike an unknown stage, an unknown operation is
  // kept, which makes 14 + 1 = 15 below.
  SaveValue operations = save::Encode(globalVar.operationsDictionary);
  OperationDataType extra;
  extra.key = 9999;
  operations.Set("9999", save::Encode(extra));
  StoreDefaultsWith({{"stageData", table}, {"operationsDictionary", operations}});
  // Taken before the load, which replaces the table.
  const std::string uspDefaults = Text(save::Encode(*globalVar.stageData.Find("usp")));
  ASSERT_TRUE(globalVar.LoadGame());

  const auto& merged = *globalVar.stageData.Find("m590");
  EXPECT_EQ(merged.Size(), defaults.Size());
  EXPECT_EQ(merged.Find("retired"), nullptr);
  auto at = [&](int i) { return (merged.begin() + i)->second; };
  EXPECT_EQ(at(0).title, "Saved title");
  // Stages 1 and 2 are missing from the file and come after stage 0, beaten with 3 stars, so the
  // merge opens them as NEW.
  EXPECT_EQ(at(1).stageAccess, StageAccess::NEW);
  EXPECT_EQ(at(2).stageAccess, StageAccess::NEW);
  // Stage 4 is missing as well, but the saved stage before it has no stars, so it keeps its
  // default access.
  EXPECT_EQ(at(4).stageAccess, (defaults.begin() + 4)->second.stageAccess);
  EXPECT_EQ(Text(save::Encode(*globalVar.stageData.Find("usp"))), uspDefaults) << "a gun the file lacks";
  EXPECT_EQ(globalVar.operationsDictionary.Size(), 15u);
  EXPECT_NE(globalVar.operationsDictionary.Find(9999), nullptr);
  EXPECT_EQ(globalVar.stageData.Size(), 10u);
}

TEST_F(SaveGameTest, MigrationOwnsGunsWhoseFirstStageIsOpen) {
  const std::string micro(StageKeyAt("micro", 0)), hunter(StageKeyAt("hunter", 0));
  // For micro only the stage is opened and gunsOwned[2] is not touched, so the load has to derive
  // the ownership. Hunter is the opposite case: owned, but with its first stage locked.
  globalVar.stageData.Find("micro")->Find(micro)->stageAccess = StageAccess::UNLOCKED;
  globalVar.stageData.Find("hunter")->Find(hunter)->stageAccess = StageAccess::LOCKED;
  globalVar.gunsOwned[3] = 1;
  ASSERT_TRUE(globalVar.SaveGameAll());
  globalVar.SetDefaults();
  ASSERT_TRUE(globalVar.LoadGame());
  EXPECT_EQ(globalVar.gunsOwned[2], 1);
  EXPECT_EQ(globalVar.gunsOwned[3], 1) << "ownership is never cleared";
  EXPECT_EQ(globalVar.gunsOwned[0], 0) << "the usp is left alone";
}

TEST_F(SaveGameTest, ASavedSensitivityKeepsToItsRange) {
  // Values outside 0.1 to 30 are moved to the nearer end, and 2.5 inside it passes unchanged. The
  // load succeeds in all three cases, unlike with a gunNum out of range.
  for (const auto& [saved, loaded] : {std::pair{3.0e38f, 30.0f}, {-5.0f, 0.1f}, {2.5f, 2.5f}}) {
    SCOPED_TRACE(saved);
    // Needed in every round, because StoreDefaultsWith writes the current state and the round
    // before has loaded its own values.
    globalVar.SetDefaults();
    StoreDefaultsWith({{"sensitivityModifier", SaveValue::Float(saved)}});
    ASSERT_TRUE(globalVar.LoadGame());
    EXPECT_FLOAT_EQ(globalVar.sensitivityModifier, loaded);
  }
}

TEST_F(SaveGameTest, UnreadableValuesStopTheLoadAtTheirStep) {
  struct Case {
    const char* key;
    SaveValue value;
  };
  const Case cases[] = {
      {"money", SaveValue::Text("lots")},
      {"gunNum", SaveValue::Int(42)},  // would index past every per-gun array
      {"proTipIndex", SaveValue::Int(-1)},
      {"lastPlayedTimestamp", SaveValue::Text("yesterday")},
      {"partUpgradeLevels",
       [] {
         SaveValue m = SaveValue::Map();
         // A short list is accepted on its own, as the test of old files shows, so the level 99 is
         // what stops this load.
         m.Set("1", Ints({99}));
         return m;
       }()},
      {"skinsLower",
       [] {
         SaveValue m = SaveValue::Map();
         m.Set("usp", Ints({7}));  // no such skin state
         return m;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    globalVar.SetDefaults();
    // qualitySetting is 1 by default, so the 0 in the file marks how far the load got before it
    // stopped.
    StoreDefaultsWith({{c.key, c.value}, {"qualitySetting", SaveValue::Int(0)}});
    const std::string bytes = FileBytes();
    errors.clear();
    EXPECT_FALSE(globalVar.LoadGame());
    // The field names the key at which the load stopped, so a reader that lets its bad value pass
    // fails here.
    EXPECT_EQ(globalVar.customErrorCorruptSaveFileDescription, c.key);
    EXPECT_TRUE(LoggedErrorContaining("Your local save file is corrupted"));
    EXPECT_FALSE(globalVar.gameSuccessfullyLoaded);
    // qualitySetting is read after the tables and before the plain values: applied only when it comes first.
    const auto step = [](std::string_view key) {
      return std::find(std::begin(kLoadSteps), std::end(kLoadSteps), key);
    };
    // Both are positions in the same array, so comparing them gives the reading order. For "money"
    // the setting comes first and must be 0; for "partUpgradeLevels" it comes later and must still
    // be 1.
    const bool readBefore = step("qualitySetting") < step(c.key);
    EXPECT_EQ(globalVar.qualitySetting, readBefore ? 0 : 1) << "the keys before the failing one are applied";
    // Also holds for the case that saves 42: a refused index must never reach the state.
    EXPECT_EQ(globalVar.gunNum, 0);
    EXPECT_EQ(FileBytes(), bytes);
  }
  // Cut off in the middle, so decoding fails before any key is read and the reported step is the
  // file itself.
  WriteFile("{\"money\": ");
  EXPECT_FALSE(globalVar.LoadGame());
  EXPECT_EQ(globalVar.customErrorCorruptSaveFileDescription, "saveFile");
}

TEST_F(SaveGameTest, DefaultsReadTheInjectedClock) {
  // A time shortly after midnight separates the two kinds of default: the login time keeps 02:15
  // on 1 July, while the free-gold time is the start of the day before, 30 June.
  clock->Set(engine::DateTime::FromCivil(2026, 7, 1, 2, 15));
  globalVar.SetDefaults();
  EXPECT_EQ(globalVar.firstLoginTimestamp, clock->Now());
  EXPECT_EQ(globalVar.lastChallengePlayedTimestamp, clock->Now());
  EXPECT_EQ(globalVar.freeGoldTimestamp, engine::DateTime::FromCivil(2026, 6, 30));
  EXPECT_EQ(globalVar.lastEndurancePlayedTimestamp, engine::DateTime::FromCivil(2026, 6, 30));
  // The one time checked here that does not follow the clock: it stays the empty date-time until a
  // save or load sets it.
  EXPECT_EQ(globalVar.lastPlayedTimestamp, engine::DateTime{});
  EXPECT_EQ(globalVar.stageData.Size(), 10u);
  EXPECT_EQ(globalVar.operationsDictionary.Size(), 14u);
  EXPECT_EQ(globalVar.achievementsDictionary.Size(), 13u);
  EXPECT_EQ(globalVar.skinsUniform.begin()->first, "gloves");
}

}  // namespace
}  // namespace game
