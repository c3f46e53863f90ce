// "sc_menuMain": the range behind the menu with the current gun on its stand, the menu hub, the sound
// board, and the menu canvas with the title, the main menu, the stage map and the gun-level prompts.
#include "content/screens/menu_main_scene.h"

#include <string>

#include "content/screens/arena_screen.h"
#include "content/screens/badges.h"
#include "content/screens/challenge_screen.h"
#include "content/screens/endurance_screen.h"
#include "content/screens/gauntlet_screen.h"
#include "content/screens/guide_menu.h"
#include "content/screens/mastery_screen.h"
#include "content/screens/menu_backdrop.h"
#include "content/screens/mode_screens.h"
#include "content/screens/operations_screen.h"
#include "content/screens/progress_screen.h"
#include "content/screens/root_widgets.h"
#include "content/screens/skins_screen.h"
#include "content/screens/stage_map.h"
#include "content/screens/title_screen.h"
#include "content/screens/upgrade_screen.h"
#include "content/screens/variant_store_screen.h"
#include "content/screens/widgets.h"
#include "content/sounds/register_sounds.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/global_var.h"
#include "game/guns/gun_level.h"
#include "game/menus/menu_manager.h"
#include "game/menus/menu_stages.h"
#include "game/presentation/juice_manager.h"
#include "game/services/audio_manager.h"

