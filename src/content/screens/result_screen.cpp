/*
 * Builds two hidden screens under the given gui: the score screen after a stage and the smaller
 * one after a bonus stage. The helpers lay out one part each, such as the rows, the total bar with
 * its marks, a reward badge or the bonus meter, and the parts the game changes go into handles on
 * ScoreMenu or ScoreMenuBonus. Those components do the scoring and showing; this code supplies
 * first texts, sounds and button callbacks. Several parts share the same place and start hidden,
 * so the menus have to show them in turn.
 */
#include "content/screens/result_screen.h"

#include <string>
#include <string_view>

#include "content/screens/widgets.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/presentation/score_menu.h"
#include "game/presentation/score_menu_bonus.h"

namespace content {

namespace {

namespace w = widgets;
namespace c = theme::colour;
using engine::Color;
using engine::Object;
using engine::Vec2;
using engine::Vec3;
using game::ScoreMenu;

constexpr Vec2 kPanelSize{1280.0f, 860.0f};  // fits the narrowest screen's safe frame
// Rows are 80 high and 92 apart, at -150, -242 and -334. The last one ends at -414, which leaves
// 26 above the reward badges; a fourth row would run into them.
constexpr float kRowTop = -150.0f;
constexpr float kRowStep = 92.0f;
constexpr Vec2 kRowBar{440.0f, 24.0f};
constexpr Vec2 kTotalBar{760.0f, 34.0f};
constexpr float kTotalBarY = 250.0f;  // above the panel's lower edge
constexpr float kButtonsY = 36.0f;
constexpr float kBadgeY = -440.0f;  // the reward badges, between the rows and the total

// Names are given without their folder, which is added here.
std::shared_ptr<engine::AudioClip> Sound(const char* name) {
  return engine::Resources::Load<engine::AudioClip>(std::string("SFX/") + name);
}

// Gives a rect a rounded, sliced background. It takes no raycasts, so it cannot catch a press
// meant for something under it.
engine::Image& Fill(engine::UiRect& rect, Color colour, int radius) {
  auto& image = rect.GetObject().AddComponent<engine::Image>();
  image.sprite = engine::SpriteKit::RoundedRect(radius);
  image.type = engine::ImageType::Sliced;
  image.color = colour;
  image.raycastTarget = false;
  return image;
}

// One score row: icon, title, detail, bar and the row's score.
struct RowFields {
  // These are pointers to members: they name which of the menu's handles a row fills, so one loop
  // can serve rows that end up in different fields.
  engine::Handle<Object> ScoreMenu::*content;
  engine::Handle<engine::Text> ScoreMenu::*detail;
  engine::Handle<engine::Slider> ScoreMenu::*bar;
  engine::Handle<engine::Text> ScoreMenu::*score;
  Icon icon;
  // Used as the caption and also as the name of the row's object.
  const char* title;
};
// The order here is the order on the screen, from top to bottom. A new row needs four handles on
// ScoreMenu and room above the badges.
constexpr RowFields kRows[] = {
    {&ScoreMenu::score_speed_content, &ScoreMenu::text_SpeedTiming, &ScoreMenu::Bar_Speed,
     &ScoreMenu::text_ScoreSpeed, Icon::Boost, "SPEED"},
    {&ScoreMenu::score_accuracy_content, &ScoreMenu::text_AccuracyPercent, &ScoreMenu::Bar_Accuracy,
     &ScoreMenu::text_ScoreAccuracy, Icon::Crosshair, "ACCURACY"},
    {&ScoreMenu::score_points_content, &ScoreMenu::text_PointsTotal, &ScoreMenu::Bar_Points,
     &ScoreMenu::text_ScorePoints, Icon::Star, "POINTS"},
};

// Builds a row for each entry of the table and stores its parts in the menu. Details start empty,
// scores at "0" and bars unfilled.
void BuildRows(Object& panel, ScoreMenu& menu) {
  float y = kRowTop;
  for (const RowFields& r : kRows) {
    engine::UiRect& row =
        w::MakeRect(panel, r.title, {kPanelSize.x - 80.0f, 80.0f}, {{0.5f, 1.0f}, {0.0f, y}});
    Object& o = row.GetObject();
    w::MakeIcon(o, "icon", r.icon, 56.0f, c::kTextDim, {{0.0f, 0.5f}, {0.0f, 0.0f}});
    w::MakeLabel(o, "title", r.title, theme::font::kBody, c::kTextDim, {250.0f, 60.0f},
                 {{0.0f, 0.5f}, {74.0f, 0.0f}}, engine::TextAnchor::MiddleLeft, true);
    // Columns within the row's 1200: the title ends at 324, the detail runs from 340 to 510, the
    // bar from 520 to 960, and the score takes the last 200. Widening one means moving its
    // neighbours.
    menu.*r.detail = w::MakeLabel(o, "detail", "", theme::font::kSmall, c::kText, {170.0f, 60.0f},
                                  {{0.0f, 0.5f}, {340.0f, 0.0f}}, engine::TextAnchor::MiddleLeft);
    menu.*r.bar = w::MakeProgressBar(o, "bar", kRowBar, c::kAccent, 0.0f, {{0.0f, 0.5f}, {520.0f, 0.0f}});
    menu.*r.score = w::MakeLabel(o, "score", "0", theme::font::kHeading, c::kText, {200.0f, 70.0f},
                                 {{1.0f, 0.5f}, {0.0f, 0.0f}}, engine::TextAnchor::MiddleRight, true);
    menu.*r.content = o;
    y -= kRowStep;
  }
}

// A mark along the total bar: a slider whose handle is a tick with an icon above and a label below.
engine::Slider& Mark(Object& track, const char* name, Icon icon, Color colour, int stars,
                     engine::Handle<engine::Text>* label) {
  // The slider is exactly as large as the total bar, so the same value over the same range falls
  // at the same point on both. Setting a mark's value is what moves its tick.
  engine::UiRect& area = w::MakeRect(track, name, kTotalBar, {});
  auto& slider = area.GetObject().AddComponent<engine::Slider>();
  // The mark only shows a position: the player cannot drag it, and it does not change its look
  // with the button states.
  slider.interactable = false;
  slider.transition = engine::Transition::None;
  Object& handle = area.GetObject().CreateChild("handle");
  auto& handleRect = handle.AddComponent<engine::UiRect>();
  handleRect.sizeDelta = {6.0f, 22.0f};
  Fill(handleRect, colour, 3);
  slider.handleRect = handleRect;
  const float size = 48.0f;
  // Icons are centred over the tick, 48 * 0.8 = 38.4 apart: three stars lie at -38.4, 0 and 38.4,
  // and a single one at 0. They are set 4 above the tick's top.
  for (int s = 0; s < stars; ++s)
    w::MakeIcon(handle, "icon", icon, size, colour,
                {{0.5f, 1.0f},
                 {(float(s) - float(stars - 1) * 0.5f) * size * 0.8f + size * 0.5f * 0.0f, size + 4.0f}});
  // The label is optional: a null pointer leaves the mark without one, as for the best score.
  if (label)
    *label = w::MakeLabel(handle, "label", "", theme::font::kSmall, colour, {200.0f, 40.0f},
                          {{0.5f, 0.0f}, {0.0f, -44.0f}}, engine::TextAnchor::MiddleCenter, true);
  return slider;
}

// Builds the total bar with its four marks on the lower left and the large score on the lower
// right.
void BuildTotal(Object& panel, ScoreMenu& menu) {
  engine::UiRect& barPanel = w::MakeRect(panel, "Bar_Panel", {kTotalBar.x + 40.0f, 150.0f},
                                         {{0.0f, 0.0f}, {40.0f, kTotalBarY - 40.0f}});
  menu.Bar_Panel = barPanel.GetObject();
  engine::Slider& total = w::MakeProgressBar(barPanel.GetObject(), "Bar_Score", kTotalBar, c::kGold, 0.0f,
                                             {{0.0f, 0.5f}, {20.0f, -10.0f}});
  menu.Bar_Score = total;
  // The marks are children of the bar itself, so they keep in line with it wherever the bar panel
  // is moved.
  Object& track = total.GetObject();
  menu.Bar_Best = Mark(track, "Bar_Best", Icon::Check, c::kTextDim, 1, nullptr);
  menu.Bar_Pass = Mark(track, "Bar_Pass", Icon::Star, c::kCash, 1, &menu.text_PassScore);
  // Three stars for mastering the stage, where passing and the challenge show one each; their
  // labels are filled in by the menu.
  menu.Bar_Master = Mark(track, "Bar_Master", Icon::Star, c::kGold, 3, &menu.text_MasterScore);
  menu.Bar_Challenge = Mark(track, "Bar_Challenge", Icon::Star, c::kShards, 1, &menu.text_ChallengeScore);

  engine::Text& score =
      w::MakeLabel(panel, "text_Score", "0", theme::font::kHuge, c::kGold, {360.0f, 120.0f},
                   {{1.0f, 0.0f}, {-40.0f, kTotalBarY - 30.0f}}, engine::TextAnchor::MiddleRight, true);
  score.effect = engine::TextEffect::Shadow;
  menu.text_Score = score;
  w::MakeLabel(panel, "total", "SCORE", theme::font::kSmall, c::kTextDim, {360.0f, 40.0f},
               {{1.0f, 0.0f}, {-40.0f, kTotalBarY + 80.0f}}, engine::TextAnchor::MiddleRight, true);
}

// A reward badge: a faded pill that lights up when its star is earned.
Object& Badge(Object& panel, const char* name, w::Currency currency, const char* amount, float x,
              engine::Handle<engine::CanvasGroup>* fader, bool shards) {
  // Wide enough for two counters side by side when shards are given, or for one when they are not.
  engine::UiRect& root =
      w::MakeRect(panel, name, {shards ? 660.0f : 320.0f, 90.0f}, {{0.5f, 1.0f}, {x, kBadgeY}});
  *fader = root.GetObject().AddComponent<engine::CanvasGroup>();
  // The CanvasGroup on the root covers both counters, so the menu fades the badge through one
  // handle. Its alpha is not set here.
  w::CounterWidget money = w::MakeCounter(root.GetObject(), "money", currency, amount, {});
  // The amount labels are renamed to NUM_MONEY and NUM_SHARDS, which tells the two apart when they
  // are looked up by name.
  money.amount.GetObject().SetName("NUM_MONEY");
  if (shards) {
    // The money counter starts in the middle and moves 170 to the left, so that the shards can
    // take the same distance on the right.
    money.root.GetComponent<engine::UiRect>()->SetAnchoredPosition({-170.0f, 0.0f});
    w::CounterWidget shard =
        w::MakeCounter(root.GetObject(), "shards", w::Currency::Shards,
                       std::to_string(ScoreMenu::SHARD_REWARD), {{0.5f, 0.5f}, {170.0f, 0.0f}});
    shard.amount.GetObject().SetName("NUM_SHARDS");
  }
  return root.GetObject();
}

// Builds the meter that fills towards a bonus stage, on a card at the panel's lower edge over the
// place of the buttons. It starts hidden.
void BuildBonusMeter(Object& panel, ScoreMenu& menu) {
  w::PanelWidget meter = w::MakePanel(panel, "bonus_progress", {760.0f, 230.0f},
                                      {{0.5f, 0.0f}, {0.0f, 40.0f}}, theme::kCardStyle);
  w::MakeLabel(meter.root, "title", "BONUS METER", theme::font::kHeading, c::kShards, {600.0f, 60.0f},
               {{0.5f, 1.0f}, {0.0f, -20.0f}}, engine::TextAnchor::MiddleCenter, true);
  engine::Slider& slider = w::MakeProgressBar(meter.root, "bonus_Slider", {640.0f, 34.0f}, c::kShards, 0.0f,
                                              {{0.5f, 0.5f}, {0.0f, -10.0f}});
  // The meter is filled on a scale that ends at 100, so a value of 40 stands for 40 percent; a
  // fraction such as 0.4 would hardly show.
  slider.maxValue = 100.0f;
  menu.bonus_Slider = slider;
  engine::Text& unlocked =
      w::MakeLabel(meter.root, "txt_bonusstage", "BONUS STAGE UNLOCKED!", theme::font::kBody, c::kGold,
                   {640.0f, 50.0f}, {{0.5f, 0.0f}, {0.0f, 22.0f}}, engine::TextAnchor::MiddleCenter, true);
  // Hidden by its alpha and not by its active flag, so showing it means raising the alpha.
  unlocked.SetAlpha(0.0f);
  menu.txt_bonusstage = unlocked;
  menu.bonus_progress = meter.root;
  meter.root.SetActive(false);
}

}  // namespace

// Builds the whole score screen, fills ScoreMenu's handles and returns the menu while its screen
// is still hidden. The buttons call the menu's own methods, so the menu must be there before they
// are wired.
ScoreMenu& BuildScoreMenu(Object& gui) {
  Object& screen = gui.CreateChild(kScoreMenuName);
  screen.AddComponent<engine::UiRect>().Stretch();
  screen.AddComponent<engine::AudioSource>();
  auto& menu = screen.AddComponent<ScoreMenu>();
  // A second source on its own child, so a looping sound can run and be stopped without touching
  // the one-off sounds of the screen's own source.
  Object& calc = screen.CreateChild("calc");
  auto& calcSource = calc.AddComponent<engine::AudioSource>();
  calcSource.loop = true;
  menu.audioSrcCalc = calcSource;
  menu.sfx_slider = Sound("sfx_ui_menu");
  menu.sfx_calculate = Sound("sfx_ui_token");
  menu.sfx_star1 = Sound("sfx_ui_star1");
  menu.sfx_star3 = Sound("sfx_ui_star3");
  // The field names and the clip names do not always match: this one and sfx_money load the same
  // cash sound, and the challenge star uses sfx_ui_star2. Replacing that cash clip changes both.
  menu.sfx_gold = Sound("sfx_ui_cash");
  menu.sfx_challengestar = Sound("sfx_ui_star2");
  menu.sfx_collect_money = Sound("sfx_ui_collect_money");
  menu.sfx_shards = Sound("sfx_shards");
  menu.sfx_money = Sound("sfx_ui_cash");
  menu.sfx_tap = Sound("sfx_ui_tap");
  menu.sfx_reward_video = Sound("sfx_ui_trigger");
  menu.sfx_bonus_activated = Sound("sfx_ui_rite");
  menu.sfx_bonus_activated2 = Sound("sfx_ui_chime");

  // Made with no size and then stretched, so it covers the screen whatever its shape. The backdrop
  // and the panel lie inside it and are hidden along with it.
  engine::UiRect& scorePanel = w::MakeRect(screen, "Panel_Score", {0.0f, 0.0f});
  scorePanel.Stretch();
  menu.Panel_Score = scorePanel.GetObject();
  w::MakeBackdrop(scorePanel.GetObject(), "backdrop");
  w::PanelWidget panel = w::MakePanel(scorePanel.GetObject(), "menu_rect", kPanelSize);
  menu.menu_rect = panel.root.GetComponent<engine::UiRect>();
  Object& p = panel.root;
  w::MakeLabel(p, "title", "STAGE COMPLETE", theme::font::kTitle, c::kText, {700.0f, 90.0f},
               {{0.0f, 1.0f}, {40.0f, -24.0f}}, engine::TextAnchor::MiddleLeft, true);
  engine::Text& debug =
      w::MakeLabel(p, "stageStringDebug", "", theme::font::kSmall, c::kTextDim, {400.0f, 40.0f},
                   {{0.0f, 1.0f}, {44.0f, -104.0f}}, engine::TextAnchor::MiddleLeft);
  menu.stageStringDebug = debug;
  debug.GetObject().SetActive(false);  // for testers' builds; the title says enough

  // The pass badge is 320 wide around -400 and so spans -560 to -240; the master badge is 660 wide
  // around 170 and spans -160 to 500. That leaves 80 between them.
  Object& passBadge =
      Badge(p, "Reward_Pass", w::Currency::Cash, "250", -400.0f, &menu.Reward_Pass_Fader, false);
  menu.Reward_Pass = passBadge;
  Object& masterBadge =
      Badge(p, "Reward_Master", w::Currency::Cash, "50", 170.0f, &menu.Reward_Master_Fader, true);
  menu.Reward_Master = masterBadge;
  // Centred at 0, it spans -160 to 160 and lies across the master badge. It starts hidden and can
  // take the row only when that badge is out of the way.
  Object& challengeBadge =
      Badge(p, "Reward_Challenge", w::Currency::Cash, "2,000", 0.0f, &menu.Reward_Challenge_Fader, false);
  menu.Reward_Challenge = challengeBadge;
  challengeBadge.SetActive(false);

  BuildRows(p, menu);
  BuildTotal(p, menu);

  // The collect button and the doubling offer share the lower edge with the ways on.
  w::ButtonWidget collect =
      w::MakeButton(p, "button_TapToCollect",
                    {.label = "COLLECT", .icon = Icon::Cash, .style = &theme::kCashButton, .width = 420.0f},
                    {{0.5f, 0.0f}, {0.0f, kButtonsY}});
  collect.button.onClick.Subscribe<&ScoreMenu::Button_Collect>(&menu);
  menu.button_TapToCollect = collect.button.GetObject();
  // Runs from 40 to 420 in a panel 1280 wide, while the centred collect button runs from 430 to
  // 850. Just 10 separates them, so neither can grow on its own.
  w::ButtonWidget offer = w::MakeButton(
      p, "RewardVideoButton",
      {.label = "x2 REWARD", .icon = Icon::Video, .style = &theme::kGoldButton, .width = 380.0f},
      {{0.0f, 0.0f}, {40.0f, kButtonsY}});
  offer.button.onClick.Subscribe<&ScoreMenu::showRewardAd>(&menu);
  menu.RewardVideoButton = offer.button.GetObject();

  // Lies at the same height as the collect button and the offer and reaches across both, so the
  // menu has to hide those two before it shows this row.
  engine::UiRect& nav = w::MakeRect(p, "navigationButtons", {kPanelSize.x - 80.0f, theme::kMinTouch + 20.0f},
                                    {{0.5f, 0.0f}, {0.0f, kButtonsY}});
  menu.navigationButtons = nav.GetObject();
  // The pass and fail rows fill the same area of the navigation rect, and the menu picks one by
  // the outcome. The pass row is the one left active.
  engine::UiRect& passRow = w::MakeRect(nav.GetObject(), "buttons_Pass", nav.sizeDelta, {});
  menu.buttons_Pass = passRow.GetObject();
  engine::UiRect& failRow = w::MakeRect(nav.GetObject(), "buttons_No_Pass", nav.sizeDelta, {});
  menu.buttons_No_Pass = failRow.GetObject();
  failRow.GetObject().SetActive(false);
  // One way out of the screen: its row, look and place. x is the horizontal anchor, with 0 for the
  // left end, 0.5 for the middle and 1 for the right end.
  struct Way {
    Object* row;
    const char* name;
    const char* label;
    Icon icon;
    const theme::ButtonStyle* style;
    float x;
  };
  // The pass row gets menu and retry here and its continue button below. The fail row has just
  // these two, with the retry at the right end in the primary style.
  const Way ways[] = {
      {&passRow.GetObject(), "Button_Menu", "MENU", Icon::Back, &theme::kSecondaryButton, 0.0f},
      {&passRow.GetObject(), "Button_Retry", "RETRY", Icon::Reload, &theme::kSecondaryButton, 0.5f},
      {&failRow.GetObject(), "Button_Menu", "MENU", Icon::Back, &theme::kSecondaryButton, 0.0f},
      {&failRow.GetObject(), "Button_Retry", "TRY AGAIN", Icon::Reload, &theme::kPrimaryButton, 1.0f},
  };
  // Captured by value in the callbacks below and tested at the press, since they outlive this
  // function.
  engine::Handle<ScoreMenu> owner(menu);
  for (const Way& way : ways) {
    w::ButtonWidget b = w::MakeButton(
        *way.row, way.name, {.label = way.label, .icon = way.icon, .style = way.style, .width = 330.0f},
        {{way.x, 0.5f}, {0.0f, 0.0f}});
    // The name decides the action: Button_Retry restarts, and any other name goes back to the
    // menu. Renaming it in the table alone would turn the retry into a way out.
    if (std::string_view(way.name) == "Button_Retry")
      b.button.onClick.Subscribe<&ScoreMenu::resetGame>(&menu);
    else
      b.button.onClick.Subscribe(&menu, [owner] {
        if (owner) owner->returnToMenu(false);
      });
  }
  // The three buttons in the row's 1200 run from 0 to 330, 435 to 765 and 840 to 1200. This one
  // passes true to returnToMenu, where the menu buttons pass false.
  w::ButtonWidget next = w::MakeButton(passRow.GetObject(), "continueButton",
                                       {.label = "CONTINUE", .icon = Icon::Arrow, .width = 360.0f},
                                       {{1.0f, 0.5f}, {0.0f, 0.0f}});
  next.button.onClick.Subscribe(&menu, [owner] {
    if (owner) owner->returnToMenu(true);  // back to the upgrade screen or the stage map
  });
  menu.continueButton = next.button.GetObject();

  w::ButtonWidget close = w::MakeRoundButton(p, "button_Close", Icon::Close, theme::kMinTouch,
                                             {{1.0f, 1.0f}, {-16.0f, -16.0f}}, theme::kSecondaryButton);
  close.button.onClick.Subscribe<&ScoreMenu::Button_CloseScore>(&menu);
  menu.button_Close = close.button.GetObject();

  BuildBonusMeter(p, menu);
  // Starts at 36 + 250 = 286 above the lower edge. The bonus meter ends at 40 + 230 = 270, so the
  // two can be shown together with 16 between them.
  w::ButtonWidget bonus = w::MakeButton(
      p, "BonusStageButton",
      {.label = "BONUS STAGE", .icon = Icon::Play, .style = &theme::kGoldButton, .width = 440.0f},
      {{0.5f, 0.0f}, {0.0f, kButtonsY + 250.0f}});
  bonus.button.onClick.Subscribe<&ScoreMenu::goToBonusStage>(&menu);
  menu.BonusStageButton = bonus.button.GetObject();
  bonus.button.GetObject().SetActive(false);
  // Hidden after the last part is wired. The caller gets a menu that is ready to be shown but not
  // yet on screen.
  screen.SetActive(false);
  return menu;
}

// Builds the smaller screen for the cash shot in a bonus stage, in the same way: the sounds and
// handles go to ScoreMenuBonus, and the buttons call its methods.
game::ScoreMenuBonus& BuildBonusScoreMenu(Object& gui) {
  Object& screen = gui.CreateChild(kBonusScoreMenuName);
  screen.AddComponent<engine::UiRect>().Stretch();
  screen.AddComponent<engine::AudioSource>();
  auto& menu = screen.AddComponent<game::ScoreMenuBonus>();
  menu.sfx_money = Sound("sfx_ui_cash");
  menu.sfx_collect_money = Sound("sfx_ui_collect_money");
  w::MakeBackdrop(screen, "backdrop");
  w::PanelWidget panel = w::MakePanel(screen, "menu_rect", {900.0f, 560.0f});
  menu.menu_rect = panel.root.GetComponent<engine::UiRect>();
  w::MakeLabel(panel.root, "title", "BONUS STAGE", theme::font::kTitle, c::kGold, {700.0f, 90.0f},
               {{0.5f, 1.0f}, {0.0f, -30.0f}}, engine::TextAnchor::MiddleCenter, true);
  // The amount's block holds the icon, with the caption hung 50 below its lower edge. The caption
  // is a child, so it is shown and hidden with the block.
  engine::UiRect& amount =
      w::MakeRect(panel.root, "reward_amount_content", {700.0f, 150.0f}, {{0.5f, 1.0f}, {0.0f, -40.0f}});
  w::MakeIcon(amount.GetObject(), "icon", Icon::Cash, 110.0f, c::kCash, {{0.5f, 0.5f}, {0.0f, 0.0f}});
  menu.reward_amount_text =
      w::MakeLabel(amount.GetObject(), "reward_amount_text", "CASH SHOT IN THE STAGE", theme::font::kBody,
                   c::kTextDim, {700.0f, 50.0f}, {{0.5f, 0.0f}, {0.0f, -50.0f}});
  menu.reward_amount_content = amount.GetObject();
  amount.GetObject().SetActive(false);
  // In the 780 of the row, the x2 button takes the left 300 and the collect button the right 360,
  // which leaves 120 between them.
  engine::UiRect& buttons = w::MakeRect(panel.root, "collection_content", {780.0f, theme::kMinTouch + 20.0f},
                                        {{0.5f, 0.0f}, {0.0f, 40.0f}});
  w::ButtonWidget collect =
      w::MakeButton(buttons.GetObject(), "collect_reward_button",
                    {.label = "COLLECT", .icon = Icon::Cash, .style = &theme::kCashButton, .width = 360.0f},
                    {{1.0f, 0.5f}, {0.0f, 0.0f}});
  collect.button.onClick.Subscribe<&game::ScoreMenuBonus::CollectMoney>(&menu);
  menu.collect_reward_button = collect.button.GetObject();
  w::ButtonWidget twice =
      w::MakeButton(buttons.GetObject(), "double_reward_button",
                    {.label = "x2", .icon = Icon::Video, .style = &theme::kGoldButton, .width = 300.0f},
                    {{0.0f, 0.5f}, {0.0f, 0.0f}});
  twice.button.onClick.Subscribe<&game::ScoreMenuBonus::showRewardAd>(&menu);
  menu.double_reward_button = twice.button.GetObject();
  menu.collection_content = buttons.GetObject();
  // The amount and the buttons are switched off on their own as well as with the screen, so
  // activating the screen alone shows just the title. ScoreMenuBonus has to bring in both parts
  // itself.
  buttons.GetObject().SetActive(false);
  screen.SetActive(false);
  return menu;
}

}  // namespace content
