// The arithmetic both wave managers share: when a wave's dummies come and which template each one is.
#include <gtest/gtest.h>

#include <array>

#include "engine/base/random.h"
#include "game/enemies/waves.h"

namespace game {
namespace {

// Checks the pure functions that turn a wave's settings into spawn times, dummy types and template
// names, with no scene or stage. Timing functions draw from a random generator with a fixed seed,
// so a run can be repeated, and the tests assert ranges instead of exact times. The choosing
// functions are given their roll or counters directly and are compared with exact results.
TEST(WaveSchedule, TimedGapsLieBetweenOneSecondAndTwiceTheMeanLessOne) {
  engine::Random rng(7);
  struct Case {
    int n, window;
    float lastMin, lastMax;
  };
  // Five over 12 s: a = 3, gaps 1..5. One dummy spawns at the wave's first spawn. A window shorter than
  // the gaps (a = 0) still leaves a second between two spawns, never a negative gap.
  for (const Case c : {Case{5, 12, 6.0f, 22.0f}, Case{1, 12, 2.0f, 2.0f}, Case{6, 3, 7.0f, 7.0f}}) {
    // The bounds follow from the gaps: five dummies have four gaps of 1 to 5 s after the first
    // spawn at 2 s, so the last comes between 2 + 4 = 6 and 2 + 20 = 22. Six over 3 s have five
    // gaps of exactly 1 s, ending at 7.
    for (int run = 0; run < 50; ++run) {
      const std::vector<float> t = TimedSpawnTimes(c.n, c.window, 2.0f, rng);
      ASSERT_EQ(static_cast<int>(t.size()), c.n);
      EXPECT_FLOAT_EQ(t.front(), 2.0f);
      for (size_t i = 1; i < t.size(); ++i) EXPECT_GE(t[i] - t[i - 1], 1.0f - 1e-5f);
      EXPECT_GE(t.back(), c.lastMin - 1e-4f);
      EXPECT_LE(t.back(), c.lastMax + 1e-4f);
    }
  }
  // Kept out of the table above, because front() and back() on an empty vector are undefined.
  EXPECT_TRUE(TimedSpawnTimes(0, 12, 2.0f, rng).empty());
}

TEST(WaveSchedule, BossGapsSpreadAboutTheMeanGap) {
  engine::Random rng(3);
  // Four over 8 s after a 3 s title: a = 2, gaps of 1 to 3 s.
  const std::vector<float> t = BossSpawnTimes(4, 8.0f, 3.0f, rng);
  ASSERT_EQ(t.size(), 4u);
  EXPECT_FLOAT_EQ(t[0], 3.0f);
  // The mean gap is 8 / 4 = 2 s and a gap may differ from it by up to 1 s. The title delays the
  // first spawn and leaves the gaps alone.
  for (size_t i = 1; i < t.size(); ++i) {
    EXPECT_GE(t[i] - t[i - 1], 1.0f);
    EXPECT_LE(t[i] - t[i - 1], 3.0f);
  }
}

TEST(WaveSchedule, PercentRollsFallInCumulativeBands) {
  const std::array<DummyType, 4> types = {DummyType::WALK_30, DummyType::JOG_30, DummyType::RUN_15,
                                          DummyType::GIANT_350};
  struct Case {
    int roll;
    std::array<int, 4> percents;
    DummyType expected;
  };
  // A band includes its upper bound: 40 is still the first type and 41 the second. When the bounds
  // stop at 95, a roll of 96 lies in no band and falls back to the first type.
  const Case cases[] = {
      {1, {40, 70, 90, 100}, DummyType::WALK_30},     {40, {40, 70, 90, 100}, DummyType::WALK_30},
      {41, {40, 70, 90, 100}, DummyType::JOG_30},     {90, {40, 70, 90, 100}, DummyType::RUN_15},
      {100, {40, 70, 90, 100}, DummyType::GIANT_350}, {96, {40, 70, 90, 95}, DummyType::WALK_30},
  };
  for (const Case& c : cases) EXPECT_EQ(ChooseByPercent(c.roll, types, c.percents), c.expected) << c.roll;
}

TEST(WaveSchedule, CountsAreConsumedInOrderAndTheFirstTypeRunsBelowZero) {
  const std::array<DummyType, 3> types = {DummyType::WALK_30, DummyType::JOG_30, DummyType::RUN_15};
  // Four walkers use up a, the zero in b is skipped, and two runners use up c. The last two calls
  // find nothing left and take the first type anyway, driving a from 0 to -2.
  int a = 4, b = 0, c = 2;
  std::array<int*, 3> counts = {&a, &b, &c};
  std::vector<DummyType> got;
  got.reserve(8);
  for (int i = 0; i < 8; ++i) got.push_back(ChooseByCount(types, counts));
  const std::vector<DummyType> want = {DummyType::WALK_30, DummyType::WALK_30, DummyType::WALK_30,
                                       DummyType::WALK_30, DummyType::RUN_15,  DummyType::RUN_15,
                                       DummyType::WALK_30, DummyType::WALK_30};
  EXPECT_EQ(got, want);
  EXPECT_EQ(a, -2);
}

TEST(WaveSchedule, EveryTypeNamesItsTemplateAndStrangersWalkAt80) {
  EXPECT_EQ(DummyTemplateName(DummyType::WALK_30), "walk_30");
  EXPECT_EQ(DummyTemplateName(DummyType::JOG_1), "jog_1");
  EXPECT_EQ(DummyTemplateName(DummyType::ZOMBIE_JOG_120), "zombieJog_120");
  EXPECT_EQ(DummyTemplateName(DummyType::SPRINTER_1), "sprinter_1");
  EXPECT_EQ(DummyTemplateName(DummyType::BONUS_RED), "bonus_red");
  // A value without a template of its own gets a usable name instead of an empty one.
  EXPECT_EQ(DummyTemplateName(static_cast<DummyType>(58)), "walk_80");
  EXPECT_EQ(DummyPrefabPath(DummyType::GIANT_800), "DUMMIES/giant_800");
  // The numbers themselves are pinned, so inserting or reordering enumerators before these two is
  // noticed.
  EXPECT_EQ(static_cast<int>(DummyType::JOG_1), 23);
  EXPECT_EQ(static_cast<int>(DummyType::SPRINTER_1), 47);
}

}  // namespace
}  // namespace game
