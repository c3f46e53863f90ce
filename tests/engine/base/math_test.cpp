/*
 * Pins down the conventions other code builds on: which way positive angles turn, how a rotation
 * reads back as angles, which ends a random range includes, and how dates roll over. Expected
 * values are written out by hand, so changing a convention shows up here first.
 */
#include "engine/base/math.h"

#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/base/random.h"

namespace engine {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Math, EulerFollowsTheSpaceConventions) {
  // Positive x looks down, positive y turns forward towards the right.
  ExpectNear(QuatFromEuler({30, 0, 0}) * kForward, {0, -0.5f, 0.8660254f});
  ExpectNear(QuatFromEuler({0, 90, 0}) * kForward, {1, 0, 0});
  ExpectNear(QuatFromEuler({0, 0, 90}) * kRight, {0, 1, 0});
}

TEST(Math, EulerReadsBackCanonically) {
  struct Case {
    Vec3 in, out;
  };
  // Angles read back from 0 up to 360, so -10 becomes 350. A pitch of 100 is past straight down
  // and returns as the same rotation written with pitch 80 and the other two angles turned by 180.
  const Case cases[] = {
      {{10, 20, 30}, {10, 20, 30}}, {{-10, 0, 0}, {350, 0, 0}},    {{0, -90, 0}, {0, 270, 0}},
      {{0, 370, 0}, {0, 10, 0}},    {{100, 0, 0}, {80, 180, 180}}, {{45, 200, 10}, {45, 200, 10}},
  };
  for (const auto& c : cases) {
    const Vec3 back = EulerFromQuat(QuatFromEuler(c.in));
    ExpectNear(back, c.out);
    EXPECT_TRUE(back.x <= 90.001f || back.x >= 269.999f) << back.x;
  }
}

TEST(Math, RandomIsDeterministicAndInRange) {
  Random a(42), b(42);
  for (int i = 0; i < 1000; ++i) {
    const float v = a.Range(-2.0f, 3.0f);
    EXPECT_EQ(v, b.Range(-2.0f, 3.0f));
    EXPECT_GE(v, -2.0f);
    EXPECT_LE(v, 3.0f);
    // For integers the upper bound is excluded: 0 to 4 here.
    const int n = a.Range(0, 5);
    EXPECT_EQ(n, b.Range(0, 5));
    EXPECT_GE(n, 0);
    EXPECT_LT(n, 5);
  }
  // An empty range gives its lower bound.
  EXPECT_EQ(a.Range(3, 3), 3);
}

TEST(Clock, CivilDatesRoundTripAndRollOver) {
  const DateTime t = DateTime::FromCivil(2026, 12, 31, 23, 59, 30);
  EXPECT_EQ(t.Year(), 2026);
  EXPECT_EQ(t.Month(), 12);
  EXPECT_EQ(t.Day(), 31);
  EXPECT_EQ(t.Hour(), 23);
  EXPECT_EQ(t.Minute(), 59);
  EXPECT_EQ(t.Second(), 30);
  const DateTime next = t.AddSeconds(45);
  EXPECT_EQ(next.ToString(), "2027-01-01 00:00:15");
  // Day 0 is the day before the first, so March 0 is February 29 in a leap year.
  EXPECT_EQ(DateTime::FromCivil(2024, 3, 0).ToString(), "2024-02-29 00:00:00");
  EXPECT_EQ(DateTime::FromCivil(2026, 12, 29).DayOfWeek(), 2);  // a Tuesday
  EXPECT_EQ(t.Date().ToString(), "2026-12-31 00:00:00");
  DateTime parsed;
  ASSERT_TRUE(DateTime::Parse("2026-02-28 04:00", parsed));
  EXPECT_EQ(parsed.ToString(), "2026-02-28 04:00:00");
  // Parsing refuses an impossible day rather than rolling it over.
  EXPECT_FALSE(DateTime::Parse("2026-02-30", parsed));
  EXPECT_FALSE(DateTime::Parse("noon", parsed));
}

}  // namespace
}  // namespace engine
