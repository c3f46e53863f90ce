// The variant store: one panel per gun, holding one line per variant, over the buy and close buttons.
#include "content/screens/variant_store_screen.h"

#include <string>

#include "content/models/armoury.h"
#include "content/screens/widgets.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/global_var.h"
#include "game/economy/variant_store.h"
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

// The panel holds the lower left beside the stat bars of the screen beneath, also on a 4:3 screen: the two
// buttons share its width.
constexpr Vec2 kPanel{700.0f, 420.0f};
constexpr float kButtonWidth = (kPanel.x - 3.0f * theme::space::kPad) * 0.5f;
constexpr const char* kPriceRoom = "000";  // the price label is laid out for three figures

}  // namespace

Object& BuildVariantStoreScreen(Object& canvas, game::menuManager& hub, game::AudioManager* board,
                                const models::Armoury& armoury) {
  Object& safe = canvas.CreateChild("menuStoreSafe");
  theme::ApplySafeFrame(safe.AddComponent<engine::UiRect>());
  Object& screen = w::MakeStretched(safe, "menuStore").GetObject();
  auto& store = screen.AddComponent<game::MenuStore>();
  store.menuManager = &hub;
  if (board) store.audioManager = board;
  store.cam = hub.cam;
  // The store's zooms settle back on the menu camera's own field of view, not on a default one.
  if (engine::Camera* camera = hub.cam.Get()) store.camFov = camera->fieldOfView;
  // The gun on its stand wears the variant on offer, framed over the store's card.
  for (size_t g = 0; g < models::kArmouryStands; ++g) {
    store.gunModels[g] = armoury.stands[g].model;
    for (auto& poses : store.camPositions[g]) poses = {armoury.poses.store1[g], armoury.poses.store2[g]};
  }

  w::PanelWidget panel =
      w::MakePanel(screen, "Store", kPanel, {{0.0f, 0.0f}, {theme::space::kEdge, theme::space::kEdge}});
  const float inner = kPanel.x - 2.0f * theme::space::kPad;
  w::MakeLabel(panel.root, "caption", "VARIANT", theme::font::kSmall, c::kTextDim, {inner, 40.0f},
               {{0.5f, 1.0f}, {0.0f, -theme::space::kPad}}, TextAnchor::MiddleCenter, true);
  for (const game::VariantRow& row : game::kVariantRows) {
    const std::string gun(game::globalVar.guns[size_t(row.gun)]);
    auto& gunPanel = store.stores[size_t(row.gun)];
    if (!gunPanel) gunPanel = &w::MakeStretched(panel.root, "Store_" + gun).GetObject();
    Object& item = w::MakeStretched(*gunPanel, "Store_" + gun + "_" + std::string(row.name)).GetObject();
    w::MakeLabel(item, "name", std::string(row.title), theme::font::kTitle, c::kGold, {inner, 80.0f},
                 {{0.5f, 1.0f}, {0.0f, -theme::space::kPad - 44.0f}}, TextAnchor::MiddleCenter, true);
    w::MakeLabel(item, "detail",
                 std::string(game::globalVar.gunNames[size_t(row.gun)]) +
                     (row.level == 1 ? "  -  VARIANT 2" : "  -  VARIANT 3"),
                 theme::font::kBody, c::kText, {inner, 50.0f},
                 {{0.5f, 1.0f}, {0.0f, -theme::space::kPad - 130.0f}}, TextAnchor::MiddleCenter);
    item.SetActive(false);
    store.items[size_t(row.gun)][size_t(row.level - 1)] = &item;
  }
  for (auto& gunPanel : store.stores)
    if (Object* o = gunPanel.Get()) o->SetActive(false);

  w::ButtonWidget buy = w::MakeButton(
      panel.root, "Button_Buy",
      {.label = kPriceRoom, .icon = Icon::GoldCoin, .style = &theme::kGoldButton, .width = kButtonWidth},
      {{1.0f, 0.0f}, {-theme::space::kPad, theme::space::kPad}});
  buy.button.onClick.Subscribe<&game::MenuStore::Button_PurchaseGold>(&store);
  store.Button_Buy = &buy.button.GetObject();
  store.Text_Price_gold = buy.label;
  w::ButtonWidget close = w::MakeButton(
      panel.root, "Button_CloseStore",
      {.label = "BACK", .icon = Icon::Back, .style = &theme::kSecondaryButton, .width = kButtonWidth},
      {{0.0f, 0.0f}, {theme::space::kPad, theme::space::kPad}});
  close.button.onClick.Subscribe<&game::MenuStore::Button_CloseStore>(&store);
  screen.SetActive(false);
  return screen;
}

}  // namespace content
