// The part upgrade screen: the part buttons, the stat bars and the buy panel around the gun on its stand.
#include "content/screens/upgrade_screen.h"

#include <string>

#include "content/models/armoury.h"
#include "content/screens/widgets.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/economy/part_upgrade.h"
#include "game/guns/gun_models.h"
#include "game/menus/menu_manager.h"
#include "game/services/audio_manager.h"

namespace content {

namespace {

namespace w = widgets;
namespace c = theme::colour;
using engine::Object;
using engine::TextAnchor;
using engine::Vec2;

constexpr float kEdge = theme::space::kEdge;
constexpr float kBelowTopBar = 130.0f;  // the boot scene's currency bar runs along the top
constexpr float kPad = theme::space::kPad;
// The parts panel stands clear of Skins and Variants below it on a 4:3 screen.
constexpr float kRowGap = theme::space::kTight * 0.5f;
constexpr float kPartsMargin = theme::space::kTight;
constexpr float kPartWidth = 560.0f;
constexpr float kPartButtonWidth = 360.0f;
constexpr float kStatWidth = 500.0f;  // leaves room at 4:3 for the back button between the panels
constexpr float kStatRow = 80.0f;
constexpr float kStatGap = 18.0f;
constexpr float kBottomButtonWidth = 300.0f;
// The buy panel takes the place of Skins and Variants, which hide while a part is chosen, under the parts
// panel: so the part's close view has the corner under the stats to itself where the panels meet.
constexpr float kBuyWidth = (kPartWidth - theme::space::kGap) * 0.5f;
// The price labels are laid out for the widest price they show, which the screen writes in later.
constexpr const char* kCashRoom = "$00,000";
constexpr const char* kGoldRoom = "000";
constexpr const char* kParts[] = {"BULLET", "MAGAZINE", "BARREL", "TRIGGER", "COMPONENTS"};
constexpr const char* kBars[] = {"DAMAGE",         "ACCURACY",     "FIRE RATE",
                                 "RECOIL CONTROL", "RELOAD SPEED", "MAGAZINE"};

// The left panel: one row per part, its button, its level and the marks of selection and recommendation.
void PartButtons(Object& screen, game::upgrade_gun& upgrade) {
  const float rows = float(game::upgrade_gun::kPartButtons);
  const Vec2 size{kPartWidth, rows * theme::kMinTouch + (rows - 1.0f) * kRowGap + 2.0f * kPartsMargin};
  w::PanelWidget panel = w::MakePanel(screen, "Buttons", size, {{0.0f, 1.0f}, {kEdge, -kBelowTopBar}});
  upgrade.Buttons = &panel.root;
  for (int i = 0; i < game::upgrade_gun::kPartButtons; ++i) {
    const char letter = char('A' + i);
    const float y = -kPartsMargin - float(i) * (theme::kMinTouch + kRowGap);
    auto& part = upgrade.buttons[size_t(i)];
    Object& mark = w::MakeRect(panel.root, std::string("btn_") + letter + "_Select",
                               {12.0f, theme::kMinTouch}, {{0.0f, 1.0f}, {theme::space::kTight, y}})
                       .GetObject();
    w::MakeRoundedFill(*mark.GetComponent<engine::UiRect>(), 6, c::kAccent);
    mark.SetActive(false);
    part.btn_Select = &mark;
    w::ButtonWidget b =
        w::MakeButton(panel.root, std::string("btn_") + letter,
                      {.label = kParts[i], .style = &theme::kSecondaryButton, .width = kPartButtonWidth},
                      {{0.0f, 1.0f}, {kPad, y}});
    const std::string category(1, char('a' + i));
    b.button.onClick.Subscribe(&upgrade, [&upgrade, category] { upgrade.SetCategory(category); });
    part.btn = &b.button;
    part.btn_Text = b.label;
    part.btn_Select_Text = b.label;
    engine::Text& level = w::MakeLabel(
        panel.root, std::string("level_") + letter, "1", theme::font::kHeading, c::kText,
        {120.0f, theme::kMinTouch}, {{1.0f, 1.0f}, {-theme::space::kGap, y}}, TextAnchor::MiddleRight, true);
    part.level = &level;
    w::BadgeWidget badge =
        w::MakeBadge(panel.root, std::string("btn_") + letter + "_Recommended", "!", c::kCash,
                     {{0.0f, 1.0f}, {kPad + kPartButtonWidth - 30.0f, y + 14.0f}});
    badge.root.SetActive(false);
    part.btn_Recommended = &badge.root;
  }
}

// The right panel: the six stat bars.
void StatBars(Object& screen, game::upgrade_gun& upgrade) {
  const float rows = float(game::upgrade_gun::kStatBars);
  const Vec2 size{kStatWidth + 2.0f * kPad, rows * kStatRow + (rows - 1.0f) * kStatGap + 2.0f * kPad};
  w::PanelWidget panel = w::MakePanel(screen, "Stats", size, {{1.0f, 1.0f}, {-kEdge, -kBelowTopBar}});
  upgrade.Stats = &panel.root;
  for (int i = 0; i < game::upgrade_gun::kStatBars; ++i) {
    w::StatBarWidget bar =
        w::MakeStatBar(panel.root, std::string("stat_") + char('a' + i), kBars[i], kStatWidth,
                       {{0.0f, 1.0f}, {kPad, -kPad - float(i) * (kStatRow + kStatGap)}});
    auto& fields = upgrade.stats[size_t(i)];
    fields.text_stat = &bar.title;
    fields.num_stat = &bar.value;
    fields.num_stat_add = &bar.gain;
    fields.image_add = &bar.indicator;
    fields.slider_stat = &bar.bar;
    fields.slider_stat_add = &bar.preview;
  }
}

}  // namespace

Object& BuildUpgradeScreen(Object& canvas, game::menuManager& hub, game::AudioManager* board,
                           const models::Armoury& armoury) {
  Object& safe = canvas.CreateChild("menuUpgradeSafe");
  theme::ApplySafeFrame(safe.AddComponent<engine::UiRect>());
  Object& screen = w::MakeStretched(safe, "menuUpgrade").GetObject();
  screen.SetActive(false);
  Object& carrier = screen.CreateChild("upgrade_gun");
  auto& upgrade = carrier.AddComponent<game::upgrade_gun>();
  upgrade.cam = hub.cam;
  upgrade.menuManager = &hub;
  if (board) upgrade.audioManager = board;
  // The screen dresses the gun on its stand and frames it, whole and part by part.
  for (size_t g = 0; g < models::kArmouryStands; ++g) {
    upgrade.gunModels[g] = armoury.stands[g].model;
    upgrade.camPosition_Start.push_back(armoury.poses.upgrade[g]);
    for (size_t p = 0; p < upgrade.camPosition_part.size(); ++p)
      upgrade.camPosition_part[p].push_back(armoury.poses.part[p][g]);
  }

  PartButtons(screen, upgrade);
  StatBars(screen, upgrade);

  // The close button leaves the selection, or the screen for the main menu when nothing is selected.
  w::ButtonWidget close = w::MakeRoundButton(
      screen, "btn_X", Icon::Back, theme::kMinTouch,
      {{0.0f, 1.0f}, {kEdge + kPartWidth + theme::space::kGap, -kBelowTopBar}}, theme::kSecondaryButton);
  close.button.onClick.Subscribe(&upgrade, [&upgrade, &hub] {
    if (upgrade.category.empty())
      hub.enterMain();
    else
      upgrade.CloseBuy();
  });
  upgrade.btn_X = &close.button.GetObject();

  // The screen's own ways on: the skins and the variant store.
  Object& main =
      w::MakeRect(screen, "Buttons_Main", {2.0f * kBottomButtonWidth + theme::space::kGap, theme::kMinTouch},
                  {{0.0f, 0.0f}, {kEdge, kEdge}})
          .GetObject();
  upgrade.Buttons_Main = &main;
  w::ButtonWidget skins = w::MakeButton(
      main, "Button_Skins",
      {.label = "SKINS", .icon = Icon::Shard, .style = &theme::kSecondaryButton, .width = kBottomButtonWidth},
      {{0.0f, 0.0f}, {0.0f, 0.0f}});
  skins.button.onClick.Subscribe<&game::menuManager::enterSkins>(&hub);
  w::BadgeWidget blink = w::MakeBadge(skins.button.GetObject(), "NewBlink_Skins", "NEW", c::kShards,
                                      {{1.0f, 1.0f}, {10.0f, 20.0f}});
  upgrade.NewBlink_Skins = &blink.root;
  w::ButtonWidget variants = w::MakeButton(main, "Buttons_JackItUp",
                                           {.label = "VARIANTS",
                                            .icon = Icon::GoldBar,
                                            .style = &theme::kSecondaryButton,
                                            .width = kBottomButtonWidth},
                                           {{1.0f, 0.0f}, {0.0f, 0.0f}});
  variants.button.onClick.Subscribe(&upgrade, [&upgrade, &hub] {
    upgrade.Button_EnterStore();
    hub.enterStore();
  });
  upgrade.Buttons_JackItUp = &variants.button.GetObject();
  w::BadgeWidget badge = w::MakeBadge(variants.button.GetObject(), "VariantLevelUpBadge", "UP", c::kGold,
                                      {{1.0f, 1.0f}, {10.0f, 20.0f}});
  upgrade.VariantLevelUpBadge = &badge.root;

  // The buy panel: the previewed level for cash, or the gold level for gold.
  Object& buy = w::MakeRect(screen, "Buy", {2.0f * kBuyWidth + theme::space::kGap, theme::kMinTouch},
                            {{0.0f, 0.0f}, {kEdge, kEdge}})
                    .GetObject();
  upgrade.Buy = &buy;
  w::ButtonWidget cash = w::MakeButton(
      buy, "Button_Buy",
      {.label = kCashRoom, .icon = Icon::Cash, .style = &theme::kCashButton, .width = kBuyWidth},
      {{0.0f, 0.0f}, {0.0f, 0.0f}});
  cash.button.onClick.Subscribe<&game::upgrade_gun::BuyUpgrade>(&upgrade);
  upgrade.Button_Buy = &cash.button.GetObject();
  upgrade.txt_Price = cash.label;
  w::ButtonWidget gold = w::MakeButton(
      buy, "Button_Buy_Gold",
      {.label = kGoldRoom, .icon = Icon::GoldCoin, .style = &theme::kGoldButton, .width = kBuyWidth},
      {{1.0f, 0.0f}, {0.0f, 0.0f}});
  gold.button.onClick.Subscribe<&game::upgrade_gun::BuyUpgradeGold>(&upgrade);
  upgrade.Button_Buy_Gold = &gold.button.GetObject();
  upgrade.txt_PriceGold = gold.label;
  buy.SetActive(false);

  hub.upgradeGun = &carrier;

  // The main menu's way in, above its Play button.
  if (Object* menu = hub.menuMain.Get()) {
    w::ButtonWidget enter = w::MakeButton(
        *menu, "Button_Enter_Upgrade",
        {.label = "UPGRADE", .icon = Icon::Gear, .style = &theme::kSecondaryButton, .width = 460.0f},
        {{1.0f, 0.0f}, {-kEdge, kEdge + theme::kMinTouch + theme::space::kGap}});
    enter.button.onClick.Subscribe<&game::menuManager::Button_Enter_Upgrade>(&hub);
  }
  return screen;
}

}  // namespace content
