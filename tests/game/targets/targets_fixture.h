#pragma once
// A stage in miniature for the targets' tests: physics, animation, tweens and silent sound, the stage
// controller, and a GUI with its HUD and damage display, as the common start-up of a target finds them.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/animation_subsystem.h"
#include "engine/audio/audio_subsystem.h"
#include "engine/tween/tween_subsystem.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/core/global_var.h"
#include "game/presentation/flasher.h"
#include "game/presentation/hud.h"
#include "game/presentation/hud_damage_display.h"
#include "game/stage/scene_manager.h"
#include "physics/physics_fixture.h"

namespace game::testing {

class TargetsTest : public engine::testing::PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    engine->AddSubsystem<engine::AnimationSubsystem>();
    engine->AddSubsystem<engine::TweenSubsystem>();
    engine->AddSubsystem<engine::AudioSubsystem>(engine::AudioOutput::Silent);
    globalVar.fixedDeltaTimeForceMultiplier = 1.0f;
    globalVar.defaultPitchModifier = 1.0f;
    engine::Object& sm = engine::Object::Create("sceneManager");
    sm.SetLabel("sceneManager");
    stage = &sm.AddComponent<sceneManager>();
    engine::Object& gui = engine::Object::Create("GUI");
    gui.SetLabel("GUI");
    engine::Object& hudObject = gui.CreateChild("HUD");
    hudObject.SetLabel("HUD");
    hudObject.AddComponent<HUD>();
    hudObject.AddComponent<HUDDamageDisplay>().go_scoreText = hudObject.CreateChild("scoreText");
    engine::Object::Create("camTarget").SetLabel("camTarget");
    engine::Object& flash = engine::Object::Create("Flasher");
    flash.SetLabel("Flasher");
    flash.AddComponent<engine::UiRect>();
    flash.AddComponent<Flasher>().img = flash.AddComponent<engine::Image>();
    engine::Object::Create("camPlayerHolder").SetLabel("camPlayerHolder");
  }
  void TearDown() override {
    globalVar.fixedDeltaTimeForceMultiplier = 1.0f;
    PhysicsTest::TearDown();
  }

 public:  // the builders serve the tables of cases too
  using EngineTest::Run;

  // A target kind on a box with a body, labelled as a counting target. Call Run(1) to start it.
  template <class T>
  T& MakeTarget(const char* name, engine::Vec3 position = {0, 1, 0}, bool withBody = true) {
    engine::Object& o = engine::Object::Create(name);
    o.SetLabel("target");
    o.GetTransform().SetPosition(position);
    o.AddComponent<engine::BoxCollider>().size = engine::Vec3(0.5f);
    if (withBody) o.AddComponent<engine::Rigidbody>();
    return o.AddComponent<T>();
  }
  // A shot at the target's centre, from the front.
  static void Shoot(Target& t, float power = 1.0f) {
    t.TakeDamage(t.GetTransform().Position(), {0, 0, -1}, power, 1.0f);
  }
  void RunSeconds(float seconds) {
    Run(static_cast<int>(std::lround(seconds / engine::Time::FixedDelta())), engine::Time::FixedDelta());
  }

  sceneManager* stage = nullptr;
};

}  // namespace game::testing
