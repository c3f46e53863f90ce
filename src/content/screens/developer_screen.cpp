// The developer page: a grid of the developer tools, the switches among them showing their state.
#include "content/screens/developer_screen.h"

#include <string>

#include "content/screens/settings_screen.h"
#include "content/screens/widgets.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "game/menus/menu_settings.h"

namespace content {

namespace {

namespace w = widgets;
namespace c = theme::colour;
using engine::Object;
using game::MenuSettings;

// Four columns of 292 with three gaps of 18 make the grid 1222 wide; columns then sit 310 apart,
// with centres at -465, -155, 155 and 465.
constexpr float kToolWidth = 292.0f;
constexpr float kToolGap = 18.0f;
constexpr float kToolStep = 146.0f;
constexpr int kColumns = 4;

using Press = void (MenuSettings::*)();

// One tool of the grid; `marks` null for a plain button.
struct Tool {
  // Name of the button's object. For a plain button its prefix also chooses the style, so renaming
  // a tool can change its colour.
  const char* name;
  const char* label;
  Press press;
  game::ToggleMarks MenuSettings::*marks = nullptr;
};

// The order is the layout: entries fill rows of four from the left, so one inserted in the middle
// moves those after it. An entry that leaves out the fourth value keeps `marks` null.
constexpr Tool kTools[] = {
    {"Toggle_DevMode", "DEV MODE", &MenuSettings::Toggle_DevMode, &MenuSettings::toggle_DevTools},
    {"Toggle_DevSectorTools", "SECTORS", &MenuSettings::Toggle_DevSectorTools,
     &MenuSettings::toggle_DevSectorTools},
    {"Toggle_DevGunBuilder", "GUN BUILDER", &MenuSettings::Toggle_DevGunBuilder,
     &MenuSettings::toggle_DevGunBuilder},
    {"Button_TopBar", "TOP BAR", &MenuSettings::Button_TopBar},
    {"Button_UnlockStages", "ALL STAGES", &MenuSettings::Button_UnlockStages,
     &MenuSettings::button_masterStageUnlock},
    {"Button_UnlockKeycards", "ALL CARDS", &MenuSettings::Button_UnlockKeycards,
     &MenuSettings::button_keycardsUnlock},
    {"Button_ResetOperations", "RESET OPS", &MenuSettings::Button_ResetOperations},
    {"OnPressTimestampSetBack", "DAY BACK", &MenuSettings::OnPressTimestampSetBack},
    {"Button_Money", "+1000 CASH", &MenuSettings::Button_Money},
    {"Button_Gold", "+20 GOLD", &MenuSettings::Button_Gold},
    {"Button_Shards", "+10 SHARDS", &MenuSettings::Button_Shards},
    {"Button_Energy", "+10 ENERGY", &MenuSettings::Button_Energy},
    {"showRewardedAd", "AD CASH", &MenuSettings::showRewardedAd},
    {"WarpTo_Quarn_Custom", "WARP LATE", &MenuSettings::WarpTo_Quarn_Custom},
    {"WarpTo_Telvo_Custom", "WARP MID", &MenuSettings::WarpTo_Telvo_Custom},
    {"WarpTo_WipeGame", "WIPE", &MenuSettings::WarpTo_WipeGame},
};

}  // namespace

Object& BuildDeveloperPage(Object& body, Object& canvas, MenuSettings& settings) {
  Object& page = w::MakeStretched(body, "DeveloperSettings").GetObject();
  const float gridWidth = kColumns * kToolWidth + (kColumns - 1) * kToolGap;
  for (size_t i = 0; i < std::size(kTools); ++i) {
    const Tool& tool = kTools[i];
    const float x = -gridWidth * 0.5f + kToolWidth * 0.5f + float(i % kColumns) * (kToolWidth + kToolGap);
    // Integer division gives the row and the remainder the column: entry 5, ALL STAGES being entry
    // 4, lands in row 1, column 1, at x -155 and y -146.
    const size_t row = i / kColumns;
    const w::Spot at{{0.5f, 1.0f}, {x, -float(row) * kToolStep}};
    if (tool.marks) {
      // A switch is tied to its own marks through the member pointer, and the press is captured by
      // value, so the callback doesn't depend on the loop's variables.
      MakeToggleButton(page, tool.name, tool.label, kToolWidth, at, settings.*tool.marks, settings,
                       [press = tool.press](MenuSettings& m) { (m.*press)(); });
      continue;
    }
    // The test is the prefix, not the wipe alone: the two warp presets get the danger style as
    // well.
    const bool wipe = std::string_view(tool.name).starts_with("WarpTo");
    w::ButtonWidget b = w::MakeButton(page, tool.name,
                                      {.label = tool.label,
                                       .style = wipe ? &theme::kDangerButton : &theme::kSecondaryButton,
                                       .width = kToolWidth},
                                      at);
    // The callback outlives this function, so it keeps a handle and looks the settings up at each
    // press; when the handle yields null the press does nothing.
    b.button.onClick.Subscribe(&settings, [h = engine::Handle<MenuSettings>(&settings), press = tool.press] {
      if (MenuSettings* m = h.Get()) (m->*press)();
    });
  }
  w::ButtonWidget back = w::MakeButton(page, "Button_Back",
                                       {.label = "BACK", .style = &theme::kSecondaryButton, .width = 260.0f},
                                       {{0.0f, 0.0f}, {0.0f, 0.0f}});
  // Leaving goes through the settings object instead of hiding the page from here.
  back.button.onClick.Subscribe<&MenuSettings::ResetSettings>(&settings);
  page.SetActive(false);

  // The cover shown while a warp completes and the game quits.
  Object& warp = w::MakeStretched(canvas, "WarpScreen").GetObject();
  // The cover hangs under the canvas rather than the page, so hiding the page does not hide it.
  w::MakeBackdrop(warp, "backdrop");
  w::MakeLabel(warp, "text", "SAVING AND QUITTING...", theme::font::kTitle, c::kText, {1200.0f, 120.0f}, {},
               engine::TextAnchor::MiddleCenter, true);
  warp.SetActive(false);
  settings.WarpScreen = &warp;
  return page;
}

}  // namespace content
