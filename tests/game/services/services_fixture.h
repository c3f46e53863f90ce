#pragma once
// The state fixture with tweens and silent audio running, a record of warnings, and short test tones.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_subsystem.h"
#include "engine/tween/tween_subsystem.h"
#include "game/core/state_fixture.h"

namespace game::testing {

class ServicesTest : public StateTest {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    StateTest::SetUp();
    engine->AddSubsystem<engine::TweenSubsystem>();
    engine->AddSubsystem<engine::AudioSubsystem>(engine::AudioOutput::Silent);
    engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
      if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
  }
  void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) engine->Frame(kFrame);
  }
  // A looping-friendly tone of `seconds`, told apart by its name.
  static std::shared_ptr<engine::AudioClip> Tone(std::string name, float seconds = 4.0f) {
    return engine::AudioClip::Make(std::move(name), std::vector<float>(size_t(seconds * 44100.0f), 0.25f), 1,
                                   44100);
  }

  std::vector<std::string> warnings;
};

}  // namespace game::testing
