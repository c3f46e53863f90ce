// "sc_menuMain": the armoury with the carousel guns on their plinths, the menu hub, the sound board, and
// the menu canvas with the title, the main menu and its carousel, the stage map, the gun list, the
// settings, photo mode, the purchase prompt and the gun-level prompts.
#include "content/screens/menu_main_scene.h"

#include <string>

#include "content/screens/arena_screen.h"
#include "content/screens/badges.h"
#include "content/screens/challenge_screen.h"
#include "content/screens/customize_screen.h"
#include "content/screens/endurance_screen.h"
#include "content/screens/gauntlet_screen.h"
#include "content/screens/guide_menu.h"
#include "content/screens/gun_widgets.h"
#include "content/screens/mastery_screen.h"
#include "content/screens/menu_backdrop.h"
#include "content/screens/mode_screens.h"
#include "content/screens/operations_screen.h"
#include "content/screens/photo_screen.h"
#include "content/screens/progress_screen.h"
#include "content/screens/root_widgets.h"
#include "content/screens/sector_map_screen.h"
#include "content/screens/settings_screen.h"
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
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/global_var.h"
#include "game/economy/badges.h"
#include "game/economy/progress_displays.h"
#include "game/economy/sector_mastery.h"
#include "game/economy/top_bar.h"
#include "game/menus/gun_widgets.h"
#include "game/menus/menu_manager.h"
#include "game/menus/menu_skins.h"
#include "game/menus/menu_stages.h"
#include "game/menus/photo_mode.h"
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
// The gun's card under the back button, low enough to clear the shortcuts' captions on a 4:3 screen.
constexpr float kInfoBelowBack = 48.0f;
constexpr Vec2 kNextGunCard{480.0f, 150.0f};  // leaves room for Modes and Play at 4:3
constexpr float kPlayWidth = 460.0f;
// The carousel's arrows stand side by side at the right, level with the shortcuts' second row: the gun's
// card holds the left side, Upgrade the corner below, and the gun the clear band between.
constexpr float kArrow = theme::kMinTouch;
constexpr float kArrowRise = 120.0f;
constexpr Vec2 kConfirmSize{900.0f, 560.0f};
constexpr int kBurstParticles = 60;
constexpr Vec2 kPromptSize{1000.0f, 640.0f};
constexpr Color kVignetteBottom = Color::Hex(0x05080c, 0.62f);
constexpr Color kVignetteTop = Color::Hex(0x05080c, 0.0f);
// A full-screen darkening from the foot of the screen, under every screen that lists its buttons there.
Object& Vignette(Object& canvas) {
  Object& v = w::MakeStretched(canvas, "Vignette").GetObject();
  auto& image = v.AddComponent<engine::Image>();
  image.sprite = engine::SpriteKit::Gradient(kVignetteBottom, kVignetteTop);
  image.raycastTarget = false;
  v.SetActive(false);
  return v;
}

