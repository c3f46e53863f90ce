// "sc_root": the long-lived managers, the loading screen (splash, bar, one line of text) and the
// full-screen fade of scene switches.
#include "content/screens/boot_screens.h"
#include "content/screens/boot_theme.h"
#include "content/screens/ui_build.h"
#include "engine/audio/audio_listener.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_rect.h"
#include "game/core/fps_printer.h"
#include "game/core/global_game_manager.h"
#include "game/core/screen_transition.h"
#include "game/core/services_initialization.h"
#include "game/services/ads_rewarded_video.h"
#include "game/services/android_notification_manager.h"

namespace content {

namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

constexpr int kLoadingSortOrder = 100;  // over every scene's own screens
constexpr int kFadeSortOrder = 200;     // over the loading screen too
constexpr float kEmblemSize = 300.0f;
constexpr Vec2 kEmblemAt{0.0f, 150.0f};
constexpr Vec2 kBarSize{900.0f, 22.0f};
constexpr float kBarY = 150.0f;  // above the bottom edge

game::ScreenTransition& Transition(Object& o, const char* show, const char* hide, bool shown) {
  o.AddComponent<engine::CanvasGroup>();
  auto& t = o.AddComponent<game::ScreenTransition>();
  t.showTrigger = show;
  t.hideTrigger = hide;
  t.startShown = shown;
  return t;
}

engine::Image& Shape(Object& parent, const char* name, std::shared_ptr<engine::Sprite> sprite, Vec2 size,
                     Vec2 position, Color color) {
  auto& image = ui::Place(parent, name, {0.5f, 0.5f}, size, position).AddComponent<engine::Image>();
  image.sprite = std::move(sprite);
  if (image.sprite && image.sprite->border != engine::Vec4(0.0f)) image.type = engine::ImageType::Sliced;
  image.color = color;
  image.raycastTarget = false;
  return image;
}

// A sight picture: an outer ring, four posts and a dot, drawn over a soft halo.
void Emblem(Object& parent) {
  Object& e = ui::Place(parent, "Emblem", {0.5f, 0.5f}, {kEmblemSize, kEmblemSize}, kEmblemAt);
  Shape(e, "Halo", engine::SpriteKit::Circle(256), {kEmblemSize * 1.5f, kEmblemSize * 1.5f}, {0, 0},
        theme::kSkyBottom.WithAlpha(0.45f));
  Shape(e, "Ring", engine::SpriteKit::Ring(256, 16), {kEmblemSize, kEmblemSize}, {0, 0}, theme::kText);
  Shape(e, "InnerRing", engine::SpriteKit::Ring(256, 8), {kEmblemSize * 0.46f, kEmblemSize * 0.46f}, {0, 0},
        theme::kAccent);
  const float post = kEmblemSize * 0.26f, reach = kEmblemSize * 0.39f;
  auto bar = engine::SpriteKit::RoundedRect(6);
  Shape(e, "PostUp", bar, {14, post}, {0, reach}, theme::kText);
  Shape(e, "PostDown", bar, {14, post}, {0, -reach}, theme::kText);
  Shape(e, "PostLeft", bar, {post, 14}, {-reach, 0}, theme::kText);
  Shape(e, "PostRight", bar, {post, 14}, {reach, 0}, theme::kText);
  Shape(e, "Dot", engine::SpriteKit::Circle(64), {26, 26}, {0, 0}, theme::kAccent);
}

// The splash: the backdrop, the emblem, the title and the tag line.
Object& Splash(Object& canvas) {
  Object& splash = ui::Fill(canvas, "Splash");
  Transition(splash, "Active", "Inactive", true);
  ui::Backdrop(splash, theme::kSkyBottom, theme::kSkyTop);
  Emblem(splash);
  auto& title =
      ui::Label(splash, "Title", "POLVAR", 150.0f, theme::kText, {0.5f, 0.5f}, {1200, 190}, {0, -90}, true);
  title.effect = engine::TextEffect::Shadow;
  title.effectDistance = {0.0f, -6.0f};
  title.effectColor = Color(0.0f, 0.0f, 0.0f, 0.45f);
  ui::Label(splash, "Tagline", "AIM  \xC2\xB7  SHOOT  \xC2\xB7  CONQUER", 34.0f, theme::kAccent, {0.5f, 0.5f},
            {1200, 60}, {0, -195}, true);
  return splash;
}

// The bar and its line of text at the foot of the screen.
Object& LoadingBar(Object& canvas, game::GlobalGameManager& manager) {
  Object& group = ui::Fill(canvas, "LoadingBar");
  manager.loadingBarTransition =
      engine::Handle<game::ScreenTransition>(Transition(group, "Active", "Inactive", true));

  Object& track = ui::Place(group, "Track", {0.5f, 0.0f}, kBarSize, {0, kBarY});
  ui::Panel(track, Color(1, 1, 1, 0.12f), 11).raycastTarget = false;
  Object& fill =
      ui::Place(track, "Fill", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});  // the slider stretches it
  ui::Panel(fill, theme::kAccent, 11).raycastTarget = false;
  auto& slider = track.AddComponent<engine::Slider>();
  slider.interactable = false;  // it shows progress; nobody drags it
  slider.fillRect = engine::Handle<engine::UiRect>(fill.GetComponent<engine::UiRect>());
  manager.loadingBar = engine::Handle<engine::Slider>(slider);

  auto& text = ui::Label(group, "LoadingText", "Initializing...", 30.0f, theme::kMutedText, {0.5f, 0.0f},
                         {1400, 50}, {0, kBarY + 50});
  manager.loadingText = engine::Handle<engine::Text>(text);
  return group;
}

void BuildRoot(engine::Scene& scene) {
  Object& listener = scene.CreateObject("TempListener");
  listener.SetLabel("TempListener");
  listener.AddComponent<engine::AudioListener>();

  Object& services = scene.CreateObject("ServicesInitialization");
  auto& servicesInit = services.AddComponent<game::ServicesInitialization>();
  scene.CreateObject("FPSPrinter").AddComponent<game::FPSPrinter>();
  scene.CreateObject("AdsRewardedVideo").AddComponent<game::AdsRewardedVideo>();

  Object& managerObject = scene.CreateObject("GlobalGameManager");
  auto& manager = managerObject.AddComponent<game::GlobalGameManager>();
  servicesInit.globalGameManager = engine::Handle<game::GlobalGameManager>(manager);
  manager.servicesInitializer = engine::Handle<game::ServicesInitialization>(servicesInit);
  scene.CreateObject("AndroidNotificationManager")
      .AddComponent<game::AndroidNotificationManager>()
      .globalGameManager = engine::Handle<game::GlobalGameManager>(manager);

  Object& loading = ui::ScreenCanvas(scene.CreateObject("LoadingCanvas"), kLoadingSortOrder);
  Object& splash = Splash(loading);
  manager.splashTransitionGO = engine::Handle<Object>(splash);
  manager.splashTransition =
      engine::Handle<game::ScreenTransition>(splash.GetComponent<game::ScreenTransition>());
  LoadingBar(loading, manager);

  Object& fadeCanvas = ui::ScreenCanvas(scene.CreateObject("TransitionCanvas"), kFadeSortOrder);
  Object& fade = ui::Fill(fadeCanvas, "Transition");
  fade.AddComponent<engine::Image>().color = theme::kFade;
  manager.generalTransition =
      engine::Handle<game::ScreenTransition>(Transition(fade, "fadeIn", "fadeOut", false));
}

}  // namespace

void RegisterRootScene() { engine::Scenes::Register("sc_root", BuildRoot); }

}  // namespace content
