#pragma once
// A stage scene in miniature: the game state at its defaults, the music manager of the boot scene, one
// stage controller labelled "sceneManager" and, when asked, a quota checker; frames advance 1/60 s of game
// time.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/core/state_fixture.h"
#include "game/services/music_manager.h"
#include "game/stage/scene_manager.h"
#include "game/stage/stage_base.h"

namespace game::testing {

class StageTest : public StateTest {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    StateTest::SetUp();
    AddPlaySubsystems();
    // The long-lived managers that a stage reaches, as the boot scene holds them.
    engine::Object& boot = engine::Object::Create("MusicManager");
    boot.AddComponent<engine::AudioSource>();
    MusicManager& music = boot.AddComponent<MusicManager>();
    music.audioSrc = boot.GetComponent<engine::AudioSource>();
    music.music_loop1 = Tone("menu");
    music.music_bossArray = {Tone("boss")};
    music.music_bonus1 = Tone("bonus");
    engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
      lines.emplace_back(line);
    });
  }
  static std::shared_ptr<engine::AudioClip> Tone(std::string name) {
    return engine::AudioClip::Make(std::move(name), std::vector<float>(4410, 0.1f), 1, 44100);
  }
  // A stage that runs as it should logs no error; a test that provokes one clears it once checked.
  void TearDown() override {
    for (const std::string& e : errors) ADD_FAILURE() << "logged error: " << e;
    StateTest::TearDown();
  }
  bool Logged(const std::string& line) const {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  // Builds the stage scene; `withChecker` adds a quota checker. `setUp` may set the controller's fields
  // before its creation step, as a scene recipe would.
  void MakeStage(bool withChecker, const std::function<void(sceneManager&, stage_base*)>& setUp = {},
                 const std::string& scene = "sc_test_stage") {
    engine::Scenes::Register(scene, [withChecker, setUp](engine::Scene& s) {
      engine::Object& o = s.CreateObject("sceneManager");
      o.SetLabel("sceneManager");
      sceneManager& sm = o.AddComponent<sceneManager>();
      stage_base* checker = nullptr;
      if (withChecker) checker = &s.CreateObject("stage").AddComponent<stage_base>();
      if (setUp) setUp(sm, checker);
    });
    engine::Scenes::LoadNow(scene);
    sm = engine::FindFirstOfType<sceneManager>();
    checker = engine::FindFirstOfType<stage_base>();
    sm->OnStageEndEvent.Subscribe([this] { ++stageEndEvents; });
    Step();  // start steps
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine->Frame(kFrame);
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

  sceneManager* sm = nullptr;
  stage_base* checker = nullptr;
  int stageEndEvents = 0;
  std::vector<std::string> lines;  // every log line
};

}  // namespace game::testing