// The carousel: its two arrows, Enter for an owned gun, and for a locked one its lock, price and
// the buy button.
void Carousel(Object& menu, game::menuManager& hub) {
  w::ButtonWidget previous = w::MakeRoundButton(
      menu, "Nav_Previous", Icon::Arrow, kArrow,
      {{1.0f, 0.5f}, {-kEdge - kArrow - theme::space::kGap, kArrowRise}}, theme::kSecondaryButton);
  if (previous.icon) previous.icon->GetObject().GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
  previous.button.onClick.Subscribe(&hub, [h = engine::Handle<game::menuManager>(&hub)] {
    if (game::menuManager* m = h.Get()) m->changeIndex(false);
  });
  hub.Nav_Previous = &previous.button.GetObject();
  w::ButtonWidget next = w::MakeRoundButton(menu, "Nav_Next", Icon::Arrow, kArrow,
                                            {{1.0f, 0.5f}, {-kEdge, kArrowRise}}, theme::kSecondaryButton);
  next.button.onClick.Subscribe(&hub, [h = engine::Handle<game::menuManager>(&hub)] {
    if (game::menuManager* m = h.Get()) m->changeIndex(true);
  });

  w::ButtonWidget play =
      w::MakeButton(menu, "Button_EnterGun", {.label = "PLAY", .icon = Icon::Play, .width = kPlayWidth},
                    {{1.0f, 0.0f}, {-kEdge, kEdge}});
  play.button.onClick.Subscribe<&game::menuManager::enterGun>(&hub);
  hub.Enter = &play.button.GetObject();

  Object& lock =
      w::MakeRect(menu, "Lock", {kPlayWidth + 120.0f, 260.0f}, {{1.0f, 0.0f}, {-kEdge, kEdge}}).GetObject();
  // The lock and its word stand left of the Upgrade button, which takes the row above Buy.
  w::MakeIcon(lock, "lock", Icon::Lock, 60.0f, c::kTextDim, {{1.0f, 1.0f}, {-kPlayWidth - 24.0f, -8.0f}});
  w::MakeLabel(lock, "locked", "LOCKED", theme::font::kHeading, c::kText, {300.0f, 70.0f},
               {{1.0f, 1.0f}, {-kPlayWidth - 96.0f, -4.0f}}, TextAnchor::MiddleRight, true)
      .effect = engine::TextEffect::Outline;
  w::ButtonWidget buy = w::MakeButton(
      lock, "Button_BuyGunWithGold",
      {.label = "BUY", .icon = Icon::GoldCoin, .style = &theme::kGoldButton, .width = kPlayWidth},
      {{1.0f, 0.0f}, {0.0f, 0.0f}});
  buy.button.onClick.Subscribe<&game::menuManager::Button_BuyGunWithGold>(&hub);
  hub._button_BuyGunWithGold = &buy.button.GetObject();
  hub.txt_gunPriceGold =
      &w::MakeLabel(buy.button.GetObject(), "txt_gunPriceGold", "0", theme::font::kButton, c::kTextDark,
                    {130.0f, 80.0f}, {{1.0f, 0.5f}, {-30.0f, 4.0f}}, TextAnchor::MiddleRight, true);
  lock.SetActive(false);
  hub.Lock = &lock;
}

// The corner tools: the gun list and photo mode.
void Tools(Object& menu, game::menuManager& hub) {
  w::ButtonWidget list = w::MakeRoundButton(menu, "Button_ShowGunList", Icon::Gun, theme::kMinTouch,
                                            {{1.0f, 1.0f}, {-kEdge, -kBelowTopBar}}, theme::kSecondaryButton);
  list.button.onClick.Subscribe<&game::menuManager::ShowGunList>(&hub);
  w::ButtonWidget photo =
      w::MakeRoundButton(menu, "Button_EnterPhotoMode", Icon::Sight, theme::kMinTouch,
                         {{1.0f, 1.0f}, {-kEdge - theme::kMinTouch - theme::space::kGap, -kBelowTopBar}},
                         theme::kSecondaryButton);
  photo.button.onClick.Subscribe<&game::menuManager::Button_EnterPhotoMode>(&hub);
  // The gun list marks a gun that the gold held can buy.
  w::BadgeWidget badge =
      w::MakeBadge(list.button.GetObject(), "gunAvailable", "BUY", c::kGold, {{1.0f, 0.0f}, {10.0f, -14.0f}});
  badge.root.SetActive(false);
  auto& checker = menu.AddComponent<game::GunAvailableChecker>();
  checker.gunAvailable = &badge.root;
  hub.gunAvailableChecker = &checker;
}

