#pragma once
// A fresh game state and an engine with tweens, animation, silent audio and the interface toolkit, a 16:9
// screen, a screen canvas and the boot scene's music manager, for the stage screens' tests.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_subsystem.h"
#include "game/core/state_fixture.h"
#include "game/services/music_manager.h"

namespace game::testing {

class PresentationTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    engine::Input::Reset();
    engine::Screen::SetSize(1280, 720);
    AddPlaySubsystems();
    engine->AddSubsystem<engine::UiSubsystem>();
    engine::Object& boot = engine::Object::Create("MusicManager");
    boot.AddComponent<engine::AudioSource>();
    boot.AddComponent<MusicManager>().audioSrc = boot.GetComponent<engine::AudioSource>();
    canvas = &engine::Object::Create("GUI");
    canvas->AddComponent<engine::UiRect>();
    canvas->AddComponent<engine::Canvas>();
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Time::SetScale(1.0f);
    StateTest::TearDown();
  }
  // Runs frames of 1/60 s.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) engine->Frame(1.0f / 60.0f);
  }
  void RunSeconds(float seconds) { Run(static_cast<int>(std::lround(seconds * 60.0f))); }
  // A text element under `parent`, centred at `position`.
  engine::Text& MakeText(engine::Object& parent, const char* name, engine::Vec2 position = {0, 0}) {
    engine::Object& o = parent.CreateChild(name);
    auto& rect = o.AddComponent<engine::UiRect>();
    rect.SetAnchoredPosition(position);
    return o.AddComponent<engine::Text>();
  }

  engine::Object* canvas = nullptr;
};

}  // namespace game::testing
