#pragma once
// A stage scene as the game loads it, headless over an off-screen drawing context: the content
// registered, the game state at its defaults, a record of every error line, and helpers that act only
// through touches, as a player does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/register.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/platform/paths.h"
#include "engine/platform/screen.h"
#include "engine/platform/standard_subsystems.h"
#include "engine/render/gl_context.h"
#include "engine/render/render_subsystem.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_rect.h"
#include "game/core/global_var.h"
#include "game/stage/scene_manager.h"

namespace content::stages::testing {

class StageTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 1280, kHeight = 720;
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    engine::ResetLogCounts();
    engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    dataDir = std::filesystem::temp_directory_path() / ("polvar_stage_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    engine::Screen::SetSize(kWidth, kHeight);
    engine::Input::Reset();
    engine::EngineConfig config;
    config.headless = true;
    config.seed = 11;
    config.dataDir = dataDir;
    config.assetsDir = engine::FindAssetsDir(engine::AssetsDirCandidates(engine::ExecutableDir()));
    engine = std::make_unique<engine::Engine>(config);
    engine::AddStandardSubsystems(*engine, /*headless=*/true);
    game::globalVar.SetDefaults();
    RegisterAll();
  }
  void TearDown() override {
    engine.reset();
    engine::SetLogSink(nullptr);
    std::filesystem::remove_all(dataDir);
  }

  // Loads a stage scene as the menu does and lets it settle into its briefing.
  game::sceneManager& Load(const std::string& scene) {
    auto op = engine::Scenes::LoadAsync(scene);
    while (!op->IsDone()) Step();
    Step(3);
    engine::Object* o = engine::FindWithLabel("sceneManager");
    EXPECT_NE(o, nullptr) << scene;
    return *o->GetComponent<game::sceneManager>();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine->Frame(kFrame);
  }
  // Seconds of real frames; game time may stand still meanwhile (the briefing holds it).
  void StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

  // A finger down and up on the centre of a named interface object, as a tap on the screen.
  void Tap(const char* name) {
    engine::Object* o = engine::FindByName(name);
    ASSERT_NE(o, nullptr) << name;
    ASSERT_TRUE(o->ActiveInHierarchy()) << name << " is hidden";
    const engine::Vec2 at = o->GetComponent<engine::UiRect>()->ScreenRect().Center();
    engine::Input::FeedTouchDown(kTapFinger, at);
    Step(2);
    engine::Input::FeedTouchUp(kTapFinger, at);
    Step(2);
  }

  // Presses Ready on the briefing card and lets the countdown run until the stage is live.
  void Begin(game::sceneManager& sm) {
    Tap("Button_Ready");
    for (int i = 0; i < kCountdownFrames && !sm.live; ++i) Step();
    ASSERT_TRUE(sm.live) << "the countdown never began the stage";
  }

  // Drags a finger across the aiming side of the screen until the aim points at `point`, as a player
  // lines up a shot: each move is sized from how far the last one turned the aim.
  // Keeps the aiming finger on the aiming side: one that strayed is lifted and put down again in the
  // middle. Whether it was.
  bool RecentreAimFinger(engine::Vec2& finger) {
    if (finger.x >= kWidth * 0.1f && finger.x <= kWidth * 0.65f && finger.y >= kHeight * 0.1f &&
        finger.y <= kHeight * 0.9f)
      return false;
    engine::Input::FeedTouchUp(kAimFinger, finger);
    Step();
    finger = {kWidth * 0.4f, kHeight * 0.5f};
    engine::Input::FeedTouchDown(kAimFinger, finger);
    return true;
  }
  void AimAt(engine::Vec3 point) {
    engine::Object* aim = engine::FindWithLabel("camTarget");
    ASSERT_NE(aim, nullptr);
    engine::Vec2 finger{kWidth * 0.4f, kHeight * 0.5f};
    engine::Input::FeedTouchDown(kAimFinger, finger);
    Step();
    engine::Vec2 pixelsPerDegree{kStartPixelsPerDegree, kStartPixelsPerDegree};
    for (int i = 0; i < kAimSteps; ++i) {
      const engine::Vec2 error = AimError(*aim, point);
      if (std::abs(error.x) < kAimTolerance && std::abs(error.y) < kAimTolerance) break;
      // Dragging up raises the aim; dragging right turns it right.
      const engine::Vec2 move{std::clamp(error.x * pixelsPerDegree.x, -kMaxMove, kMaxMove),
                              std::clamp(error.y * pixelsPerDegree.y, -kMaxMove, kMaxMove)};
      finger += move;
      engine::Input::FeedTouchMove(kAimFinger, finger);
      Step();
      const engine::Vec2 turned = error - AimError(*aim, point);
      if (std::abs(turned.x) > 0.01f && std::abs(move.x) > 0.5f)
        pixelsPerDegree.x = std::clamp(std::abs(move.x / turned.x), 0.5f, 200.0f);
      if (std::abs(turned.y) > 0.01f && std::abs(move.y) > 0.5f)
        pixelsPerDegree.y = std::clamp(std::abs(move.y / turned.y), 0.5f, 200.0f);
      if (RecentreAimFinger(finger)) Step();
    }
    engine::Input::FeedTouchUp(kAimFinger, finger);
    Step(kSettleFrames);  // the view eases after the aim
  }

