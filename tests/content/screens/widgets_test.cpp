// The shared widgets as a player meets them: buttons show their states and a disabled one does nothing,
// every touch target is big enough for a finger, and anchored screens stay whole from 4:3 to 21:9.
#include <gtest/gtest.h>

#include "content/screens/gallery.h"
#include "engine/ui/canvas_group.h"
#include "ui/ui_fixture.h"

namespace content::testing {
namespace {

using engine::Button;
using engine::Rect;
using engine::Screen;

// Screens of every shape we lay out for, in pixels: a 4:3 tablet, 16:9 and 21:9 phones, and a small
// 16:9 screen whose pixels are few.
struct Aspect {
  const char* name;
  int width, height;
};
constexpr Aspect kAspects[] = {
    {"4:3", 2048, 1536}, {"16:9", 1920, 1080}, {"21:9", 2520, 1080}, {"16:9 small", 1280, 720}};

class WidgetsTest : public engine::testing::UiTest {
 protected:
  void SetSize(const Aspect& a) {
    Screen::SetSize(a.width, a.height);
    Run(1);
  }
  Vec2 CentreOf(const Button& b) { return b.GetComponent<engine::UiRect>()->ScreenRect().Center(); }
};

TEST_F(WidgetsTest, ButtonStatesLookDifferentAndOnlyEnabledButtonsClick) {
  w::ScreenRoot screen = w::MakeScreen("GUI");
  w::ButtonWidget b = w::MakeButton(screen.safe, "Button_Retry", {.label = "RETRY", .icon = Icon::Reload});
  int clicks = 0;
  b.button.onClick.Subscribe([&] { ++clicks; });
  Run(1);
  const Vec2 at = CentreOf(b.button);
  auto look = [&] {
    return std::tuple{b.look.Look(), b.look.face->color, b.look.face->Rect().AnchoredPosition(),
                      b.label->color, b.icon->color};
  };
  const auto normal = look();
  EXPECT_EQ(std::get<0>(normal), w::ButtonLook::Normal);

  Down(1, at);
  const auto pressed = look();
  EXPECT_EQ(std::get<0>(pressed), w::ButtonLook::Pressed);
  EXPECT_LT(std::get<1>(pressed).r, std::get<1>(normal).r);  // darker
  EXPECT_LT(std::get<2>(pressed).y, std::get<2>(normal).y);  // sunk onto its lip
  Up(1, at);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(look(), normal);  // back as it was

  b.button.interactable = false;
  Run(1);
  const auto disabled = look();
  EXPECT_EQ(std::get<0>(disabled), w::ButtonLook::Disabled);
  EXPECT_NE(std::get<1>(disabled), std::get<1>(normal));
  EXPECT_NE(std::get<1>(disabled), std::get<1>(pressed));
  EXPECT_NE(std::get<3>(disabled), std::get<3>(normal));  // the label greys out with the face
  EXPECT_EQ(std::get<3>(disabled), std::get<4>(disabled));
  Tap(at);
  EXPECT_EQ(clicks, 0 + 1);
  EXPECT_EQ(std::get<0>(look()), w::ButtonLook::Disabled);  // a touch does not press it

  // A canvas group that locks the screen disables its buttons the same way.
  b.button.interactable = true;
  screen.canvas.AddComponent<engine::CanvasGroup>().interactable = false;
  Run(1);
  EXPECT_EQ(b.look.Look(), w::ButtonLook::Disabled);
  Tap(at);
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, TabsChooseOneAndStarsFillInOrder) {
  w::ScreenRoot screen = w::MakeScreen("GUI");
  w::TabRow& tabs = w::MakeTabRow(screen.safe, "tabs", {"GOLD", "CASH", "SKINS"}, 260.0f);
  std::vector<int> chosen;
  tabs.onSelect.Subscribe([&](int i) { chosen.push_back(i); });
  Run(1);
  EXPECT_EQ(tabs.Selected(), 0);
  Tap(CentreOf(*tabs.tabs[2]->GetComponent<Button>()));
  EXPECT_EQ(tabs.Selected(), 2);
  EXPECT_EQ(chosen, std::vector<int>{2});
  EXPECT_EQ(tabs.tabs[2]->style.fill, theme::colour::kAccent);
  EXPECT_EQ(tabs.tabs[0]->style.fill, theme::colour::kNeutral);
  tabs.Select(5);
  EXPECT_TRUE(LoggedErrorContaining("no tab 5"));
  EXPECT_EQ(tabs.Selected(), 2);

  w::StarRow& stars = w::MakeStarRow(screen.safe, "stars", 3, 80.0f);
  for (int earned : {0, 2, 3, 7, -1}) {
    stars.SetStars(earned);
    const int want = std::clamp(earned, 0, 3);
    EXPECT_EQ(stars.Stars(), want);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(stars.stars[size_t(i)]->color, i < want ? theme::colour::kGold : theme::colour::kStarEmpty)
          << "star " << i << " of " << earned;
  }
}

// Every control of every sample page, at every aspect, is at least 44 points each way.
TEST_F(WidgetsTest, TouchTargetsAreAtLeast44PointsAtEveryAspect) {
  for (const PageInfo& info : kPages) {
    Gallery g = BuildGallery(info.page);
    for (const Aspect& a : kAspects) {
      SetSize(a);
      std::vector<engine::Selectable*> controls;
      g.canvas->GetComponentsInChildren(controls, true);
      ASSERT_FALSE(info.page != Page::Icons && controls.empty()) << info.name;
      for (engine::Selectable* b : controls) {
        // Bars that only show a value take no touch; disabled buttons count, as they come back.
        if (dynamic_cast<engine::Slider*>(b) && !b->interactable) continue;
        const Rect r = b->GetComponent<engine::UiRect>()->ScreenRect();
        EXPECT_GE(theme::PixelsToPoints(r.width, float(a.height)), theme::kMinTouchPoints - 0.01f)
            << info.name << " " << a.name << " " << b->GetObject().Name();
        EXPECT_GE(theme::PixelsToPoints(r.height, float(a.height)), theme::kMinTouchPoints - 0.01f)
            << info.name << " " << a.name << " " << b->GetObject().Name();
      }
    }
    engine::Destroy(*g.canvas);
    Run(1);
  }
}

// A dialog asked to be wider or taller than the narrowest screen is made to fit it, and while it is open
// the screen beneath takes no touches.
TEST_F(WidgetsTest, AnOversizedDialogFitsTheNarrowestScreenAndCoversWhatIsBeneath) {
  w::ScreenRoot screen = w::MakeScreen("GUI");
  w::ButtonWidget beneath =
      w::MakeButton(screen.safe, "Button_Play", {.label = "PLAY"}, {{0.0f, 0.0f}, {0.0f, 0.0f}});
  int clicks = 0;
  beneath.button.onClick.Subscribe([&] { ++clicks; });
  w::DialogWidget dialog = w::MakeDialog(screen.canvas, "Popup", "NOT ENOUGH GOLD", {2400.0f, 1400.0f});
  for (const Aspect& a : kAspects) {
    SetSize(a);
    const Rect r = dialog.panel.root.GetComponent<engine::UiRect>()->ScreenRect();
    const Rect safe = screen.safe.GetComponent<engine::UiRect>()->ScreenRect();
    EXPECT_EQ(r.Intersect(safe), r) << a.name;
    EXPECT_GE(theme::PixelsToPoints(dialog.close.button.GetComponent<engine::UiRect>()->ScreenRect().height,
                                    float(a.height)),
              theme::kMinTouchPoints)
        << a.name;
  }
  Tap(CentreOf(beneath.button));
  EXPECT_EQ(clicks, 0);
  dialog.root.SetActive(false);
  Tap(CentreOf(beneath.button));
  EXPECT_EQ(clicks, 1);
}

// Anchored widgets stay inside the safe frame and clear of each other at 4:3 and 21:9, and those anchored
// to a side follow it out on a wide screen instead of keeping to the middle.
TEST_F(WidgetsTest, AnchoredWidgetsStayOnScreenAndApartFrom4By3To21By9) {
  for (const PageInfo& info : kPages) {
    Gallery g = BuildGallery(info.page);
    for (const Aspect& a : {kAspects[0], kAspects[2]}) {
      SetSize(a);
      const Rect safe = g.canvas->FindChild("safe")->GetComponent<engine::UiRect>()->ScreenRect();
      std::vector<Rect> placed;
      for (Object* o : g.anchored) {
        const Rect r = o->GetComponent<engine::UiRect>()->ScreenRect();
        const std::string where = std::string(info.name) + " " + a.name + " " + o->Name();
        EXPECT_GE(r.x, safe.x - 0.5f) << where;
        EXPECT_GE(r.y, safe.y - 0.5f) << where;
        EXPECT_LE(r.Max().x, safe.Max().x + 0.5f) << where;
        EXPECT_LE(r.Max().y, safe.Max().y + 0.5f) << where;
        placed.push_back(r);
      }
      for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j) {
          const Rect overlap = placed[i].Intersect(placed[j]);
          EXPECT_LE(overlap.width * overlap.height, 1.0f)
              << info.name << " " << a.name << ": " << g.anchored[i]->Name() << " overlaps "
              << g.anchored[j]->Name();
        }
    }
    // On the widest screen the side controls keep to their edge (the safe frame's share aside) rather than
    // to where they were at 16:9, a third of the added width further in.
    if (info.page == Page::HudRight) {
      auto gapToRight = [&](const Aspect& a) {
        SetSize(a);
        const Rect fire =
            g.canvas->FindDescendant("Button_Fire")->GetComponent<engine::UiRect>()->ScreenRect();
        return (float(a.width) - fire.Max().x) / float(a.height);
      };
      EXPECT_LT(gapToRight(kAspects[2]) - gapToRight(kAspects[1]), 0.03f);
    }
    engine::Destroy(*g.canvas);
    Run(1);
  }
}

}  // namespace
}  // namespace content::testing
