// The store screen: every object MenuIAP shows and hides, laid out in the theme. The strip's sections hold
// their offers side by side; the cash section narrows as its gifts are collected.
#include "content/screens/store_screen.h"

#include <string>

#include "content/screens/widgets.h"
#include "content/sounds/register_sounds.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/economy/store_offers.h"

namespace content {

namespace {

namespace w = widgets;
namespace c = theme::colour;
using engine::Object;
using engine::TextAnchor;
using engine::Vec2;
using game::MenuIAP;

// The card size also fixes the height of the strip and its sections, and the width from which the
// section widths are worked out. A change here moves the text and button positions in OfferCard
// too.
constexpr Vec2 kCard{420.0f, 520.0f};
constexpr float kSpacing = 40.0f;
constexpr float kWindowTop = 330.0f;    // below the currency bar and the tabs
constexpr float kWindowBottom = 70.0f;  // above the foot of the screen
constexpr float kTabWidth = 250.0f;
constexpr float kSheetTop = 110.0f;  // the currency bar's strip stays clear
constexpr engine::Color kSheet = engine::Color::Hex(0x101820, 0.96f);
// Leaves 40 units free on either side of a 420-unit card.
constexpr float kOfferButtonWidth = 340.0f;

// Every store button: its press-down starts the tap guard's clock.
void Guard(w::ButtonWidget& b, MenuIAP& store) {
  // Listens to onPressed and not onClick, because the press comes before the click: the store has
  // noted the press by the time an offer's own click handler runs.
  b.button.onPressed.Subscribe<&MenuIAP::SetIAPButtonPressedDown>(&store);
}

// A section of the strip; the tab bar names it, so it holds only its cards.
Object& Section(Object& strip, const char* name, float width) {
  // Every section is made at the left edge of the strip with a zero offset, as are the cards
  // within it. Nothing in this builder spreads them out; the gap between them is handed to MenuIAP
  // as `spacing`.
  return w::MakeRect(strip, name, {width, kCard.y}, {{0.0f, 0.5f}, {0.0f, 0.0f}}).GetObject();
}

// An offer card: its icon, title and detail, and under them what the player taps.
w::PanelWidget OfferCard(Object& parent, const std::string& name, Icon icon, engine::Color tone,
                         const std::string& title, const std::string& detail) {
  // The rows are stacked by hand from the card's top: icon 32 to 152, title 166 to 230, detail 232
  // to 322. A button of the minimum touch height, 132, standing 40 above the foot of the 520-unit
  // card starts at 348, which leaves 26 units under the detail. A taller row has to take its room
  // from that gap.
  w::PanelWidget card = w::MakePanel(parent, name, kCard, {{0.0f, 0.0f}, {0.0f, 0.0f}}, theme::kCardStyle);
  w::MakeIcon(card.root, "icon", icon, 120.0f, tone, {{0.5f, 1.0f}, {0.0f, -32.0f}});
  w::MakeLabel(card.root, "title", title, theme::font::kHeading, tone, {kCard.x - 40.0f, 64.0f},
               {{0.5f, 1.0f}, {0.0f, -166.0f}}, TextAnchor::MiddleCenter, true);
  engine::Text& text = w::MakeLabel(card.root, "detail", detail, theme::font::kSmall, c::kTextDim,
                                    {kCard.x - 60.0f, 90.0f}, {{0.5f, 1.0f}, {0.0f, -232.0f}});
  // The detail may be longer than one line of the 360-unit box, so it wraps; the title does not
  // and has to fit its width.
  text.wrap = true;
  return card;
}

// An advert offer: "BUTTON" to watch, or "COUNTDOWN" with the time left.
Object& AdOffer(Object& section, MenuIAP& store, const char* name, const char* button, Icon icon,
                engine::Color tone, const char* title, void (MenuIAP::*watch)()) {
  w::PanelWidget card =
      OfferCard(section, name, icon, tone, title, "Watch a short video. Once every four hours.");
  w::ButtonWidget b =
      w::MakeButton(card.root, "BUTTON", {.label = "WATCH", .icon = Icon::Video, .width = kOfferButtonWidth},
                    {{0.5f, 0.0f}, {0.0f, theme::space::kPad}});
  b.button.GetObject().SetName(button);
  Guard(b, store);
  // The lambda copies the member pointer and holds the store by handle, so it keeps nothing of
  // this function's stack and does nothing once the store is gone.
  b.button.onClick.Subscribe(&store, [h = engine::Handle<MenuIAP>(store), watch] {
    if (h) ((*h).*watch)();
  });
  // Takes the same spot, width and height as the watch button, so that showing one and hiding the
  // other swaps them without moving the card's layout. It starts hidden, with the button on view.
  Object& countdown = w::MakeRect(card.root, "COUNTDOWN", {kOfferButtonWidth, theme::kMinTouch},
                                  {{0.5f, 0.0f}, {0.0f, theme::space::kPad}})
                          .GetObject();
  // The chain above kept only the object, so its rect is fetched back here; MakeRect has just made
  // it, which is why the result is used without a check.
  w::MakeRoundedFill(*countdown.GetComponent<engine::UiRect>(), theme::radius::kButton, c::kInset);
  w::MakeLabel(countdown, "TXT_COUNTDOWN", "04:00:00", theme::font::kButton, c::kTextDim,
               {kOfferButtonWidth, theme::kMinTouch}, {}, TextAnchor::MiddleCenter, true);
  countdown.SetActive(false);
  return card.root;
}

// A gift has no countdown, only a button that is named by the caller. The returned object is the
// whole card, so hiding it takes the icon, the texts and the button away together.
Object& Gift(Object& section, MenuIAP& store, const char* name, const char* button, const char* title,
             const char* detail, void (MenuIAP::*visit)()) {
  w::PanelWidget card = OfferCard(section, name, Icon::Cash, c::kCash, title, detail);
  w::ButtonWidget b = w::MakeButton(
      card.root, button,
      {.label = "VISIT", .icon = Icon::Arrow, .style = &theme::kCashButton, .width = kOfferButtonWidth},
      {{0.5f, 0.0f}, {0.0f, theme::space::kPad}});
  Guard(b, store);
  b.button.onClick.Subscribe(&store, [h = engine::Handle<MenuIAP>(store), visit] {
    if (h) ((*h).*visit)();
  });
  return card.root;
}

// A tab: its button and, beneath its label, the highlight MenuIAP shows for the section in view.
Object& Tab(Object& bar, MenuIAP& store, const char* name, const char* label, int index,
            void (MenuIAP::*open)()) {
  // Tabs follow each other by index, one width plus a tight gap apart: 0, 262 and 524. The last
  // ends at 774, which is the width BuildStore gives the bar for its three tabs.
  w::ButtonWidget b =
      w::MakeButton(bar, name, {.label = label, .style = &theme::kSecondaryButton, .width = kTabWidth},
                    {{0.0f, 0.5f}, {float(index) * (kTabWidth + theme::space::kTight), 0.0f}});
  Guard(b, store);
  b.button.onClick.Subscribe(&store, [h = engine::Handle<MenuIAP>(store), open] {
    if (h) ((*h).*open)();
  });
  // Hangs below the button's lower edge, and it is this line, not the button, that the function
  // returns. The store's Tab_ handles therefore switch the highlight while the button stays.
  engine::UiRect& line = w::MakeRect(b.button.GetObject(), "highlight", {kTabWidth - 40.0f, 10.0f},
                                     {{0.5f, 0.0f}, {0.0f, -18.0f}});
  w::MakeRoundedFill(line, 5, c::kAccent);
  return line.GetObject();
}

// Fills the prefab's root: components first, then the frame and tabs, then the window with its
// strip, and the offers last, since each offer needs its section as a parent and the store to wire
// to.
void BuildStore(Object& root) {
  root.AddComponent<engine::UiRect>();
  root.AddComponent<engine::Canvas>().sortOrder = kStoreSortOrder;
  theme::ConfigureScaler(root.AddComponent<engine::CanvasScaler>());
  auto& source = root.AddComponent<engine::AudioSource>();
  auto& store = root.AddComponent<MenuIAP>();
  store.audioSrc = source;
  store.sfx_close = engine::Resources::Load<engine::AudioClip>(SoundPath("sfx_ui_close"));
  store.sfx_hammer = engine::Resources::Load<engine::AudioClip>(SoundPath("sfx_colt_hammer"));
  store.spacing = kSpacing;

  // Everything visible hangs under this child, so the store can be shown and hidden while the
  // root, with MenuIAP and its audio source, stays active.
  Object& screen = w::MakeStretched(root, "screen").GetObject();
  store.screen = screen;
  w::MakeBackdrop(screen, "backdrop");
  Object& safe = screen.CreateChild("safe");
  theme::ApplySafeFrame(safe.AddComponent<engine::UiRect>());
  // One panel under the whole store, below the currency bar, so the menu behind does not show through.
  engine::UiRect& sheet = w::MakeStretched(safe, "sheet");
  // Shrinking a stretched rect takes half from each end, so moving it down by half the amount puts
  // the whole cut at the top: 110 off the height and 55 down leave the lower edge where it was.
  sheet.sizeDelta = {0.0f, -kSheetTop};
  sheet.SetAnchoredPosition({0.0f, -kSheetTop * 0.5f});
  w::MakeRoundedFill(sheet, theme::radius::kPanel, kSheet);
  w::MakeLabel(safe, "title", "STORE", theme::font::kHeading, c::kText, {220.0f, 90.0f},
               {{0.0f, 1.0f}, {theme::space::kPad, -150.0f}}, TextAnchor::MiddleLeft, true);
  Object& tabs = w::MakeRect(safe, "tabs", {3.0f * kTabWidth + 2.0f * theme::space::kTight, theme::kMinTouch},
                             {{0.5f, 1.0f}, {0.0f, -140.0f}})
                     .GetObject();
  store.Tab_Gold = Tab(tabs, store, "Button_TabGold", "GOLD", 0, &MenuIAP::SetTab_Gold);
  store.Tab_Money = Tab(tabs, store, "Button_TabCash", "CASH", 1, &MenuIAP::SetTab_Money);
  store.Tab_Skins = Tab(tabs, store, "Button_TabSkins", "SKINS", 2, &MenuIAP::SetTab_Skins);
  w::ButtonWidget close =
      w::MakeRoundButton(safe, "Button_CloseIAP", Icon::Close, theme::kMinTouch,
                         {{1.0f, 1.0f}, {-theme::space::kPad, -140.0f}}, theme::kSecondaryButton);
  close.button.onClick.Subscribe<&MenuIAP::CloseIAP>(&store);

  // The window over the strip: stretched between the tabs and the foot, clipping what scrolls past.
  engine::UiRect& window = w::MakeStretched(safe, "mContent");
  // The same arithmetic with two unequal margins: the height loses 330 + 70 = 400, 200 at each
  // end, and the shift of (70 - 330) / 2 = -130 turns that into 330 at the top and 70 at the foot.
  window.sizeDelta = {-2.0f * theme::space::kPad, -(kWindowTop + kWindowBottom)};
  window.SetAnchoredPosition({0.0f, (kWindowBottom - kWindowTop) * 0.5f});
  window.GetObject().AddComponent<engine::RectMask>();
  // The fill is fully transparent and there for touch alone: as a raycast target it lets a drag
  // that begins between two cards still land on the window, where the scroll view sits.
  w::MakeRoundedFill(window, theme::radius::kPanel, c::kInset.WithAlpha(0.0f)).raycastTarget = true;
  store.mContent = window;
  // Starts with no width and is anchored at the window's left middle, so offsets along it are
  // measured from the window's left edge.
  engine::UiRect& strip =
      w::MakeRect(window.GetObject(), "mScrollTransform", {0.0f, kCard.y}, {{0.0f, 0.5f}, {0.0f, 0.0f}});
  store.mScrollTransform = strip;
  auto& scroll = window.GetObject().AddComponent<engine::ScrollView>();
  scroll.content = strip;
  scroll.vertical = false;
  store.mScrollRect = scroll;

  Object& strip_ = strip.GetObject();
  Object& gold = Section(strip_, "gold", kCard.x);
  // Room for four cards, one advert and three gifts, with three gaps: 4 * 420 + 3 * 40 = 1800.
  // Another card in this section needs another width and gap here.
  Object& cash = Section(strip_, "cash", 4.0f * kCard.x + 3.0f * kSpacing);
  Object& skins = Section(strip_, "skins", kCard.x);
  store.goldScrollPos = gold.GetComponent<engine::UiRect>();
  store.cashScrollPos = cash.GetComponent<engine::UiRect>();
  store.skinsScrollPos = skins.GetComponent<engine::UiRect>();
  store.cashSection = cash;

  // Each of these handles gets the root of a card, so the store switches a whole offer with it,
  // button and countdown included.
  store.button_gold_video =
      AdOffer(gold, store, "button_gold_video", "Button_WatchAdGold", w::CurrencyIcon(w::Currency::Gold),
              c::kGold, "+2 GOLD", &MenuIAP::WatchAdFor2Gold);
  store.button_cash_video = AdOffer(cash, store, "button_cash_video", "Button_WatchAdCash", Icon::Cash,
                                    c::kCash, "+500 CASH", &MenuIAP::WatchAdFor500Cash);
  store.button_money_instagram = Gift(cash, store, "button_money_instagram", "Button_Instagram",
                                      "+1,000 CASH", "Visit our page once.", &MenuIAP::Button_Instagram);
  store.button_money_quillane = Gift(cash, store, "button_money_quillane", "Button_Quillane", "+500 CASH",
                                     "Visit Quillane's store page once.", &MenuIAP::Button_Quillane);
  store.button_money_dravik = Gift(cash, store, "button_money_dravik", "Button_Dravik", "+800 CASH",
                                   "Visit Dravik's store page once.", &MenuIAP::Button_Dravik);
  store.button_shard_video = AdOffer(skins, store, "button_shard_video", "Button_WatchAdShards", Icon::Shard,
                                     c::kShards, "+2 SHARDS", &MenuIAP::WatchAdFor2Shard);
  // Hidden last, once all is built and wired; only the screen child is switched off, not the root.
  screen.SetActive(false);
}

}  // namespace

// Hands over the builder under the prefab's name; the store itself is made when that prefab is
// spawned.
void RegisterStoreScreen() { engine::Resources::RegisterPrefab(std::string(kStorePrefab), BuildStore); }

}  // namespace content
