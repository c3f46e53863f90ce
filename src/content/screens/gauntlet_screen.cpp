/*
 * Builds the gauntlet page of the menu: four gun cards, a level checker, a play button and two
 * camera poses. Each card is built from one table entry, and its handles are then shared out
 * between GauntletLevelChecker, which takes badges, level texts and recommendations, and
 * MenuGauntlet, which takes the gun pictures. Table order ties all of this together, since the
 * lists are parallel and the pictures are assigned by fixed index. Back and play are handled by
 * MenuGauntlet, which the hub reaches through `menuGauntlet`.
 */
#include "content/screens/gauntlet_screen.h"

#include <array>
#include <string>

#include "content/screens/theme.h"
#include "content/screens/widgets.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/menus/menu_gauntlet.h"
#include "game/menus/menu_manager.h"

namespace content {
namespace {

namespace w = widgets;
namespace c = theme::colour;
using engine::Object;
using engine::TextAnchor;
using engine::Vec2;
using engine::Vec3;

constexpr float kEdge = theme::space::kEdge;
constexpr float kPad = theme::space::kPad;
constexpr float kGap = theme::space::kGap;
constexpr float kBelowTopBar = 130.0f;
constexpr Vec2 kCardSize{310.0f, 500.0f};
constexpr engine::Color kDark = engine::Color::Hex(0x4a5563);

// The stand's guns and the gun level the run asks of each.
struct StandGun {
  const char* name;
  int recommendation;
};
// The order matters: below, cards 1, 2 and 3 are assigned to the m590, micro and hunter members by
// index, so reordering the entries would connect the wrong pictures.
constexpr StandGun kGuns[] = {{"USP", 6}, {"M590", 8}, {"MICRO", 10}, {"HUNTER", 12}};

// The camera's two poses at the stand: a little to the right of the menu's view, then drifting left.
constexpr Vec3 kPoseA{0.18f, 0.04f, -0.12f};
// Both poses are offsets from the menu camera, not positions in the scene.
constexpr Vec3 kPoseB{-0.18f, 0.06f, -0.16f};

// Carries the parts of one card that change later from BuildCard to the code that wires them up;
// the fixed labels are not kept.
struct Card {
  engine::Handle<Object> bright, dark, good, low;
  engine::Handle<engine::Text> level1;
};

// The cards stand over the busy stands and boards: a panel nearly opaque keeps their figures clear.
constexpr theme::PanelStyle kCardLook{engine::Color::Hex(0x101820, 0.94f)};

// The 1.5 centres exactly four cards: indices 0 to 3 lie at -1.5, -0.5, 0.5 and 1.5 steps. Five
// cards would need 2.
Card BuildCard(Object& parent, const StandGun& gun, int index) {
  const float x = (float(index) - 1.5f) * (kCardSize.x + kGap);
  w::PanelWidget panel =
      w::MakePanel(parent, std::string("gun_") + gun.name, kCardSize, {{0.5f, 0.5f}, {x, -40.0f}}, kCardLook);
  Object& p = panel.root;
  Card card;
  // The bright and dark pictures share place and size, so they are two looks of one gun, to be
  // shown one at a time.
  card.bright =
      &w::MakeIcon(p, "bright", Icon::Gun, 170.0f, c::kAccent, {{0.5f, 1.0f}, {0.0f, -kPad}}).GetObject();
  card.dark = &w::MakeIcon(p, "dark", Icon::Gun, 170.0f, kDark, {{0.5f, 1.0f}, {0.0f, -kPad}}).GetObject();
  w::MakeLabel(p, "name", gun.name, theme::font::kHeading, c::kText, {kCardSize.x - 2 * kPad, 60.0f},
               {{0.5f, 1.0f}, {0.0f, -kPad - 180.0f}}, TextAnchor::MiddleCenter, true);
  w::MakeLabel(p, "caption", "RECOMMENDED", theme::font::kSmall, c::kTextDim, {kCardSize.x - 2 * kPad, 40.0f},
               {{0.5f, 1.0f}, {0.0f, -kPad - 236.0f}}, TextAnchor::MiddleCenter, true);
  // Built empty; its handle goes into the checker's list of level texts.
  card.level1 =
      &w::MakeLabel(p, "level", "", theme::font::kHeading, c::kText, {kCardSize.x - 2 * kPad, 56.0f},
                    {{0.5f, 1.0f}, {0.0f, -kPad - 276.0f}}, TextAnchor::MiddleCenter, true);
  // The two badges also share one spot and neither is hidden here; both go to the checker.
  w::BadgeWidget good = w::MakeBadge(p, "good", "READY", c::kCash, {{0.5f, 0.0f}, {0.0f, kPad - 16.0f}});
  w::BadgeWidget low = w::MakeBadge(p, "low", "TOO LOW", c::kDanger, {{0.5f, 0.0f}, {0.0f, kPad - 16.0f}});
  card.good = &good.root;
  card.low = &low.root;
  return card;
}

}  // namespace

game::MenuGauntlet& BuildGauntletScreen(Object& canvas, game::menuManager& hub, engine::Camera& camera) {
  Object& root = w::MakeStretched(canvas, "menuGauntlet").GetObject();
  Object& safe = w::MakeStretched(root, "safe").GetObject();
  // Relies on MakeStretched having given the object a UiRect, as the result is used without a null
  // check.
  theme::ApplySafeFrame(*safe.GetComponent<engine::UiRect>());
  auto& stand = root.AddComponent<game::MenuGauntlet>();
  stand.menuManager = &hub;
  stand.cam = &camera;
  const engine::Transform& view = camera.GetTransform();
  for (auto [pose, offset, name] : {std::tuple{&stand.camPosition_Alpha1, kPoseA, "camPosition_Alpha1"},
                                    std::tuple{&stand.camPosition_Alpha2, kPoseB, "camPosition_Alpha2"}}) {
    // The pose objects are created outside the canvas tree, so hiding the page leaves them as they
    // are.
    Object& o = Object::Create(name);
    // The offset is added without being turned by the camera's rotation. Position and rotation are
    // read once, now, so the camera should already stand at its menu view when this runs.
    o.GetTransform().SetPosition(view.Position() + offset);
    o.GetTransform().SetRotation(view.Rotation());
    *pose = &o;
  }

  w::MakeLabel(safe, "title", "GAUNTLET", theme::font::kTitle, c::kText, {700.0f, 80.0f},
               {{0.5f, 1.0f}, {0.0f, -kBelowTopBar - 10.0f}}, TextAnchor::MiddleCenter, true)
      .effect = engine::TextEffect::Outline;
  // The line stands over the bright wall behind the stands: light text with a dark outline reads there.
  w::MakeLabel(safe, "detail", "The shotgun, the micro and the hunter wait on the way.", theme::font::kBody,
               c::kText, {1400.0f, 50.0f}, {{0.5f, 1.0f}, {0.0f, -kBelowTopBar - 90.0f}},
               TextAnchor::MiddleCenter)
      .effect = engine::TextEffect::Outline;
  w::ButtonWidget back = w::MakeRoundButton(safe, "Button_Close", Icon::Back, theme::kMinTouch,
                                            {{0.0f, 1.0f}, {kEdge, -kBelowTopBar}}, theme::kSecondaryButton);
  // Closing goes through the stand rather than directly to the hub.
  back.button.onClick.Subscribe<&game::MenuGauntlet::Button_Close>(&stand);

  Object& board = w::MakeStretched(safe, "GauntletLevelChecker").GetObject();
  auto& checker = board.AddComponent<game::GauntletLevelChecker>();
  std::array<Card, std::size(kGuns)> cards;
  for (size_t i = 0; i < cards.size(); ++i) {
    cards[i] = BuildCard(board, kGuns[i], int(i));
    // The four lists are parallel: entry i of each belongs to gun i, so they must grow together,
    // once per card.
    checker.arrayGood.push_back(cards[i].good);
    checker.arrayLow.push_back(cards[i].low);
    checker.arrayTextLevels1.push_back(cards[i].level1);
    checker.arrayLevelRecommendations.push_back(kGuns[i].recommendation);
  }
  // The usp is always owned; its dark picture is never shown.
  cards[0].dark->SetActive(false);
  // Card 0 has no members here, since its picture never changes.
  stand.go_m590 = cards[1].bright;
  stand.go_m590_black = cards[1].dark;
  stand.go_micro = cards[2].bright;
  stand.go_micro_black = cards[2].dark;
  stand.go_hunter = cards[3].bright;
  stand.go_hunter_black = cards[3].dark;

  w::ButtonWidget play = w::MakeButton(safe, "Button_Play_Gauntlet",
                                       {.label = "RUN THE GAUNTLET", .icon = Icon::Play, .width = 560.0f},
                                       {{1.0f, 0.0f}, {-kEdge, kEdge}});
  play.button.onClick.Subscribe<&game::MenuGauntlet::Button_Play_Gauntlet>(&stand);

  // Hidden only after the stand and the checker have been filled.
  root.SetActive(false);
  hub.menuGauntlet = &stand;
  return stand;
}

}  // namespace content
