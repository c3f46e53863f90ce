// Anchoring and screen scaling from 4:3 to 21:9.
#include <cmath>

#include "ui/ui_fixture.h"

namespace engine::testing {
namespace {

// match weighs the two axes: 0 scales by width alone, 1 by height alone, and 0.5 takes the
// geometric mean of the two ratios.
struct ScreenCase {
  int width, height;
  float match;
};

class UiLayoutTest : public UiTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(UiLayoutTest, AnchoredElementsHoldTheirCornersAndScale) {
  const ScreenCase c = GetParam();
  Screen::SetSize(c.width, c.height);
  Object& canvas = MakeCanvas();
  auto& scaler = canvas.AddComponent<CanvasScaler>();
  scaler.referenceResolution = {1920, 1080};
  scaler.matchWidthOrHeight = c.match;
  // A corner button 40 units in from the bottom right, and a bar stretched along the top.
  UiRect& corner = Place(canvas, "corner", {1, 0}, {160, 160}, {-40, 40}, {1, 0});
  UiRect& bar = Place(canvas, "bar", {0, 1}, {0, 100}, {0, 0}, {0.5f, 1});
  // Spreading the anchors over the full width makes sizeDelta.x a difference from that width, so
  // -20 with a centred pivot leaves 10 units free at each side.
  bar.anchorMax = {1, 1};
  bar.sizeDelta = {-20, 100};
  Run(1);

  // The ratios are blended as logarithms. For 1440x1080 at 0.5 the width ratio is 0.75 and the
  // height ratio 1, so f is sqrt(0.75), about 0.866.
  const float f =
      std::exp2(std::log2(c.width / 1920.0f) * (1 - c.match) + std::log2(c.height / 1080.0f) * c.match);
  EXPECT_NEAR(canvas.GetComponent<Canvas>()->ScaleFactor(), f, 1e-4f);
  const Rect r = corner.ScreenRect();
  EXPECT_NEAR(r.Max().x, c.width - 40 * f, 0.01f);
  EXPECT_NEAR(r.y, 40 * f, 0.01f);
  EXPECT_NEAR(r.width, 160 * f, 0.01f);
  const Rect b = bar.ScreenRect();
  EXPECT_NEAR(b.x, 10 * f, 0.01f);
  EXPECT_NEAR(b.Max().x, c.width - 10 * f, 0.01f);
  EXPECT_NEAR(b.Max().y, float(c.height), 0.01f);
  EXPECT_NEAR(b.height, 100 * f, 0.01f);
  EXPECT_NEAR(corner.AnchoredPosition().x, -40.0f, 1e-4f);  // anchoring never changes what was set
}

INSTANTIATE_TEST_SUITE_P(Screens, UiLayoutTest,
                         ::testing::Values(ScreenCase{1440, 1080, 0.5f}, ScreenCase{2520, 1080, 0.5f},
                                           ScreenCase{1024, 768, 1.0f}, ScreenCase{3440, 1440, 0.0f}));

TEST_F(UiTest, ChangingAnchorsOrScreenKeepsAnchoredPositionAndNests) {
  Object& canvas = MakeCanvas();
  UiRect& panel = Place(canvas, "panel", {0.5f, 0.5f}, {400, 300}, {100, 0});
  UiRect& child = Place(panel.GetObject(), "child", {0, 1}, {50, 50}, {10, -10}, {0, 1});
  Run(1);
  // Panel centre at (640 + 100, 360); its top-left corner is (540, 510); the child hangs from it.
  EXPECT_EQ(child.ScreenRect(), (Rect{550, 450, 50, 50}));
  Screen::SetSize(1000, 500);
  // Both anchors move to the bottom-left corner while the offset stays (100, 0), so the panel
  // jumps on screen and the new screen size does not enter into its place.
  panel.SetAnchors({0, 0}, {0, 0}, {0.5f, 0.5f});
  Run(1);
  EXPECT_EQ(panel.AnchoredPosition(), Vec2(100, 0));
  // The centre (100, 0) less half of 400x300 gives (-100, -150). The child's top-left corner is
  // then (-90, 140), and its height of 50 puts its bottom at 90.
  EXPECT_EQ(panel.ScreenRect(), (Rect{-100, -150, 400, 300}));
  EXPECT_EQ(child.ScreenRect(), (Rect{-90, 90, 50, 50}));
}

}  // namespace
}  // namespace engine::testing
