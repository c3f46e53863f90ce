/*
 * Builds the mode chooser: a row of tabs, one page for each mode, and the buttons that lead from a
 * page into the hub. Tabs call the MenuEnter component, which is given the pages to work with,
 * while most page buttons call the hub directly. ChosenTab stands apart from both: it watches
 * which page is active and restyles the tabs to match. The tabs are made before the pages, so
 * their page handles are filled in near the end. The hub's menuMain and MenuChallenge need to be
 * set before the build, because the main menu's button and the challenge badge depend on them.
 */
#include "content/screens/mode_screens.h"

#include <string>
#include <vector>

#include "content/screens/badges.h"
#include "content/screens/theme.h"
#include "content/screens/widgets.h"
#include "content/sounds/register_sounds.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/menus/menu_arena.h"
#include "game/menus/menu_challenge.h"
#include "game/menus/menu_manager.h"

namespace content {
namespace {

namespace w = widgets;
namespace c = theme::colour;
using engine::Object;
using engine::TextAnchor;
using engine::Vec2;
using Hub = game::menuManager;

constexpr float kEdge = theme::space::kEdge;
constexpr float kPad = theme::space::kPad;
constexpr float kGap = theme::space::kGap;
constexpr float kBelowTopBar = 130.0f;
constexpr float kTabWidth = 226.0f;
constexpr float kTabGap = 14.0f;
constexpr float kTabRowShift = 90.0f;  // clear of the back button

// Lights the tab of the page on show, whichever way the page was opened (its tab, another page's button, the
// hub on return from a mode).
class ChosenTab : public engine::Component {
 public:
  struct Tab {
    // Handles, so a button or page that is gone reads as null in the frame check.
    engine::Handle<w::ThemedButton> look;
    engine::Handle<Object> page;
  };
  std::vector<Tab> tabs;
  theme::ButtonStyle plain, chosen;

  // Compares the pages with the remembered states every frame, so whoever opens a page need not
  // tell the tabs.
  void OnLateFrame() override {
    // New entries start as unlit, which matches the tabs as built: they wear the plain style until
    // their page is first seen active.
    lit_.resize(tabs.size(), false);
    // Each tab keeps its own lit state: one index of the lit tab lost a tab left of it when the page moved
    // leftwards, and two tabs stayed lit.
    for (size_t i = 0; i < tabs.size(); ++i) {
      const Object* page = tabs[i].page.Get();
      // ActiveSelf asks for the page's own flag. A missing page counts as closed, so its tab goes
      // back to plain.
      const bool on = page && page->ActiveSelf();
      // Restyles a tab only when its state changes, not on every frame.
      if (on == lit_[i]) continue;
      if (w::ThemedButton* look = tabs[i].look.Get()) look->SetStyle(on ? chosen : plain);
      lit_[i] = on;
    }
  }

