// The progress screen: GunProgression's circles over MenuCurrentProgress's figures.
#include "content/screens/progress_screen.h"

#include <string>

#include "content/screens/widgets.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/global_var.h"
#include "game/economy/progress_displays.h"

namespace content {

namespace {

namespace w = widgets;
namespace c = theme::colour;
using engine::Object;
using engine::TextAnchor;
using engine::Vec2;

constexpr Vec2 kDialog{1320.0f, 860.0f};
constexpr float kCircle = 150.0f;
constexpr float kRow = 40.0f;
constexpr float kNameWidth = 170.0f;
constexpr float kFigureWidth = 240.0f;
// The part levels start at 170 + 124 = 294. The stage column starts at 170 and is 116 wide, so it
// ends at 286 and leaves 8 between them.
constexpr float kLevelsX = kNameWidth + 124.0f;  // the part levels column
constexpr float kIndexWidth = 116.0f;            // the stage column, short of the part levels

// A ring that fills clockwise from the top, its figure under it and its caption under that.
void Circle(Object& parent, const char* name, const char* caption, engine::Color tone, float x,
            engine::Handle<engine::Image>& fill, engine::Handle<engine::Text>& text) {
  // The holder is 230 by 240: the circle plus 40 on either side for wide figures, and 90 below it
  // for the two lines of text.
  Object& holder =
      w::MakeRect(parent, name, {kCircle + 80.0f, kCircle + 90.0f}, {{0.0f, 1.0f}, {x, 0.0f}}).GetObject();
  const auto ring = engine::SpriteKit::Circle(int(kCircle));
  // Three discs of one sprite are stacked in this order: the dark track, the coloured fill and the
  // hole. Made in another order, the hole or the track would cover the fill.
  w::MakePicture(holder, "track", ring, {kCircle, kCircle}, {{0.5f, 1.0f}, {0.0f, 0.0f}}, c::kInset);
  engine::Image& image =
      w::MakePicture(holder, "fill", ring, {kCircle, kCircle}, {{0.5f, 1.0f}, {0.0f, 0.0f}}, tone);
  image.type = engine::ImageType::Filled;
  image.fillMethod = engine::FillMethod::Radial360;
  image.fillOrigin = 2;
  image.fillAmount = 0.0f;
  // Handed out through the reference so that GunProgression can set the fill amount later; the
  // circle starts empty.
  fill = image;
  // The hole is 40 smaller and set 20 lower, so it is centred on the disc and leaves a ring 20
  // wide.
  w::MakePicture(holder, "hole", ring, {kCircle - 40.0f, kCircle - 40.0f}, {{0.5f, 1.0f}, {0.0f, -20.0f}},
                 c::kPanelRaised);
  text = w::MakeLabel(holder, "figure", "0 / 0", theme::font::kSmall, c::kText, {kCircle + 80.0f, 40.0f},
                      {{0.5f, 1.0f}, {0.0f, -kCircle - 4.0f}}, TextAnchor::MiddleCenter, true);
  w::MakeLabel(holder, "caption", caption, theme::font::kSmall, c::kTextDim, {kCircle + 80.0f, 40.0f},
               {{0.5f, 1.0f}, {0.0f, -kCircle - 44.0f}});
}

// Puts a caption at y and its value one row lower, so a figure takes two rows, and the callers
// step by two. The value's label is returned, since it is the one that changes.
engine::Text& Figure(Object& parent, const std::string& name, const std::string& caption, float x, float y,
                     float width) {
  w::MakeLabel(parent, name + "_caption", caption, theme::font::kSmall, c::kTextDim, {width, kRow},
               {{0.0f, 1.0f}, {x, y}}, TextAnchor::MiddleLeft);
  return w::MakeLabel(parent, name, "", theme::font::kSmall, c::kText, {width, kRow},
                      {{0.0f, 1.0f}, {x, y - kRow}}, TextAnchor::MiddleLeft, true);
}

// The circles show the gun on the stand each time the screen opens.
class CurrentGunCircles : public engine::Component {
 public:
  engine::Handle<game::GunProgression> circles;
  // The handle is assigned after the component has been added, so an enable that comes before that
  // finds it empty and does nothing.
  void OnEnable() override {
    if (circles) circles->UpdateUI(true);
  }
};

}  // namespace

// Builds the dialog with two game components: GunProgression on the circles and
// MenuCurrentProgress on the root. This code makes the empty texts and hands them over; the values
// come from those components.
Object& BuildProgressScreen(Object& canvas) {
  w::DialogWidget d = w::MakeDialog(canvas, "menuProgress", "PROGRESS", kDialog);
  d.root.SetName("menuProgress");
  d.panel.root.GetComponent<engine::UiRect>()->SetAnchoredPosition({0.0f, -50.0f});
  d.close.button.GetObject().SetName("Button_CloseProgress");
  // Closing hides the dialog and keeps it, so the next opening enables it again and refreshes the
  // circles.
  d.close.button.onClick.Subscribe(&d.close.look, [root = engine::Handle<Object>(d.root)] {
    if (root) root->SetActive(false);
  });
  Object& body = d.body;

  // The circles of the current gun, on the left.
  Object& circles = w::MakeRect(body, "circles", {460.0f, 560.0f}, {{0.0f, 1.0f}, {0.0f, 0.0f}}).GetObject();
  auto& gun = circles.AddComponent<game::GunProgression>();
  Circle(circles, "gold", "GOLD EARNED", c::kGold, 0.0f, gun._image_CircleGold, gun._text_Gold);
  Circle(circles, "bots", "SOLDIERBOTS", c::kDanger, 230.0f, gun._image_CircleSoldierBots,
         gun._text_SoldierBots);
  // The upper two circles lie at 0 and 230 and fill the width of 460. The holder's offset of 115
  // is half of what one circle leaves free, (460 - 230) / 2, so the third is centred under them.
  Object& lower = w::MakeRect(circles, "lower", {460.0f, 260.0f}, {{0.0f, 0.0f}, {115.0f, 0.0f}}).GetObject();
  Circle(lower, "master", "STAGES MASTERED", c::kAccent, 0.0f, gun._image_CircleMaster, gun._text_Master);
  d.root.AddComponent<CurrentGunCircles>().circles = gun;

  // Every gun's stage and levels, then the balances, on the right.
  Object& figures = w::MakeRect(body, "figures", {kDialog.x - 2.0f * theme::space::kPad - 480.0f, 560.0f},
                                {{1.0f, 1.0f}, {0.0f, 0.0f}})
                        .GetObject();
  auto& screen = d.root.AddComponent<game::MenuCurrentProgress>();
  w::MakeLabel(figures, "gunHead", "GUN", theme::font::kSmall, c::kTextDim, {kNameWidth, kRow},
               {{0.0f, 1.0f}, {0.0f, 0.0f}}, TextAnchor::MiddleLeft, true);
  w::MakeLabel(figures, "stageHead", "STAGE", theme::font::kSmall, c::kTextDim, {100.0f, kRow},
               {{0.0f, 1.0f}, {kNameWidth, 0.0f}}, TextAnchor::MiddleLeft, true);
  w::MakeLabel(figures, "levelHead", "PARTS", theme::font::kSmall, c::kTextDim, {200.0f, kRow},
               {{0.0f, 1.0f}, {kLevelsX, 0.0f}}, TextAnchor::MiddleLeft, true);
  // One row per gun, starting a row below the headings: gun 0 at -40, gun 1 at -80. The same index
  // reads the keys and names and fills both text arrays, so all four need at least kSummaryGuns
  // entries.
  for (int g = 0; g < game::ProgressTrackingHelpers::kSummaryGuns; ++g) {
    const float y = -kRow * float(g + 1);
    const std::string key(game::globalVar.guns[size_t(g)]);
    w::MakeLabel(figures, key + "_name", std::string(game::globalVar.gunNames[size_t(g)]),
                 theme::font::kSmall, c::kText, {kNameWidth, kRow}, {{0.0f, 1.0f}, {0.0f, y}},
                 TextAnchor::MiddleLeft);
    engine::Text& index =
        w::MakeLabel(figures, key + "_index", "", theme::font::kSmall, c::kText, {kIndexWidth, kRow},
                     {{0.0f, 1.0f}, {kNameWidth, y}}, TextAnchor::MiddleLeft);
    // The column is narrow, so a long word shrinks, down to 0.7 of the small size, and does not
    // run into the part levels.
    index.bestFit = true;  // "LOCKED" for a gun not yet open
    index.minSize = theme::font::kSmall * 0.7f;
    index.maxSize = theme::font::kSmall;
    screen.indexTexts[size_t(g)] = &index;
    screen.upgradeTexts[size_t(g)] =
        w::MakeLabel(figures, key + "_upgrades", "", theme::font::kSmall, c::kText, {200.0f, kRow},
                     {{0.0f, 1.0f}, {kLevelsX, y}}, TextAnchor::MiddleLeft);
  }
  // The part levels are 200 wide from 294, so the balances start at 504, which leaves 10 between
  // the columns.
  const float right = kLevelsX + 210.0f;
  screen.current_cash = Figure(figures, "current_cash", "CASH", right, 0.0f, kFigureWidth);
  screen.current_gold = Figure(figures, "current_gold", "GOLD", right, -2.0f * kRow, kFigureWidth);
  screen.total_cash = Figure(figures, "total_cash", "TOTAL CASH", right, -4.0f * kRow, kFigureWidth);
  screen.total_gold = Figure(figures, "total_gold", "TOTAL GOLD", right, -6.0f * kRow, kFigureWidth);
  screen.play_time = Figure(figures, "play_time", "PLAY TIME", right, -8.0f * kRow, kFigureWidth);
  // Runs below both columns. Play time ends at -400, and this caption starts at -440, where a
  // tenth gun row would end; an eleventh would overlap it. The value ends at -520, inside the 560
  // of the figures.
  screen.keycards = Figure(figures, "keycards", "KEYCARDS", 0.0f, -11.0f * kRow, 700.0f);

  w::ButtonWidget copy = w::MakeButton(
      body, "Button_CopyProgress",
      {.label = "COPY", .icon = Icon::Check, .style = &theme::kSecondaryButton, .width = 300.0f},
      {{1.0f, 0.0f}, {0.0f, 0.0f}});
  copy.button.onClick.Subscribe<&game::MenuCurrentProgress::CopyToClipboard>(&screen);
  // Hidden last, when the texts are all in place; the first opening then enables the component
  // that draws the circles.
  d.root.SetActive(false);
  return d.root;
}

}  // namespace content