// The prompt that confirms a gun's purchase.
Object& ConfirmGunPrompt(Object& canvas, game::menuManager& hub) {
  w::DialogWidget d = w::MakeDialog(canvas, "_prompt_ConfirmGunGold", "UNLOCK THIS GUN?", kConfirmSize);
  d.title.color = c::kGold;
  d.close.button.onClick.Subscribe<&game::menuManager::Button_ClosePrompt_ConfirmGunGold>(&hub);
  const float inner = kConfirmSize.x - 2.0f * theme::space::kPad;
  w::MakeIcon(d.body, "icon", Icon::GoldBar, 100.0f, c::kGold, {{0.5f, 1.0f}, {0.0f, -6.0f}});
  engine::Text& text =
      w::MakeLabel(d.body, "line", "It is yours for good, with every stage of its range.", theme::font::kBody,
                   c::kText, {inner, 110.0f}, {{0.5f, 1.0f}, {0.0f, -120.0f}}, TextAnchor::MiddleCenter);
  text.wrap = true;
  w::ButtonWidget confirm = w::MakeButton(
      d.body, "Button_Prompt_ConfirmGunGold",
      {.label = "UNLOCK", .icon = Icon::GoldCoin, .style = &theme::kGoldButton, .width = 460.0f},
      {{0.5f, 0.0f}, {0.0f, 0.0f}});
  confirm.button.onClick.Subscribe<&game::menuManager::Button_Prompt_ConfirmGunGold>(&hub);
  d.root.SetActive(false);
  return d.root;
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
  game::GunInfo2& info =
      BuildGunInfoPanel(menu, {{0.0f, 1.0f}, {kEdge, -kBelowTopBar - theme::kMinTouch - kInfoBelowBack}});
  if (game::TopBar* bar = game::TopBar::Instance().Get()) bar->gunInfo = &info.GetObject();

  // The teaser counts the gold towards the next gun to buy, until every gun is owned.
  w::CardWidget card = w::MakeCard(menu, "NextGun", Icon::GoldBar, c::kGold, "", "", kNextGunCard,
                                   {{0.0f, 0.0f}, {kEdge, kEdge}});
  card.detail.color = c::kGold;
  card.detail.fontSize = theme::font::kBody;
  hub.NextGun = &card.panel.root;
  auto& teaser = menu.AddComponent<game::NextGunProgressionTeaser>();
  teaser.go_nextGunTeaser = &card.panel.root;
  teaser.txt_advice = &card.title;
  teaser.txt_gold = &card.detail;
  teaser.UpdateNextGunTeaser();
  Carousel(menu, hub);
  Tools(menu, hub);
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
  for (size_t i = 0; i < std::size(sets); ++i)
    for (Object* pose : world.armoury.poses.juice[i]) sets[i]->push_back(pose);
  hub.JuiceManager = &juice;
}

// The hub's camera poses, from the armoury.
void SetPoses(game::menuManager& hub, const models::ArmouryPoses& p) {
  for (size_t g = 0; g < models::kArmouryStands; ++g) {
    hub.cameraPositions1[g] = p.main1[g];
    hub.cameraPositions2[g] = p.main2[g];
    hub.cameraPositionsEnter1[g] = p.enter[g];
    hub.cameraCustomizePositions[g] = p.customize[g];
    hub.cameraUpgradePositions[g] = p.upgrade[g];
    hub.cameraSkinPositions[g] = p.skin[g];
  }
  for (Object* pose : p.splash1) hub.camPositionSplash1.push_back(pose);
  for (Object* pose : p.splash2) hub.camPositionSplash2.push_back(pose);
  hub.camPositionEndurance1 = p.endurance1;
  hub.camPositionEndurance2 = p.endurance2;
  hub.camPositionChallenge1 = p.challenge1;
  hub.camPositionChallenge2 = p.challenge2;
  hub.camPositionArena1 = p.arena1;
  hub.camPositionArena2 = p.arena2;
}

// Each stand shows the keycards its gun has won and drops a new one; the armoury paints the cards, so
// the stands leave their colours as they are.
// The skins screen's views of each gun, which keep the gun clear of its panels.
void SkinsPoses(Object& screen, const models::ArmouryPoses& p) {
  auto* skins = screen.GetComponent<game::MenuSkins>();
  if (!skins) return;
  for (size_t g = 0; g < models::kArmouryStands; ++g) {
    skins->camPos_Skin.emplace_back(p.skinsList[g]);
    skins->camPos_Upper.emplace_back(p.skinsGrid[g]);
    skins->camPos_Lower.emplace_back(p.skinsGrid[g]);
  }
}

