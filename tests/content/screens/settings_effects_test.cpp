// Every setting of the settings screen, switched by a tap on its button in the booted game, reaches what it
// sets: the listener's volume and the music, the renderer's shadows, the device's rumble, the stage HUD's
// hand, the aiming's turn, photo mode's drag, the notification schedule and the tutorials.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "content/screens/menu_scene_fixture.h"
#include "content/screens/stage_gui.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/base/math.h"
#include "engine/input/input.h"
#include "engine/platform/services.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/scene/transform.h"
#include "engine/services/notification_service.h"
#include "engine/ui/dropdown.h"
#include "game/core/global_var.h"
#include "game/guns/touch_move.h"
#include "game/menus/menu_settings.h"
#include "game/presentation/hud.h"
#include "game/services/android_notification_manager.h"
#include "game/services/music_manager.h"
#include "game/stage/scene_manager.h"
#include "game/targets/target.h"

namespace content::testing {
namespace {

using engine::Vec2;
using game::globalVar;

constexpr Aspect kSmall{"small", 640, 360};
constexpr float kSettle = 0.3f;
constexpr float kTitleSeconds = 1.0f;  // the title pops in after the menu scene
constexpr int kFinger = 3;
constexpr int kDragFrames = 10;

// A target that does nothing on a hit but ask for the rumble, as every breakable kind does.
class Knock : public game::Target {
 protected:
  void targetHit(engine::Vec3, engine::Vec3, float, float) override { Vibrate(); }
  void ReactToExplosion(float, engine::Vec3) override {}
};

class SettingsEffectsTest : public MenuSceneFixture {
 public:
  SettingsEffectsTest() : MenuSceneFixture("settings_effects") {}

  void SetUp() override {
    platform = engine::PlatformKind::Android;  // the only one that schedules notifications
    Start(kSmall, std::nullopt, /*draw=*/false);
    Run(kTitleSeconds);
    globalVar.energy = 0;             // the full-energy notice is due
    globalVar.tut_challenges = true;  // and the daily challenge's
    Press("Button_Enter_Settings");
    settings = engine::FindFirstOfType<game::MenuSettings>();
    ASSERT_TRUE(settings);
  }