namespace content {

namespace {

namespace w = widgets;
namespace c = theme::colour;
using engine::Color;
using engine::Object;
using engine::TextAnchor;
using engine::Vec2;
using game::globalVar;

constexpr const char* kMenuSceneName = "sc_menuMain";
constexpr int kMenuSortOrder = 0;  // beneath the boot scene's loading screen and fade
constexpr float kEdge = theme::space::kEdge;
constexpr float kBelowTopBar = 130.0f;  // the boot scene's currency bar runs along the top
constexpr Vec2 kGunCard{640.0f, 340.0f};
constexpr Vec2 kNextGunCard{560.0f, 150.0f};
constexpr float kPlayWidth = 460.0f;
constexpr Vec2 kPromptSize{1000.0f, 640.0f};
constexpr Color kVignetteBottom = Color::Hex(0x05080c, 0.62f);
constexpr Color kVignetteTop = Color::Hex(0x05080c, 0.0f);
// Where the stage-start flourish puts the camera, close around the gun on its stand.
struct Pose {
  engine::Vec3 position, euler;
};
constexpr Pose kJuicePoses[] = {{{0.05f, -0.2f, 0.62f}, {8.3f, 15.8f, 0.0f}},
                                {{0.42f, -0.18f, 0.62f}, {10.0f, -22.5f, 0.0f}},
                                {{0.2f, -0.36f, 0.66f}, {-9.0f, 0.0f, 0.0f}},
                                {{0.2f, -0.02f, 0.72f}, {31.0f, 0.0f, 0.0f}}};

// A full-screen darkening from the foot of the screen, under every screen that lists its buttons there.
Object& Vignette(Object& canvas) {
  Object& v = w::MakeStretched(canvas, "Vignette").GetObject();
  auto& image = v.AddComponent<engine::Image>();
  image.sprite = engine::SpriteKit::Gradient(kVignetteBottom, kVignetteTop);
  image.raycastTarget = false;
  v.SetActive(false);
  return v;
}

// The current gun's card: name, calibre, level and variant stars.
void GunCard(Object& menu) {
  const size_t gun = size_t(globalVar.gunNum);
  w::PanelWidget card = w::MakePanel(menu, "GunInfo", kGunCard, {{0.0f, 0.5f}, {kEdge, 20.0f}});
  Object& p = card.root;
  const float inner = kGunCard.x - 2.0f * theme::space::kPad;
  w::MakeLabel(p, "caption", "CURRENT GUN", theme::font::kSmall, c::kTextDim, {inner, 40.0f},
               {{0.0f, 1.0f}, {theme::space::kPad, -36.0f}}, TextAnchor::MiddleLeft, true);
  w::MakeLabel(p, "name", std::string(globalVar.gunNames[gun]), theme::font::kHuge * 0.8f, c::kText,
               {inner, 100.0f}, {{0.0f, 1.0f}, {theme::space::kPad, -80.0f}}, TextAnchor::MiddleLeft, true);
  w::MakeLabel(p, "calibre", std::string(globalVar.calibres[gun]), theme::font::kBody, c::kTextDim,
               {inner, 50.0f}, {{0.0f, 1.0f}, {theme::space::kPad, -178.0f}}, TextAnchor::MiddleLeft);
  w::MakeBadge(p, "level", "LV " + std::to_string(game::GunLevelChecks::GetCurrentGunLevel()), c::kAccent,
               {{0.0f, 0.0f}, {theme::space::kPad, theme::space::kPad}});
  w::MakeLabel(p, "variant", "VARIANT", theme::font::kSmall, c::kTextDim, {180.0f, 50.0f},
               {{1.0f, 0.0f}, {-theme::space::kPad - 190.0f, theme::space::kPad - 4.0f}},
               TextAnchor::MiddleRight, true);
  w::MakeStarRow(p, "variantStars", 3, 50.0f, {{1.0f, 0.0f}, {-theme::space::kPad, theme::space::kPad}})
      .SetStars(game::GunLevelChecks::GetCurrentGunVariantLevel());
}

// The main menu: back to the title, the gun's card, the next gun's teaser and Play.
Object& MainMenu(Object& safe, game::menuManager& hub) {
  Object& menu = w::MakeStretched(safe, "menuMain").GetObject();
  w::ButtonWidget back = w::MakeRoundButton(menu, "Button_Close_To_Splash", Icon::Back, theme::kMinTouch,
                                            {{0.0f, 1.0f}, {kEdge, -kBelowTopBar}}, theme::kSecondaryButton);
  back.button.onClick.Subscribe<&game::menuManager::Button_Close_To_Splash>(&hub);
  w::MakeLabel(menu, "brand", "POLVAR", theme::font::kTitle, c::kText, {360.0f, 80.0f},
               {{0.0f, 1.0f}, {kEdge + theme::kMinTouch + theme::space::kGap, -kBelowTopBar - 26.0f}},
               TextAnchor::MiddleLeft, true)
      .effect = engine::TextEffect::Outline;
  GunCard(menu);

  const int next = globalVar.gunNum + 1;
  if (next < game::GlobalVar::GunListTotal) {
    w::CardWidget teaser =
        w::MakeCard(menu, "NextGun", Icon::Gun, c::kTextDim, std::string(globalVar.gunNames[size_t(next)]),
                    "The next gun on the range", kNextGunCard, {{0.0f, 0.0f}, {kEdge, kEdge}});
    hub.NextGun = &teaser.panel.root;
  }

  w::ButtonWidget play =
      w::MakeButton(menu, "Button_EnterGun", {.label = "PLAY", .icon = Icon::Play, .width = kPlayWidth},
                    {{1.0f, 0.0f}, {-kEdge, kEdge}});
  play.button.onClick.Subscribe<&game::menuManager::enterGun>(&hub);
  menu.SetActive(false);
  return menu;
}

// A gun-level prompt: why the stage is asked about, and the choice to play anyway or go back to the map.
Object& GunLevelPrompt(Object& canvas, game::menuManager& hub, const char* name, const char* title,
                       const char* line, Color tone) {
  w::DialogWidget d = w::MakeDialog(canvas, name, title, kPromptSize);
  d.title.color = tone;
  d.close.button.onClick.Subscribe<&game::menuManager::Button_Close_PromptGunTooLow>(&hub);
  const float inner = kPromptSize.x - 2.0f * theme::space::kPad;
  w::MakeIcon(d.body, "icon", Icon::Gun, 90.0f, tone, {{0.5f, 1.0f}, {0.0f, -6.0f}});
  engine::Text& text = w::MakeLabel(d.body, "line", line, theme::font::kBody, c::kText, {inner, 140.0f},
                                    {{0.5f, 1.0f}, {0.0f, -110.0f}}, TextAnchor::MiddleCenter);
  text.wrap = true;
  w::ButtonWidget anyway = w::MakeButton(
      d.body, "Button_PlayAnyway",
      {.label = "PLAY ANYWAY", .icon = Icon::Play, .style = &theme::kSecondaryButton, .width = 460.0f},
      {{0.5f, 0.0f}, {0.0f, 0.0f}});
  anyway.button.onClick.Subscribe<&game::menuManager::startGameOverride>(&hub);
  d.root.SetActive(false);
  return d.root;
}

// The stage-start flourish: the camera jumps close to the gun on one of four poses and punches in.
void Juice(engine::Scene& scene, game::menuManager& hub, const MenuBackdrop& world, game::MenuStages& map) {
  Object& o = scene.CreateObject("JuiceManager");
  auto& source = o.AddComponent<engine::AudioSource>();
  auto& juice = o.AddComponent<game::JuiceManager>();
  juice.cam = &world.camera;
  juice.audioSrc = &source;
  juice.MenuStages = &map.GetObject();
  juice.sfx_rumble = engine::Resources::Load<engine::AudioClip>(SoundPath("sfx_ui_rumble_war"));
  juice.sfx_load = engine::Resources::Load<engine::AudioClip>(SoundPath("sfx_magin1"));
  game::JuiceManager::Poses* sets[] = {&juice.camPos_A, &juice.camPos_B, &juice.camPos_C, &juice.camPos_D};
  for (size_t i = 0; i < std::size(kJuicePoses); ++i) {
    Object& pose = scene.CreateObject("camPos");
    pose.GetTransform().SetPosition(kJuicePoses[i].position);
    pose.GetTransform().SetEulerAngles(kJuicePoses[i].euler);
    sets[i]->push_back(&pose);  // the usp's pose; other guns keep the camera where it is
  }
  hub.JuiceManager = &juice;
}

void BuildMenu(engine::Scene& scene) {
  MenuBackdrop world = BuildMenuBackdrop(scene);
  Object& hubObject = scene.CreateObject("menuManager");
  auto& hub = hubObject.AddComponent<game::menuManager>();
  hub.cam = &world.camera;
  hub.GUNS = &world.guns;
  game::AudioManager* board = nullptr;
  if (Object* boardObject = engine::Spawn(kSoundBoardPrefab))
    board = boardObject->GetComponent<game::AudioManager>();
  if (board) hub.audioManager = board;

  Object& canvas = w::MakeCanvas(scene.CreateObject("GUI"), kMenuSortOrder);
  hub.GUI = &canvas;
  hub.canvasGroup = &canvas.AddComponent<engine::CanvasGroup>();
  hub.Vignette = &Vignette(canvas);
  Object& safe = canvas.CreateChild("safe");
  theme::ApplySafeFrame(safe.AddComponent<engine::UiRect>());

  hub.menuMain = &MainMenu(safe, hub);
  BuildMenuShortcuts(*hub.menuMain, hub, &BuildProgressScreen(canvas));
  BuildOperationsScreen(canvas, hub, board);
  BuildMasteryPrompt(canvas);
  game::MenuStages& map = BuildStageMap(canvas, hub, board);
  hub.menuStages = &map;
  Juice(scene, hub, world, map);
  BuildTitleScreen(canvas, hub);
  hub.menuUpgrade = &BuildUpgradeScreen(canvas, hub, board);
  hub.menuStore = &BuildVariantStoreScreen(canvas, hub, board);
  hub.MenuSkins = &BuildSkinsScreen(canvas, hub, board);
  hub.MenuChallenge = &BuildChallengeScreen(canvas, hub);
  hub.MenuEndurance = &BuildEnduranceScreen(canvas, hub);
  hub.promptGunWarningTooLow = &GunLevelPrompt(
      canvas, hub, "promptGunWarningTooLow", "GUN LEVEL LOW",
      "Your gun is below this stage's recommended level. Upgrade it first, or play anyway.", c::kGold);
  hub.promptGunDangerTooLow = &GunLevelPrompt(
      canvas, hub, "promptGunDangerTooLow", "GUN FAR TOO WEAK",
      "Your gun is far below this stage's recommended level. The enemies will take much more to "
      "bring down.",
      c::kDanger);
  BuildModeScreens(canvas, hub);
  BuildArenaScreen(canvas, hub);
  BuildGauntletScreen(canvas, hub, world.camera);
  BuildMenuTutorial(scene, hub);
}

}  // namespace

void RegisterMenuMainScene() { engine::Scenes::Register(kMenuSceneName, BuildMenu); }

}  // namespace content
