/*
 * Lays out the daily challenge screen once and leaves its running to MenuChallenge.
 * BuildChallengeScreen hides the root before adding that component, fills the safe area with the
 * back button, the titles and a grid of tiles from DayTile, and gives the component the tiles, the
 * play button and the countdown. The back button goes straight to the hub, while play goes to the
 * component. The root is returned for the caller to keep.
 */
#include "content/screens/challenge_screen.h"

#include <string>

#include "content/screens/mode_foot.h"
#include "content/screens/theme.h"
#include "content/screens/widgets.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/menus/menu_challenge.h"
#include "game/menus/menu_manager.h"

namespace content {
namespace {

namespace w = widgets;
namespace c = theme::colour;
using engine::Color;
using engine::Object;
using engine::TextAnchor;
using engine::Vec2;

constexpr int kColumns = 10;
// Whole-number division: 20 stages in 10 columns give 2 rows. With a count that is not a multiple
// of ten the last, partly filled row would not be counted, and the grid would sit off centre.
constexpr int kRows = game::MenuChallenge::NUMBER_OF_CHALLENGE_STAGES / kColumns;
constexpr float kTile = 118.0f;
constexpr float kTileGap = 16.0f;
constexpr float kHeaderY = -130.0f;  // below the boot scene's currency bar
constexpr float kGridY = 0.0f;       // the grid in the screen's middle
// The line under the title, below the back button too, which it would run into on a 4:3 screen.
constexpr float kSubtitleY = kHeaderY - theme::kMinTouch - 24.0f;
constexpr Color kDim = Color::Hex(0x05080c, 0.5f);
constexpr Color kCurrentFill = Color::Hex(0xff8a1f, 0.9f);
constexpr int kCurrentRadius = 14;

// One day's tile: its day, and the three looks the screen switches between.
Object& DayTile(Object& grid, int index) {
  const int column = index % kColumns, row = index / kColumns;
  const float step = kTile + kTileGap;
  // Offsets from the grid's centre with y growing upwards, so row 0 is on top. The step is 134:
  // index 0 lands at (-603, 67), and index 13, column 3 of row 1, at (-201, -67).
  const Vec2 at{(static_cast<float>(column) - 0.5f * (kColumns - 1)) * step,
                (0.5f * (kRows - 1) - static_cast<float>(row)) * step};
  w::PanelWidget tile = w::MakePanel(grid, "challenge_tile" + std::to_string(index + 1), {kTile, kTile},
                                     {{0.5f, 0.5f}, at}, theme::kPanelStyle);
  tile.fill.color = c::kPanelRaised;
  const std::string day = "DAY " + std::to_string(index + 1);
  w::MakeLabel(tile.root, "TXT_DAY", day, theme::font::kSmall * 0.8f, c::kTextDim, {kTile, 30.0f},
               {{0.5f, 1.0f}, {0.0f, -8.0f}}, TextAnchor::MiddleCenter, true);

  // Each of the three looks is a child as large as the tile, and all are left switched on here;
  // picking the one to show is the screen's part.
  Object& complete = w::MakeStretched(tile.root, "COMPLETE").GetObject();
  w::MakeIcon(complete, "check", Icon::Check, 54.0f, c::kCash, {{0.5f, 0.5f}, {0.0f, -12.0f}});
  Object& locked = w::MakeStretched(tile.root, "LOCKED").GetObject();
  w::MakeIcon(locked, "lock", Icon::Lock, 40.0f, c::kTextDim, {{0.5f, 0.5f}, {0.0f, -12.0f}});
  // The nearly solid fill hides the tile's own day label, so CURRENT carries a copy of it in dark
  // text at the same spot.
  engine::UiRect& currentRect = w::MakeStretched(tile.root, "CURRENT");
  w::MakeRoundedFill(currentRect, kCurrentRadius, kCurrentFill);
  Object& current = currentRect.GetObject();
  w::MakeLabel(current, "TXT_DAY", day, theme::font::kSmall * 0.8f, c::kTextDark, {kTile, 30.0f},
               {{0.5f, 1.0f}, {0.0f, -8.0f}}, TextAnchor::MiddleCenter, true);
  w::MakeIcon(current, "target", Icon::Crosshair, 54.0f, c::kTextDark, {{0.5f, 0.5f}, {0.0f, -12.0f}});
  return tile.root;
}

}  // namespace

Object& BuildChallengeScreen(Object& canvas, game::menuManager& hub) {
  Object& root = w::MakeStretched(canvas, "MenuChallenge").GetObject();
  auto& dim = root.AddComponent<engine::Image>();
  // The dimming lies on the root, outside the safe frame, so it reaches the edges of the canvas
  // while the controls keep within the safe area.
  dim.color = kDim;
  dim.raycastTarget = false;
  Object& safe = root.CreateChild("safe");
  theme::ApplySafeFrame(safe.AddComponent<engine::UiRect>());
  root.SetActive(false);  // before the screen's component, which works only while shown
  auto& screen = root.AddComponent<game::MenuChallenge>();

  w::ButtonWidget back =
      w::MakeRoundButton(safe, "Button_Back", Icon::Back, theme::kMinTouch,
                         {{0.0f, 1.0f}, {theme::space::kEdge, kHeaderY}}, theme::kSecondaryButton);
  back.button.onClick.Subscribe<&game::menuManager::enterMain>(&hub);
  w::MakeLabel(safe, "title", "DAILY CHALLENGE", theme::font::kTitle, c::kText, {900.0f, 80.0f},
               {{0.5f, 1.0f}, {0.0f, kHeaderY - 10.0f}}, TextAnchor::MiddleCenter, true);
  w::MakeLabel(safe, "subtitle", "A new challenge every day at 4:00, played with a gun lent for the day",
               theme::font::kBody, c::kTextDim, {1300.0f, 50.0f}, {{0.5f, 1.0f}, {0.0f, kSubtitleY}});

  // Sized by whole steps, 1340 by 268, one gap more than the tiles take each way. DayTile measures
  // from the centre, so 8 units stay free on every side.
  Object& grid =
      w::MakeRect(safe, "challenge_tiles", {kColumns * (kTile + kTileGap), kRows * (kTile + kTileGap)},
                  {{0.5f, 0.5f}, {0.0f, kGridY}})
          .GetObject();
  // Pushed in order, so entry i is the tile of day i + 1.
  for (int i = 0; i < game::MenuChallenge::NUMBER_OF_CHALLENGE_STAGES; ++i)
    screen.challenge_tiles.push_back(&DayTile(grid, i));

  ModeFoot foot = MakeModeFoot(safe, "challenge_foot", "button_play", "NEXT CHALLENGE IN");
  foot.play.onClick.Subscribe<&game::MenuChallenge::Button_Play_Challenge>(&screen);
  screen.button_play = &foot.play.GetObject();
  screen.txt_countdown = &foot.countdownText;
  screen.lockout = &foot.countdown;
  return root;
}

}  // namespace content
