// Slider drag, dropdown pick, scroll view bounds.
#include "engine/ui/dropdown.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui/ui_fixture.h"

namespace engine::testing {
namespace {

TEST_F(UiTest, SliderFollowsTheDragInWholeNumbersAndReportsChanges) {
  Object& canvas = MakeCanvas();
  UiRect& track = Place(canvas, "slider", {0, 0}, {400, 40}, {300, 100}, {0, 0.5f});  // x 300..700
  track.GetObject().AddComponent<Image>();
  // Starts with no size at all: the slider stretches it by moving anchorMax, so its width comes
  // from the track.
  UiRect& fill = Place(track.GetObject(), "fill", {0, 0}, {0, 0}, {0, 0}, {0, 0});
  auto& slider = track.GetObject().AddComponent<Slider>();
  slider.maxValue = 10;
  slider.wholeNumbers = true;
  slider.fillRect = &fill;
  std::vector<float> seen;
  slider.onValueChanged.Subscribe([&](float v) { seen.push_back(v); });
  Run(1);
  Drag(1, {300, 100}, {582, 100});  // 70.5 % along the track
  // 282 of 400 is 0.705, which maps to 7.05 and rounds to 7. The fill follows the rounded value:
  // 0.7 of 400 gives 280.
  EXPECT_EQ(slider.Value(), 7.0f);
  EXPECT_EQ(seen.back(), 7.0f);
  EXPECT_FLOAT_EQ(fill.anchorMax.x, 0.7f);
  EXPECT_NEAR(fill.ScreenRect().width, 280.0f, 0.01f);
  Drag(1, {582, 100}, {900, 100});  // past the end holds at the maximum
  EXPECT_EQ(slider.Value(), 10.0f);
  const size_t changes = seen.size();
  slider.SetValue(10.0f);  // no change, no event
  EXPECT_EQ(seen.size(), changes);
}

TEST_F(UiTest, DropdownOpensItsListAndAPickedOptionBecomesTheValue) {
  Object& canvas = MakeCanvas();
  UiRect& r = Place(canvas, "quality", {0, 0}, {300, 60}, {640, 500});
  r.GetObject().AddComponent<Image>();
  UiRect& caption = Place(r.GetObject(), "caption", {0.5f, 0.5f}, {280, 50}, {0, 0});
  auto& dropdown = r.GetObject().AddComponent<Dropdown>();
  dropdown.options = {{"Low"}, {"Medium"}, {"High"}};
  dropdown.captionText = &caption.GetObject().AddComponent<Text>();
  // Options and caption were plain assignments; this call puts the current option's text into the
  // caption before the first frame.
  dropdown.RefreshShownValue();
  int picked = -1;
  dropdown.onValueChanged.Subscribe([&](int v) { picked = v; });
  Run(1);
  EXPECT_EQ(dropdown.captionText->text, "Low");
  Tap({640, 500});
  ASSERT_TRUE(dropdown.IsExpanded());
  // One more frame lets the new list be laid out before an item's rectangle is read from it.
  Run(1);
  // Item names count from 0, so this is the third option, High.
  UiRect* item = dropdown.List()->FindChild("Item 2")->GetComponent<UiRect>();
  const Rect at = item->ScreenRect();
  // The dropdown is 60 tall around y 500, so its lower edge is at 470; the bound leaves one unit
  // of slack.
  EXPECT_LT(at.Max().y, 471.0f);  // the list hangs below the dropdown
  Tap(at.Center());
  Run(1);
  EXPECT_EQ(picked, 2);
  EXPECT_EQ(dropdown.Value(), 2);
  EXPECT_EQ(dropdown.captionText->text, "High");
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_EQ(FindByName("Dropdown List"), nullptr);
  // A tap beside an opened list closes it and picks nothing.
  Tap({640, 500});
  ASSERT_TRUE(dropdown.IsExpanded());
  Tap({100, 100});
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_EQ(dropdown.Value(), 2);
}

class UiScrollTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Object& canvas = MakeCanvas();
    view = &Place(canvas, "view", {0, 0}, {400, 300}, {100, 100}, {0, 0});  // 100..500 x 100..400
    view->GetObject().AddComponent<Image>();
    view->GetObject().AddComponent<RectMask>();
    // Anchor and pivot both sit at the top left, so y 0 shows the top and a growing y moves the
    // content up. The far end is 1000 - 300 = 700.
    content = &Place(view->GetObject(), "content", {0, 1}, {400, 1000}, {0, 0}, {0, 1});
    scroll = &view->GetObject().AddComponent<ScrollView>();
    scroll->content = content;
    scroll->horizontal = false;
    Run(1);
  }
  UiRect* view = nullptr;
  UiRect* content = nullptr;
  ScrollView* scroll = nullptr;
};

