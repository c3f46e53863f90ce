#include "content/screens/loot_screen.h"

#include <string>

#include "content/screens/icons.h"
#include "content/screens/message_centre.h"
#include "content/screens/widgets.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/economy/loot_chests.h"

namespace content {
namespace {

namespace w = widgets;
namespace c = theme::colour;
using engine::Color;
using engine::Object;
using engine::Vec2;
using game::MenuLoot;

// From the top: the amount, the line under it and the collect button, all inside the card, so that the
// amount of a card being put away never shows above the next one.
constexpr Vec2 kCardSize{760.0f, 390.0f};
constexpr float kCardOpacity = 1.0f;
constexpr float kCardLift = 40.0f;  // above the safe frame's lower edge
constexpr float kIconSize = 150.0f;
constexpr float kButtonWidth = 360.0f;
constexpr Vec2 kAmountBox{420.0f, 110.0f};
constexpr Vec2 kNoteBox{420.0f, 60.0f};

// One reward card: its icon, its amount or name, a line under it, and the collect button that the screen
// shows while the reward is still to take.
struct CardFields {
  engine::Handle<Object> MenuLoot::*panel;
  engine::Handle<Object> MenuLoot::*button;
  engine::Handle<engine::Text> MenuLoot::*text;
  void (MenuLoot::*tap)();
  const char* panelName;
  const char* buttonName;
  Icon icon;
  Color colour;
  const char* title;
  const char* note;
  const theme::ButtonStyle* style;
};
constexpr CardFields kCards[] = {
    {&MenuLoot::RewardMoney, &MenuLoot::btn_CollectMoney, &MenuLoot::txt_Money, &MenuLoot::Button_GrabMoney,
     "RewardMoney", "Button_GrabMoney", Icon::Cash, c::kCash, "", "CASH", &theme::kCashButton},
    {&MenuLoot::RewardGold, &MenuLoot::btn_CollectGold, &MenuLoot::txt_Gold, &MenuLoot::Button_GrabGold,
     "RewardGold", "Button_GrabGold", Icon::GoldBar, c::kGold, "", "GOLD", &theme::kGoldButton},
    {&MenuLoot::RewardGun, &MenuLoot::btn_CollectGun, nullptr, &MenuLoot::Button_Grab_Gun, "RewardGun",
     "Button_Grab_Gun", Icon::Gun, c::kAccent, "NEW GUN", "UNLOCKED", &theme::kPrimaryButton},
    {&MenuLoot::RewardKeycard, &MenuLoot::btn_CollectKeycard, &MenuLoot::txt_keycard_gun,
     &MenuLoot::Button_Grab_Keycard, "RewardKeycard", "Button_Grab_Keycard", Icon::Lock, c::kShards, "",
     "KEYCARD", &theme::kPrimaryButton},
};

void BuildCard(Object& safe, MenuLoot& screen, const CardFields& f) {
  w::PanelWidget card = w::MakePanel(safe, f.panelName, kCardSize, {{0.5f, 0.0f}, {0.0f, kCardLift}});
  screen.*f.panel = &card.root;
  card.fill.color.a = kCardOpacity;  // the card put away under the next one does not read through it
  w::MakeIcon(card.root, "icon", f.icon, kIconSize, f.colour, {{0.0f, 0.5f}, {theme::space::kPad, 0.0f}});
  engine::Text& amount =
      w::MakeLabel(card.root, "amount", f.title, theme::font::kHuge, f.colour, kAmountBox,
                   {{0.5f, 1.0f}, {80.0f, -theme::space::kPad}}, engine::TextAnchor::MiddleCenter,
                   /*bold=*/true);
  if (f.text) screen.*f.text = &amount;
  w::MakeLabel(card.root, "note", f.note, theme::font::kBody, c::kTextDim, kNoteBox,
               {{0.5f, 1.0f}, {80.0f, -theme::space::kPad - kAmountBox.y}});
  w::ButtonWidget collect =
      w::MakeButton(card.root, f.buttonName,
                    {.label = "COLLECT", .icon = Icon::Check, .style = f.style, .width = kButtonWidth},
                    {{0.5f, 0.0f}, {80.0f, theme::space::kPad}});
  screen.*f.button = &collect.button.GetObject();
  collect.button.GetObject().SetActive(false);
  MenuLoot* owner = &screen;
  collect.button.onClick.Subscribe(owner, [owner, tap = f.tap] { (owner->*tap)(); });
}

}  // namespace

MenuLoot& BuildLootScreen(Object& gui) {
  Object& root = gui.CreateChild(kLootScreenName);
  root.AddComponent<engine::UiRect>().Stretch();
  auto& screen = root.AddComponent<MenuLoot>();
  // The cards keep to the safe frame, clear of rounded corners and cut-outs.
  Object& frame = root.CreateChild("safe");
  theme::ApplySafeFrame(frame.AddComponent<engine::UiRect>());
  for (const CardFields& f : kCards) BuildCard(frame, screen, f);
  // The keycard card shows the card of its grade in the grade's own colours, as the keycard popup does.
  if (engine::Object* keycard = screen.RewardKeycard.Get())
    if ((screen.img_keycard = keycard->FindChild("icon")->GetComponent<engine::Image>())) {
      screen.img_keycard->color = engine::Color::Hex(0xffffff);
      screen.img_keycard->preserveAspect = true;
    }
  screen.keycard_sprite_01 = KeycardSprite(1);
  screen.keycard_sprite_02 = KeycardSprite(2);
  screen.keycard_sprite_03 = KeycardSprite(3);
  return screen;
}

}  // namespace content
