// The skins screen: the overview panel on the left and the grid panel in its place once a kind is chosen.
#include "content/screens/skins_screen.h"

#include <string>

#include "content/screens/widgets.h"
#include "content/sounds/register_sounds.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/global_var.h"
#include "game/menus/menu_manager.h"
#include "game/menus/menu_skins.h"
#include "game/services/audio_manager.h"

namespace content {

namespace {

namespace w = widgets;
namespace c = theme::colour;
using engine::Object;
using engine::TextAnchor;
using engine::Vec2;

constexpr float kEdge = theme::space::kEdge;
constexpr float kBelowTopBar = 140.0f;
constexpr float kPad = theme::space::kPad;
constexpr float kCell = 110.0f;
constexpr float kCellGap = 16.0f;
constexpr float kCellFrame = 10.0f;  // the box's frame, both sides together
constexpr float kBuyWidth = 230.0f;
constexpr float kTintWidth = 210.0f;
constexpr int kColumns = 5;
// Five 110-unit cells and the four gaps between them: 550 + 64 = 614. The title, the description
// and the button row take this width too, so a change to the cell, the gap or the column count
// moves them all.
constexpr float kGridWidth = kColumns * kCell + (kColumns - 1) * kCellGap;
constexpr float kSwatch = 90.0f;
// The overview leaves the gun in sight beside it on a 4:3 screen, and its rows start low enough that the
// first row's NEW badge stays clear of the back button above.
constexpr float kOverviewWidth = 560.0f;
constexpr float kKindWidth = kOverviewWidth - 2.0f * kPad - kSwatch - theme::space::kGap;
constexpr float kRowsTop = 110.0f;

using Pick = void (game::MenuSkins::*)();
// One row of the first panel. `label` is both the text on the button and the ending of two object
// names, so UPPER gives row_UPPER and img_UPPER; `name` is the button's own object name.
struct KindRow {
  const char* name;
  const char* label;
  Pick pick;
};
// The order is a contract: Overview() walks this table, the image handles and the badge handles
// with one index, and takes index 1 for the lower part. A reordered or added kind needs the
// matching change in all of them.
constexpr KindRow kKinds[] = {{"Button_UpperSkin", "UPPER", &game::MenuSkins::Button_Upper},
                              {"Button_LowerSkin", "LOWER", &game::MenuSkins::Button_Lower},
                              {"Button_GlovesSkin", "GLOVES", &game::MenuSkins::Button_Gloves},
                              {"Button_ClothesSkin", "CLOTHES", &game::MenuSkins::Button_Clothes}};

void Overview(Object& screen, game::MenuSkins& skins) {
  // Four rows with three gaps, the heading space and padding at both ends. Row i starts at -kPad -
  // 110 - i * (kMinTouch + 16), so the fourth ends exactly kPad above the bottom edge.
  const Vec2 size{kOverviewWidth, 4.0f * theme::kMinTouch + 3.0f * kCellGap + 2.0f * kPad + kRowsTop};
  w::PanelWidget panel = w::MakePanel(screen, "menu_Skins", size, {{0.0f, 1.0f}, {kEdge, -kBelowTopBar}});
  skins.menu_Skins = &panel.root;
  w::MakeLabel(panel.root, "title", "SKINS", theme::font::kHeading, c::kText, {size.x - 2.0f * kPad, 60.0f},
               {{0.0f, 1.0f}, {kPad, -kPad + 10.0f}}, TextAnchor::MiddleLeft, true);
  engine::Handle<engine::Image>* images[] = {&skins.img_skin_upper, &skins.img_skin_lower,
                                             &skins.img_skin_gloves, &skins.img_skin_clothes};
  engine::Handle<Object>* blinks[] = {&skins.NewBlink_Upper, &skins.NewBlink_Lower, &skins.NewBlink_Gloves,
                                      &skins.NewBlink_Clothes};
  for (size_t i = 0; i < std::size(kKinds); ++i) {
    const float y = -kPad - kRowsTop - float(i) * (theme::kMinTouch + kCellGap);
    // A row holds the kind's swatch and button, so a gun without that kind hides both together.
    Object& row = w::MakeStretched(panel.root, std::string("row_") + kKinds[i].label).GetObject();
    engine::UiRect& swatch = w::MakeRect(row, std::string("img_") + kKinds[i].label, {kSwatch, kSwatch},
                                         {{0.0f, 1.0f}, {kPad, y - (theme::kMinTouch - kSwatch) * 0.5f}});
    *images[i] = &w::MakeRoundedFill(swatch, theme::radius::kCard, c::kNeutral);
    w::ButtonWidget b =
        w::MakeButton(row, kKinds[i].name,
                      {.label = kKinds[i].label, .style = &theme::kSecondaryButton, .width = kKindWidth},
                      {{0.0f, 1.0f}, {kPad + kSwatch + theme::space::kGap, y}});
    // The method pointer is captured by value, so each button keeps its own kind after the loop
    // moves on.
    const Pick pick = kKinds[i].pick;
    b.button.onClick.Subscribe(&skins, [&skins, pick] { (skins.*pick)(); });
    w::BadgeWidget badge =
        w::MakeBadge(b.button.GetObject(), "NewBlink", "NEW", c::kShards, {{1.0f, 1.0f}, {10.0f, 20.0f}});
    badge.root.SetActive(false);
    *blinks[i] = &badge.root;
    // Button_LowerSkin holds the row, not the button of that name, so switching it off takes the
    // swatch, the button and its badge away at once.
    if (i == 1) skins.Button_LowerSkin = &row;
  }
  w::ButtonWidget close =
      w::MakeRoundButton(panel.root, "Button_Close_Skins", Icon::Back, 100.0f,
                         {{1.0f, 1.0f}, {-theme::space::kGap, -theme::space::kGap}}, theme::kSecondaryButton);
  close.button.onClick.Subscribe<&game::MenuSkins::Button_Close_Skins>(&skins);
}

void Grid(Object& screen, game::MenuSkins& skins) {
  // Rounds up: 20 slots give (20 + 4) / 5 = 4 rows and 21 would give 5. Four rows make a grid 4 *
  // 110 + 3 * 16 = 488 units high.
  const int rowCount = (game::kSkinSlots + kColumns - 1) / kColumns;  // whole rows, the last one part-filled
  const float rows = float(rowCount);
  const float gridHeight = rows * kCell + (rows - 1.0f) * kCellGap;
  // The height adds the parts from top to bottom: padding, title 70, description 44, gap, cells,
  // gap, button row, padding. `top` below repeats the first four, so a new title or description
  // height has to change in both.
  const Vec2 size{kGridWidth + 2.0f * kPad, kPad + 70.0f + 44.0f + kCellGap + gridHeight +
                                                theme::space::kGap + theme::kMinTouch + kPad};
  w::PanelWidget panel =
      w::MakePanel(screen, "menu_Grid", size, {{0.0f, 1.0f}, {kEdge, -kBelowTopBar + 20.0f}});
  skins.menu_Grid = &panel.root;
  skins.text_grid_Title =
      &w::MakeLabel(panel.root, "title", "UPPER", theme::font::kHeading, c::kText, {kGridWidth, 70.0f},
                    {{0.0f, 1.0f}, {kPad, -kPad}}, TextAnchor::MiddleLeft, true);
  skins.text_grid_Description =
      &w::MakeLabel(panel.root, "description", "", theme::font::kSmall, c::kTextDim, {kGridWidth, 44.0f},
                    {{0.0f, 1.0f}, {kPad, -kPad - 70.0f}}, TextAnchor::MiddleLeft);
  const float top = -kPad - 70.0f - 44.0f - kCellGap;
  for (int j = 0; j < game::kSkinSlots; ++j) {
    // Slots fill left to right, then down, at a pitch of 110 + 16 = 126: slot 7 is column 2 of row
    // 1, so x is kPad + 252 and y is top - 126.
    const float x = kPad + float(j % kColumns) * (kCell + kCellGap);
    const int row = j / kColumns;
    const float y = top - float(row) * (kCell + kCellGap);
    engine::UiRect& cell =
        w::MakeRect(panel.root, "skin" + std::to_string(j), {kCell, kCell}, {{0.0f, 1.0f}, {x, y}});
    Object& o = cell.GetObject();
    auto& button = o.AddComponent<engine::Button>();
    // `j` is captured by value, since the loop variable is gone by the time a cell is tapped.
    button.onClick.Subscribe(&skins, [&skins, j] { skins.Button_Skin_Grid(j); });
    // The box shows as a thin frame round the cell, dark, or white round the chosen skin.
    engine::UiRect& box = w::MakeStretched(o, "box");
    w::MakeRoundedFill(box, theme::radius::kBar, engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    // Ten units smaller than the cell, which leaves 5 of the box in sight on each side. Box, lock
    // and swatch are created back to front, so their order matters.
    engine::UiRect& lock = w::MakeRect(o, "locked", {kCell - kCellFrame, kCell - kCellFrame});
    w::MakeRoundedFill(lock, theme::radius::kBar - 3, c::kPanelRaised);
    w::MakeIcon(lock.GetObject(), "lock", Icon::Lock, 44.0f, c::kTextDim);
    engine::UiRect& swatch =
        w::MakeRect(o, "SKIN", {kCell - kCellFrame, kCell - kCellFrame});  // over the lock when owned
    w::MakeRoundedFill(swatch, theme::radius::kBar - 4, c::kNeutral);
    skins.img_skin_grid_Button.push_back(&o);
  }
  Object& buttons =
      w::MakeRect(panel.root, "buttons_Buy", {kGridWidth, theme::kMinTouch}, {{0.0f, 0.0f}, {kPad, kPad}})
          .GetObject();
  skins.buttons_Buy = &buttons;
  w::ButtonWidget buy =
      w::MakeButton(buttons, "Button_Buy", {.label = "NEW  3", .icon = Icon::Shard, .width = kBuyWidth},
                    {{0.0f, 0.0f}, {}});
  buy.button.onClick.Subscribe<&game::MenuSkins::Button_Buy_NewSkin>(&skins);
  skins.Button_Buy = &buy.button.GetObject();
  w::ButtonWidget tint = w::MakeButton(
      buttons, "Button_BuyColor",
      {.label = "TINT  1", .icon = Icon::Shard, .style = &theme::kSecondaryButton, .width = kTintWidth},
      {{0.0f, 0.0f}, {kBuyWidth + kCellGap, 0.0f}});
  tint.button.onClick.Subscribe<&game::MenuSkins::Button_RandomColor>(&skins);
  skins.Button_BuyColor = &tint.button.GetObject();
  // The first two buttons and their gaps take 230 + 16 + 210 + 16 = 472 of the 614, which leaves
  // the round button at the right edge at most 142.
  static_assert(kBuyWidth + kCellGap + kTintWidth + kCellGap + theme::kMinTouch <= kGridWidth,
                "the grid's back button stands clear of TINT");
  w::ButtonWidget close = w::MakeRoundButton(buttons, "Button_CloseGrid", Icon::Back, theme::kMinTouch,
                                             {{1.0f, 0.0f}, {}}, theme::kSecondaryButton);
  close.button.onClick.Subscribe<&game::MenuSkins::Button_Close_Grid>(&skins);
  skins.Button_CloseGrid = &close.button.GetObject();
  // While the roulette spins, a tap anywhere on the grid ends it at its next step.
  w::ButtonWidget wait = w::MakeButton(
      buttons, "PleaseWait", {.label = "TAP TO SKIP", .style = &theme::kSecondaryButton, .width = kGridWidth},
      {{0.0f, 0.0f}, {}});
  wait.button.onClick.Subscribe<&game::MenuSkins::TapToSkip>(&skins);
  // This button is as wide as the row and is made last, so when shown it covers the three before
  // it; it starts hidden to leave them in reach.
  wait.button.GetObject().SetActive(false);
  skins.PleaseWait = &wait.button.GetObject();
  // The other panel stays active, so the screen opens on the four kinds.
  panel.root.SetActive(false);
}

}  // namespace

// The safe-frame object stays active, and its child MenuSkins is the one hidden and returned, so
// showing or hiding the result leaves the frame alone. `hub.cam` is read once here and has to be
// set before the call. A null `board` leaves the AudioManager field as it was. The hub gets its
// pointer last, after both panels have filled in the fields.
Object& BuildSkinsScreen(Object& canvas, game::menuManager& hub, game::AudioManager* board) {
  Object& safe = canvas.CreateChild("MenuSkinsSafe");
  theme::ApplySafeFrame(safe.AddComponent<engine::UiRect>());
  Object& screen = w::MakeStretched(safe, "MenuSkins").GetObject();
  screen.SetActive(false);
  auto& skins = screen.AddComponent<game::MenuSkins>();
  skins.MenuManager = &hub;
  if (board) skins.AudioManager = board;
  skins.cam = hub.cam;
  skins.audioSrc = &screen.AddComponent<engine::AudioSource>();
  skins.sfx_countdown = engine::Resources::Load<engine::AudioClip>(SoundPath("sfx_ui_countdown"));
  skins.color_SkinsBlue = c::kAccent;
  Overview(screen, skins);
  Grid(screen, skins);
  hub.menuSkins = &skins;
  return screen;
}

}  // namespace content
