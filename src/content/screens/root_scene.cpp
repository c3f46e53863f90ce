// "sc_root": the long-lived managers, the loading screen (splash, bar, one line of text) and the
// full-screen fade of scene switches.
#include "content/screens/root_scene.h"

#include <iterator>

#include "content/screens/badges.h"
#include "content/screens/daily_screen.h"
#include "content/screens/message_centre.h"
#include "content/screens/root_widgets.h"
#include "content/screens/store_screen.h"
#include "content/screens/top_bar.h"
#include "content/screens/widgets.h"
#include "content/sounds/register_sounds.h"
#include "engine/audio/audio_listener.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/fps_printer.h"
#include "game/core/global_game_manager.h"
#include "game/core/screen_transition.h"
#include "game/core/services_initialization.h"
#include "game/economy/badges.h"
#include "game/economy/store_offers.h"
#include "game/guns/gun_skins.h"
#include "game/services/ads_rewarded_video.h"
#include "game/services/android_notification_manager.h"
#include "game/services/localization_manager.h"
#include "game/services/platform_holders.h"

namespace content {

namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
namespace w = widgets;

constexpr int kLoadingSortOrder = 100;  // over every scene's own screens
constexpr int kFadeSortOrder = 200;     // over the loading screen too
constexpr Vec2 kBarSize{900.0f, 22.0f};
constexpr float kBarY = 150.0f;  // above the bottom edge
constexpr int kBarRadius = 11;   // half the bar's height: round ends

// The tints a skin can be sprayed with, bought at random in the skins menu: bright, so that each reads
// on a gun or a glove at a glance, and apart from one another.
constexpr Color kSkinTints[] = {
    Color::Hex(0xe53935), Color::Hex(0xfb8c00), Color::Hex(0xfdd835), Color::Hex(0x7cb342),
    Color::Hex(0x2e7d32), Color::Hex(0x00897b), Color::Hex(0x00acc1), Color::Hex(0x1e88e5),
    Color::Hex(0x3949ab), Color::Hex(0x8e24aa), Color::Hex(0xd81b60), Color::Hex(0xf48fb1),
    Color::Hex(0x8d6e63), Color::Hex(0x546e7a), Color::Hex(0x212121), Color::Hex(0xeceff1),
};

game::ScreenTransition& Transition(Object& o, const char* show, const char* hide, bool shown) {
  o.AddComponent<engine::CanvasGroup>();
  auto& t = o.AddComponent<game::ScreenTransition>();
  t.showTrigger = show;
  t.hideTrigger = hide;
  t.startShown = shown;
  return t;
}

// The splash: the backdrop and the title block with the tag line.
Object& Splash(Object& canvas) {
  Object& splash = w::MakeStretched(canvas, "Splash").GetObject();
  Transition(splash, "Active", "Inactive", true);
  ui::Backdrop(splash, look::kSkyBottom, look::kSkyTop);
  ui::TitleBlock(splash, look::kTagline, look::kAccent);
  return splash;
}

// The bar and its line of text at the foot of the screen.
Object& LoadingBar(Object& canvas, game::GlobalGameManager& manager) {
  Object& group = w::MakeStretched(canvas, "LoadingBar").GetObject();
  manager.loadingBarTransition =
      engine::Handle<game::ScreenTransition>(Transition(group, "Active", "Inactive", true));

  // Placed by their lower edge: the bar's middle stands kBarY above the foot of the screen.
  engine::UiRect& trackRect =
      w::MakeRect(group, "Track", kBarSize, {{0.5f, 0.0f}, {0.0f, kBarY - 0.5f * kBarSize.y}});
  w::MakeRoundedFill(trackRect, kBarRadius, look::kTrack);
  Object& track = trackRect.GetObject();
  engine::UiRect& fillRect =
      w::MakeRect(track, "Fill", {0.0f, 0.0f}, {{0.0f, 0.0f}, {}});  // the slider stretches it
  w::MakeRoundedFill(fillRect, kBarRadius, look::kAccent);
  Object& fill = fillRect.GetObject();
  auto& slider = track.AddComponent<engine::Slider>();
  slider.interactable = false;  // it shows progress; nobody drags it
  slider.fillRect = engine::Handle<engine::UiRect>(fill.GetComponent<engine::UiRect>());
  manager.loadingBar = engine::Handle<engine::Slider>(slider);

  auto& text = w::MakeLabel(group, "LoadingText", "Initializing...", 30.0f, look::kMutedText, {1400, 50},
                            {{0.5f, 0.0f}, {0.0f, kBarY + 50.0f - 25.0f}});
  manager.loadingText = engine::Handle<engine::Text>(text);
  // A tip above the bar, the next one each time the loading screen shows.
  auto& tip = w::MakeLabel(group, "ProTip", "", 30.0f, look::kMutedText, {1400, 100},
                           {{0.5f, 0.0f}, {0.0f, kBarY + 110.0f}});
  group.AddComponent<game::ProTips>().txt_proTip = engine::Handle<engine::Text>(tip);
  return group;
}

void BuildRoot(engine::Scene& scene) {
  Object& listener = scene.CreateObject("TempListener");
  listener.SetLabel("TempListener");
  listener.AddComponent<engine::AudioListener>();

  engine::Spawn(kMusicManagerPrefab);
  engine::Spawn(kTopBarPrefab);
  engine::Spawn(kMessageCenterPrefab);
  engine::Spawn(kStorePrefab);
  engine::Spawn(kDailyRewardsPrefab);
  engine::Spawn(kBlinkClockPrefab);
  engine::Spawn(kLoadingOverlayPrefab);
  scene.CreateObject("LocalizationManager").AddComponent<game::LocalizationManager>();
  scene.CreateObject("SkinColorManager")
      .AddComponent<game::SkinColorManager>()
      .SkinColors.assign(std::begin(kSkinTints), std::end(kSkinTints));

  Object& services = scene.CreateObject("ServicesInitialization");
  auto& servicesInit = services.AddComponent<game::ServicesInitialization>();
  scene.CreateObject("FPSPrinter").AddComponent<game::FPSPrinter>();
  scene.CreateObject("AdsRewardedVideo").AddComponent<game::AdsRewardedVideo>();
  scene.CreateObject("AdManager").AddComponent<game::AdManager>();
  scene.CreateObject("AdMediation").AddComponent<game::AdMediation>();
  scene.CreateObject("AdMediationProvider").AddComponent<game::AdMediationProvider>();
  scene.CreateObject("AuthenticationManagerIOS").AddComponent<game::AuthenticationManagerIOS>();

  Object& managerObject = scene.CreateObject("GlobalGameManager");
  auto& manager = managerObject.AddComponent<game::GlobalGameManager>();
  servicesInit.globalGameManager = engine::Handle<game::GlobalGameManager>(manager);
  manager.servicesInitializer = engine::Handle<game::ServicesInitialization>(servicesInit);
  scene.CreateObject("AndroidNotificationManager")
      .AddComponent<game::AndroidNotificationManager>()
      .globalGameManager = engine::Handle<game::GlobalGameManager>(manager);
  scene.CreateObject("iOSNotificationManager")
      .AddComponent<game::iOSNotificationManager>()
      .globalGameManager = engine::Handle<game::GlobalGameManager>(manager);

  Object& loading = w::MakeCanvas(scene.CreateObject("LoadingCanvas"), kLoadingSortOrder);
  Object& splash = Splash(loading);
  manager.splashTransitionGO = engine::Handle<Object>(splash);
  manager.splashTransition =
      engine::Handle<game::ScreenTransition>(splash.GetComponent<game::ScreenTransition>());
  LoadingBar(loading, manager);

  Object& fadeCanvas = w::MakeCanvas(scene.CreateObject("TransitionCanvas"), kFadeSortOrder);
  Object& fade = w::MakeStretched(fadeCanvas, "Transition").GetObject();
  fade.AddComponent<engine::Image>().color = look::kFade;
  manager.generalTransition =
      engine::Handle<game::ScreenTransition>(Transition(fade, "fadeIn", "fadeOut", false));
}

}  // namespace

void RegisterRootScene() { engine::Scenes::Register(kRootSceneName, BuildRoot); }

}  // namespace content