TEST_F(UiScrollTest, ClampedContentStopsAtItsEnds) {
  scroll->movementType = ScrollMovement::Clamped;
  EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1.0f);  // at the top
  Drag(1, {300, 200}, {300, 100});                        // pulling down at the top end
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0.0f);
  Drag(1, {300, 110}, {300, 390});  // drag up by 280
  Run(30);
  // At least 280 and not exactly that, as the content may glide on during the 30 frames.
  EXPECT_GE(content->AnchoredPosition().y, 280.0f);
  // Three more drags of 280 ask for 1120 in total, more than the 700 there is, so the end has to
  // stop them.
  Drag(1, {300, 110}, {300, 390}, 2);
  Drag(1, {300, 110}, {300, 390}, 2);
  Drag(1, {300, 110}, {300, 390}, 2);
  Run(60);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 700.0f);  // content 1000 tall in a 300 view
  EXPECT_NEAR(scroll->NormalizedPosition().y, 0.0f, 1e-4f);
  // 1 is the top and 0 the bottom, so 0.5 lands halfway along the 700.
  scroll->SetNormalizedPosition({0, 0.5f});
  EXPECT_NEAR(content->AnchoredPosition().y, 350.0f, 1e-3f);
}

TEST_F(UiScrollTest, ElasticContentSpringsBackAndGlidesAfterAFling) {
  Down(1, {300, 300});
  Move(1, {300, 250});
  Move(1, {300, 150});
  EXPECT_LT(content->AnchoredPosition().y, 0.0f);     // pulled past the top end
  EXPECT_GT(content->AnchoredPosition().y, -100.0f);  // but resisting
  Up(1, {300, 150});
  Run(120);
  EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 0.5f);
  // A quick upward fling goes on after the finger lifts.
  Down(1, {300, 120});
  Move(1, {300, 180});
  Move(1, {300, 240});
  // Read before the finger lifts, so that growth beyond it comes from the glide and not from the
  // drag.
  const float atRelease = content->AnchoredPosition().y;
  Up(1, {300, 240});
  Run(10);
  EXPECT_GT(content->AnchoredPosition().y, atRelease + 5.0f);
}

TEST_F(UiScrollTest, MaskClipsTouchesOutsideTheViewport) {
  // The content's top is at y 400, so the item spans -350 to -250 while the view ends at 100.
  UiRect& item =
      Place(content->GetObject(), "item", {0, 1}, {400, 100}, {0, -650}, {0, 1});  // below the view
  item.GetObject().AddComponent<Image>();
  auto& b = item.GetObject().AddComponent<Button>();
  int clicks = 0;
  b.onClick.Subscribe([&] { ++clicks; });
  Run(1);
  ASSERT_LT(item.ScreenRect().Max().y, 100.0f);
  Tap(item.ScreenRect().Center());
  EXPECT_EQ(clicks, 0);
  // A drag over a button scrolls and does not click it.
  scroll->SetNormalizedPosition({0, 0});
  Run(1);
  // At its end the content has risen by 700, which puts the item at 350 to 450.
  ASSERT_GT(item.ScreenRect().y, 100.0f);
  // Taken once, because the item moves along with the finger during the drag.
  const Vec2 c = item.ScreenRect().Center();
  Drag(1, c, c + Vec2(0, -60));
  EXPECT_EQ(clicks, 0);
  // Lets the scrolling come to rest, so that the centre read next still holds when the tap lands.
  Run(120);
  Tap(item.ScreenRect().Center());
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::testing