 private:
  std::vector<bool> lit_;
};
constexpr Vec2 kPageSize{1240.0f, 560.0f};
// Two of these stand side by side at x offsets of plus and minus (kActionWidth + kGap) / 2, which
// leaves exactly kGap between them; a lone button uses 0.
constexpr float kActionWidth = 420.0f;

// One page: a panel with the mode's title, what it is and its buttons along the foot.
struct Page {
  const char* name;
  const char* tab;
  const char* title;
  const char* detail;
  Icon icon;
};
constexpr Page kPages[] = {
    {"Menu_Primary", "CAMPAIGN", "THE RANGE",
     "Stage after stage with your current gun, and the gauntlet run "
     "that hands you three guns on the way.",
     Icon::MapPin},
    {"Menu_Survival", "WAVES", "WAVES", "Hold the line while wave after wave of SoldierBots comes at you.",
     Icon::Crosshair},
    {"Menu_Arena", "ARENA", "ARENA", "Face the arena's bosses one after another with the shotgun.",
     Icon::Fire},
    {"Menu_Challenge", "CHALLENGE", "DAILY CHALLENGE", "A new stage every day, with gold for the win.",
     Icon::Star},
    {"Menu_Endurance", "ENDURANCE", "ENDURANCE", "One long run: every target pays, and one miss ends it.",
     Icon::Infinity},
};

// Builds the parts that the pages share and returns the page hidden; the caller adds the buttons.
Object& BuildPage(Object& screen, const Page& page) {
  w::PanelWidget panel = w::MakePanel(screen, page.name, kPageSize, {{0.5f, 0.5f}, {0.0f, -60.0f}});
  Object& p = panel.root;
  const float inner = kPageSize.x - 2.0f * kPad;
  w::MakeIcon(p, "icon", page.icon, 120.0f, c::kAccent, {{0.0f, 1.0f}, {kPad, -kPad}});
  // Starts 160 to the right of the padding, past the icon's 120 and a space of 40, and is narrower
  // by the same 160 so that it ends at the right padding.
  w::MakeLabel(p, "title", page.title, theme::font::kTitle, c::kText, {inner - 160.0f, 80.0f},
               {{0.0f, 1.0f}, {kPad + 160.0f, -kPad - 20.0f}}, TextAnchor::MiddleLeft, true);
  engine::Text& detail =
      w::MakeLabel(p, "detail", page.detail, theme::font::kBody, c::kTextDim, {inner, 140.0f},
                   {{0.5f, 1.0f}, {0.0f, -kPad - 180.0f}}, TextAnchor::UpperLeft);
  detail.wrap = true;
  p.SetActive(false);
  return p;
}

// Adds one button to a page's foot. The method is a template argument, fixed at compile time, and
// T is deduced from the target, so hub and chooser methods would both fit.
template <auto Method, class T>
void Action(Object& page, const char* name, const char* label, Icon icon, float x, T* target,
            const theme::ButtonStyle& style = theme::kPrimaryButton) {
  w::ButtonWidget b =
      w::MakeButton(page, name, {.label = label, .icon = icon, .style = &style, .width = kActionWidth},
                    {{0.5f, 0.0f}, {x, kPad}});
  b.button.onClick.Subscribe<Method>(target);
}

}  // namespace

game::MenuEnter& BuildModeScreens(Object& canvas, Hub& hub) {
  Object& root = w::MakeStretched(canvas, "MenuEnter").GetObject();
  Object& safe = w::MakeStretched(root, "safe").GetObject();
  theme::ApplySafeFrame(*safe.GetComponent<engine::UiRect>());
  auto& source = root.AddComponent<engine::AudioSource>();
  auto& chooser = root.AddComponent<game::MenuEnter>();
  chooser.menuManager = &hub;
  chooser.audioSource = &source;
  chooser.sfx_switch = engine::Resources::Load<engine::AudioClip>(SoundPath("sfx_ui_tap"));
  chooser.sfx_close = engine::Resources::Load<engine::AudioClip>(SoundPath("sfx_ui_close"));

  w::ButtonWidget back = w::MakeRoundButton(safe, "Button_Close", Icon::Back, theme::kMinTouch,
                                            {{0.0f, 1.0f}, {kEdge, -kBelowTopBar}}, theme::kSecondaryButton);
  // One press does two things: the chooser handles its own closing, and the hub goes to its main
  // menu.
  back.button.onClick.Subscribe<&game::MenuEnter::Button_Close>(&chooser);
  back.button.onClick.Subscribe<&Hub::enterMain>(&hub);

  // The page buttons in a row under the top bar.
  const float rowStart = kTabRowShift - 2.0f * (kTabWidth + kTabGap);
  theme::ButtonStyle tabStyle = theme::kSecondaryButton;
  std::vector<std::string> tabLabels;
  for (const Page& page : kPages) tabLabels.emplace_back(page.tab);
  // Finds one font size for all the labels, so the longest doesn't end up smaller than its
  // neighbours.
  tabStyle.fontSize = w::SharedLabelFont(tabLabels, kTabWidth, tabStyle.fontSize);
  auto tab = [&](int i) {
    return w::MakeButton(safe, std::string("Button_Enter_") + kPages[i].tab,
                         {.label = kPages[i].tab, .style = &tabStyle, .width = kTabWidth},
                         {{0.5f, 1.0f}, {rowStart + float(i) * (kTabWidth + kTabGap), -kBelowTopBar}});
  };
  using Open = void (game::MenuEnter::*)();
  // Follows the order of kPages, since the same index picks the tab's label and its method. The
  // pages array below and the badge indices 3 and 4 rely on that order too.
  constexpr Open kOpens[] = {&game::MenuEnter::Button_Enter_Primary, &game::MenuEnter::Button_Enter_Survival,
                             &game::MenuEnter::Button_Enter_Arena, &game::MenuEnter::Button_Enter_Challenge,
                             &game::MenuEnter::Button_Enter_Endurance};
  auto& chosen = root.AddComponent<ChosenTab>();
  chosen.plain = tabStyle;
  chosen.chosen = theme::kPrimaryButton;
  // Keeps the label the same size when its tab lights up.
  chosen.chosen.fontSize = tabStyle.fontSize;
  std::vector<Object*> tabs;
  for (int i = 0; i < int(std::size(kOpens)); ++i) {
    w::ButtonWidget t = tab(i);
    tabs.push_back(&t.button.GetObject());
    const Open open = kOpens[i];
    // The method is picked by index at run time, so it is captured by value and called through a
    // handle that is tested first.
    t.button.onClick.Subscribe(&chooser, [c = engine::Handle<game::MenuEnter>(&chooser), open] {
      if (game::MenuEnter* m = c.Get()) (m->*open)();
    });
    // The page handle stays empty here because the pages aren't built yet.
    chosen.tabs.push_back({&t.look, {}});
  }

  // The challenge screen may be absent; the badges then get a null pointer in place of its
  // component.
  Object* challengeScreen = hub.MenuChallenge.Get();
  AddModeBadges(*tabs[3], *tabs[4],
                challengeScreen ? challengeScreen->GetComponent<game::MenuChallenge>() : nullptr);

  Object& primary = BuildPage(safe, kPages[0]);
  Action<&Hub::enterGun>(primary, "Button_EnterGun", "STAGE MAP", Icon::MapPin, -(kActionWidth + kGap) * 0.5f,
                         &hub);
  // The gauntlet stand takes the whole screen: the chooser goes first.
  w::ButtonWidget gauntlet = w::MakeButton(
      primary, "Button_Gauntlet",
      {.label = "GAUNTLET", .icon = Icon::Gun, .style = &theme::kSecondaryButton, .width = kActionWidth},
      {{0.5f, 0.0f}, {(kActionWidth + kGap) * 0.5f, kPad}});
  gauntlet.button.onClick.Subscribe<&Hub::HideMenus>(&hub);
  gauntlet.button.onClick.Subscribe<&Hub::enterGauntlet>(&hub);
  // BuildPage hides every page, so the campaign is shown again here as the one that greets the
  // player.
  primary.SetActive(true);
  chooser.Menu_Primary = &primary;

  Object& survival = BuildPage(safe, kPages[1]);
  survival.AddComponent<game::MenuSurvival>().menuManager = &hub;
  Action<&Hub::StartSurvivalMode>(survival, "Button_Play_Survival", "PLAY", Icon::Play, 0.0f, &hub);
  chooser.Menu_Survival = &survival;

  Object& arena = BuildPage(safe, kPages[2]);
  Action<&Hub::Button_Enter_Arena>(arena, "Button_Enter_Arena", "BOSS LIST", Icon::Fire,
                                   -(kActionWidth + kGap) * 0.5f, &hub);
  Action<&Hub::Button_Play_Arena>(arena, "Button_Play_Arena", "QUICK FIGHT", Icon::Play,
                                  (kActionWidth + kGap) * 0.5f, &hub, theme::kSecondaryButton);
  chooser.Menu_Arena = &arena;

  Object& challenge = BuildPage(safe, kPages[3]);
  Action<&Hub::Button_Enter_Challenge>(challenge, "Button_Enter_Challenge", "TODAY'S STAGE", Icon::Star, 0.0f,
                                       &hub);
  chooser.Menu_Challenge = &challenge;

  Object& endurance = BuildPage(safe, kPages[4]);
  Action<&Hub::Button_Enter_Endurance>(endurance, "Button_Enter_Endurance", "START A RUN", Icon::Play,
                                       -(kActionWidth + kGap) * 0.5f, &hub);
  w::ButtonWidget again = w::MakeButton(
      endurance, "Button_Back_Endurance",
      {.label = "CAMPAIGN", .icon = Icon::Back, .style = &theme::kSecondaryButton, .width = kActionWidth},
      {{0.5f, 0.0f}, {(kActionWidth + kGap) * 0.5f, kPad}});
  // Goes to the campaign page by the same method as its tab; ChosenTab then moves the light
  // without being told.
  again.button.onClick.Subscribe<&game::MenuEnter::Button_Enter_Primary>(&chooser);
  chooser.Button_Back_Endurance = &again.button.GetObject();
  chooser.Menu_Endurance = &endurance;
  Object* pages[] = {&primary, &survival, &arena, &challenge, &endurance};
  // Joins each tab to its page by index, now that all five exist.
  for (size_t i = 0; i < chosen.tabs.size(); ++i) chosen.tabs[i].page = pages[i];

  // The main menu's way in, beside its Play.
  if (Object* menu = hub.menuMain.Get()) {
    // Skipped when the hub has no main menu. The x offset leaves 460 for the button at the right
    // edge, plus a gap.
    w::ButtonWidget modes = w::MakeButton(
        *menu, "Button_Modes",
        {.label = "MODES", .icon = Icon::Star, .style = &theme::kSecondaryButton, .width = 300.0f},
        {{1.0f, 0.0f}, {-kEdge - 460.0f - kGap, kEdge}});
    modes.button.onClick.Subscribe<&Hub::Button_EnterGun>(&hub);
  }
  // Hides the whole chooser once it is built. The campaign page keeps its own active flag, so it
  // is the page on show when the root is activated.
  root.SetActive(false);
  hub.MenuEnter = &root;
  return chooser;
}

}  // namespace content
