/*
 * Builds one sample page per call. BuildGallery creates a fresh screen, paints the backdrop on its
 * canvas, then passes the safe area, and the canvas where needed, to the builder of the requested
 * page. Builders place widgets with an anchor inside the parent and an offset from it, x to the
 * right and y upwards, so offsets from a top edge are negative. On the way they record in the
 * shared Gallery the buttons and objects that a caller checks later. Those records are plain
 * pointers into the scene and are good until the canvas is destroyed.
 */
#pragma once
// Sample screens composed from the shared widgets the way the game's screens will be: a menu with the
// currency bar, a result popup, the stage's touch controls for either hand and a sheet of every icon.
// The tests lay them out at several aspects, touch them, and draw them to look at.
#include <string>
#include <vector>

#include "content/screens/widgets.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace content::testing {

namespace w = content::widgets;
namespace c = content::theme::colour;
using engine::Color;
using engine::Object;
using engine::Vec2;

enum class Page { Menu, Result, HudRight, HudLeft, Icons };

struct PageInfo {
  Page page;
  const char* name;
};

// The drawing test walks this table, so a page left out of it is not drawn. A new page needs an
// entry here and a case in BuildGallery.
inline constexpr PageInfo kPages[] = {
    {Page::Menu, "menu"},        {Page::Result, "result"}, {Page::HudRight, "hud_right"},
    {Page::HudLeft, "hud_left"}, {Page::Icons, "icons"},
};

// A built page and the widgets the tests hold on to.
struct Gallery {
  // The root of everything the page built. The caller destroys it when done, and every other
  // pointer in this struct dies with it.
  Object* canvas = nullptr;
  // The held and disabled buttons must stay out of this list: the test measures the colour
  // distance from each entry to them, and a button compared with itself gives 0 and fails.
  std::vector<engine::Button*> normal;  // buttons left alone
  // Stays null, like disabled, on the icon sheet, where the comparison of button looks is skipped.
  engine::Button* pressed = nullptr;    // held down while the page draws
  engine::Button* disabled = nullptr;
  std::vector<Object*> anchored;  // widgets that must stay whole on screen
};

// A stand-in for the world behind the interface: a bright sky over a sandy range with a dark berm.
inline void PaintWorld(Object& canvas) {
  // Adds one backdrop strip between two anchor points, given as fractions of the canvas.
  auto layer = [&](const char* name, Vec2 min, Vec2 max, Color bottom, Color top) {
    Object& o = canvas.CreateChild(name);
    auto& r = o.AddComponent<engine::UiRect>();
    r.SetAnchors(min, max, {0.5f, 0.5f});
    // With no size beyond its anchors the strip spans exactly its fraction of the canvas, whatever
    // the aspect.
    r.sizeDelta = {0.0f, 0.0f};
    auto& image = o.AddComponent<engine::Image>();
    image.sprite = engine::SpriteKit::Gradient(bottom, top);
    // The backdrop covers the screen, so it must not take part in touch hits.
    image.raycastTarget = false;
  };
  // Sky and ground overlap between 0.38 and 0.40 of the height. The berm spans 0.36 to 0.43 and
  // hides that join, so it has to be created last.
  layer("sky", {0.0f, 0.38f}, {1.0f, 1.0f}, Color::Hex(0xd8e6ef), Color::Hex(0x5f9ed8));
  layer("ground", {0.0f, 0.0f}, {1.0f, 0.4f}, Color::Hex(0xb9925c), Color::Hex(0xd9c092));
  layer("berm", {0.0f, 0.36f}, {1.0f, 0.43f}, Color::Hex(0x6d7a4e), Color::Hex(0x8c9a62));
}

// Lays the counters from the right edge leftwards, so the first in the list ends up outermost.
inline void BuildTopBar(Object& safe, Gallery& g) {
  const Vec2 at{1.0f, 1.0f};
  float x = -theme::space::kEdge;
  for (auto [currency, name, amount] :
       {std::tuple{w::Currency::Shards, "Shards", "27"}, std::tuple{w::Currency::Gold, "Gold", "380"},
        std::tuple{w::Currency::Cash, "Money", "1,234,567"}}) {
    w::CounterWidget counter =
        w::MakeCounter(safe, name, currency, amount, {at, {x, -theme::space::kEdge}}, true);
    // The test dereferences each entry of normal, so the counter has to be made with its add
    // button.
    g.normal.push_back(counter.add);
    g.anchored.push_back(&counter.root);
    // One step is 320 plus the tight gap, which puts the third counter at -(kEdge + 640 + 2 *
    // kTight).
    x -= 320.0f + theme::space::kTight;
  }
}

