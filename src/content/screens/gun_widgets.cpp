// The gun info panel and the gun list, composed from the shared widgets.
#include "content/screens/gun_widgets.h"

#include <string>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/global_var.h"
#include "game/data/global_styles.h"
#include "game/menus/gun_widgets.h"
#include "game/menus/menu_manager.h"
#include "game/services/audio_manager.h"

namespace content {

namespace {

namespace w = widgets;
namespace c = theme::colour;
using engine::Object;
using engine::TextAnchor;
using engine::Vec2;

// Width and height of the info panel. The text width and the spot of the preview badge are worked
// out from it.
constexpr Vec2 kPanel{640.0f, 350.0f};
constexpr float kStar = 50.0f;
// The list's layout follows from this size: four cards and three gaps take 4 * 286 + 3 * 24 = 1216
// units, and the dialog is made 1264 wide, which leaves one gap of 24 at each side.
constexpr Vec2 kCard{286.0f, 290.0f};
constexpr float kCardGap = 24.0f;
constexpr int kFirstRow = 4;  // four cards above, three below

struct KeycardBadge {
  const char* name;
  const char* text;
  engine::Color colour;
};
// Kept in the same order as the slots array in BuildGunInfoPanel, which pairs the two by index.
constexpr KeycardBadge kKeycardBadges[] = {
    {"keycard_Basic1", "BASIC", game::globalStyles::COLOR_BASIC_ACCESS},
    {"keycard_Advanced2", "ADVANCED", game::globalStyles::COLOR_ADVANCED_ACCESS},
    {"keycard_All3", "ALL ACCESS", game::globalStyles::COLOR_ALL_ACCESS}};

// Makes a variant star in its unlit colour, which replaces the gold passed to MakeIcon straight
// away. `at` is measured from the parent's lower right corner, so a negative x moves the star
// inwards.
engine::Image& Star(Object& parent, std::string name, Vec2 at) {
  engine::Image& star = w::MakeIcon(parent, std::move(name), Icon::Star, kStar, c::kGold, {{1.0f, 0.0f}, at});
  star.color = game::VariantStarColour(false);
  return star;
}

}  // namespace

// Builds the panel's widgets and hands each one that changes to the GunInfo2 component on the same
// object. The name starts empty and the level as "1", as placeholders for the component to
// replace.
game::GunInfo2& BuildGunInfoPanel(Object& parent, w::Spot at) {
  w::PanelWidget panel = w::MakePanel(parent, "GunInfo", kPanel, at);
  Object& p = panel.root;
  auto& info = p.AddComponent<game::GunInfo2>();
  const float pad = theme::space::kPad, inner = kPanel.x - 2.0f * pad;
  w::MakeLabel(p, "caption", "CURRENT GUN", theme::font::kSmall, c::kTextDim, {inner, 40.0f},
               {{0.0f, 1.0f}, {pad, -30.0f}}, TextAnchor::MiddleLeft, true);
  info.txt_GunName = &w::MakeLabel(p, "txt_GunName", "", theme::font::kHuge * 0.75f, c::kText, {inner, 96.0f},
                                   {{0.0f, 1.0f}, {pad, -70.0f}}, TextAnchor::MiddleLeft, true);
  info.img_GunLogo =
      &w::MakeIcon(p, "img_GunLogo", Icon::Gun, 70.0f, c::kTextDim, {{1.0f, 1.0f}, {-pad, -30.0f}});
  // Remembers the sprite the logo was built with, so it has to come after img_GunLogo is set and
  // before anything changes that sprite.
  info.img_GunLogoDefault = info.img_GunLogo->sprite;
  // The level badge, its warnings and its preview share the lower left.
  w::MakeLabel(p, "lvCaption", "GUN LV", theme::font::kSmall, c::kTextDim, {130.0f, 50.0f},
               {{0.0f, 0.0f}, {pad, pad - 4.0f}}, TextAnchor::MiddleLeft, true);
  info.txt_gunLevel = &w::MakeLabel(p, "txt_gunLevel", "1", theme::font::kHeading, c::kAccent, {90.0f, 60.0f},
                                    {{0.0f, 0.0f}, {pad + 120.0f, pad - 8.0f}}, TextAnchor::MiddleLeft, true);
  // Warning and danger sit on exactly the same spot, so showing both would draw one over the
  // other. Both start hidden.
  w::BadgeWidget warning =
      w::MakeBadge(p, "gunLevelWarning", "LOW", c::kGold, {{0.0f, 0.0f}, {pad + 210.0f, pad}});
  info.gunLevelWarning = &warning.root;
  info.txt_gunLevel_warning = &warning.text;
  w::BadgeWidget danger =
      w::MakeBadge(p, "gunLevelDanger", "WEAK", c::kDanger, {{0.0f, 0.0f}, {pad + 210.0f, pad}});
  info.gunLevelDanger = &danger.root;
  info.txt_gunLevel_danger = &danger.text;
  // Anchored to the top edge but moved down by the panel's full height and 40 more, 390 units in
  // all, so the badge hangs below the panel rather than inside it.
  w::BadgeWidget preview = w::MakeBadge(p, "gunLevelPreview", "UPGRADE TO GUN LVL 1", c::kCash,
                                        {{0.0f, 1.0f}, {pad, -kPanel.y - 40.0f}});
  info.gunLevelPreview = &preview.root;
  info.txt_gunLevel_preview = &preview.text;
  // The variant stars (the first is always lit) and their previews.
  w::MakeIcon(p, "star1", Icon::Star, kStar, game::VariantStarColour(true),
              {{1.0f, 0.0f}, {-pad - 2.0f * (kStar + 8.0f), pad}});
  // The stars are laid out from the right edge in steps of 58 units, the star's 50 and a gap of 8:
  // star3 at the padding, star2 one step further in and the first star two steps.
  info.star2 = &Star(p, "star2", {-pad - (kStar + 8.0f), pad});
  info.star3 = &Star(p, "star3", {-pad, pad});
  info.star2Preview = &w::MakeIcon(p, "star2Preview", Icon::Plus, 30.0f, c::kCash,
                                   {{1.0f, 0.0f}, {-pad - kStar, pad + kStar}})
                           .GetObject();
  info.star3Preview =
      &w::MakeIcon(p, "star3Preview", Icon::Plus, 30.0f, c::kCash, {{1.0f, 0.0f}, {-pad, pad + kStar}})
           .GetObject();
  // The keycard badge: one of three, by the gun's card.
  engine::Handle<Object>* slots[] = {&info.keycard_Basic1, &info.keycard_Advanced2, &info.keycard_All3};
  // The three badges share one spot and start hidden, so at most one should be shown at a time.
  // Row k fills slot k.
  for (size_t k = 0; k < std::size(kKeycardBadges); ++k) {
    const KeycardBadge& look = kKeycardBadges[k];
    w::BadgeWidget badge = w::MakeBadge(p, look.name, look.text, look.colour, {{0.0f, 1.0f}, {pad, -172.0f}});
    badge.root.SetActive(false);
    *slots[k] = &badge.root;
  }
  // These three badges are switched off only after their roots and texts have been stored in the
  // component, which needs both to show them later.
  warning.root.SetActive(false);
  danger.root.SetActive(false);
  preview.root.SetActive(false);
  return info;
}

// Builds the dialog with one card for each gun and stores the parts of card g at index g of the
// GunList arrays. The dialog is hidden at the end, once the hub knows it.
Object& BuildGunListScreen(Object& canvas, game::menuManager& hub, game::AudioManager* board) {
  w::DialogWidget d =
      w::MakeDialog(canvas, "menuGunList", "CHOOSE A GUN",
                    {kFirstRow * kCard.x + (kFirstRow + 1) * kCardGap, 2.0f * kCard.y + 220.0f});
  // Closing the list hides only the list, which would leave no screen shown: it leads back to the main menu.
  d.close.button.onClick.Subscribe<&game::menuManager::CloseGunList>(&hub);
  d.close.button.onClick.Subscribe<&game::menuManager::enterMain>(&hub);
  auto& list = d.root.AddComponent<game::GunList>();
  list._menuManager = &hub;
  // `board` may be null, in which case the list keeps whatever _audioManager it was constructed
  // with.
  if (board) list._audioManager = board;
  for (int g = 0; g < game::GunList::kGuns; ++g) {
    const size_t i = size_t(g);
    const int row = g < kFirstRow ? 0 : 1;
    const int inRow = row == 0 ? kFirstRow : game::GunList::kGuns - kFirstRow;
    const int col = row == 0 ? g : g - kFirstRow;
    // Each row is centred by its own width. The first row is 1216 wide, so its first card is
    // centred at -608 + 143 = -465 and the next 310 further right. A row of three is 906 wide,
    // with centres at -310, 0 and 310.
    const float width = float(inRow) * kCard.x + float(inRow - 1) * kCardGap;
    const float x = -width * 0.5f + kCard.x * 0.5f + float(col) * (kCard.x + kCardGap);
    // The rows are centred 157 above and below the middle, which leaves one card gap between them;
    // both are then lowered by 20 when the card is placed.
    const float y = row == 0 ? kCard.y * 0.5f + kCardGap * 0.5f : -kCard.y * 0.5f - kCardGap * 0.5f;
    // A card is a panel that takes the touch as a whole.
    w::PanelWidget card = w::MakePanel(d.body, "Card_" + std::to_string(g), kCard,
                                       {{0.5f, 0.5f}, {x, y - 20.0f}}, theme::kCardStyle);
    card.fill.raycastTarget = true;
    Object& o = card.root;
    auto& press = o.AddComponent<engine::Button>();
    // The handler copies `g`, so each card reports its own index, and it holds the list by handle,
    // so a click does nothing once the list is gone.
    press.onClick.Subscribe(&list, [h = engine::Handle<game::GunList>(&list), g] {
      if (game::GunList* l = h.Get()) l->Button_GunSelect(g);
    });
    list._GunCards[i] = &o;
    w::MakeIcon(o, "gun", Icon::Gun, 110.0f, c::kText, {{0.5f, 1.0f}, {0.0f, -30.0f}});
    w::MakeLabel(o, "name", std::string(game::GlobalVar::gunNames[i]), theme::font::kBody, c::kText,
                 {kCard.x - 30.0f, 50.0f}, {{0.5f, 1.0f}, {0.0f, -145.0f}}, TextAnchor::MiddleCenter, true)
        .bestFit = true;
    // GunList keeps the icon's object here, not the image, so the whole mark can be switched on
    // and off.
    list._progressionIcons[i] =
        &w::MakeIcon(o, "progress", Icon::Check, 44.0f, c::kCash, {{0.0f, 1.0f}, {18.0f, -18.0f}})
             .GetObject();
    list._star2[i] = &Star(o, "star2", {-70.0f, 24.0f});
    list._star3[i] = &Star(o, "star3", {-16.0f, 24.0f});
    list._locks[i] =
        &w::MakeIcon(o, "lock", Icon::Lock, 44.0f, c::kTextDim, {{1.0f, 1.0f}, {-18.0f, -18.0f}}).GetObject();
    // Reads ownership as it stands while the screen is built. Only the value 1 counts as owned;
    // for anything else the lock starts visible.
    list._locks[i].Get()->SetActive(game::globalVar.gunsOwned[i] != 1);
    // The price box sits in the same lower band of the card as the two stars. Coin and price are
    // children of it, so they show and hide together.
    Object& buy = w::MakeRect(o, "buy", {200.0f, 60.0f}, {{0.5f, 0.0f}, {0.0f, 24.0f}}).GetObject();
    buy.AddComponent<engine::CanvasGroup>();
    w::MakeIcon(buy, "coin", Icon::GoldCoin, 44.0f, c::kGold, {{0.0f, 0.5f}, {20.0f, 0.0f}});
    list._text_GoldPrices[i] = &w::MakeLabel(buy, "price", "0", theme::font::kBody, c::kGold, {120.0f, 60.0f},
                                             {{1.0f, 0.5f}, {-10.0f, 0.0f}}, TextAnchor::MiddleLeft, true);
    list._buyButton[i] = &buy;
  }
  // The hub reaches the screen through this field, so it is set before the screen is hidden and
  // returned.
  hub.menuGunList = &d.root;
  d.root.SetActive(false);
  return d.root;
}

}  // namespace content
