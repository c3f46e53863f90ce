// Touches: press, drag, click, two fingers at once, canvas groups, covered and hidden buttons.
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui.h"
#include "ui/ui_fixture.h"

namespace engine::testing {
namespace {

// An aiming area as the game builds one: it takes presses and drags of any finger that lands on it.
class AimPad : public Component, public PointerTarget {
 public:
  bool OnPointerDown(const PointerEvent& e) override {
    downs.push_back(e.fingerId);
    return true;
  }
  void OnPointerUp(const PointerEvent&) override { ++ups; }
  bool OnBeginDrag(const PointerEvent&) override { return true; }
  void OnDrag(const PointerEvent& e) override { dragged += e.delta; }
  std::vector<int> downs;
  int ups = 0;
  Vec2 dragged{0.0f};
};

struct Counter {
  int clicks = 0, presses = 0, releases = 0;
  void Watch(Button& b) {
    b.onClick.Subscribe([this] { ++clicks; });
    b.onPressed.Subscribe([this] { ++presses; });
    b.onReleased.Subscribe([this] { ++releases; });
  }
};

class UiTouchTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = &MakeCanvas();
    UiRect& padRect = Place(*canvas, "pad", {0, 0}, {1280, 720}, {0, 0}, {0, 0});
    padRect.GetObject().AddComponent<Image>().color = Color(0, 0, 0, 0);  // invisible, yet it catches touches
    pad = &padRect.GetObject().AddComponent<AimPad>();
    button = &MakeButton(*canvas, "fire", {1100, 200});
    counter.Watch(*button);
    Run(1);
  }
  Object* canvas = nullptr;
  AimPad* pad = nullptr;
  Button* button = nullptr;
  Counter counter;
};

TEST_F(UiTouchTest, TapClicksOncePressFramesTheHoldAndDisabledButtonsStayQuiet) {
  Down(1, {1100, 200});
  EXPECT_TRUE(button->IsPressed());
  EXPECT_EQ(button->StateTint(), button->pressedColor);
  EXPECT_EQ(counter.presses, 1);
  EXPECT_EQ(counter.clicks, 0);
  Up(1, {1100, 200});
  EXPECT_EQ(counter.releases, 1);
  EXPECT_EQ(counter.clicks, 1);
  // Sliding off before lifting releases without a click.
  Down(2, {1100, 200});
  Move(2, {1104, 200});
  Up(2, {600, 300});
  EXPECT_EQ(counter.releases, 2);
  EXPECT_EQ(counter.clicks, 1);
  // A disabled button shows it and does nothing, and what lies beneath does not get the tap either.
  button->interactable = false;
  EXPECT_EQ(button->StateTint(), button->disabledColor);
  Tap({1100, 200});
  EXPECT_EQ(counter.clicks, 1);
  EXPECT_EQ(counter.presses, 2);
  EXPECT_TRUE(pad->downs.empty());
}

TEST_F(UiTouchTest, OneFingerAimsWhileAnotherPressesTheButton) {
  Down(1, {300, 300});
  Move(1, {320, 300});
  Down(2, {1100, 200});  // the fire button goes down mid-drag
  Move(1, {360, 310});
  EXPECT_TRUE(button->IsPressed());
  Up(2, {1100, 200});
  Move(1, {400, 320});
  Up(1, {400, 320});
  EXPECT_EQ(counter.clicks, 1);
  EXPECT_EQ(pad->downs, std::vector<int>{1});  // the button's finger never reached the pad
  EXPECT_EQ(pad->ups, 1);
  EXPECT_EQ(pad->dragged, Vec2(100, 20));
  // The mouse is a finger of its own.
  Down(kMouseFingerId, {500, 500});
  Up(kMouseFingerId, {500, 500});
  EXPECT_EQ(pad->downs.back(), kMouseFingerId);
}

TEST_F(UiTouchTest, CanvasGroupsLetTouchesThroughOrLockTheirBranch) {
  auto& group = button->GetObject().AddComponent<CanvasGroup>();
  group.blocksRaycasts = false;
  Tap({1100, 200});
  EXPECT_EQ(counter.clicks, 0);
  EXPECT_EQ(pad->downs.size(), 1u);  // the tap went through to the pad
  // Not interactable: the button still covers the pad but does not act.
  group.blocksRaycasts = true;
  group.interactable = false;
  Tap({1100, 200});
  EXPECT_EQ(counter.clicks, 0);
  EXPECT_EQ(pad->downs.size(), 1u);
  group.interactable = true;
  Tap({1100, 200});
  EXPECT_EQ(counter.clicks, 1);
}

TEST_F(UiTouchTest, CoveredOrHiddenButtonsDoNotGetTheTap) {
  // A panel on a canvas above covers the button.
  Object& top = MakeCanvas(5);
  UiRect& panel = Place(top, "panel", {0, 0}, {400, 300}, {1100, 200});
  panel.GetObject().AddComponent<Image>();
  Run(1);
  auto hits = Ui::Raycast({1100, 200});
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(&hits.front()->GetObject(), &panel.GetObject());
  Tap({1100, 200});
  EXPECT_EQ(counter.clicks, 0);
  // Hidden: gone from the raycast; the button is back on top once the panel goes.
  panel.GetObject().SetActive(false);
  Run(1);
  hits = Ui::Raycast({1100, 200});
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(&hits.front()->GetObject(), &button->GetObject());
  button->GetObject().SetActive(false);
  Tap({1100, 200});
  EXPECT_EQ(counter.clicks, 0);
  EXPECT_EQ(&Ui::Raycast({1100, 200}).front()->GetObject(), &pad->GetObject());
}

TEST_F(UiTouchTest, HidingAHeldButtonReleasesIt) {
  Down(1, {1100, 200});
  button->GetObject().SetActive(false);
  EXPECT_EQ(counter.releases, 1);
  button->GetObject().SetActive(true);
  Up(1, {1100, 200});
  EXPECT_EQ(counter.clicks, 0);
  EXPECT_FALSE(button->IsPressed());
}

}  // namespace
}  // namespace engine::testing