inline void BuildMenu(Object& safe, Gallery& g) {
  w::ButtonWidget back = w::MakeRoundButton(safe, "Button_Back", Icon::Back, theme::kMinTouch,
                                            {{0.0f, 1.0f}, {theme::space::kEdge, -theme::space::kEdge}},
                                            theme::kSecondaryButton);
  g.normal.push_back(&back.button);
  g.anchored.push_back(&back.button.GetObject());
  BuildTopBar(safe, g);

  // The upgrade panel on the left: tabs, stat bars with a preview, the variant stars.
  w::PanelWidget panel =
      w::MakePanel(safe, "upgrade_gun", {720.0f, 690.0f}, {{0.0f, 0.0f}, {theme::space::kEdge, 170.0f}});
  g.anchored.push_back(&panel.root);
  w::TabRow& tabs = w::MakeTabRow(panel.root, "tabs", {"PARTS", "VARIANT", "SKINS"}, 216.0f,
                                  {{0.5f, 1.0f}, {0.0f, -24.0f}});
  tabs.Select(1);
  // Tabs may go in with the ordinary buttons: the test passes over an entry without a ThemedButton
  // and compares the others only where the fill colours match.
  for (auto& t : tabs.tabs) g.normal.push_back(t->GetComponent<engine::Button>());
  struct Stat {
    const char* title;
    float value, preview;
    const char* text;
    const char* gain;
  };
  constexpr Stat kStats[] = {{"Damage", 0.46f, 0.58f, "46", "+12"},
                             {"Accuracy", 0.72f, 0.72f, "72%", ""},
                             {"Fire rate", 0.35f, 0.41f, "3.50 / sec", "+0.6"},
                             {"Reload", 0.61f, 0.61f, "1.45 sec", ""}};
  // The bars hang from the panel's top edge at -180, -276, -372 and -468.
  float y = -180.0f;
  for (const Stat& s : kStats) {
    w::StatBarWidget bar = w::MakeStatBar(panel.root, s.title, s.title, 640.0f, {{0.5f, 1.0f}, {0.0f, y}});
    bar.bar.SetValueWithoutNotify(s.value);
    bar.preview.SetValueWithoutNotify(s.preview);
    bar.value.text = s.text;
    bar.gain.text = s.gain;
    // An empty gain marks a stat the upgrade leaves alone. Accuracy has 0.72 as both value and
    // preview, so its indicator is hidden.
    bar.indicator.GetObject().SetActive(s.gain[0] != '\0');
    y -= 96.0f;
  }
  w::MakeLabel(panel.root, "variant", "Variant", theme::font::kBody, c::kTextDim, {250.0f, 64.0f},
               {{0.0f, 0.0f}, {40.0f, 36.0f}}, engine::TextAnchor::MiddleLeft);
  // The stars start at 290, where the label's left offset of 40 and its width of 250 end.
  w::MakeStarRow(panel.root, "variant_stars", 3, 58.0f, {{0.0f, 0.0f}, {290.0f, 38.0f}}).SetStars(2);
  w::MakeBadge(panel.root, "gunLevel", "LV 14", c::kAccent, {{1.0f, 0.0f}, {-40.0f, 42.0f}});

  // Cards on the right: a chest, a sector of the map, the next gun.
  struct CardRow {
    Icon icon;
    Color tone;
    const char* title;
    const char* detail;
    const char* badge;
    Color badgeColour;
  };
  const CardRow kCards[] = {
      {Icon::Chest, c::kGold, "Loot chest", "Open for cash and gold", "3", c::kDanger},
      {Icon::MapPin, c::kAccent, "Sector 3", "5 of 8 stages mastered", "NEW", c::kAccent},
      {Icon::Gun, c::kText, "M4", "Unlocks in sector 5", "", c::kAccent}};
  y = -theme::space::kEdge - theme::kMinTouch - theme::space::kGap;
  for (const CardRow& row : kCards) {
    // The title also serves as the object's name, and the lookup of "M4" below relies on it.
    w::CardWidget card = w::MakeCard(safe, row.title, row.icon, row.tone, row.title, row.detail,
                                     {540.0f, 170.0f}, {{1.0f, 1.0f}, {-theme::space::kEdge, y}});
    g.anchored.push_back(&card.panel.root);
    if (row.badge[0])
      w::MakeBadge(card.panel.root, "badge", row.badge, row.badgeColour, {{1.0f, 1.0f}, {14.0f, 14.0f}});
    y -= 170.0f + theme::space::kGap;
  }
  // The result is dereferenced at once, so the gun's card must stay a direct child of the safe
  // area under this name.
  Object& lockedCard = *safe.FindChild("M4");
  w::MakeIcon(lockedCard, "lock", Icon::Lock, 56.0f, c::kTextDim, {{1.0f, 0.5f}, {-28.0f, 0.0f}});

  // The button row along the bottom: the main styles, one held down and one disabled.
  const float e = theme::space::kEdge;
  w::ButtonWidget play = w::MakeButton(
      safe, "Button_Play", {.label = "PLAY", .icon = Icon::Play, .width = 320.0f}, {{1.0f, 0.0f}, {-e, e}});
  // Steps past PLAY: the margin, its width of 320 and one more margin. LOCKED steps past the 200
  // wide gold button in the same way from the left.
  w::ButtonWidget upgrade = w::MakeButton(
      safe, "Button_Upgrade",
      {.label = "UPGRADE", .icon = Icon::Gear, .style = &theme::kSecondaryButton, .width = 330.0f},
      {{1.0f, 0.0f}, {-(e + 320.0f + e), e}});
  w::ButtonWidget buy =
      w::MakeButton(safe, "Button_Buy",
                    {.label = "25", .icon = Icon::GoldBar, .style = &theme::kGoldButton, .width = 200.0f},
                    {{0.0f, 0.0f}, {e, e}});
  w::ButtonWidget locked =
      w::MakeButton(safe, "Button_Locked", {.label = "LOCKED", .icon = Icon::Lock, .width = 300.0f},
                    {{0.0f, 0.0f}, {e + 200.0f + e, e}});
  locked.button.interactable = false;
  // UPGRADE shares its style with the Back button, and LOCKED has the same default style as PLAY,
  // so both have an untouched twin in normal to be compared with.
  g.pressed = &upgrade.button;
  g.disabled = &locked.button;
  for (auto* b : {&play, &upgrade, &buy, &locked}) g.anchored.push_back(&b->button.GetObject());
  for (auto* b : {&play, &buy}) g.normal.push_back(&b->button);
}

