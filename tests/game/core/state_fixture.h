/*
 * Lets game-state tests move time by hand, plant or read raw save bytes and check what was logged
 * as an error. SetUp makes the folder and the clock before the engine, because the config hands
 * both over at construction. Tests then work through `clock`, the global `globalVar` and the save
 * file helpers, and TearDown drops the engine before what it runs on.
 */
#pragma once
// A headless engine on a hand-set clock and a fresh data folder, with the game state at its defaults and
// a record of the error lines.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_subsystem.h"
#include "engine/audio/audio_subsystem.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween_subsystem.h"
#include "game/core/global_var.h"

namespace game::testing {

class StateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetLogCounts();
    // Set before the engine exists, so errors logged while it starts are recorded too. The sink
    // holds `this`, so TearDown has to clear it before the fixture goes away.
    engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test name and process id keep test processes that run side by side out of each other's
    // folders.
    dataDir = std::filesystem::temp_directory_path() /
              (std::string("polvar_state_") + test->name() + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    clock = std::make_shared<engine::ManualClock>(engine::DateTime::FromCivil(2026, 3, 14, 10, 30));
    engine::EngineConfig config;
    config.headless = true;
    config.clock = clock;
    config.dataDir = dataDir;
    engine = std::make_unique<engine::Engine>(config);
    // globalVar outlives the fixture, so without this a test would start from the values the last
    // one left.
    globalVar.SetDefaults();
  }
  void TearDown() override {
    // The engine goes first, while the sink and the folder are still there for anything it does on
    // the way out.
    engine.reset();
    engine::SetLogSink(nullptr);
    std::filesystem::remove_all(dataDir);
  }

  // The subsystems a scene in play runs on: animation, tweens and a silent sound device.
  void AddPlaySubsystems() {
    engine->AddSubsystem<engine::AnimationSubsystem>();
    engine->AddSubsystem<engine::TweenSubsystem>();
    engine->AddSubsystem<engine::AudioSubsystem>(engine::AudioOutput::Silent);
  }

  std::filesystem::path SavePath() const { return dataDir / "SaveFile.sgf"; }
  // A missing save file reads as an empty string, just like an empty one.
  std::string FileBytes() const {
    std::ifstream in(SavePath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // The temporary stream closes at the end of the statement, so the bytes are in the file on
  // return.
  void WriteFile(const std::string& bytes) const {
    std::ofstream(SavePath(), std::ios::binary | std::ios::trunc) << bytes;
  }
  bool LoggedErrorContaining(const std::string& text) const {
    for (auto& e : errors)
      if (e.find(text) != std::string::npos) return true;
    return false;
  }

  std::filesystem::path dataDir;
  std::shared_ptr<engine::ManualClock> clock;
  std::unique_ptr<engine::Engine> engine;
  std::vector<std::string> errors;
};

}  // namespace game::testing
