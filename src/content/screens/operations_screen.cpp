// The operations screen: every card child that MenuOperations draws, laid out in the theme.
#include "content/screens/operations_screen.h"

#include <string>

#include "content/screens/widgets.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/global_var.h"
#include "game/menus/menu_manager.h"
#include "game/menus/menu_operations.h"
#include "game/services/audio_manager.h"

namespace content {

namespace {

namespace w = widgets;
namespace c = theme::colour;
using engine::Object;
using engine::TextAnchor;
using engine::Vec2;
using game::MenuOperations;

constexpr Vec2 kPanel{1328.0f, 790.0f};
constexpr float kPanelDrop = -60.0f;  // below the middle, clear of the currency bar
// Three of these with two gaps between them are 3 * 392 + 2 * 24 = 1224 wide, which is the mastery
// card's width, so the row above and the card below share their edges. Change one and the other
// has to follow.
constexpr Vec2 kOpCard{392.0f, 430.0f};
constexpr float kOpGap = 24.0f;
constexpr Vec2 kMasteryCard{1224.0f, 140.0f};
// With the gap of 18 below it, one card takes 188 of the list's height. The list's height and the
// cards' positions are both worked out from that sum.
constexpr Vec2 kAchievementCard{1200.0f, 170.0f};
constexpr float kAchievementGap = 18.0f;
constexpr float kBarHeight = 26.0f;
// Also places the developer's button, which starts 40 past the end of two tabs. A third tab would
// run into it.
constexpr float kTabWidth = 290.0f;
// Shared by the collect and claim buttons. The mastery card's gold reward is moved left by the
// same width, so it stays clear of the claim button.
constexpr float kCollectWidth = 300.0f;

// Keeps the tab row on the page that is shown, whichever way it was opened.
class PageTabs : public engine::Component {
 public:
  engine::Handle<w::TabRow> tabs;
  engine::Handle<Object> achievements;

