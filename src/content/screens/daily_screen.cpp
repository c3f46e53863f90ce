// The calendar window: eight day tiles in two rows, each with its reward, a claimed mark and a ring on the
// day to claim, over a claim button and a status line.
#include "content/screens/daily_screen.h"

#include <array>
#include <string>

#include "content/screens/widgets.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/economy/daily_rewards.h"
#include "game/economy/top_bar.h"

namespace content {

namespace {

namespace w = widgets;
namespace c = theme::colour;
using engine::Object;
using engine::TextAnchor;
using engine::Vec2;
using Kind = game::DailyRewardsManager::Payout::Kind;

constexpr Vec2 kDialog{1320.0f, 820.0f};
constexpr Vec2 kTile{270.0f, 230.0f};
constexpr float kTileGap = 22.0f;
constexpr int kColumns = 4;

// Whatever is neither gold nor shards counts as cash, and UnitOf below falls back the same way.
// The two must stay in step, or a tile's icon would differ from the reward recorded for it.
w::Currency CurrencyOf(Kind kind) {
  return kind == Kind::Gold     ? w::Currency::Gold
         : kind == Kind::Shards ? w::Currency::Shards
                                : w::Currency::Cash;
}

const char* UnitOf(Kind kind) {
  return kind == Kind::Gold ? "gold" : kind == Kind::Shards ? "shards" : "cash";
}

// Makes the tile of one day, counted from 1, and adds its marks and reward to the calendar's
// lists. Places run from the grid's top left: day 6 is column 1 of row 1, so 292 units right and
// 252 down.
void DayTile(Object& grid, int day, game::DailyRewardCalendar& calendar) {
  const int column = (day - 1) % kColumns, row = (day - 1) / kColumns;
  const game::DailyRewardsManager::Payout payout = game::DailyRewardsManager::PayoutOfDay(day);
  const w::Currency currency = CurrencyOf(payout.kind);
  w::PanelWidget tile =
      w::MakePanel(grid, "day" + std::to_string(day), kTile,
                   {{0.0f, 1.0f}, {float(column) * (kTile.x + kTileGap), -float(row) * (kTile.y + kTileGap)}},
                   theme::kCardStyle);
  Object& o = tile.root;
  // The ring of the day to claim, drawn first so that the tile's contents lie over it.
  engine::UiRect& ring = w::MakeStretched(o, "today");
  // On a stretched rect the size delta is added to the parent's size, so the ring stands out 6
  // units on each side. Its radius grows by the same 6, which keeps the rim even round the
  // corners, and the face then covers all but that rim.
  ring.sizeDelta = {12.0f, 12.0f};
  w::MakeRoundedFill(ring, theme::radius::kCard + 6, c::kAccent);
  engine::UiRect& face = w::MakeStretched(o, "face");
  w::MakeRoundedFill(face, theme::radius::kCard, c::kPanelRaised);
  w::MakeLabel(o, "label", "DAY " + std::to_string(day), theme::font::kSmall, c::kTextDim, {kTile.x, 40.0f},
               {{0.5f, 1.0f}, {0.0f, -12.0f}}, TextAnchor::MiddleCenter, true);
  w::MakeIcon(o, "icon", w::CurrencyIcon(currency), 84.0f, w::CurrencyColour(currency),
              {{0.5f, 0.5f}, {0.0f, 8.0f}});
  w::MakeLabel(o, "amount", game::TopBar::CounterText(payout.amount), theme::font::kHeading,
               w::CurrencyColour(currency), {kTile.x, 56.0f}, {{0.5f, 0.0f}, {0.0f, 14.0f}},
               TextAnchor::MiddleCenter, true);
  // Made last, so that its shade and check lie over the day, the icon and the amount.
  Object& claimed = w::MakeStretched(o, "claimed").GetObject();
  w::MakeRoundedFill(*claimed.GetComponent<engine::UiRect>(), theme::radius::kCard, c::kBackdrop);
  w::MakeIcon(claimed, "check", Icon::Check, 120.0f, c::kCash, {});
  claimed.SetActive(false);
  ring.GetObject().SetActive(false);
  // The three lists grow together, so index day - 1 means the same day in each. This holds only
  // while the days are built in rising order from 1.
  calendar.dayClaimed.push_back(claimed);
  calendar.dayToday.push_back(ring.GetObject());
  calendar.rewards.push_back({UnitOf(payout.kind), payout.amount});
}

void BuildDaily(Object& root) {
  root.AddComponent<engine::UiRect>();
  root.AddComponent<engine::Canvas>().sortOrder = kDailySortOrder;
  theme::ConfigureScaler(root.AddComponent<engine::CanvasScaler>());
  auto& calendar = root.AddComponent<game::DailyRewardCalendar>();
  root.AddComponent<game::DailyRewardsManager>().calendar = calendar;

  w::DialogWidget d = w::MakeDialog(root, "window", "DAILY REWARDS", kDialog);
  d.panel.root.GetComponent<engine::UiRect>()->SetAnchoredPosition({0.0f, -50.0f});
  d.close.button.onClick.Subscribe<&game::DailyRewardCalendar::Close>(&calendar);
  d.close.button.GetObject().SetName("Button_CloseDaily");
  // Four tiles and three gaps make 1146 units. The grid's height below allows for two rows, enough
  // for eight days; a ninth would fall beneath it.
  const float gridWidth = kColumns * kTile.x + (kColumns - 1) * kTileGap;
  Object& grid =
      w::MakeRect(d.body, "days", {gridWidth, 2.0f * kTile.y + kTileGap}, {{0.5f, 1.0f}, {0.0f, 0.0f}})
          .GetObject();
  for (int day = 1; day <= game::DailyRewardCalendar::kDays; ++day) DayTile(grid, day, calendar);
  // The inset is half of what the body has over the grid, so the status starts at the grid's left
  // edge, as the claim button ends at its right one. The text is 1146 - 420 = 726 wide, which
  // leaves 40 units before the 380-unit button.
  calendar.txtStatus =
      w::MakeLabel(d.body, "status", "", theme::font::kBody, c::kTextDim, {gridWidth - 420.0f, 80.0f},
                   {{0.0f, 0.0f}, {(kDialog.x - 2.0f * theme::space::kPad - gridWidth) * 0.5f, 0.0f}},
                   TextAnchor::MiddleLeft);
  w::ButtonWidget claim =
      w::MakeButton(d.body, "Button_ClaimDaily",
                    {.label = "CLAIM", .icon = Icon::Chest, .style = &theme::kGoldButton, .width = 380.0f},
                    {{1.0f, 0.0f}, {-(kDialog.x - 2.0f * theme::space::kPad - gridWidth) * 0.5f, 0.0f}});
  claim.button.onClick.Subscribe<&game::DailyRewardCalendar::ClaimPrize>(&calendar);
  calendar.btnClaim = claim.button.GetObject();
  calendar.window = d.root;
  // Only the window is switched off. The root stays active, and with it the calendar and the
  // manager, so they can work while the window is closed.
  d.root.SetActive(false);
}

}  // namespace

void RegisterDailyScreen() {
  // BuildDaily is only handed over here; it runs when the prefab is spawned, and until then there
  // is no calendar to reach.
  engine::Resources::RegisterPrefab(std::string(kDailyRewardsPrefab), BuildDaily);
}

}  // namespace content
