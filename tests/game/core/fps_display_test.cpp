// The frame-rate sampler and its quality check, and the display components that read the screen.
#include <gtest/gtest.h>

#include "engine/platform/screen.h"
#include "engine/render/quality.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_scaler.h"
#include "game/core/display_settings.h"
#include "game/core/fps_printer.h"
#include "state_fixture.h"

namespace game {
namespace {

// Loads a scene with one FPSPrinter and keeps a pointer to it. Quality level and screen size are
// shared beyond a single test, so they are saved first and put back in TearDown.
class FpsTest : public testing::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    savedLevel = engine::Quality::Level();
    savedWidth = engine::Screen::Width();
    savedHeight = engine::Screen::Height();
    engine::Scenes::Register(
        "sc_fps", [](engine::Scene& s) { s.CreateObject("FPSPrinter").AddComponent<FPSPrinter>(); });
    engine::Scenes::LoadNow("sc_fps");
    printer = FPSPrinter::Instance().Get();
    // A failed ASSERT in SetUp skips the test body, which would otherwise use a null printer.
    ASSERT_TRUE(printer);
  }
  void TearDown() override {
    engine::Quality::SetLevel(savedLevel);
    engine::Screen::SetSize(savedWidth, savedHeight);
    StateTest::TearDown();
  }
  // Takes `count` samples of `fps` as the once-a-second call would.
  void Sample(int count, float fps) {
    for (int i = 0; i < count; ++i) {
      // SampleFPS takes its number from `lastFps`, so it is set again before each call in case a
      // frame has changed it.
      printer->lastFps = fps;
      printer->SampleFPS();
    }
  }

  FPSPrinter* printer = nullptr;
  int savedLevel = 0, savedWidth = 0, savedHeight = 0;
};

// The average is the mean of the samples taken; with none it keeps its value.
TEST_F(FpsTest, AverageIsTheMeanOfTheSamplesTaken) {
  struct Row {
    int count;
    float fps;
    int average;
  };
  // The mean is cut and not rounded: 48.9 gives 48. Three samples of 30 give 30, so the sum is
  // divided by the samples taken and not by the ring's 60 places. With no sample the 55 set below
  // stays.
  constexpr Row kRows[] = {{60, 60.0f, 60}, {4, 60.0f, 60}, {1, 60.0f, 60},
                           {60, 48.9f, 48}, {3, 30.0f, 30}, {0, 60.0f, 55}};
  for (const Row& row : kRows) {
    SCOPED_TRACE(::testing::Message() << row.count << " samples of " << row.fps);
    printer->fpsSamples.fill(0.0f);
    printer->index = 0;
    // Each row gets a new printer, so no earlier sample counts. The frames let the old one go and
    // the new one start, and the pointer has to be fetched again because it still names the
    // destroyed one.
    engine::Destroy(printer->GetObject());
    engine->Frame(1.0f / 60.0f);
    engine::Object::Create("FPSPrinter").AddComponent<FPSPrinter>();
    engine->Frame(1.0f / 60.0f);
    printer = FPSPrinter::Instance().Get();
    globalVar.averageFPS = 55;
    Sample(row.count, row.fps);
    EXPECT_EQ(globalVar.averageFPS, row.average);
  }
}

TEST_F(FpsTest, TheRingWrapsAndMixedSamplesAverage) {
  Sample(60, 60.0f);
  // Thirty places at 60 and thirty at 30 average (1800 + 900) / 60 = 45. The index went back to 0
  // after the first sixty and now stands at 30.
  Sample(30, 30.0f);  // overwrites half the ring
  EXPECT_EQ(printer->index, 30);
  EXPECT_EQ(globalVar.averageFPS, 45);
}

