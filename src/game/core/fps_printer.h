#pragma once
// FPSPrinter: samples the frame rate once a second into a ring while a new player is in the first-play
// tutorial, and keeps the average in globalVar.averageFPS for globalVar.AdjustQualityIfFPSUnder48.
#include <array>

#include "game/core/generic_singleton.h"

namespace game {

class FPSPrinter final : public GenericSingletonPersistent<FPSPrinter> {
 public:
  static constexpr int kSampleCount = 60;        // ring of once-a-second samples
  static constexpr float kSampleSeconds = 1.0f;  // game seconds between samples
  static constexpr float kMaxFps = 60.0f;        // the frame-rate target
  static constexpr float kSmoothing = 0.1f;      // share of each new frame time in the smoothed one

  float deltaTime = 0.0f;   // smoothed frame time
  float lastFps = kMaxFps;  // frame rate from the smoothed frame time, 0 to 60
  std::array<float, kSampleCount> fpsSamples{};
  int index = 0;  // next ring slot to write

  void OnStart() override;
  void OnFrame() override;
  // Takes one sample and schedules the next.
  void SampleFPS();
  // globalVar.averageFPS = the mean of the samples taken; with none taken it keeps its value.
  void PrintFPSAverage();

 private:
  int samplesTaken_ = 0;  // up to kSampleCount
};

}  // namespace game
