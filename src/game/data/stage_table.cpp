/*
 * Holds the starting stage records of all ten guns as compile-time tables and turns them into
 * StageData on request. Each gun has an array of compact rows that spell out only what differs
 * from an ordinary stage, and kStageTable ties each array to its gun key. Both public functions
 * take the same path: RowsOf picks the gun's rows and MakeRecord expands a row into a full record.
 * One returns the whole list in row order, the other a single record found by stage key. The
 * tables are constant and every call builds new records, so callers share no state, and two
 * static_asserts tie the table sizes to the constants used elsewhere.
 */
#include "game/data/stage_table.h"

#include "game/data/gun_keys.h"

namespace game {
namespace {

// One reward slot of a default record.
struct RewardSlot {
  // The type decides what the amount counts: {GOLD, 3} is three gold, {MONEY, 500} is 500 cash. A
  // slot that pays nothing is written {MONEY, 0}, so an unused slot still has a type.
  RewardType type = RewardType::MONEY;
  int32_t value = 0;
};

// A default record as it differs from the placeholder: an ordinary stage paying 250 cash on its first
// pass and 50 on its first mastery.
struct StageRow {
  // Rows are filled by position, so the member order is the column order of every table below. A
  // new member belongs at the end with a default; placed in the middle, it would shift the values
  // of all longer rows. Keys are unique only within one gun: "j1" occurs in all ten tables, so a
  // lookup needs the gun as well.
  std::string_view key;
  // The kind also affects mastery: IsStageMastered asks one star of any kind other than NORMAL,
  // and three stars of a NORMAL stage unless its targets are pips.
  StageType type = StageType::NORMAL;
  // Level and enemy count are neighbours of the same type, so swapping them in a row still
  // compiles. Rows of kind NORMAL have 0 in both.
  int32_t level = 0;    // recommended gun level
  int32_t enemies = 0;  // enemy bodies in the stage
  // A row can leave out only its trailing members. One that changes slot 1 but nothing after it
  // would still inherit the 50 cash of slot 3, which is why the boss and pip rows write {MONEY, 0}
  // there explicitly.
  RewardSlot slot1 = {RewardType::MONEY, 250};
  RewardSlot slot2 = {RewardType::MONEY, 0};
  RewardSlot slot3 = {RewardType::MONEY, 50};
  // Pip rows end here with PIP. A row that needs its own title has to restate StageTarget::NORMAL
  // first, because the title comes after the target.
  StageTarget target = StageTarget::NORMAL;
  // Rows without a title of their own get this one, and that includes most boss rows. The view
  // points at a string literal, which lives as long as the program; MakeRecord copies it into a
  // string.
  std::string_view title = "Shoot Fast";
  // Stage j15 of the usp is the one row that overrides this, with NEW. Every other stage of every
  // gun starts LOCKED.
  StageAccess access = StageAccess::LOCKED;
};

using enum RewardType;
using enum StageAccess;
// StageType and StageTarget both have an enumerator called NORMAL, so pulling in both enums whole
// would make the name clash. The bare NORMAL in the tables therefore means the stage kind, and the
// target kind is written out as StageTarget::NORMAL. PIP has no such clash and gets a short name.
constexpr StageType NORMAL = StageType::NORMAL;
constexpr StageType BOSS = StageType::BOSS;
constexpr StageType HELL = StageType::HELL;
constexpr StageType GAUNTLET = StageType::GAUNTLET;
constexpr StageType SURVIVAL = StageType::SURVIVAL;
constexpr StageTarget PIP = StageTarget::PIP;

// 85 rows, and the only table with titles of its own. Row order is the order of the records handed
// out, so moving a row changes what callers walk through. Numbers in keys have gaps (s39 is
// followed by s50) and boss keys are not in numeric order, so keys cannot be generated by
// counting. After sBOSS12 at level 0, the recommended levels rise from 4 to 40.
constexpr StageRow kUspStages[] = {
    // key, kind, recommended level, enemies, reward slots 1 to 3, target kind, title, access
    // clang-format off
    {"0"}, {"j1"}, {"j2"}, {"j3"}, {"j4"}, {"j5"}, {"j6"}, {"j7"}, {"j8"}, {"j9"},
    {"j10"}, {"j11"}, {"j12"}, {"j13"}, {"j14"},
    {"j15", NORMAL, 0, 0, {MONEY, 250}, {MONEY, 0}, {MONEY, 50}, StageTarget::NORMAL, "Training Day", NEW},
    {"j16"}, {"j17"}, {"j18"},
    {"j19", NORMAL, 0, 0, {MONEY, 500}, {MONEY, 0}, {MONEY, 0}, PIP},
    {"j20", NORMAL, 0, 0, {MONEY, 500}, {MONEY, 0}, {MONEY, 0}, PIP},
    {"j21", NORMAL, 0, 0, {MONEY, 250}, {MONEY, 0}, {MONEY, 50}, StageTarget::NORMAL, "USP Basics"},
    {"j22", NORMAL, 0, 0, {MONEY, 250}, {MONEY, 0}, {MONEY, 50}, StageTarget::NORMAL, "Balloon Pop"},
    {"j23"}, {"s1"}, {"s2"}, {"s3"}, {"s4"}, {"s5"}, {"s6"}, {"s7"}, {"s8"}, {"s9"},
    {"s10"}, {"s11"}, {"s12"}, {"s13"}, {"s14"}, {"s15"}, {"s16"}, {"s17"}, {"s18"}, {"s19"},
    {"s20", NORMAL, 0, 0, {MONEY, 250}, {MONEY, 0}, {MONEY, 50}, StageTarget::NORMAL, "Move & Shoot"},
    {"s21"}, {"s22"}, {"s23"}, {"s24"}, {"s25"}, {"s26"}, {"s27"}, {"s28"}, {"s29"}, {"s30"},
    {"s31"}, {"s32"}, {"s33"},
    {"s34", NORMAL, 0, 0, {MONEY, 250}, {MONEY, 0}, {MONEY, 50}, StageTarget::NORMAL, "Speed Matters"},
    {"s35"},
    {"s36", NORMAL, 0, 0, {MONEY, 500}, {MONEY, 0}, {MONEY, 0}, PIP},
    {"s37", NORMAL, 0, 0, {MONEY, 500}, {MONEY, 0}, {MONEY, 0}, PIP},
    {"s38"}, {"s39"},
    {"s50", NORMAL, 0, 0, {MONEY, 250}, {MONEY, 0}, {MONEY, 50}, StageTarget::NORMAL, "Meet SoldierBot"},
    {"s51", NORMAL, 0, 0, {MONEY, 250}, {MONEY, 0}, {MONEY, 50}, StageTarget::NORMAL, "SoldierBot Corruption"},
    {"sBOSS12", BOSS, 0, 0, {MONEY, 250}, {MONEY, 0}, {MONEY, 0}, StageTarget::NORMAL, "The Chopper"},
    {"jBOSS17", BOSS, 4, 15, {GOLD, 3}, {MONEY, 0}, {MONEY, 0}, StageTarget::NORMAL, "First Revenge"},
    {"sBOSS11", BOSS, 9, 13, {MONEY, 500}, {GOLD, 2}, {MONEY, 0}},
    {"sBOSS1", BOSS, 13, 7, {GOLD, 2}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS16", BOSS, 16, 9, {GOLD, 3}, {MONEY, 0}, {MONEY, 0}},
    {"sBOSS10", HELL, 20, 15, {GOLD, 3}, {MONEY, 1000}, {MONEY, 0}},
    {"jBOSS3", BOSS, 22, 12, {GOLD, 3}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS4", BOSS, 24, 10, {MONEY, 500}, {MONEY, 1500}, {MONEY, 0}},
    {"jBOSS5", BOSS, 25, 12, {GOLD, 4}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS6", BOSS, 27, 14, {GOLD, 4}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS7", BOSS, 28, 1, {GOLD, 4}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS8", BOSS, 29, 10, {GOLD, 5}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS9", BOSS, 31, 18, {GOLD, 5}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS10", HELL, 32, 37, {MONEY, 3000}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS11", HELL, 33, 29, {GOLD, 8}, {MONEY, 500}, {MONEY, 0}},
    {"jBOSS12", HELL, 34, 38, {MONEY, 3500}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS13", HELL, 35, 0, {GOLD, 10}, {MONEY, 1000}, {MONEY, 0}},
    {"jBOSS14", HELL, 37, 32, {GOLD, 8}, {MONEY, 2500}, {MONEY, 0}},
    {"jBOSS15", HELL, 39, 30, {GOLD, 10}, {MONEY, 2000}, {MONEY, 0}},
    {"WAVES", SURVIVAL, 40, 67, {MONEY, 3000}, {GOLD, 15}, {MONEY, 0}},
    // clang-format on
};
// 65 rows. The j keys jump from j22 to j25. The bosses are arranged by rising recommended level,
// not by the number in their key: jBOSS8 at level 22 comes before jBOSS5 at level 24.
constexpr StageRow kM590Stages[] = {
    // key, kind, recommended level, enemies, reward slots 1 to 3, target kind, title, access
    // clang-format off
    {"0"}, {"j1"}, {"j2"}, {"j3"}, {"j4"}, {"j5"}, {"j6"}, {"j7"}, {"j8"}, {"j9"},
    {"j10"}, {"j11"}, {"j12"}, {"j13"}, {"j14"}, {"j15"}, {"j16"}, {"j17"}, {"j18"}, {"j19"},
    {"j20"}, {"j21"}, {"j22"}, {"j25"}, {"j26"},
    {"j27", NORMAL, 0, 0, {MONEY, 500}, {MONEY, 0}, {MONEY, 0}, PIP},
    {"s1"}, {"s2"}, {"s3"}, {"s4"}, {"s5"}, {"s6"}, {"s7"}, {"s8"}, {"s9"}, {"s10"},
    {"s11"}, {"s12"}, {"s13"}, {"s14"}, {"s15"}, {"s16"}, {"s17"}, {"s18"}, {"s19"}, {"s20"},
    {"s21"},
    {"s22", NORMAL, 0, 0, {MONEY, 500}, {MONEY, 0}, {MONEY, 0}, PIP},
    {"s23", NORMAL, 0, 0, {MONEY, 500}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS1", BOSS, 6, 11, {GOLD, 2}, {MONEY, 0}, {MONEY, 0}},
    {"sBOSS2", BOSS, 10, 5, {GOLD, 2}, {MONEY, 500}, {MONEY, 0}},
    {"jBOSS2", BOSS, 14, 3, {GOLD, 3}, {MONEY, 0}, {MONEY, 0}},
    {"sBOSS1", BOSS, 17, 16, {GOLD, 3}, {MONEY, 1000}, {MONEY, 0}},
    {"jBOSS4", BOSS, 19, 6, {GOLD, 3}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS3", HELL, 21, 8, {GOLD, 3}, {MONEY, 500}, {MONEY, 0}},
    {"jBOSS8", BOSS, 22, 17, {GOLD, 4}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS5", BOSS, 24, 3, {GOLD, 4}, {MONEY, 0}, {MONEY, 0}},
    {"sBOSS6", BOSS, 25, 15, {GOLD, 4}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS9", HELL, 26, 19, {GOLD, 4}, {MONEY, 1000}, {MONEY, 0}},
    {"jBOSS7", BOSS, 28, 24, {GOLD, 5}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS6", BOSS, 30, 7, {MONEY, 500}, {MONEY, 1000}, {MONEY, 0}},
    {"sBOSS3", HELL, 32, 24, {MONEY, 3500}, {MONEY, 0}, {MONEY, 0}},
    {"sBOSS4", HELL, 34, 24, {GOLD, 10}, {MONEY, 1500}, {MONEY, 0}},
    {"sBOSS5", HELL, 36, 38, {GOLD, 8}, {MONEY, 2500}, {MONEY, 0}},
    {"WAVES", SURVIVAL, 40, 69, {MONEY, 3000}, {GOLD, 10}, {MONEY, 0}},
    // clang-format on
};
// 68 rows. The j keys jump from j19 to j26. HELL stages here use both of the first two slots:
// sBOSS6 has 1000 cash in slot 1 and 5 gold in slot 2, while sBOSS1 has the gold first and the
// cash second, so code reading a reward must check the type of each slot.
constexpr StageRow kMicroStages[] = {
    // key, kind, recommended level, enemies, reward slots 1 to 3, target kind, title, access
    // clang-format off
    {"0"}, {"j1"}, {"j2"}, {"j3"}, {"j4"}, {"j5"}, {"j6"}, {"j7"}, {"j8"}, {"j9"},
    {"j10"}, {"j11"}, {"j12"}, {"j13"},
    {"j14", NORMAL, 0, 0, {MONEY, 500}, {MONEY, 0}, {MONEY, 0}, PIP},
    {"j15"}, {"j16"}, {"j17"}, {"j18"}, {"j19"}, {"j26"}, {"j27"}, {"j28"}, {"j29"}, {"j30"},
    {"s1"}, {"s2"}, {"s3"}, {"s4"}, {"s5"}, {"s6"}, {"s7"}, {"s8"}, {"s9"}, {"s10"},
    {"s11"}, {"s12"}, {"s13"}, {"s14"}, {"s15"}, {"s16"}, {"s17"}, {"s18"}, {"s19"}, {"s20"},
    {"s21"}, {"s22"}, {"s23"}, {"s24"}, {"s25"}, {"s26"},
    {"jBOSS1", BOSS, 6, 9, {GOLD, 2}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS2", BOSS, 9, 20, {GOLD, 2}, {MONEY, 500}, {MONEY, 0}},
    {"sBOSS6", HELL, 12, 20, {MONEY, 1000}, {GOLD, 5}, {MONEY, 0}},
    {"jBOSS8", BOSS, 16, 25, {GOLD, 3}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS4", BOSS, 21, 12, {GOLD, 3}, {MONEY, 500}, {MONEY, 0}},
    {"sBOSS5", BOSS, 25, 8, {GOLD, 3}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS6", BOSS, 29, 20, {GOLD, 3}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS3", BOSS, 31, 16, {MONEY, 500}, {MONEY, 500}, {MONEY, 0}},
    {"jBOSS7", BOSS, 32, 6, {GOLD, 4}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS9", BOSS, 33, 16, {GOLD, 4}, {MONEY, 0}, {MONEY, 0}},
    {"sBOSS1", HELL, 34, 17, {GOLD, 8}, {MONEY, 1500}, {MONEY, 0}},
    {"jBOSS5", BOSS, 35, 56, {GOLD, 5}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS10", BOSS, 36, 38, {GOLD, 5}, {MONEY, 1500}, {MONEY, 0}},
    {"sBOSS2", HELL, 37, 28, {MONEY, 2500}, {GOLD, 6}, {MONEY, 0}},
    {"sBOSS3", HELL, 38, 46, {MONEY, 3000}, {GOLD, 5}, {MONEY, 0}},
    {"sBOSS4", HELL, 39, 30, {MONEY, 2000}, {GOLD, 10}, {MONEY, 0}},
    {"WAVES", SURVIVAL, 40, 108, {MONEY, 3000}, {GOLD, 10}, {MONEY, 0}},
    // clang-format on
};
// 72 rows, with s6 followed directly by s10. This is the one table with a GAUNTLET stage; its
// recommended level is 0 although it stands between bosses of level 27 and 29, so sorting by level
// would move it out of place.
constexpr StageRow kHunterStages[] = {
    // key, kind, recommended level, enemies, reward slots 1 to 3, target kind, title, access
    // clang-format off
    {"0"}, {"j1"}, {"j2"}, {"j3"}, {"j4"}, {"j5"}, {"j6"}, {"j7"}, {"j8"}, {"j9"},
    {"j10"}, {"j11"}, {"j12"}, {"j13"}, {"j14"}, {"j15"}, {"j16"}, {"j17"}, {"j18"}, {"j19"},
    {"j20"}, {"j21"}, {"j22"}, {"j23"}, {"j24"}, {"j25"}, {"j26"}, {"j27"}, {"j28"}, {"j29"},
    {"j30"},
    {"j31", NORMAL, 0, 0, {MONEY, 500}, {MONEY, 0}, {MONEY, 0}, PIP},
    {"j32", NORMAL, 0, 0, {MONEY, 500}, {MONEY, 0}, {MONEY, 0}, PIP},
    {"j33", NORMAL, 0, 0, {MONEY, 500}, {MONEY, 0}, {MONEY, 0}, PIP},
    {"j34"}, {"j35"}, {"s1"}, {"s2"}, {"s3"}, {"s4"}, {"s5"}, {"s6"}, {"s10"}, {"s11"},
    {"s12"},
    {"s13", NORMAL, 0, 0, {MONEY, 500}, {MONEY, 0}, {MONEY, 0}, PIP},
    {"s14"}, {"s15"}, {"s16"}, {"s17"}, {"s18"},
    {"jBOSS1", BOSS, 5, 3, {GOLD, 2}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS2", BOSS, 8, 4, {GOLD, 2}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS6", BOSS, 11, 5, {GOLD, 3}, {MONEY, 0}, {MONEY, 0}},
    {"sBOSS5", BOSS, 15, 9, {GOLD, 3}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS5", BOSS, 18, 5, {GOLD, 3}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS7", BOSS, 20, 8, {GOLD, 3}, {MONEY, 0}, {MONEY, 0}},
    {"sBOSS6", BOSS, 21, 3, {GOLD, 4}, {MONEY, 0}, {MONEY, 0}},
    {"sBOSS3", BOSS, 23, 3, {GOLD, 4}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS4", BOSS, 24, 4, {GOLD, 4}, {MONEY, 0}, {MONEY, 0}},
    {"sBOSS2", BOSS, 25, 2, {GOLD, 5}, {MONEY, 0}, {MONEY, 0}},
    {"sBOSS4", BOSS, 26, 2, {GOLD, 5}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS10", BOSS, 27, 29, {GOLD, 5}, {MONEY, 0}, {MONEY, 0}},
    {"gauntlet_alpha", GAUNTLET, 0, 84, {GOLD, 15}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS3", BOSS, 29, 3, {GOLD, 5}, {MONEY, 0}, {MONEY, 0}},
    {"sBOSS1", BOSS, 31, 6, {GOLD, 5}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS8", BOSS, 33, 5, {GOLD, 5}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS9", BOSS, 34, 19, {MONEY, 1000}, {GOLD, 5}, {MONEY, 0}},
    {"jBOSS11", HELL, 36, 20, {MONEY, 2500}, {GOLD, 10}, {MONEY, 0}},
    {"jBOSS12", HELL, 38, 20, {MONEY, 2500}, {GOLD, 10}, {MONEY, 0}},
    {"sBOSS10", HELL, 39, 19, {GOLD, 12}, {MONEY, 0}, {MONEY, 0}},
    {"WAVES", SURVIVAL, 40, 60, {MONEY, 3000}, {GOLD, 10}, {MONEY, 0}},
    // clang-format on
};
// 68 rows. The pip stages j23 to j26 pay 500 cash in slot 1 and nothing in slot 3, whereas a
// placeholder row splits 250 and 50 between the two.
constexpr StageRow kGlockStages[] = {
    // key, kind, recommended level, enemies, reward slots 1 to 3, target kind, title, access
    // clang-format off
    {"0"}, {"j1"}, {"j2"}, {"j3"}, {"j4"}, {"j5"}, {"j6"}, {"j7"}, {"j8"}, {"j9"},
    {"j10"}, {"j11"}, {"j12"}, {"j13"}, {"j14"}, {"j15"}, {"j16"}, {"j17"}, {"j18"}, {"j19"},
    {"j20"}, {"j21"}, {"j22"},
    {"j23", NORMAL, 0, 0, {MONEY, 500}, {MONEY, 0}, {MONEY, 0}, PIP},
    {"j24", NORMAL, 0, 0, {MONEY, 500}, {MONEY, 0}, {MONEY, 0}, PIP},
    {"j25", NORMAL, 0, 0, {MONEY, 500}, {MONEY, 0}, {MONEY, 0}, PIP},
    {"j26", NORMAL, 0, 0, {MONEY, 500}, {MONEY, 0}, {MONEY, 0}, PIP},
    {"s1"}, {"s2"}, {"s3"}, {"s4"}, {"s5"}, {"s6"}, {"s7"}, {"s8"}, {"s9"}, {"s10"},
    {"s11"}, {"s12"}, {"s13"}, {"s14"}, {"s15"}, {"s16"}, {"s17"}, {"s18"}, {"s19"}, {"s20"},
    {"s21"}, {"s22"}, {"s23"}, {"s24"},
    {"jBOSS3", BOSS, 5, 2, {GOLD, 2}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS5", BOSS, 9, 10, {GOLD, 2}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS1", BOSS, 12, 3, {GOLD, 3}, {MONEY, 0}, {MONEY, 0}},
    {"sBOSS3", BOSS, 14, 22, {GOLD, 3}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS2", BOSS, 16, 5, {GOLD, 4}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS4", BOSS, 19, 20, {GOLD, 4}, {MONEY, 0}, {MONEY, 0}},
    {"sBOSS1", BOSS, 22, 10, {GOLD, 4}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS6", BOSS, 24, 11, {GOLD, 5}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS7", BOSS, 28, 6, {GOLD, 5}, {MONEY, 0}, {MONEY, 0}},
    {"sBOSS2", BOSS, 30, 8, {GOLD, 5}, {MONEY, 0}, {MONEY, 0}},
    {"sBOSS4", BOSS, 31, 26, {GOLD, 6}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS8", BOSS, 33, 20, {GOLD, 6}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS9", HELL, 35, 44, {MONEY, 2500}, {GOLD, 10}, {MONEY, 0}},
    {"sBOSS10", HELL, 37, 21, {MONEY, 2500}, {GOLD, 10}, {MONEY, 0}},
    {"sBOSS11", HELL, 38, 25, {MONEY, 2500}, {GOLD, 10}, {MONEY, 0}},
    {"jBOSS10", HELL, 39, 40, {MONEY, 2500}, {MONEY, 0}, {MONEY, 0}},
    {"WAVES", SURVIVAL, 40, 130, {MONEY, 3000}, {GOLD, 10}, {MONEY, 0}},
    // clang-format on
};
// 78 rows. The first boss is jBOSS8 at level 5, ahead of jBOSS1 at level 9, so a boss number says
// nothing about its place in the list.
constexpr StageRow kM4Stages[] = {
    // key, kind, recommended level, enemies, reward slots 1 to 3, target kind, title, access
    // clang-format off
    {"0"}, {"j1"}, {"j2"}, {"j3"}, {"j4"}, {"j5"}, {"j6"}, {"j7"}, {"j8"}, {"j9"},
    {"j10"}, {"j11"}, {"j12"}, {"j13"}, {"j14"}, {"j15"}, {"j16"}, {"j17"}, {"j18"}, {"j19"},
    {"j20"}, {"j21"}, {"j22"}, {"j23"},
    {"j24", NORMAL, 0, 0, {MONEY, 500}, {MONEY, 0}, {MONEY, 0}, PIP},
    {"j25", NORMAL, 0, 0, {MONEY, 500}, {MONEY, 0}, {MONEY, 0}, PIP},
    {"s1"}, {"s2"}, {"s3"}, {"s4"}, {"s5"}, {"s6"}, {"s7"}, {"s8"}, {"s9"}, {"s10"},
    {"s11"}, {"s12"}, {"s13"}, {"s14"}, {"s15"}, {"s16"}, {"s17"}, {"s18"}, {"s19"}, {"s20"},
    {"s21"}, {"s22"}, {"s23"}, {"s24"}, {"s25"}, {"s26"}, {"s27"}, {"s28"}, {"s29"}, {"s30"},
    {"jBOSS8", BOSS, 5, 15, {GOLD, 2}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS1", BOSS, 9, 4, {GOLD, 2}, {MONEY, 0}, {MONEY, 0}},
    {"sBOSS1", BOSS, 12, 7, {MONEY, 2000}, {MONEY, 0}, {MONEY, 0}},
    {"sBOSS2", BOSS, 15, 5, {MONEY, 1000}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS2", BOSS, 17, 6, {GOLD, 3}, {MONEY, 0}, {MONEY, 0}},
    {"sBOSS3", BOSS, 19, 8, {MONEY, 1200}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS13", BOSS, 21, 8, {GOLD, 4}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS5", BOSS, 23, 8, {GOLD, 5}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS3", BOSS, 24, 12, {GOLD, 5}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS4", BOSS, 26, 14, {GOLD, 8}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS6", BOSS, 28, 7, {GOLD, 6}, {MONEY, 0}, {MONEY, 0}},
    {"sBOSS4", BOSS, 29, 6, {GOLD, 6}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS7", BOSS, 30, 9, {GOLD, 6}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS10", BOSS, 32, 20, {GOLD, 7}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS9", BOSS, 33, 15, {GOLD, 7}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS11", BOSS, 34, 27, {GOLD, 7}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS12", BOSS, 35, 30, {GOLD, 7}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS14", BOSS, 36, 11, {GOLD, 8}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS15", HELL, 37, 34, {MONEY, 2500}, {GOLD, 10}, {MONEY, 0}},
    {"sBOSS10", HELL, 38, 21, {MONEY, 2500}, {GOLD, 10}, {MONEY, 0}},
    {"jBOSS16", HELL, 39, 48, {MONEY, 2500}, {GOLD, 10}, {MONEY, 0}},
    {"WAVES", SURVIVAL, 40, 111, {MONEY, 3000}, {GOLD, 10}, {MONEY, 0}},
    // clang-format on
};
// 54 rows. The twelve bosses rise by three recommended levels each, from 5 for jBOSS1 to 5 + 11 *
// 3 = 38 for jBOSS4, and WAVES follows at 40.
constexpr StageRow kCx9Stages[] = {
    // key, kind, recommended level, enemies, reward slots 1 to 3, target kind, title, access
    // clang-format off
    {"0"}, {"j1"}, {"j2"}, {"j3"}, {"j4"}, {"j5"}, {"j6"}, {"j7"}, {"j8"}, {"j9"},
    {"j10"}, {"j11"}, {"j12"}, {"j13"}, {"j14"}, {"j15"}, {"j16"}, {"j17"}, {"j18"}, {"j19"},
    {"j20"}, {"j21"}, {"j22"}, {"j23"}, {"j24"}, {"j25"}, {"j26"}, {"j27"}, {"j28"}, {"s1"},
    {"s2"}, {"s3"}, {"s4"}, {"s5"}, {"s6"}, {"s7"}, {"s8"}, {"s9"}, {"s10"}, {"s11"},
    {"s12", NORMAL, 0, 0, {MONEY, 500}, {MONEY, 0}, {MONEY, 0}, PIP},
    {"jBOSS1", BOSS, 5, 3, {GOLD, 2}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS5", BOSS, 8, 3, {GOLD, 4}, {MONEY, 0}, {MONEY, 0}},
    {"sBOSS1", BOSS, 11, 8, {GOLD, 6}, {MONEY, 0}, {MONEY, 0}},
    {"sBOSS2", BOSS, 14, 8, {GOLD, 6}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS6", BOSS, 17, 12, {GOLD, 4}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS7", BOSS, 20, 12, {GOLD, 5}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS8", BOSS, 23, 14, {GOLD, 5}, {MONEY, 0}, {MONEY, 0}},
    {"sBOSS3", BOSS, 26, 12, {GOLD, 7}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS2", BOSS, 29, 10, {GOLD, 2}, {MONEY, 0}, {MONEY, 0}},
    {"sBOSS4", BOSS, 32, 80, {GOLD, 8}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS3", BOSS, 35, 16, {GOLD, 3}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS4", BOSS, 38, 6, {GOLD, 3}, {MONEY, 0}, {MONEY, 0}},
    {"WAVES", SURVIVAL, 40, 130, {MONEY, 3000}, {GOLD, 10}, {MONEY, 0}},
    // clang-format on
};
// 52 rows. The bosses carry 0 for both level and enemies, so only their position orders them;
// WAVES alone has a level.
constexpr StageRow kM14Stages[] = {
    // key, kind, recommended level, enemies, reward slots 1 to 3, target kind, title, access
    // clang-format off
    {"0"}, {"j1"}, {"j2"}, {"j3"}, {"j4"}, {"j5"}, {"j6"}, {"j7"}, {"j8"}, {"j9"},
    {"j10"}, {"j11"}, {"j12"}, {"j13"}, {"j14"}, {"j15"}, {"j16"}, {"j17"}, {"j18"}, {"j19"},
    {"j20"}, {"j21"}, {"j22"}, {"j23"}, {"j24"}, {"j25"}, {"j26"}, {"j27"}, {"j28"},
    {"j29", NORMAL, 0, 0, {MONEY, 500}, {MONEY, 0}, {MONEY, 0}, PIP},
    {"s1"}, {"s2"}, {"s3"}, {"s4"}, {"s5"}, {"s6"}, {"s7"}, {"s8"}, {"s9"},
    {"jBOSS1", BOSS, 0, 0, {GOLD, 2}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS2", BOSS, 0, 0, {GOLD, 2}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS3", BOSS, 0, 0, {GOLD, 2}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS4", BOSS, 0, 0, {GOLD, 3}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS5", BOSS, 0, 0, {GOLD, 3}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS6", BOSS, 0, 0, {GOLD, 4}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS7", BOSS, 0, 0, {GOLD, 4}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS8", BOSS, 0, 0, {GOLD, 5}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS9", BOSS, 0, 0, {GOLD, 5}, {MONEY, 0}, {MONEY, 0}},
    {"sBOSS1", BOSS, 0, 0, {MONEY, 1500}, {MONEY, 0}, {MONEY, 0}},
    {"sBOSS2", BOSS, 0, 0, {GOLD, 6}, {MONEY, 0}, {MONEY, 0}},
    {"sBOSS3", BOSS, 0, 0, {GOLD, 7}, {MONEY, 0}, {MONEY, 0}},
    {"WAVES", SURVIVAL, 40, 0, {MONEY, 3000}, {GOLD, 10}, {MONEY, 0}},
    // clang-format on
};
// 56 rows. Pip stages are spread through the list, starting with j1, so the target kind has to be
// read from the record and cannot be inferred from the key. As with the m14, the boss rows have
// level and enemies at 0.
constexpr StageRow kMp5Stages[] = {
    // key, kind, recommended level, enemies, reward slots 1 to 3, target kind, title, access
    // clang-format off
    {"0"},
    {"j1", NORMAL, 0, 0, {MONEY, 500}, {MONEY, 0}, {MONEY, 0}, PIP},
    {"j2"}, {"j3"}, {"j4"}, {"j5"}, {"j6"}, {"j7"}, {"j8"}, {"j9"}, {"j10"},
    {"j11", NORMAL, 0, 0, {MONEY, 500}, {MONEY, 0}, {MONEY, 0}, PIP},
    {"j12"}, {"j13"}, {"j14"}, {"j15"},
    {"j16", NORMAL, 0, 0, {MONEY, 500}, {MONEY, 0}, {MONEY, 0}, PIP},
    {"j17", NORMAL, 0, 0, {MONEY, 500}, {MONEY, 0}, {MONEY, 0}, PIP},
    {"j18"}, {"j19"}, {"j20"}, {"j21"}, {"j22"}, {"j23"}, {"j24"}, {"j25"}, {"j26"}, {"j27"},
    {"j28"}, {"j29"}, {"j30"}, {"j31"}, {"j32"}, {"j33"}, {"j34"}, {"s1"}, {"s2"}, {"s3"},
    {"s4"}, {"s5"},
    {"s6", NORMAL, 0, 0, {MONEY, 500}, {MONEY, 0}, {MONEY, 0}, PIP},
    {"s7"}, {"s8"}, {"s9"}, {"s10"},
    {"jBOSS1", BOSS, 0, 0, {GOLD, 2}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS2", BOSS, 0, 0, {GOLD, 2}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS3", BOSS, 0, 0, {GOLD, 3}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS4", BOSS, 0, 0, {GOLD, 4}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS5", BOSS, 0, 0, {GOLD, 5}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS6", BOSS, 0, 0, {GOLD, 6}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS7", BOSS, 0, 0, {GOLD, 6}, {MONEY, 0}, {MONEY, 0}},
    {"jBOSS8", BOSS, 0, 0, {GOLD, 7}, {MONEY, 0}, {MONEY, 0}},
    {"sBOSS1", BOSS, 0, 0, {GOLD, 7}, {MONEY, 0}, {MONEY, 0}},
    {"sBOSS2", BOSS, 0, 0, {GOLD, 8}, {MONEY, 0}, {MONEY, 0}},
    {"WAVES", SURVIVAL, 40, 0, {MONEY, 3000}, {GOLD, 10}, {MONEY, 0}},
    // clang-format on
};
// 17 rows, all placeholders: no boss, pip or WAVES stage. Each one starts locked and pays 250 and
// 50 cash.
constexpr StageRow kColtStages[] = {
    // key, kind, recommended level, enemies, reward slots 1 to 3, target kind, title, access
    // clang-format off
    {"0"}, {"j1"}, {"j2"}, {"j3"}, {"j4"}, {"j5"}, {"j6"}, {"j7"}, {"j8"}, {"j9"},
    {"j10"}, {"j11"}, {"s1"}, {"s2"}, {"s3"}, {"s4"}, {"s5"},
    // clang-format on
};

// Pairs a gun key with a view of its rows. The span gives arrays of different lengths one common
// type and owns nothing; the arrays it points at are constants that exist for the whole run.
struct GunStageRows {
  std::string_view gun;
  std::span<const StageRow> rows;
};

// RowsOf searches by key, so the order of entries does not affect the result. A new gun needs both
// its own array and an entry here, otherwise its rows are never found.
constexpr GunStageRows kStageTable[] = {
    {"usp", kUspStages},     {"m590", kM590Stages}, {"micro", kMicroStages}, {"hunter", kHunterStages},
    {"glock", kGlockStages}, {"m4", kM4Stages},     {"cx9", kCx9Stages},     {"m14", kM14Stages},
    {"mp5", kMp5Stages},     {"colt", kColtStages},
};
// The array takes its length from its entries, so adding or dropping a gun without changing
// kGunCount stops the build. It checks the number only, not the spelling of the keys.
static_assert(std::size(kStageTable) == kGunCount);

// Adds up the row counts at compile time: 85 + 65 + 68 + 72 + 68 + 78 + 54 + 52 + 56 + 17 = 615.
constexpr size_t CountRows() {
  size_t count = 0;
  for (const GunStageRows& gun : kStageTable) count += gun.rows.size();
  return count;
}
// Adding or removing a row must go together with a change of kDefaultStageRecords. A key repeated
// in place of another keeps the total and passes unnoticed, so uniqueness within a gun has to be
// kept by hand.
static_assert(CountRows() == kDefaultStageRecords, "the stage table holds 615 records");

// Compares keys exactly, including case, and scans at most ten entries. The returned span stays
// valid for the whole run.
std::span<const StageRow> RowsOf(std::string_view gun) {
  for (const GunStageRows& entry : kStageTable) {
    if (entry.gun == gun) return entry.rows;
  }
  // An unknown gun yields an empty span, so the loops of both callers run zero times and need no
  // check of their own.
  return {};
}

// Expands one row into a full record. The stage key is not part of the result, so a caller that
// needs it must keep it beside the record. Members of StageData that are not set here keep that
// type's own defaults.
StageData MakeRecord(const StageRow& row) {
  StageData data;
  data.stageAccess = row.access;
  data.stageType = row.type;
  data.stageTarget = row.target;
  data.title = std::string(row.title);
  data.gunLevelRecommendation = row.level;
  data.dummiesInStage = row.enemies;
  // The reward has to be created before its members can be set. emplace builds it inside the
  // record and returns a reference, so the assignments below write straight into data. It runs for
  // every row, so each default record has a reward, even where slots hold 0.
  StageReward& reward = data.stageReward.emplace();
  reward.rewardType1 = row.slot1.type;
  reward.rewardType2 = row.slot2.type;
  reward.rewardType3 = row.slot3.type;
  reward.value1 = row.slot1.value;
  reward.value2 = row.slot2.value;
  reward.value3 = row.slot3.value;
  return data;
}

}  // namespace

// The result is a list and not a map: it keeps the row order and would keep a repeated key twice.
// The records are independent copies, so a caller may change them without affecting later calls.
StageRecords DefaultStageRecords(std::string_view gun) {
  StageRecords records;
  for (const StageRow& row : RowsOf(gun)) records.emplace_back(std::string(row.key), MakeRecord(row));
  return records;
}

// Builds just the matching record, which spares the caller the whole list. The first match wins.
// For example, "usp" with "jBOSS17" gives a BOSS record with level 4, 15 enemies and 3 gold in
// slot 1.
std::optional<StageData> DefaultStageRecord(std::string_view gun, std::string_view stageKey) {
  for (const StageRow& row : RowsOf(gun)) {
    if (row.key == stageKey) return MakeRecord(row);
  }
  // Reached both for an unknown gun and for a key that gun does not have; the caller cannot tell
  // the two apart.
  return std::nullopt;
}

}  // namespace game