TEST_F(FpsTest, FramesMeasureTheRateButPauseAndSlowMotionSayNothing) {
  for (int i = 0; i < 240; ++i) engine->Frame(1.0f / 30.0f);  // 8 s at 30 frames a second
  EXPECT_NEAR(printer->lastFps, 30.0f, 0.5f);
  // Eight seconds at one sample a second; seven are enough, as the first may come late.
  EXPECT_GE(printer->index, 7);
  EXPECT_LE(globalVar.averageFPS, 31);

  for (float scale : {0.0f, 0.5f}) {
    engine::Time::SetScale(scale);
    const int index = printer->index;
    const float fps = printer->lastFps;
    // Twelve seconds of frames, six of them in game time at scale 0.5: long enough for several
    // samples if any were taken, and at a rate far from the 30 measured before.
    for (int i = 0; i < 120; ++i) engine->Frame(1.0f / 10.0f);
    EXPECT_EQ(printer->lastFps, fps) << scale;
    EXPECT_EQ(printer->index, index) << scale;
  }
}

TEST_F(FpsTest, TheSamplerSwitchesOffOnceTheFirstPlayTutorialIsDone) {
  globalVar.tut_first_play = true;
  engine->Frame(1.0f / 60.0f);
  EXPECT_FALSE(printer->GetObject().ActiveSelf());
  const int index = printer->index;
  // Five seconds, in which a running sampler would have moved the index.
  for (int i = 0; i < 300; ++i) engine->Frame(1.0f / 60.0f);
  EXPECT_EQ(printer->index, index);
}

TEST_F(FpsTest, QualityDropsToTheLowestLevelOnlyAt48OrLess) {
  struct Row {
    int level;
    int average;
    int expected;
  };
  // The limit is tested on both sides: 48 drops the level, 49 keeps it. The last row is already at
  // the lowest level and must stay there.
  constexpr Row kRows[] = {{2, 48, 0}, {2, 30, 0}, {2, 49, 2}, {0, 10, 0}};
  for (const Row& row : kRows) {
    SCOPED_TRACE(::testing::Message() << "level " << row.level << ", average " << row.average);
    engine::Quality::SetLevel(row.level);
    globalVar.qualitySetting = row.level;
    globalVar.averageFPS = row.average;
    globalVar.AdjustQualityIfFPSUnder48();
    EXPECT_EQ(engine::Quality::Level(), row.expected);
    EXPECT_EQ(globalVar.qualitySetting, row.expected);
  }
}

TEST_F(FpsTest, TallScreensGetTheTallerReferenceResolution) {
  struct Row {
    int width, height;
    bool taller;
  };
  // Width over height is about 1.33, 2.17 and 1.54; of these only the first counts as tall.
  constexpr Row kRows[] = {{2048, 1536, true}, {2340, 1080, false}, {2000, 1300, false}};
  for (const Row& row : kRows) {
    SCOPED_TRACE(::testing::Message() << row.width << "x" << row.height);
    engine::Screen::SetSize(row.width, row.height);
    engine::Object& canvas = engine::Object::Create("canvas");
    auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
    // A known starting value, so that a canvas left alone can be told from one that was changed.
    scaler.referenceResolution = {1600.0f, 900.0f};
    canvas.AddComponent<CanvasResolutionSetter>();
    engine->Frame(1.0f / 60.0f);
    const engine::Vec2 expected = row.taller ? engine::Vec2{1920.0f, 1550.0f} : engine::Vec2{1600.0f, 900.0f};
    EXPECT_EQ(scaler.referenceResolution.x, expected.x);
    EXPECT_EQ(scaler.referenceResolution.y, expected.y);
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(FpsTest, ShadowDistanceAndTheDropdownSetTheDisplay) {
  engine::Object& o = engine::Object::Create("display");
  o.AddComponent<ShadowDistance>().shadowDistance = 35.0f;
  // The component applies its distance in a frame, not when the field is set.
  engine->Frame(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(engine::Quality::ShadowDistance(), 35.0f);

  // Differs from the 2 chosen below, so a dropdown that also wrote the setting would be noticed.
  globalVar.qualitySetting = 1;
  o.AddComponent<SetQuality>().SetQualityDropdown(2);
  EXPECT_EQ(engine::Quality::Level(), 2);
  EXPECT_EQ(globalVar.qualitySetting, 1) << "the dropdown leaves the saved setting alone";
}

}  // namespace
}  // namespace game