  // A tap on the shown button of that name; a failure when there is none.
  void Press(const std::string& name) {
    for (engine::Button* b : engine::FindAllOfType<engine::Button>())
      if (b->GetObject().Name() == name && b->GetObject().ActiveInHierarchy()) {
        Tap(b->GetObject());
        Run(kSettle);
        return;
      }
    ADD_FAILURE() << "no button named " << name << " is shown";
  }
  void PressIfShown(const std::string& name) {
    for (engine::Button* b : engine::FindAllOfType<engine::Button>())
      if (b->GetObject().Name() == name && b->GetObject().ActiveInHierarchy()) return Press(name);
  }
  bool MusicPlays() {
    auto* music = engine::FindFirstOfType<game::MusicManager>();
    return music && music->audioSrc && music->audioSrc->IsPlaying();
  }
  int Vibrations() { return static_cast<engine::RecordingServices&>(engine->Services()).vibrations; }
  // A stage's controller and interface, as each stage builds them, beside the menu.
  struct Stage {
    engine::Object& controller;
    screens::StageGui gui;
  };
  Stage MakeStage() {
    engine::Object& controller = engine::Object::Create("stage");
    controller.SetLabel("sceneManager");
    screens::StageGui gui = screens::BuildStageGui(&controller.AddComponent<game::sceneManager>());
    Run(kSettle);
    return {controller, gui};
  }
  void Remove(const Stage& stage) {
    engine::Destroy(stage.gui.canvas);
    engine::Destroy(stage.controller);
    Run(kFrame, kFrame);
  }
  // How often the device rumbles for one hit on a target of a stage.
  int Rumbles() {
    const Stage stage = MakeStage();
    auto& knock = engine::Object::Create("knock").AddComponent<Knock>();
    Run(kFrame, kFrame);
    const int before = Vibrations();
    knock.TakeDamage({}, {0.0f, 0.0f, 1.0f}, 1.0f, 1.0f);
    const int rumbles = Vibrations() - before;
    engine::Destroy(knock.GetObject());
    Remove(stage);
    return rumbles;
  }
  // True when a stage's HUD stands for the left hand.
  bool HudLeftHanded() {
    const Stage stage = MakeStage();
    const engine::Object* leftRoot = stage.gui.hud.Left_Handed.Get();
    const engine::Object* rightRoot = stage.gui.hud.Right_Handed.Get();
    const bool left = leftRoot && leftRoot->ActiveSelf();
    EXPECT_NE(left, rightRoot && rightRoot->ActiveSelf()) << "exactly one hand's layout is shown";
    Remove(stage);
    return left;
  }
  // The turn (yaw, pitch) of a fresh stage aim for one drag up and to the right in its aiming region.
  Vec2 Turn() {
    auto& aim = engine::Object::Create("camTarget");
    auto& move = engine::Object::Create("touchMove").AddComponent<game::touchMove>();
    move.target = aim;
    move.cam = engine::Object::Create("MainCamera");
    move.mover = engine::Object::Create("mover");
    move.mover2 = engine::Object::Create("mover2");
    move.mover3 = engine::Object::Create("mover3");
    move.camGunHolder = engine::Object::Create("camGunHolder");
    Run(kFrame, kFrame);
    const float x = float(size.width) * 0.5f;  // inside the region for either hand
    Drag({x, 100.0f}, {x + 6.0f, 104.0f});
    const engine::Vec3 e = aim.GetTransform().EulerAngles();
    const Vec2 turn{engine::WrapAngle180(e.y), engine::WrapAngle180(e.x)};
    engine::Destroy(move.GetObject());
    engine::Destroy(aim);
    Run(kFrame, kFrame);
    return turn;
  }
  void Drag(Vec2 from, Vec2 to) {
    engine::Input::FeedTouchDown(kFinger, from);
    Run(kFrame, kFrame);
    for (int i = 1; i <= kDragFrames; ++i) {
      engine::Input::FeedTouchMove(kFinger, from + (to - from) * (float(i) / kDragFrames));
      Run(kFrame, kFrame);
    }
    engine::Input::FeedTouchUp(kFinger, to);
    Run(kFrame, kFrame);
  }
  // How far photo mode's camera moves for a finger's drag, entered from the title with the tutorials off.
  float PhotoDrag() {
    Press("Toggle_Tutorial");
    Press("Button_Close");
    Press("Button_Play_SplashScreen");
    Run(2.0f);
    PressIfShown("Button_Close_Operations");  // the day's new operations may be shown first
    Press("Button_EnterPhotoMode");
    Run(1.0f);
    engine::Camera* camera = Hub().cam.Get();
    if (!camera) return -1.0f;
    const engine::Vec3 before = camera->GetTransform().Position();
    Drag({float(size.width) * 0.5f, 150.0f}, {float(size.width) * 0.5f + 120.0f, 190.0f});
    Run(kSettle);
    const engine::Vec3 moved = camera->GetTransform().Position() - before;
    return std::sqrt(moved.x * moved.x + moved.y * moved.y + moved.z * moved.z);
  }
  int Notices() {
    auto* manager = engine::FindFirstOfType<game::AndroidNotificationManager>();
    if (!manager) return -1;
    manager->ManageNotifications();
    auto& local = dynamic_cast<engine::LocalNotifications&>(engine::NotificationService::Get());
    return int(local.Scheduled().size());
  }

