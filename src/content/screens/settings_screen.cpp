// The settings screen, composed from the shared widgets: every setting of the game on one page, each a
// button that flips it and shows its state as an ON or OFF mark.
#include "content/screens/settings_screen.h"

#include <algorithm>
#include <string>

#include "content/screens/developer_screen.h"
#include "engine/render/quality.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/global_var.h"
#include "game/menus/menu_manager.h"
#include "game/menus/menu_settings.h"
#include "game/services/audio_manager.h"
#include "game/services/notification_permission_dialog.h"

namespace content {

namespace {

namespace w = widgets;
namespace c = theme::colour;
using engine::Object;
using engine::TextAnchor;
using engine::Vec2;
using game::MenuSettings;

constexpr Vec2 kDialog{1400.0f, 1000.0f};
// The dialog fits the narrowest screen; its body is what is left inside the panel's padding.
constexpr float kBodyWidth =
    std::min(kDialog.x, theme::kNarrowestWidth - 2.0f * (theme::space::kPad + theme::kSafeMargin)) -
    2.0f * theme::space::kPad;
constexpr float kColumnGap = 36.0f;
constexpr float kRowStep = 142.0f;
constexpr float kHeaderHeight = 50.0f;
constexpr float kToggleWidth = 170.0f;
constexpr float kMarkWidth = 96.0f;
constexpr float kSensitivityValue = 56.0f;  // the value between its arrows, wide enough to take its own tap
constexpr float kSensitivityLabelMin = theme::font::kSmall * 0.65f;
// The foot: the tutorials switch, the other pages and the notification prompt, side by side at 4:3.
constexpr float kTutorialsWidth = 350.0f;
constexpr float kFootWidth = 250.0f;
// The developer page's button: round like the close button beside it, and as high, so that it stays in
// the header, clear of the columns' headings.
constexpr float kHeaderButton = 112.0f;
constexpr float kCloseRoom = 120.0f;       // the dialog's close button and a gap, from the body's right edge
constexpr float kHeaderRise = 112.0f;      // from the body's top to the top of the header's buttons
constexpr float kTitleHalfWidth = 200.0f;  // half of "SETTINGS" at the title's size
constexpr theme::ButtonStyle kDeveloperButton = [] {
  theme::ButtonStyle style = theme::kDangerButton;
  style.round = true;
  return style;
}();
// The notification prompt: its own canvas over the menus and the currency bar, under the store's overlays.
constexpr const char* kPushPermissionPrefab = "GUI_2/PushPermissionDialog";
constexpr int kPushPermissionSortOrder = 70;
constexpr Vec2 kPushPermissionSize{1000.0f, 600.0f};

// A column's heading and where its rows start.
struct Column {
  Object& root;
  float width;
};

Column MakeColumn(Object& body, int index, const char* heading) {
  const Vec2 size = {(kBodyWidth - 2.0f * kColumnGap) / 3.0f, 4.0f * kRowStep + kHeaderHeight};
  const float x = float(index) * (size.x + kColumnGap);
  Object& col = w::MakeRect(body, heading, size, {{0.0f, 1.0f}, {x, 0.0f}}).GetObject();
  w::MakeLabel(col, "heading", heading, theme::font::kSmall, c::kAccent, {size.x, kHeaderHeight},
               {{0.0f, 1.0f}, {0.0f, 0.0f}}, TextAnchor::MiddleLeft, true);
  return {col, size.x};
}

w::Spot RowSpot(int row) { return {{1.0f, 1.0f}, {0.0f, -kHeaderHeight - float(row) * kRowStep - 4.0f}}; }

void RowLabel(Column& col, int row, std::string text, float controlWidth = kToggleWidth,
              float minSize = theme::font::kSmall * 0.8f) {
  engine::Text& label = w::MakeLabel(col.root, "label", std::move(text), theme::font::kBody, c::kText,
                                     {col.width - controlWidth - 16.0f, theme::kMinTouch},
                                     {{0.0f, 1.0f}, {0.0f, -kHeaderHeight - float(row) * kRowStep - 4.0f}},
                                     TextAnchor::MiddleLeft);
  label.bestFit = true;
  label.minSize = minSize;
  label.maxSize = theme::font::kBody;
}

void Toggle(Column& col, int row, const char* name, std::string label, game::ToggleMarks& marks,
            MenuSettings& s, void (MenuSettings::*press)()) {
  RowLabel(col, row, std::move(label));
  MakeToggleButton(col.root, name, "", kToggleWidth, RowSpot(row), marks, s,
                   [press](MenuSettings& m) { (m.*press)(); });
}

// A plain button of the screen that runs an operation of the settings.
w::ButtonWidget Action(Object& parent, std::string name, std::string label, float width, w::Spot at,
                       MenuSettings& s, void (MenuSettings::*press)(),
                       const theme::ButtonStyle& style = theme::kSecondaryButton) {
  w::ButtonWidget b = w::MakeButton(parent, std::move(name),
                                    {.label = std::move(label), .style = &style, .width = width}, at);
  b.button.onClick.Subscribe(&s, [h = engine::Handle<MenuSettings>(&s), press] {
    if (MenuSettings* m = h.Get()) (m->*press)();
  });
  return b;
}

// The quality choice: a dropdown of the engine's quality levels.
constexpr float kCaretSize = 30.0f;
constexpr float kCaretInset = 14.0f;
void QualityDropdown(Column& col, int row, MenuSettings& s) {
  RowLabel(col, row, "QUALITY");
  const float width = kToggleWidth + 60.0f;
  Object& o = w::MakeRect(col.root, "qualityDropdown", {width, 100.0f},
                          {{1.0f, 1.0f}, {0.0f, -kHeaderHeight - float(row) * kRowStep - 20.0f}})
                  .GetObject();
  // The fill is what a finger touches: a picture that takes no touch would leave the dropdown unopenable.
  w::MakeRoundedFill(*o.GetComponent<engine::UiRect>(), theme::radius::kButton, c::kNeutral).raycastTarget =
      true;
  auto& dropdown = o.AddComponent<engine::Dropdown>();
  for (const std::string& name : engine::Quality::Names()) dropdown.options.push_back({name});
  dropdown.captionText =
      &w::MakeLabel(o, "caption", "", theme::font::kSmall, c::kText,
                    {width - 2.0f * (kCaretSize + kCaretInset), 100.0f}, {}, TextAnchor::MiddleCenter, true);
  // A caret at its right end says that it opens; the list it opens is a solid raised card.
  w::MakeIcon(o, "caret", Icon::Arrow, kCaretSize, c::kTextDim, {{1.0f, 0.5f}, {-kCaretInset, 0.0f}})
      .GetObject()
      .GetTransform()
      .SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
  dropdown.listSprite = engine::SpriteKit::RoundedRect(theme::radius::kButton);
  dropdown.listColor = c::kNeutralDeep;
  dropdown.chosenItemColor = c::kNeutral;
  dropdown.itemHeight = theme::kMinTouch;
  dropdown.fontSize = theme::font::kSmall;
  dropdown.SetValueWithoutNotify(engine::Quality::Level());
  dropdown.RefreshShownValue();
  dropdown.onValueChanged.Subscribe<&MenuSettings::SetQualityDropdown>(&s);
  s.qualityDropdown = &dropdown;
}

// Sensitivity: down, the value, up; a long press is not needed, each tap is one step, and a tap on the value
// sets it back to the start.
void Sensitivity(Column& col, int row, MenuSettings& s) {
  const float y = -kHeaderHeight - float(row) * kRowStep - 4.0f;
  const float button = theme::kMinTouch * 0.8f;
  // The steps take most of the row, so the label may shrink further than the others to stay whole.
  RowLabel(col, row, "AIM SPEED", 2.0f * button + kSensitivityValue, kSensitivityLabelMin);
  w::ButtonWidget down =
      w::MakeRoundButton(col.root, "Decrease_Sensitivity", Icon::Arrow, button,
                         {{1.0f, 1.0f}, {-button - kSensitivityValue, y - 12.0f}}, theme::kSecondaryButton);
  if (down.icon) down.icon->GetObject().GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
  down.button.onClick.Subscribe<&MenuSettings::Decrease_Sensitivity>(&s);
  engine::Text& value = w::MakeLabel(col.root, "Reset_Sensitivity", "7", theme::font::kHeading, c::kText,
                                     {kSensitivityValue, button}, {{1.0f, 1.0f}, {-button, y - 12.0f}},
                                     TextAnchor::MiddleCenter, true);
  value.raycastTarget = true;
  value.GetObject().AddComponent<engine::Button>().onClick.Subscribe<&MenuSettings::Reset_Sensitivity>(&s);
  s.txt_sensitivity = &value;
  w::ButtonWidget up = w::MakeRoundButton(col.root, "Increase_Sensitivity", Icon::Arrow, button,
                                          {{1.0f, 1.0f}, {0.0f, y - 12.0f}}, theme::kSecondaryButton);
  up.button.onClick.Subscribe<&MenuSettings::Increase_Sensitivity>(&s);
}

Object& MainPage(Object& body, MenuSettings& s) {
  Object& page = w::MakeStretched(body, "Settings").GetObject();
  Column controls = MakeColumn(page, 0, "CONTROLS");
  Toggle(controls, 0, "Toggle_Vibrate", "VIBRATION", s.toggle_Vibrate, s, &MenuSettings::Toggle_Vibrate);
  Toggle(controls, 1, "Toggle_Left_Handed", "LEFT-HANDED", s.toggle_Left_Handed, s,
         &MenuSettings::Toggle_Left_Handed);
  Toggle(controls, 2, "Toggle_Invert_X_Axis", "INVERT X AXIS", s.toggle_Invert_X_Axis, s,
         &MenuSettings::Toggle_Invert_X_Axis);
  Toggle(controls, 3, "Toggle_Invert_Y_Axis", "INVERT Y AXIS", s.toggle_Invert_Y_Axis, s,
         &MenuSettings::Toggle_Invert_Y_Axis);

  Column sound = MakeColumn(page, 1, "SOUND AND VIEW");
  Toggle(sound, 0, "Toggle_Music", "MUSIC", s.toggle_Music, s, &MenuSettings::Toggle_Music);
  Toggle(sound, 1, "Toggle_Audio", "SOUND", s.toggle_Audio, s, &MenuSettings::Toggle_Audio);
  QualityDropdown(sound, 2, s);
  Toggle(sound, 3, "Toggle_TouchControls", "TOUCH AIM", s.toggle_TouchControl, s,
         &MenuSettings::Toggle_TouchControls);

  Column aim = MakeColumn(page, 2, "AIM AND NOTICES");
  Sensitivity(aim, 0, s);
  Toggle(aim, 1, "Toggle_Daily_Reward_Notification", "DAILY REWARD", s.toggle_daily_reward, s,
         &MenuSettings::Toggle_Daily_Reward_Notification);
  Toggle(aim, 2, "Toggle_Daily_Content_Notification", "NEW CHALLENGES", s.toggle_daily_content, s,
         &MenuSettings::Toggle_Daily_Content_Notification);
  Toggle(aim, 3, "Toggle_Full_Energy_Notification", "FULL ENERGY", s.toggle_full_energy, s,
         &MenuSettings::Toggle_Full_Energy_Notification);

  // The foot: the tutorials switch, the other pages, and the developer page while developer mode is on.
  static_assert(kTutorialsWidth + 3.0f * (kColumnGap + kFootWidth) <= kBodyWidth,
                "the foot's four buttons stand side by side on the narrowest screen");
  static_assert(kBodyWidth * 0.5f + kTitleHalfWidth <= kBodyWidth - kCloseRoom - kHeaderButton,
                "the developer button stays clear of the title on the narrowest screen");
  MakeToggleButton(page, "Toggle_Tutorial", "TUTORIALS", kTutorialsWidth, {{0.0f, 0.0f}, {0.0f, 0.0f}},
                   s.toggle_tutorial, s, [](MenuSettings& m) { m.Toggle_Tutorial(); });
  s.toggle_tutorial.on.Get()->SetActive(!game::globalVar.tut_first_play);
  s.toggle_tutorial.off.Get()->SetActive(game::globalVar.tut_first_play);
  Action(page, "Button_SetProgressMenu", "PROGRESS", kFootWidth,
         {{0.0f, 0.0f}, {kTutorialsWidth + kColumnGap, 0.0f}}, s, &MenuSettings::Button_SetProgressMenu);
  Action(page, "Button_SetAuthMenu", "ACCOUNT", kFootWidth,
         {{0.0f, 0.0f}, {kTutorialsWidth + kFootWidth + 2.0f * kColumnGap, 0.0f}}, s,
         &MenuSettings::Button_SetAuthMenu);
  Action(page, "Button_OpenPushPermissions", "NOTICES", kFootWidth, {{1.0f, 0.0f}, {0.0f, 0.0f}}, s,
         &MenuSettings::OnPressOpenPushPermissions);
  Object& dev =
      w::MakeRect(page, "DEV_CONTENT", Vec2(kHeaderButton), {{1.0f, 1.0f}, {-kCloseRoom, kHeaderRise}})
          .GetObject();
  w::ButtonWidget developer =
      w::MakeRoundButton(dev, "Button_SetDeveloperSettings", Icon::Gear, kHeaderButton, {}, kDeveloperButton);
  developer.button.onClick.Subscribe<&MenuSettings::Button_SetDeveloperSettings>(&s);
  s.DEV_CONTENT = &dev;
  dev.SetActive(false);
  return page;
}

// A page with a back button to the main page.
Object& SubPage(Object& body, const char* name, MenuSettings& s) {
  Object& page = w::MakeStretched(body, name).GetObject();
  Action(page, "Button_Back", "BACK", 260.0f, {{0.0f, 0.0f}, {0.0f, 0.0f}}, s, &MenuSettings::ResetSettings);
  page.SetActive(false);
  return page;
}

Object& ProgressPage(Object& body, MenuSettings& s) {
  Object& page = SubPage(body, "ProgressMenu", s);
  w::MakeLabel(page, "heading", "STARS BY GUN", theme::font::kSmall, c::kAccent, {600.0f, kHeaderHeight},
               {{0.5f, 1.0f}, {0.0f, 0.0f}}, TextAnchor::MiddleCenter, true);
  for (int g = 0; g < game::GlobalVar::GunListTotal; ++g) {
    int stars = 0;
    if (const auto* stages = game::globalVar.stageData.Find(game::GlobalVar::guns[size_t(g)]))
      for (const auto& [key, sd] : *stages) stars += sd.starCount;
    const float y = -kHeaderHeight - 20.0f - float(g) * 64.0f;
    w::MakeLabel(page, "gun", std::string(game::GlobalVar::gunNames[size_t(g)]), theme::font::kBody, c::kText,
                 {400.0f, 60.0f}, {{0.5f, 1.0f}, {-120.0f, y}}, TextAnchor::MiddleLeft);
    w::MakeIcon(page, "star", Icon::Star, 44.0f, c::kGold, {{0.5f, 1.0f}, {120.0f, y - 8.0f}});
    w::MakeLabel(page, "stars", std::to_string(stars), theme::font::kBody, c::kGold, {160.0f, 60.0f},
                 {{0.5f, 1.0f}, {230.0f, y}}, TextAnchor::MiddleLeft, true);
  }
  return page;
}

Object& AccountPage(Object& body, MenuSettings& s) {
  Object& page = SubPage(body, "AuthenticationMenu", s);
  Action(page, "LinkGooglePlayGames", "LINK ACCOUNT", 460.0f, {{0.5f, 0.5f}, {0.0f, 110.0f}}, s,
         &MenuSettings::LinkGooglePlayGames, theme::kPrimaryButton);
  Action(page, "Ios_RequestAppReview", "RATE THE GAME", 460.0f, {{0.5f, 0.5f}, {0.0f, -60.0f}}, s,
         &MenuSettings::Ios_RequestAppReview);
  return page;
}

// The notification prompt that the notices button copies: why the game would send notices, Allow and close.
void BuildPushPermissionDialog(Object& root) {
  w::MakeCanvas(root, kPushPermissionSortOrder);
  auto& prompt = root.AddComponent<game::NotificationPermissionDialog>();
  w::DialogWidget d = w::MakeDialog(root, "dialog", "NOTIFICATIONS", kPushPermissionSize);
  d.close.button.onClick.Subscribe<&game::NotificationPermissionDialog::OnPressClose>(&prompt);
  const float inner = kPushPermissionSize.x - 2.0f * theme::space::kPad;
  w::MakeIcon(d.body, "icon", Icon::Energy, 100.0f, c::kAccent, {{0.5f, 1.0f}, {0.0f, -6.0f}});
  engine::Text& line =
      w::MakeLabel(d.body, "line", "Hear from us when your energy is full again or a new challenge opens.",
                   theme::font::kBody, c::kText, {inner, 120.0f}, {{0.5f, 1.0f}, {0.0f, -120.0f}},
                   TextAnchor::MiddleCenter);
  line.wrap = true;
  w::ButtonWidget yes =
      w::MakeButton(d.body, "Button_AllowNotifications",
                    {.label = "ALLOW", .icon = Icon::Check, .width = 420.0f}, {{0.5f, 0.0f}, {0.0f, 0.0f}});
  yes.button.onClick.Subscribe<&game::NotificationPermissionDialog::OnPressYes>(&prompt);
}

}  // namespace

void RegisterSettingsPrefabs() {
  engine::Resources::RegisterPrefab(kPushPermissionPrefab, BuildPushPermissionDialog);
}

w::ButtonWidget MakeToggleButton(Object& parent, std::string name, std::string label, float width, w::Spot at,
                                 game::ToggleMarks& marks, MenuSettings& settings,
                                 std::function<void(MenuSettings&)> press) {
  w::ButtonWidget b = w::MakeButton(parent, name, {.style = &theme::kSecondaryButton, .width = width}, at);
  Object& face = b.button.GetObject();
  const bool labelled = !label.empty();
  if (labelled) {
    engine::Text& text = w::MakeLabel(face, "label", std::move(label), theme::font::kSmall, c::kText,
                                      {width - kMarkWidth - 40.0f, theme::kMinTouch},
                                      {{0.0f, 0.5f}, {24.0f, 4.0f}}, TextAnchor::MiddleLeft, true);
    text.bestFit = true;
    text.minSize = 20.0f;
    text.maxSize = theme::font::kSmall;
  }
  const w::Spot markAt =
      !labelled ? w::Spot{{0.5f, 0.5f}, {0.0f, 4.0f}} : w::Spot{{1.0f, 0.5f}, {-20.0f, 4.0f}};
  w::BadgeWidget on = w::MakeBadge(face, name + "_On", "ON", c::kCash, markAt);
  w::BadgeWidget off = w::MakeBadge(face, name + "_Off", "OFF", c::kNeutralDeep, markAt);
  marks.on = &on.root;
  marks.off = &off.root;
  off.root.SetActive(false);
  b.button.onClick.Subscribe(&settings,
                             [h = engine::Handle<MenuSettings>(&settings), press = std::move(press)] {
                               if (MenuSettings* m = h.Get()) press(*m);
                             });
  return b;
}

Object& BuildSettingsScreen(Object& canvas, game::menuManager& hub, game::AudioManager* board) {
  w::DialogWidget d = w::MakeDialog(canvas, "menuSettings", "SETTINGS", kDialog);
  d.close.button.onClick.Subscribe<&game::menuManager::Button_Close_Settings>(&hub);
  auto& s = d.root.AddComponent<MenuSettings>();
  if (board) s.audioManager = board;
  s.PushPermissionDialogPrefab = kPushPermissionPrefab;
  // The title takes the presses that open developer mode; it looks like nothing more than a title.
  d.title.raycastTarget = true;
  auto& secret = d.title.GetObject().AddComponent<engine::Button>();
  secret.onClick.Subscribe<&MenuSettings::SetSneakyDevMode>(&s);
  s.play_time =
      &w::MakeLabel(d.panel.root, "play_time", "00:00:00", theme::font::kSmall, c::kTextDim, {320.0f, 60.0f},
                    {{0.0f, 1.0f}, {theme::space::kPad, -36.0f}}, TextAnchor::MiddleLeft);
  s.Settings = &MainPage(d.body, s);
  s.ProgressMenu = &ProgressPage(d.body, s);
  s.AuthenticationMenu = &AccountPage(d.body, s);
  s.DeveloperSettings = &BuildDeveloperPage(d.body, canvas, s);
  hub.menuSettings = &d.root;
  d.root.SetActive(false);
  return d.root;
}

}  // namespace content
