#pragma once
// A running engine with no window or sound, and a record of error lines, for engine tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace engine::testing {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLogCounts();
    SetLogSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
    EngineConfig config;
    config.headless = true;
    config.seed = 7;
    engine = std::make_unique<Engine>(config);
  }
  void TearDown() override {
    engine.reset();
    SetLogSink(nullptr);
  }
  // Runs frames of `dt` real seconds each.
  void Run(int frames, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < frames; ++i) engine->Frame(dt);
  }
  bool LoggedErrorContaining(const std::string& text) const {
    for (auto& e : errors)
      if (e.find(text) != std::string::npos) return true;
    return false;
  }

  std::unique_ptr<Engine> engine;
  std::vector<std::string> errors;
};

}  // namespace engine::testing