  game::MenuSettings* settings = nullptr;
};

TEST_F(SettingsEffectsTest, EachSwitchReachesWhatItSetsInTheGame) {
  struct Row {
    const char* button;
    std::function<double(SettingsEffectsTest&)> effect;
    double before, after;  // what the effect reads with the game's defaults, and after one tap
  };
  const Row kRows[] = {
      {"Toggle_Audio", [](auto&) { return engine::AudioListener::Volume(); }, 1.0, 0.0},
      {"Toggle_Audio", [](auto& t) { return double(t.MusicPlays()); }, 0.0, 1.0},  // both back on
      {"Toggle_Music", [](auto& t) { return double(t.MusicPlays()); }, 1.0, 0.0},
      {"Toggle_Music", [](auto&) { return engine::AudioListener::Volume(); }, 1.0, 1.0},  // the sound stays
      {"Toggle_Vibrate", [](auto& t) { return double(t.Rumbles()); }, 0.0, 1.0},
      {"Toggle_Left_Handed", [](auto& t) { return double(t.HudLeftHanded()); }, 0.0, 1.0},
      {"Toggle_Invert_X_Axis", [](auto& t) { return double(std::signbit(t.Turn().x)); }, 0.0, 1.0},
      {"Toggle_Invert_Y_Axis", [](auto& t) { return double(std::signbit(t.Turn().y)); }, 1.0, 0.0},
      {"Toggle_Daily_Reward_Notification", [](auto& t) { return double(t.Notices()); }, 5.0, 2.0},
      {"Toggle_Full_Energy_Notification", [](auto& t) { return double(t.Notices()); }, 2.0, 1.0},
      {"Toggle_Daily_Content_Notification", [](auto& t) { return double(t.Notices()); }, 1.0, 0.0},
      {"Toggle_Tutorial", [](auto&) { return double(globalVar.tut_challenges && globalVar.tut_skin); }, 0.0,
       1.0},
  };
  globalVar.tut_skin = false;
  for (const Row& row : kRows) {
    EXPECT_DOUBLE_EQ(row.effect(*this), row.before) << row.button << " before the tap";
    Press(row.button);
    EXPECT_DOUBLE_EQ(row.effect(*this), row.after) << row.button << " after the tap";
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SettingsEffectsTest, SensitivityScalesTheTurnAndQualityTheShadows) {
  const Vec2 start = Turn();
  ASSERT_GT(std::abs(start.x), 0.0f);
  for (int i = 0; i < 3; ++i) Press("Increase_Sensitivity");  // 0.7 up to 1.0
  EXPECT_NEAR(Turn().x / start.x, 1.0 / 0.7, 0.02);
  Press("Reset_Sensitivity");
  Press("Decrease_Sensitivity");  // 1 down to 0.9
  EXPECT_NEAR(Turn().x / start.x, 0.9 / 0.7, 0.02);

  auto* dropdown = settings->qualityDropdown.Get();
  ASSERT_TRUE(dropdown);
  const float shadows = engine::Quality::ShadowDistance();
  const int other = engine::Quality::Level() == 0 ? 1 : 0;
  // Chosen by touch as a player does: a tap opens the list, a tap on an option picks it.
  Tap(dropdown->GetObject());
  engine::Object* list = dropdown->List();
  ASSERT_TRUE(list) << "a tap on the quality dropdown opens no list";
  engine::Object* option = list->FindChild("Item " + std::to_string(other));
  ASSERT_TRUE(option);
  Tap(*option);
  Run(kSettle);
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(engine::Quality::Level(), other);
  EXPECT_EQ(globalVar.qualitySetting, other);
  EXPECT_NE(engine::Quality::ShadowDistance(), shadows);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SettingsEffectsTest, TouchAimSwitchedOffLeavesPhotoModeToTheMouse) {
  Press("Toggle_TouchControls");
  EXPECT_FALSE(globalVar.touchControls);
  EXPECT_LT(PhotoDrag(), 1e-4f) << "a finger still turns photo mode's camera";
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SettingsEffectsTest, TouchAimOnTurnsPhotoModeByTheFinger) {
  EXPECT_GT(PhotoDrag(), 1e-3f);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace content::testing