// The dialog is a child of the canvas, added after the safe area, so it draws over the top bar.
inline void BuildResult(Object& canvas, Object& safe, Gallery& g) {
  BuildTopBar(safe, g);
  w::DialogWidget dialog = w::MakeDialog(canvas, "ScoreMenu", "STAGE COMPLETE", {1180.0f, 700.0f});
  g.normal.push_back(&dialog.close.button);
  g.anchored.push_back(&dialog.panel.root);
  Object& body = dialog.body;
  w::MakeStarRow(body, "stars", 3, 88.0f, {{0.5f, 1.0f}, {0.0f, 0.0f}}).SetStars(2);
  struct Row {
    Icon icon;
    const char* title;
    const char* value;
    float fill;
  };
  constexpr Row kRows[] = {{Icon::Boost, "Speed", "354", 0.18f},
                           {Icon::Crosshair, "Accuracy", "778", 0.55f},
                           {Icon::Star, "Points", "300", 0.7f}};
  float y = -112.0f;
  for (const Row& r : kRows) {
    // Centres the icon in the row's 64 high labels: (64 - 52) / 2 = 6. The 24 high bar below drops
    // by 20 for the same reason.
    w::MakeIcon(body, r.title, r.icon, 52.0f, c::kTextDim, {{0.0f, 1.0f}, {20.0f, y - 6.0f}});
    w::MakeLabel(body, "title", r.title, theme::font::kBody, c::kTextDim, {220.0f, 64.0f},
                 {{0.0f, 1.0f}, {90.0f, y}}, engine::TextAnchor::MiddleLeft);
    w::MakeProgressBar(body, "bar", {560.0f, 24.0f}, c::kAccent, r.fill, {{0.0f, 1.0f}, {320.0f, y - 20.0f}});
    w::MakeLabel(body, "value", r.value, theme::font::kHeading, c::kText, {180.0f, 64.0f},
                 {{1.0f, 1.0f}, {-20.0f, y}}, engine::TextAnchor::MiddleRight, true);
    y -= 60.0f;
  }
  // Three rows of 60 have moved y from -112 to -292, so the total and the rewards follow the last
  // row.
  w::MakeLabel(body, "total", "1,432", theme::font::kHuge, c::kGold, {500.0f, 100.0f},
               {{0.5f, 1.0f}, {0.0f, y}}, engine::TextAnchor::MiddleCenter, true);
  w::CounterWidget reward =
      w::MakeCounter(body, "Reward_Pass", w::Currency::Cash, "+1,200", {{0.0f, 1.0f}, {20.0f, y - 8.0f}});
  (void)reward;
  w::MakeCounter(body, "Reward_Master", w::Currency::Shards, "+1", {{1.0f, 1.0f}, {-20.0f, y - 8.0f}});
  w::ButtonWidget next =
      w::MakeButton(body, "continueButton", {.label = "NEXT", .icon = Icon::Arrow, .width = 360.0f},
                    {{1.0f, 0.0f}, {0.0f, 0.0f}});
  w::ButtonWidget retry = w::MakeButton(
      body, "Button_Retry",
      {.label = "RETRY", .icon = Icon::Reload, .style = &theme::kSecondaryButton, .width = 330.0f},
      {{0.5f, 0.0f}, {-10.0f, 0.0f}});
  w::ButtonWidget video =
      w::MakeButton(body, "RewardVideoButton",
                    {.label = "x2", .icon = Icon::Video, .style = &theme::kCashButton, .width = 300.0f},
                    {{0.0f, 0.0f}, {0.0f, 0.0f}});
  video.button.interactable = false;
  g.pressed = &next.button;
  g.disabled = &video.button;
  g.normal.push_back(&retry.button);
}

