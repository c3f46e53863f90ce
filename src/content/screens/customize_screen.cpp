/*
 * Builds the usp customisation screen and the two buttons that join it to photo mode. One panel
 * holds two lists laid over each other, the categories and a category's items, and their buttons
 * call customize_usp, which does the work. The screen gets its camera spots, sounds and gun here,
 * before it is first shown. Photo mode's interface must exist by then, since the way in is added
 * to it. Going in hides that interface and shows this screen; closing does the reverse and has
 * photo mode set its camera again.
 */
#include "content/screens/customize_screen.h"

#include <string>

#include "content/models/armoury.h"
#include "content/screens/theme.h"
#include "content/screens/widgets.h"
#include "content/sounds/register_sounds.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/guns/gun_models.h"
#include "game/menus/customize_usp.h"
#include "game/menus/menu_manager.h"
#include "game/menus/photo_mode.h"

namespace content {

namespace {

namespace w = widgets;
namespace c = theme::colour;
using engine::Object;
using engine::TextAnchor;
using engine::Vec2;
using game::customize_usp;

constexpr float kEdge = theme::space::kEdge;
constexpr float kPad = theme::space::kPad;
constexpr float kGap = theme::space::kTight;
constexpr float kPanelWidth = 560.0f;
constexpr float kRowButton = 480.0f;
constexpr int kItemColumns = 4;
constexpr float kItem = 104.0f;
constexpr float kCategoryStep = theme::kMinTouch + theme::space::kTight;
// Seven categories, two to a row, need four rows. The panel's height is worked out from this, so
// it has to follow the table below: a ninth category would need 5.
constexpr float kCategoryRows = 4.0f;
// The same index picks the gun's stand and both of its camera poses, so the three always belong to
// one gun.
constexpr size_t kUsp = 0;  // the usp's stand

using Pick = void (customize_usp::*)();
struct CategoryButton {
  const char* name;
  const char* label;
  Pick pick;
};
// The order here is the order on screen, left then right in each row, and each name becomes its
// button's object name.
constexpr CategoryButton kCategories[] = {
    {"Skin1", "SKIN 1", &customize_usp::Skin1},   {"Skin2", "SKIN 2", &customize_usp::Skin2},
    {"Skin3", "SKIN 3", &customize_usp::Skin3},   {"Sight", "SIGHT", &customize_usp::Sight},
    {"Barrel", "BARREL", &customize_usp::Barrel}, {"Trigger", "TRIGGER", &customize_usp::Trigger},
    {"Light", "LIGHT", &customize_usp::Light},
};

// The list of categories, one button a row.
Object& CategoryList(Object& panel, customize_usp& screen) {
  Object& list = w::MakeStretched(panel, "Category").GetObject();
  w::MakeLabel(list, "title", "CUSTOMISE", theme::font::kHeading, c::kText, {kRowButton, 70.0f},
               {{0.5f, 1.0f}, {0.0f, -kPad}}, TextAnchor::MiddleCenter, true);
  // Two columns of categories under the title.
  const float column = 0.5f * (kRowButton - kGap);
  for (size_t i = 0; i < std::size(kCategories); ++i) {
    const CategoryButton& row = kCategories[i];
    const float x = (i % 2 == 0 ? -0.5f : 0.5f) * (column + kGap);
    const size_t line = i / 2;
    const float y = -kPad - 90.0f - float(line) * kCategoryStep;
    w::ButtonWidget b = w::MakeButton(
        list, row.name, {.label = row.label, .style = &theme::kSecondaryButton, .width = column},
        {{0.5f, 1.0f}, {x, y}});
    const Pick pick = row.pick;
    // The handler outlives this function, so it keeps the method pointer by value and the screen
    // by handle; when the handle yields null the press does nothing.
    b.button.onClick.Subscribe(&screen, [h = engine::Handle<customize_usp>(&screen), pick] {
      if (customize_usp* s = h.Get()) (s->*pick)();
    });
  }
  return list;
}

// A category's items: its title, a grid of item buttons with a lock beside each, and the way back.
Object& ItemList(Object& panel, customize_usp& screen) {
  Object& items = w::MakeStretched(panel, "Item").GetObject();
  screen.txt_Title =
      &w::MakeLabel(items, "txt_Title", "", theme::font::kHeading, c::kText, {kRowButton, 70.0f},
                    {{0.5f, 1.0f}, {0.0f, -kPad}}, TextAnchor::MiddleCenter, true);
  const float step = kItem + kGap + 12.0f;
  // The x of the first item's centre. Four items span three steps and one button, so this comes to
  // -1.5 steps, and the columns stand at -1.5, -0.5, 0.5 and 1.5 steps from the middle.
  const float left = -0.5f * (float(kItemColumns) * step - kGap - 12.0f) + 0.5f * kItem;
  for (int i = 0; i < customize_usp::kItemButtons; ++i) {
    const int row = i / kItemColumns;
    const Vec2 at{left + float(i % kItemColumns) * step, -kPad - 100.0f - float(row) * step};
    w::ButtonWidget b =
        w::MakeButton(items, "item" + std::to_string(i + 1),
                      {.label = std::to_string(i + 1), .style = &theme::kSecondaryButton, .width = kItem},
                      {{0.5f, 1.0f}, at});
    // Labels and object names count from 1 but ChangePart gets the index from 0: the button marked
    // 6 calls ChangePart(5).
    b.button.onClick.Subscribe(&screen, [h = engine::Handle<customize_usp>(&screen), i] {
      if (customize_usp* s = h.Get()) s->ChangePart(i);
    });
    screen.itemButtons.push_back(&b.button.GetObject());
    engine::Image& lock = w::MakeIcon(items, "lock" + std::to_string(i + 1), Icon::Lock, 30.0f, c::kTextDim,
                                      {{0.5f, 1.0f}, at + Vec2(0.5f * kItem + 6.0f, 10.0f)});
    // Pushed in the same turn as its button, so one index finds both. The lock's centre is 58
    // units right of the item's, 6 past the button's edge.
    screen.itemLocks.push_back(&lock.GetObject());
  }
  w::ButtonWidget back = w::MakeButton(
      items, "CategoryMenu",
      {.label = "CATEGORIES", .icon = Icon::Back, .style = &theme::kSecondaryButton, .width = kRowButton},
      {{0.5f, 0.0f}, {0.0f, kPad}});
  back.button.onClick.Subscribe<&customize_usp::CategoryMenu>(&screen);
  return items;
}

// The skins are seen on the whole gun, the parts from photo mode's closer spot beside it.
void SetSpots(customize_usp& screen, const models::Armoury& armoury) {
  // Entry 0 is the skins' view of the whole gun; every later entry gets the same closer pose,
  // however many the screen holds.
  screen.cameraPositions[0] = armoury.poses.customize[kUsp];
  for (size_t i = 1; i < screen.cameraPositions.size(); ++i)
    screen.cameraPositions[i] = armoury.poses.photo[kUsp];
}

}  // namespace

Object& BuildCustomizeScreen(Object& canvas, game::menuManager& hub, game::MenuPhoto& photo,
                             engine::Camera& camera, const models::Armoury& armoury) {
  Object& root = w::MakeStretched(canvas, "menuCustomize").GetObject();
  Object& safe = root.CreateChild("safe");
  theme::ApplySafeFrame(safe.AddComponent<engine::UiRect>());
  root.SetActive(false);  // the screen starts when it is first shown
  auto& screen = root.AddComponent<customize_usp>();
  // Added after customize_usp, which works because the hidden root keeps the screen from starting
  // until both are in place.
  root.AddComponent<engine::AudioSource>();
  screen.cam = &camera;
  // A stand without a model leaves the screen's gun field as it was.
  if (game::GunModel* usp = armoury.stands[kUsp].model) screen.gun = usp;
  screen.sfx_spray = engine::Resources::Load<engine::AudioClip>(SoundPath("sfx_ui_spray"));
  screen.sfx_screw = engine::Resources::Load<engine::AudioClip>(SoundPath("sfx_ui_screw"));
  SetSpots(screen, armoury);

  // The panel at the right leaves the gun in view at every camera spot.
  const float height = 2.0f * kPad + 90.0f + kCategoryRows * kCategoryStep;
  // The height is a pad and 90 units for the title, the four category rows and a pad below. The
  // item list shares it, so more item rows have to fit in the same space.
  w::PanelWidget panel = w::MakePanel(safe, "panel", {kPanelWidth, height}, {{1.0f, 0.5f}, {-kEdge, 0.0f}});
  // Both lists stretch over the whole panel, so the items start hidden; otherwise they would lie
  // over the categories.
  screen.Category = &CategoryList(panel.root, screen);
  screen.Item = &ItemList(panel.root, screen);
  screen.Item.Get()->SetActive(false);

  // In from photo mode, whose interface it takes the place of, and back again to photo mode's view.
  engine::Handle<Object> screenRoot(root), photoGui = photo.gui;
  engine::Handle<game::MenuPhoto> photoMode(&photo);
  w::ButtonWidget close = w::MakeRoundButton(safe, "Button_CloseCustomize", Icon::Back, theme::kMinTouch,
                                             {{0.0f, 1.0f}, {kEdge, -kEdge}}, theme::kSecondaryButton);
  // Each handle is checked separately, so one object being gone does not stop the rest. Photo
  // mode's interface is back on before its camera is set.
  close.button.onClick.Subscribe(&screen, [screenRoot, photoGui, photoMode] {
    if (Object* r = screenRoot.Get()) r->SetActive(false);
    if (Object* g = photoGui.Get()) g->SetActive(true);
    if (game::MenuPhoto* p = photoMode.Get()) p->SetCameraPosition();
  });
  // With no interface, or none with a "safe" child, the way in is left out without a word, and the
  // screen is still built and returned.
  if (Object* gui = photo.gui.Get())
    if (Object* guiSafe = gui->FindChild("safe")) {
      w::ButtonWidget enter = w::MakeButton(
          *guiSafe, "Button_CustomizeUsp",
          {.label = "USP PARTS", .icon = Icon::Gear, .style = &theme::kSecondaryButton, .width = 340.0f},
          {{1.0f, 0.0f}, {-kEdge, kEdge}});
      enter.button.onClick.Subscribe(&screen, [screenRoot, photoGui] {
        if (Object* g = photoGui.Get()) g->SetActive(false);
        Object* r = screenRoot.Get();
        if (!r) return;
        r->SetActive(true);
        // Called after the root is shown, so the screen has started by then. It is the same call
        // as the item list's back button, so a visit opens at the categories even if the last one
        // ended among the items.
        if (auto* s = r->GetComponent<customize_usp>()) s->CategoryMenu();
      });
    }
  hub.menuCustomize = &root;
  return root;
}

}  // namespace content
