// The text checker of the screen tests judges the glyphs' ink: a label that spills over its neighbour, one
// that is cut short or pushed off the screen, and one under a dialog's panel are told apart from labels
// that are merely close.
#include <gtest/gtest.h>

#include "content/screens/gallery.h"
#include "content/screens/text_check.h"
#include "ui/ui_fixture.h"

namespace content::testing {
namespace {

class TextCheckTest : public engine::testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::Screen::SetSize(kWidth, kHeight);
    w::ScreenRoot root = w::MakeScreen("GUI");
    canvas = &root.canvas;
    safe = &root.safe;
  }
  engine::Text& Label(const char* name, const char* text, Vec2 box, Vec2 at) {
    return w::MakeLabel(*safe, name, text, theme::font::kBody, c::kText, box, {{0.0f, 0.0f}, at},
                        engine::TextAnchor::MiddleLeft);
  }
  std::vector<std::string> Faults() {
    Run(1);
    return TextFaults(*canvas, {float(kWidth), float(kHeight)});
  }

  static constexpr int kWidth = 1280, kHeight = 720;
  Object* canvas = nullptr;
  Object* safe = nullptr;
};

TEST_F(TextCheckTest, LabelsApartPassAndALabelSpillingOverItsNeighbourDoesNot) {
  Label("left", "Damage", {300.0f, 60.0f}, {100.0f, 300.0f});
  Label("right", "Accuracy", {300.0f, 60.0f}, {420.0f, 300.0f});
  EXPECT_TRUE(Faults().empty());

  // A long text in a narrow unwrapped box runs on into the next label.
  engine::Text& longer = Label("long", "A very long heading that runs on", {200.0f, 60.0f}, {100.0f, 500.0f});
  longer.wrap = false;
  Label("beside", "Gold", {200.0f, 60.0f}, {320.0f, 500.0f});
  const std::vector<std::string> faults = Faults();
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("lies over"), std::string::npos) << faults[0];
  EXPECT_NE(faults[0].find("beside"), std::string::npos) << faults[0];
}

TEST_F(TextCheckTest, CutAndOffScreenTextsAreFaults) {
  engine::Text& cut =
      Label("cut", "Three lines of text that cannot fit one", {160.0f, 40.0f}, {100.0f, 300.0f});
  cut.overflow = engine::TextOverflow::Truncate;
  Label("off", "Far right", {300.0f, 60.0f}, {1850.0f, 100.0f});         // across the right edge
  Label("away", "Slid away", {300.0f, 60.0f}, {kWidth * 3.0f, 100.0f});  // wholly off: not shown
  const std::vector<std::string> faults = Faults();
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_NE(faults[0].find("cut short"), std::string::npos) << faults[0];
  EXPECT_NE(faults[1].find("off the screen"), std::string::npos) << faults[1];
}

TEST_F(TextCheckTest, ATextUnderADialogPanelIsNotReadSoItOverlapsNothing) {
  Label("behind", "Sector 3", {300.0f, 60.0f}, {400.0f, 300.0f});
  w::DialogWidget dialog = w::MakeDialog(*canvas, "dialog", "PAUSED", {1000.0f, 700.0f});
  w::MakeLabel(dialog.body, "front", "Sensitivity", theme::font::kBody, c::kText, {400.0f, 60.0f});
  EXPECT_TRUE(Faults().empty());
}

}  // namespace
}  // namespace content::testing