void StandKeycards(game::menuManager& hub, const models::Armoury& armoury) {
  for (size_t g = 0; g < models::kArmouryStands && g < hub.keycardsArray.size(); ++g) {
    const models::ArmouryStand& stand = armoury.stands[g];
    if (!stand.root) continue;
    auto& cards = stand.root->AddComponent<game::Keycards>();
    cards.GunNum = int(g);
    cards.keycard_Basic1 = stand.keycards[0];
    cards.keycard_Advanced2 = stand.keycards[1];
    cards.keycard_All3 = stand.keycards[2];
    cards.color = Color(1.0f, 1.0f, 1.0f, 1.0f);
    hub.keycardsArray[g] = &cards;
  }
}

// The unlock burst: golden sparks thrown up in front of the camera.
engine::ParticleSystem& UnlockBurst(engine::Camera& camera) {
  Object& o = camera.GetObject().CreateChild("particleToken");
  o.GetTransform().SetLocalPosition({0.0f, -0.25f, 1.2f});
  o.GetTransform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
  auto& burst = o.AddComponent<engine::ParticleSystem>();
  burst.playOnEnable = false;
  burst.looping = false;
  burst.rate = 0.0f;
  burst.maxParticles = kBurstParticles * 3;
  burst.lifetime = {0.8f, 1.4f};
  burst.startSpeed = {1.2f, 2.6f};
  burst.startSize = {0.015f, 0.04f};
  burst.startColor = {Color::Hex(0xffd35a), Color::Hex(0xff9a2a)};
  burst.gravity = 0.35f;
  burst.drag = 0.8f;
  burst.coneAngle = 40.0f;
  return burst;
}

void BuildMenu(engine::Scene& scene) {
  MenuBackdrop world = BuildMenuBackdrop(scene);
  Object& hubObject = scene.CreateObject("menuManager");
  auto& hub = hubObject.AddComponent<game::menuManager>();
  hub.cam = &world.camera;
  hub.GUNS = &world.guns;
  SetPoses(hub, world.armoury.poses);
  StandKeycards(hub, world.armoury);
  hub.particleToken = &UnlockBurst(world.camera);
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
  game::MenuStages& map = BuildStageMap(canvas, hub, board);
  hub.menuStages = &map;
  BuildSectorMap(canvas, hub, map, board);
  Juice(scene, hub, world, map);
  BuildTitleScreen(canvas, hub);
  // The menu's events start with the scene, while the title may be up: the mastery prompt stands over it.
  hub.prompt_sectorMasted = &BuildMasteryPrompt(canvas, hub);
  hub.menuUpgrade = &BuildUpgradeScreen(canvas, hub, board, world.armoury);
  hub.menuStore = &BuildVariantStoreScreen(canvas, hub, board, world.armoury);
  hub.MenuSkins = &BuildSkinsScreen(canvas, hub, board);
  SkinsPoses(*hub.MenuSkins, world.armoury.poses);
  hub.MenuChallenge = &BuildChallengeScreen(canvas, hub);
  hub.MenuEndurance = &BuildEnduranceScreen(canvas, hub);
  BuildGunListScreen(canvas, hub, board);
  BuildSettingsScreen(canvas, hub, board);
  BuildPhotoScreen(canvas, hub, board, world.camera, world.armoury);
  if (game::MenuPhoto* photo = hub.MenuPhoto.Get())
    BuildCustomizeScreen(canvas, hub, *photo, world.camera, world.armoury);
  hub._prompt_ConfirmGunGold = &ConfirmGunPrompt(canvas, hub);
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

void RegisterMenuMainScene() {
  RegisterSettingsPrefabs();
  engine::Scenes::Register(kMenuSceneName, BuildMenu);
}

}  // namespace content