// One layout serves both hands: positions are given as distances from the thumb's side and
// mirrored by the sign of inward.
inline void BuildHud(Object& canvas, Object& safe, Gallery& g, bool leftHanded) {
  const float side = leftHanded ? 0.0f : 1.0f;     // the thumb's side
  const float inward = leftHanded ? 1.0f : -1.0f;  // towards the middle from that side
  const float e = theme::space::kEdge;
  // Takes x as a distance inwards from the thumb's bottom corner. Fire's e + 20 becomes -(e + 20)
  // from the right edge, or +(e + 20) from the left one. Each control is recorded as both anchored
  // and normal.
  auto control = [&](const char* name, Icon icon, float size, Vec2 offset, const theme::ButtonStyle& style) {
    w::ButtonWidget b =
        w::MakeRoundButton(safe, name, icon, size, {{side, 0.0f}, {offset.x * inward, offset.y}}, style);
    g.anchored.push_back(&b.button.GetObject());
    // This address outlives b and is matched against the returned copy below, so button has to be
    // a reference to the component in the scene.
    g.normal.push_back(&b.button);
    return b;
  };
  control("Button_Fire", Icon::Fire, theme::hud::kFire, {e + 20.0f, e + 40.0f}, theme::kFireButton);
  control("Button_Reload", Icon::Reload, theme::hud::kAction, {e + 380.0f, e + 30.0f}, theme::kHudButton);
  w::ButtonWidget sight =
      control("Button_Iron", Icon::Sight, theme::hud::kAction, {e + 330.0f, e + 250.0f}, theme::kHudButton);
  w::ButtonWidget boost =
      control("Button_Boost", Icon::Boost, theme::hud::kAction, {e + 86.0f, e + 400.0f}, theme::kHudButton);
  boost.icon->color = c::kGold;
  g.pressed = &sight.button;
  // control() filed the sight button as normal, but it is the held one. The search must find it,
  // since erasing the end iterator is undefined.
  g.normal.erase(std::find(g.normal.begin(), g.normal.end(), &sight.button));

  // Pause and reset in the far top corner, the counters beside them, the clock in the middle.
  const float corner = 1.0f - side;
  // Pause and Reset sit in the corner away from the thumb, so their offsets run the opposite way.
  // Right-handed play gives corner 0 and out 1.
  const float out = -inward;
  w::ButtonWidget pause = w::MakeRoundButton(safe, "Button_Pause", Icon::Pause, theme::hud::kCorner,
                                             {{corner, 1.0f}, {e * out, -e}});
  w::ButtonWidget reset = w::MakeRoundButton(safe, "Button_Reset", Icon::Reload, theme::hud::kCorner,
                                             {{corner, 1.0f}, {(e + theme::hud::kCorner + 16.0f) * out, -e}});
  // Reset and Pause share the default round style, which gives the disabled look a plain neighbour
  // to be told from.
  reset.button.interactable = false;
  g.disabled = &reset.button;
  g.normal.push_back(&pause.button);
  g.anchored.push_back(&pause.button.GetObject());
  g.anchored.push_back(&reset.button.GetObject());
  w::TimerWidget timer = w::MakeTimer(safe, "timerGO", {{0.5f, 1.0f}, {0.0f, -e}});
  timer.normal.text = "0:42.5";
  g.anchored.push_back(&timer.root);
  // The counters hang from the top corner on the thumb's side, across from Pause and Reset.
  w::CounterWidget points =
      w::MakeCounter(safe, "Points", w::Currency::Gold, "1,280", {{side, 1.0f}, {e * inward, -e}});
  // Points are no currency, so the gold counter is borrowed and its sprite replaced.
  points.icon.sprite = IconSprite(Icon::Star);
  g.anchored.push_back(&points.root);
  w::CounterWidget money = w::MakeCounter(safe, "Money", w::Currency::Cash, "$350",
                                          {{side, 1.0f}, {e * inward, -e - 84.0f - theme::space::kTight}});
  g.anchored.push_back(&money.root);
  w::MagazineWidget mag =
      w::MakeMagazine(safe, "magazine", {{side, 0.0f}, {(e + 600.0f) * inward, e + 30.0f}});
  mag.count.text = "04";
  mag.lowIcon.SetActive(true);
  g.anchored.push_back(&mag.root);
  // The crosshair and messages hang on the canvas, so they centre on the whole screen and not on
  // the safe area.
  w::MakeCrosshair(canvas, "crosshair", c::kText);
  w::MakeLabel(canvas, "txt_Message1", "CRITICAL!", theme::font::kTitle, c::kGold, {600.0f, 90.0f},
               {{0.5f, 0.5f}, {0.0f, 150.0f}}, engine::TextAnchor::MiddleCenter, true)
      .effect = engine::TextEffect::Outline;
  w::MakeLabel(canvas, "txt_Message2", "$120", theme::font::kHeading, c::kCash, {400.0f, 70.0f},
               {{0.5f, 0.5f}, {0.0f, 240.0f}}, engine::TextAnchor::MiddleCenter, true)
      .effect = engine::TextEffect::Outline;
}

