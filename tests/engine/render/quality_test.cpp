// Quality levels: what switching does at once and what waits for the frame target to be made anew.
#include "render_fixture.h"

namespace engine::testing {
namespace {

class QualityLevels : public EngineTest {
 protected:
  void TearDown() override {
    Quality::SetLevel(1, true);
    EngineTest::TearDown();
  }
};

TEST_F(QualityLevels, CostlyChangesWaitWhenAskedAndShadowDistanceFollowsTheLevel) {
  Quality::SetLevel(2, true);
  EXPECT_EQ(Quality::Level(), 2);
  EXPECT_EQ(Quality::Applied().smoothEdges, Quality::Current().smoothEdges);
  Quality::SetShadowDistance(150.0f);
  EXPECT_EQ(Quality::ShadowDistance(), 150.0f);

  Quality::SetLevel(0, false);
  EXPECT_EQ(Quality::Level(), 0);
  EXPECT_EQ(Quality::ShadowDistance(), Quality::Current().shadowDistance) << "cheap: at once";
  EXPECT_STREQ(Quality::Applied().name, "High") << "costly: waits";
  Quality::ApplyPending();
  EXPECT_STREQ(Quality::Applied().name, "Low");
  EXPECT_EQ(Quality::Names().size(), size_t(Quality::LevelCount()));

  Quality::SetLevel(7);
  EXPECT_EQ(Quality::Level(), 0);
  EXPECT_TRUE(LoggedErrorContaining("there are levels 0 to 2"));
}

// The drawing subsystem takes on a pending change when the screen changes size, and draws the world at
// the level's resolution while the capture keeps the screen's size.
class QualityOnScreen : public RenderTest {};

TEST_F(QualityOnScreen, PendingChangeTakesEffectOnResize) {
  AddCamera({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 0.0f});
  AddBox({0.0f, 0.0f, 0.0f}, Vec3(1.0f), Unlit(Color(1.0f, 1.0f, 1.0f)));
  Draw();
  Quality::SetLevel(0, false);
  Draw();
  EXPECT_STREQ(Quality::Applied().name, "Medium");
  context->Resize(80, 60);
  Screen::SetSize(80, 60);
  Draw();
  EXPECT_STREQ(Quality::Applied().name, "Low");
  EXPECT_EQ(frame.width, 80);
  EXPECT_TRUE(Near(Centre(), Color(1.0f, 1.0f, 1.0f), 8));
  Quality::SetLevel(1, true);
}

// A white square turned on a black ground: at a level that smooths edges the slanted sides come out in
// shades between the two, while the middle of the square and the ground far from it keep their colours.
// Drawn without smoothing at the screen's own resolution the picture would hold nothing but the two.
TEST_F(QualityOnScreen, SmoothingShadesSlantedEdgesAndKeepsFlatAreas) {
  AddCamera({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 0.0f});
  MeshRenderer& box = AddBox({0.0f, 0.0f, 0.0f}, Vec3(2.0f), Unlit(Color(1.0f, 1.0f, 1.0f)));
  box.GetTransform().SetEulerAngles({0.0f, 0.0f, 20.0f});
  for (int level : {1, 2}) {
    Quality::SetLevel(level, true);
    Draw();
    int between = 0;
    for (int y = 0; y < frame.height; ++y)
      for (int x = 0; x < frame.width; ++x)
        if (const int sum = At(x, y).Sum(); sum > 60 && sum < 705) ++between;
    EXPECT_GT(between, 40) << Quality::Current().name << ": the slanted edges are stair-steps";
    EXPECT_TRUE(Near(Centre(), Color(1.0f, 1.0f, 1.0f), 0)) << Quality::Current().name;
    EXPECT_TRUE(Near(At(2, 2), Color(0.0f, 0.0f, 0.0f), 0)) << Quality::Current().name;
  }
}

}  // namespace
}  // namespace engine::testing