  // Reads the page from the achievements page's own active flag and maps it to the tab order: 0
  // for the daily page, 1 for the achievements. Select is called only when the tab differs, so a
  // settled row is left alone from frame to frame. Should Select raise onSelect, the handler in
  // BuildOperationsScreen opens a page only if it is not active yet, so the two do not chase each
  // other.
  void OnLateFrame() override {
    if (!tabs || !achievements) return;
    const int shown = achievements->ActiveSelf() ? 1 : 0;
    if (tabs->Selected() != shown) tabs->Select(shown);
  }
};

// A check mark with a word beside it: the collected and claimed marks.
Object& Mark(Object& parent, const char* name, const char* word, Vec2 size, w::Spot at) {
  engine::UiRect& rect = w::MakeRect(parent, name, size, at);
  Object& mark = rect.GetObject();
  w::MakeIcon(mark, "icon", Icon::Check, size.y, c::kCash, {{0.0f, 0.5f}, {0.0f, 0.0f}});
  // The icon is a square as high as the mark, and the word gets what is left less a gap of 10: a
  // mark of 280 by 60 leaves 280 - 60 - 10 = 210. A size narrower than its height plus 10 would
  // leave no room for the word.
  w::MakeLabel(mark, "label", word, theme::font::kBody, c::kCash, {size.x - size.y - 10.0f, size.y},
               {{1.0f, 0.5f}, {0.0f, 0.0f}}, TextAnchor::MiddleLeft, true);
  return mark;
}

// An amount beside its currency's icon; the text child is named `text`.
Object& Reward(Object& parent, const char* name, w::Currency currency, const char* text, Vec2 size,
               w::Spot at) {
  Object& reward = w::MakeRect(parent, name, size, at).GetObject();
  w::MakeIcon(reward, "icon", w::CurrencyIcon(currency), size.y, w::CurrencyColour(currency),
              {{0.0f, 0.5f}, {0.0f, 0.0f}});
  // The `text` argument names the child and is not what it shows; the label starts at "0" until
  // someone writes the amount. Its width is the rest beside the square icon less 12, so 240 by 56
  // leaves 172.
  w::MakeLabel(reward, text, "0", theme::font::kHeading, w::CurrencyColour(currency),
               {size.x - size.y - 12.0f, size.y}, {{1.0f, 0.5f}, {0.0f, 0.0f}}, TextAnchor::MiddleLeft, true);
  return reward;
}

// Builds one operation card at the top of the daily page, with its mark and collect button hidden.
// No child is stored in a field here: just the card goes back to the screen, so check
// MenuOperations before renaming or moving a child.
Object& OperationCard(Object& page, int index, MenuOperations& screen) {
  // Centres the row on the middle card: indexes 0, 1 and 2 give -416, 0 and 416. The letter in the
  // card's name comes from the same index, from a to c.
  const float x = (float(index) - 1.0f) * (kOpCard.x + kOpGap);
  w::PanelWidget card = w::MakePanel(page, "daily_operation_" + std::string(1, char('a' + index)), kOpCard,
                                     {{0.5f, 1.0f}, {x, 0.0f}}, theme::kCardStyle);
  Object& o = card.root;
  const float inner = kOpCard.x - 2.0f * theme::space::kGap;
  w::MakeLabel(o, "TXT_OP", "OPERATION", theme::font::kSmall, c::kText, {inner, 36.0f},
               {{0.5f, 1.0f}, {0.0f, -18.0f}}, TextAnchor::MiddleCenter, true);
  engine::Text& title = w::MakeLabel(o, "TXT_TITLE", "", theme::font::kBody, c::kText, {inner, 84.0f},
                                     {{0.5f, 1.0f}, {0.0f, -56.0f}}, TextAnchor::MiddleCenter, true);
  // Titles differ in length, so the text may shrink from the body size to the small size to stay
  // within its 84 of height.
  title.bestFit = true;
  title.maxSize = theme::font::kBody;
  title.minSize = theme::font::kSmall;
  w::MakeProgressBar(o, "BAR", {inner, kBarHeight}, c::kAccent, 0.0f, {{0.5f, 1.0f}, {0.0f, -150.0f}});
  w::MakeLabel(o, "NUM_PROGRESS", "0 / 0", theme::font::kSmall, c::kTextDim, {inner, 36.0f},
               {{0.5f, 1.0f}, {0.0f, -182.0f}});
  Reward(o, "REWARD_Money", w::Currency::Cash, "TXT", {240.0f, 56.0f}, {{0.5f, 0.0f}, {0.0f, 156.0f}});
  Mark(o, "COMPLETE", "COLLECTED", {280.0f, 60.0f}, {{0.5f, 0.0f}, {0.0f, 48.0f}}).SetActive(false);
  // The holder is what gets shown and hidden, and the button inside goes with it. It shares the
  // foot of the card with the COMPLETE mark, and both start hidden.
  Object& holder =
      w::MakeRect(o, "BTN_COLLECT_Money", {kCollectWidth, theme::kMinTouch}, {{0.5f, 0.0f}, {0.0f, 16.0f}})
          .GetObject();
  // The button's name counts from 1 while the callback passes the index from 0, so
  // Button_CollectOperation1 collects operation 0.
  w::ButtonWidget collect =
      w::MakeButton(holder, "Button_CollectOperation" + std::to_string(index + 1),
                    {.label = "COLLECT", .style = &theme::kCashButton, .width = kCollectWidth});
  // The handle and the index are captured by value because the callback outlives this call. The
  // handle is tested at the press, so a screen that is gone is not called.
  collect.button.onClick.Subscribe(&screen, [h = engine::Handle<MenuOperations>(screen), index] {
    if (h) h->CollectReward(index);
  });
  holder.SetActive(false);
  return o;
}

// Fills the daily page and hands its parts to the screen's fields. The page stays active, which
// makes it the one shown first.
void DailyPage(Object& body, MenuOperations& screen) {
  Object& page = w::MakeStretched(body, "menu_daily_operations").GetObject();
  screen.daily_operation_a = OperationCard(page, 0, screen);
  screen.daily_operation_b = OperationCard(page, 1, screen);
  screen.daily_operation_c = OperationCard(page, 2, screen);

  // The body is 790 - 190 = 600 high. The operation cards take 430 from the top and this card 140
  // from the bottom, which leaves 30 between them.
  w::PanelWidget mastery =
      w::MakePanel(page, "collect_all_op", kMasteryCard, {{0.5f, 0.0f}, {0.0f, 0.0f}}, theme::kCardStyle);
  Object& m = mastery.root;
  screen.collect_all_op = m;
  screen.collect_all_title = w::MakeLabel(
      m, "collect_all_title", "COLLECT ALL DAILY OPS", theme::font::kBody, c::kText, {520.0f, 50.0f},
      {{0.0f, 1.0f}, {theme::space::kGap, -16.0f}}, TextAnchor::MiddleLeft, true);
  screen.collect_all_body =
      w::MakeLabel(m, "collect_all_body", "DAILY MASTERY", theme::font::kSmall, c::kTextDim, {520.0f, 34.0f},
                   {{0.0f, 1.0f}, {theme::space::kGap, -60.0f}}, TextAnchor::MiddleLeft);
  w::MakeProgressBar(m, "BAR", {360.0f, kBarHeight}, c::kGold, 0.0f,
                     {{0.0f, 0.0f}, {theme::space::kGap, 16.0f}});
  // Starts 20 past the end of the bar, which is 360 wide from the same left margin. The label lies
  // inside this rect, so NUM_PROGRESS is the holder's name and not the text's.
  Object& number =
      w::MakeRect(m, "NUM_PROGRESS", {120.0f, 50.0f}, {{0.0f, 0.0f}, {theme::space::kGap + 380.0f, 12.0f}})
          .GetObject();
  screen.collect_all_number =
      w::MakeLabel(number, "collect_all_number", "0/3", theme::font::kBody, c::kText, {120.0f, 50.0f});
  // Measured from the right edge: the claim button's 300, the margin outside it and one more
  // margin between the two.
  screen.collect_all_gold_reward =
      Reward(m, "collect_all_gold_reward", w::Currency::Gold, "amount", {170.0f, 60.0f},
             {{1.0f, 0.5f}, {-kCollectWidth - 2.0f * theme::space::kGap, 0.0f}});
  // The lookup is not checked for null, so the name must stay the same as the `text` argument
  // given to Reward just above. It replaces the "0" the label starts with by the fixed mastery
  // reward.
  screen.collect_all_gold_reward->FindChild("amount")->GetComponent<engine::Text>()->text =
      std::to_string(MenuOperations::kDailyMasteryGold);
  w::ButtonWidget claim = w::MakeButton(
      m, "Button_ClaimDailyMastery", {.label = "CLAIM", .style = &theme::kGoldButton, .width = kCollectWidth},
      {{1.0f, 0.5f}, {-theme::space::kGap, 0.0f}});
  claim.button.onClick.Subscribe<&MenuOperations::ClaimCollectedAllReward>(&screen);
  screen.collect_all_button = claim.button.GetObject();
  claim.button.GetObject().SetActive(false);
  // Takes the same spot at the right edge as the claim button, so showing both at once would lay
  // one over the other. Both start hidden.
  screen.collect_all_complete = Mark(m, "collect_all_complete", "CLAIMED", {260.0f, 60.0f},
                                     {{1.0f, 0.5f}, {-theme::space::kGap, 0.0f}});
  screen.collect_all_complete->SetActive(false);
  screen.menu_daily_operations = page;
}

// Builds one achievement card that is itself a button: a press anywhere on it passes the index,
// counted from 0, to OnPressAchievement. The shine, the rewards and the completion texts start
// hidden.
Object& AchievementCard(Object& list, int index, float y, MenuOperations& screen) {
  w::PanelWidget card = w::MakePanel(list, "Button_Achievement_" + std::to_string(index + 1),
                                     kAchievementCard, {{0.5f, 1.0f}, {0.0f, y}}, theme::kCardStyle);
  Object& o = card.root;
  // The button has to be hit through a graphic, and the card's fill is the one that covers its
  // whole area.
  card.fill.raycastTarget = true;
  auto& press = o.AddComponent<engine::Button>();
  press.onClick.Subscribe(&screen, [h = engine::Handle<MenuOperations>(screen), index] {
    if (h) h->OnPressAchievement(index);
  });
  Object& shine = w::MakeStretched(o, "IS_COMPLETE_SHINE").GetObject();
  w::MakeRoundedFill(*shine.GetComponent<engine::UiRect>(), theme::radius::kCard,
                     c::kAccent.WithAlpha(0.18f));
  shine.SetActive(false);
  Object& inner = w::MakeStretched(o, "INNER_BORDER").GetObject();
  const float pad = theme::space::kGap;
  w::MakeLabel(inner, "TXT_TITLE", "", theme::font::kBody, c::kText, {520.0f, 48.0f},
               {{0.0f, 1.0f}, {pad, -14.0f}}, TextAnchor::MiddleLeft, true);
  w::MakeLabel(inner, "TXT_BODY", "", theme::font::kSmall, c::kTextDim, {520.0f, 40.0f},
               {{0.0f, 1.0f}, {pad, -64.0f}}, TextAnchor::MiddleLeft);
  w::MakeLabel(inner, "TXT_TIER", "0/6", theme::font::kSmall, c::kGold, {120.0f, 40.0f},
               {{0.0f, 0.0f}, {pad, 14.0f}}, TextAnchor::MiddleLeft, true);
  // Moved 110 to the right of the middle to make room for the tier on the left. TXT_COMPLETED
  // further down is centred on the same point, so it can stand in the bar's place.
  Object& bar = w::MakeRect(inner, "BAR", {520.0f, 70.0f}, {{0.5f, 0.5f}, {110.0f, 0.0f}}).GetObject();
  w::MakeProgressBar(bar, "SLIDER", {520.0f, kBarHeight}, c::kAccent, 0.0f, {{0.5f, 0.0f}, {0.0f, 0.0f}});
  w::MakeLabel(bar, "TXT_BAR", "0 / 0", theme::font::kSmall, c::kTextDim, {300.0f, 40.0f},
               {{0.0f, 1.0f}, {0.0f, 0.0f}}, TextAnchor::MiddleLeft);
  w::MakeLabel(bar, "TXT_COLLECT_NOW", "TAP TO COLLECT", theme::font::kSmall, c::kAccent, {260.0f, 40.0f},
               {{1.0f, 1.0f}, {0.0f, 0.0f}}, TextAnchor::MiddleRight, true)
      .GetObject()
      .SetActive(false);
  // Cash, gold and the DONE mark are all put at the holder's default spot and would overlap if
  // shown together. Both amounts are named REWARD_AMOUNT, so a lookup has to go through CASH or
  // GOLD first.
  Object& reward = w::MakeRect(inner, "REWARD", {220.0f, 70.0f}, {{1.0f, 0.5f}, {-pad, 0.0f}}).GetObject();
  Reward(reward, "CASH", w::Currency::Cash, "REWARD_AMOUNT", {220.0f, 60.0f}, {}).SetActive(false);
  Reward(reward, "GOLD", w::Currency::Gold, "REWARD_AMOUNT", {220.0f, 60.0f}, {}).SetActive(false);
  Mark(reward, "COMPLETE", "DONE", {200.0f, 56.0f}, {}).SetActive(false);
  w::MakeLabel(inner, "TXT_COMPLETED", "", theme::font::kSmall, c::kCash, {520.0f, 40.0f},
               {{0.5f, 0.5f}, {110.0f, 0.0f}}, TextAnchor::MiddleCenter)
      .GetObject()
      .SetActive(false);
  return o;
}

// Builds the scrolling list: a page that clips, a list as high as its cards, and a card for each
// entry of the achievements dictionary.
void AchievementsPage(Object& body, MenuOperations& screen) {
  engine::UiRect& view = w::MakeStretched(body, "menu_achievements");
  Object& page = view.GetObject();
  // Clips the cards that have scrolled past the page's edges; without it they would be drawn over
  // the tabs and the panel's border.
  page.AddComponent<engine::RectMask>();
  // Invisible at zero alpha, but it takes raycasts, so a drag that begins in the gap between two
  // cards still lands on the page and can scroll it.
  w::MakeRoundedFill(view, theme::radius::kCard, c::kInset.WithAlpha(0.0f)).raycastTarget = true;
  // Read once, while the screen is built. The dictionary has to be filled before that: entries
  // added later get no card, and an empty one gives a list of no height.
  const size_t count = game::globalVar.achievementsDictionary.Size();
  const float height = float(count) * (kAchievementCard.y + kAchievementGap);
  engine::UiRect& list =
      w::MakeRect(page, "list", {kAchievementCard.x, height}, {{0.5f, 1.0f}, {0.0f, 0.0f}});
  auto& scroll = page.AddComponent<engine::ScrollView>();
  scroll.content = list;
  scroll.horizontal = false;
  // Cards run downward 188 apart, so card 2 lies at -376. They are pushed in index order, which
  // keeps a card's place in achievement_items equal to the index its press reports.
  for (size_t i = 0; i < count; ++i)
    screen.achievement_items.push_back(AchievementCard(
        list.GetObject(), int(i), -float(i) * (kAchievementCard.y + kAchievementGap), screen));
  screen.menu_achievements = page;
  // Hidden to agree with the first tab, which is selected when the row is made.
  page.SetActive(false);
}

}  // namespace

// Builds the whole screen and wires it to the hub. The board may be null, in which case the
// screen's audioManager is left as it was.
Object& BuildOperationsScreen(Object& canvas, game::menuManager& hub, game::AudioManager* board) {
  Object& root = w::MakeStretched(canvas, "menuOperations").GetObject();
  auto& screen = root.AddComponent<MenuOperations>();
  if (board) screen.audioManager = board;
  w::MakeBackdrop(root, "backdrop");
  w::PanelWidget panel = w::MakePanel(root, "panel", kPanel, {{0.5f, 0.5f}, {0.0f, kPanelDrop}});
  Object& p = panel.root;

  w::TabRow& tabs = w::MakeTabRow(p, "tabs", {"DAILY OPS", "ACHIEVEMENTS"}, kTabWidth,
                                  {{0.0f, 1.0f}, {theme::space::kPad, -theme::space::kGap}});
  // Selected before the handler is subscribed. The handler reads both pages through the screen,
  // and they are not built until the end of this function.
  tabs.Select(0);
  // Opens a page just when it is not the active one, so tapping the current tab does not open it
  // again. The tab numbers follow the order of the captions above.
  tabs.onSelect.Subscribe(&screen, [h = engine::Handle<MenuOperations>(screen)](int tab) {
    if (!h) return;
    if (tab == 0 && !h->menu_daily_operations->ActiveSelf()) h->OpenOperations(false);
    if (tab == 1 && !h->menu_achievements->ActiveSelf()) h->OpenAchievements();
  });
  screen.countdown =
      w::MakeLabel(p, "countdown", "00:00:00", theme::font::kBody, c::kTextDim, {220.0f, 60.0f},
                   {{1.0f, 1.0f}, {-140.0f, -36.0f}}, TextAnchor::MiddleRight, true);
  w::MakeLabel(p, "countdownCaption", "NEW OPS IN", theme::font::kSmall, c::kTextDim, {190.0f, 60.0f},
               {{1.0f, 1.0f}, {-370.0f, -36.0f}}, TextAnchor::MiddleRight);
  w::ButtonWidget close = w::MakeRoundButton(p, "Button_Close_Operations", Icon::Close, 112.0f,
                                             {{1.0f, 1.0f}, {-10.0f, -10.0f}}, theme::kSecondaryButton);
  // The open flag is cleared first and apart from the hub, so it is reset even when the hub is
  // already gone.
  close.button.onClick.Subscribe(
      &screen, [h = engine::Handle<MenuOperations>(screen), hub = engine::Handle<game::menuManager>(hub)] {
        if (h) h->isOperationsMenuOpen = false;
        if (!hub) return;
        hub->Button_Close_Operations();
        hub->DeactivateMenuEvent();  // an operations screen opened as a menu event lets the next one follow
      });
  w::BadgeWidget notice = w::MakeBadge(p, "is_new_operations_notification", "NEW OPERATIONS!", c::kAccent,
                                       {{0.5f, 1.0f}, {0.0f, 40.0f}});
  screen.is_new_operations_notification = notice.root;
  notice.root.SetActive(false);

  // The developer's trigger: one of every counted event, shown only in developer mode.
  Object& dev = w::MakeRect(p, "DEV_CONTENT", {112.0f, 112.0f},
                            {{0.0f, 1.0f}, {theme::space::kPad + 2.0f * kTabWidth + 40.0f, -34.0f}})
                    .GetObject();
  w::ButtonWidget trigger =
      w::MakeRoundButton(dev, "Button_TriggerOperations", Icon::Plus, 112.0f, {}, theme::kDangerButton);
  trigger.button.onClick.Subscribe<&MenuOperations::TriggerIncreaseOperations>(&screen);
  screen.DEV_CONTENT = dev;
  dev.SetActive(false);

  // The 190 taken off the panel's height covers the tab row above and the margin below.
  const Vec2 bodySize{kPanel.x - 2.0f * theme::space::kPad, kPanel.y - 190.0f};
  Object& body = w::MakeRect(p, "body", bodySize, {{0.5f, 0.0f}, {0.0f, theme::space::kPad}}).GetObject();
  // Both pages have to exist before the tab follower is set up below, because it takes its handle
  // from menu_achievements, which AchievementsPage fills in.
  DailyPage(body, screen);
  AchievementsPage(body, screen);

  auto& follow = root.AddComponent<PageTabs>();
  follow.tabs = tabs;
  follow.achievements = screen.menu_achievements;
  // Hidden once everything is wired; the hub gets the root through its menuOperations field and
  // can show it from there.
  root.SetActive(false);
  hub.menuOperations = root;
  return root;
}

}  // namespace content