  // A press and release of the fire button, held for a few frames as a thumb does.
  void Fire() {
    PressFire();
    Step(3);
    ReleaseFire();
    Step(2);
  }
  void PressFire() { engine::Input::FeedTouchDown(kFireFinger, FireButtonCentre()); }
  void ReleaseFire() { engine::Input::FeedTouchUp(kFireFinger, FireButtonCentre()); }
  static engine::Vec2 FireButtonCentre() {
    engine::Object* o = engine::FindByName("Button_Fire");
    EXPECT_NE(o, nullptr);
    return o ? o->GetComponent<engine::UiRect>()->ScreenRect().Center() : engine::Vec2(0.0f);
  }

  // Degrees the aim must still turn right (x) and up (y) to point at `point`.
  static engine::Vec2 AimError(engine::Object& aim, engine::Vec3 point) {
    const engine::Transform& t = aim.GetTransform();
    const engine::Vec3 want = glm::normalize(point - t.Position());
    const engine::Vec3 have = t.Forward();
    const auto yaw = [](engine::Vec3 v) { return glm::degrees(std::atan2(v.x, v.z)); };
    const auto pitch = [](engine::Vec3 v) { return glm::degrees(std::asin(std::clamp(v.y, -1.0f, 1.0f))); };
    float dx = yaw(want) - yaw(have);
    if (dx > 180.0f) dx -= 360.0f;
    if (dx < -180.0f) dx += 360.0f;
    return {dx, pitch(want) - pitch(have)};
  }

  // Draws the next frame into an off-screen context and returns it; empty without OpenGL ES. Drawing
  // costs most of a headless frame, so only the frames that are looked at are drawn.
  engine::FrameCapture NextFrame() {
    std::string error;
    auto gl = engine::GlContext::CreateOffscreen(kWidth, kHeight, &error);
    if (!gl) return {};
    Step();
    return engine->GetSubsystem<engine::RenderSubsystem>()->CaptureFrame();
  }
  // Writes a frame to /tmp/polvar_stages/<file>, to be judged by eye.
  static bool Keep(const engine::FrameCapture& frame, const std::string& file) {
    if (frame.rgba.empty()) return false;
    std::filesystem::create_directories("/tmp/polvar_stages");
    return engine::WritePng("/tmp/polvar_stages/" + file, frame.width, frame.height, frame.rgba);
  }
  // Draws the next frame and keeps it. False without OpenGL ES.
  bool Shot(const std::string& file) { return Keep(NextFrame(), file); }

  bool NoErrors() const { return errors.empty(); }
  std::string Errors() const {
    std::string all;
    for (const auto& e : errors) all += e + "\n";
    return all;
  }

  static constexpr int kTapFinger = 5, kAimFinger = 0, kFireFinger = 3;
  static constexpr int kCountdownFrames = 60 * 8;
  static constexpr int kAimSteps = 120, kSettleFrames = 40;
  static constexpr float kAimTolerance = 0.15f;  // degrees
  static constexpr float kStartPixelsPerDegree = 6.0f, kMaxMove = 40.0f;
  std::filesystem::path dataDir;
  std::unique_ptr<engine::Engine> engine;
  std::vector<std::string> errors;
};

}  // namespace content::stages::testing