inline void BuildIcons(Object& safe) {
  constexpr int kColumns = 7;
  constexpr float kCell = 250.0f, kRowHeight = 240.0f, kIcon = 128.0f;
  const Color tones[] = {c::kText, c::kAccent, c::kCash, c::kGold, c::kShards, c::kDanger};
  // Seven columns and four rows make a sheet of 1810 by 1000 with room for 28 icons. More icons
  // need another row here.
  w::PanelWidget sheet = w::MakePanel(safe, "sheet", {kCell * kColumns + 60.0f, kRowHeight * 4 + 40.0f});
  for (int i = 0; i < int(Icon::Count); ++i) {
    const Icon icon = Icon(i);
    // The centre of the icon's cell. Icon 8 is in column 1, row 1, which gives x = 30 + 250 + 125
    // = 405 and y = -20 - 240 - 96 = -356. The row relies on integer division before the cast.
    const Vec2 at{30.0f + kCell * float(i % kColumns) + kCell * 0.5f,
                  -20.0f - kRowHeight * float(i / kColumns) - 96.0f};
    // The placement wants the top left corner, so half the icon is taken off: icon 8 goes to (341,
    // -292). The six tones repeat, so it gets tones[2].
    w::MakeIcon(sheet.root, std::string(IconName(icon)), icon, kIcon, tones[size_t(i) % std::size(tones)],
                {{0.0f, 1.0f}, at - Vec2(kIcon * 0.5f, -kIcon * 0.5f)});
    w::MakeLabel(sheet.root, "name", std::string(IconName(icon)), theme::font::kSmall, c::kTextDim,
                 {kCell, 40.0f}, {{0.0f, 1.0f}, {at.x - kCell * 0.5f, at.y - kIcon * 0.5f - 20.0f}});
  }
}

inline Gallery BuildGallery(Page page) {
  Gallery g;
  w::ScreenRoot screen = w::MakeScreen("GUI");
  g.canvas = &screen.canvas;
  PaintWorld(screen.canvas);
  // The backdrop strips were added to the canvas after the safe area, so it has to move back to
  // the end or they would cover the widgets.
  screen.safe.GetTransform().SetAsLastSibling();
  // There is no default: a page without a case comes back as the bare backdrop with empty lists.
  switch (page) {
    case Page::Menu:
      BuildMenu(screen.safe, g);
      break;
    case Page::Result:
      BuildResult(screen.canvas, screen.safe, g);
      break;
    case Page::HudRight:
      BuildHud(screen.canvas, screen.safe, g, false);
      break;
    case Page::HudLeft:
      BuildHud(screen.canvas, screen.safe, g, true);
      break;
    case Page::Icons:
      BuildIcons(screen.safe);
      break;
  }
  return g;
}

}  // namespace content::testing
