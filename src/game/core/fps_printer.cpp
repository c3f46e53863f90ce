/*
 * Smooths the frame time in every frame at normal time scale, and a self-repeating timer copies
 * the resulting rate into the ring. Each new sample refreshes the average. Once
 * globalVar.tut_first_play is set, the timer is cancelled and the object switched off.
 */
#include "game/core/fps_printer.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/render/quality.h"
#include "engine/scene/engine.h"
#include "game/core/global_var.h"

namespace game {

namespace {
constexpr int kLowFpsThreshold = 48;
constexpr int kLowestQuality = 0;
}  // namespace

void FPSPrinter::OnStart() {
  fpsSamples.fill(0.0f);
  Invoke<&FPSPrinter::SampleFPS>("SampleFPS", kSampleSeconds);
}

void FPSPrinter::OnFrame() {
  if (globalVar.tut_first_play) {
    CancelInvoke();
    GetObject().SetActive(false);  // off for the rest of the launch
    return;
  }
  if (engine::Time::Scale() != 1.0f) return;  // pause and slow motion say nothing of the device
  deltaTime += (engine::Time::UnscaledDelta() - deltaTime) * kSmoothing;
  // The smoothed time climbs from 0, so early rates read high: a first frame of 0.05 s gives
  // 0.005, or 200, limited to 60.
  lastFps = deltaTime > 0.0f ? std::clamp(1.0f / deltaTime, 0.0f, kMaxFps) : kMaxFps;
}

void FPSPrinter::SampleFPS() {
  if (globalVar.tut_first_play) return;
  if (engine::Time::Scale() == 1.0f) {
    fpsSamples[index] = lastFps;
    index = (index + 1) % kSampleCount;
    samplesTaken_ = std::min(samplesTaken_ + 1, kSampleCount);
    PrintFPSAverage();
  }
  // Scheduled even after a skipped sample, so sampling resumes when the time scale returns to 1.
  Invoke<&FPSPrinter::SampleFPS>("SampleFPS", kSampleSeconds);
}

void FPSPrinter::PrintFPSAverage() {
  if (samplesTaken_ == 0) return;
  float sum = 0.0f;
  for (float s : fpsSamples) sum += s;
  // Unwritten slots hold 0, so dividing by the samples taken is right before the ring is full. The
  // cast drops the fraction: 48.9 becomes 48, which still meets the low threshold.
  globalVar.averageFPS = static_cast<int32_t>(sum / static_cast<float>(samplesTaken_));
}

void GlobalVar::AdjustQualityIfFPSUnder48() {
  engine::Log("averageFPS: {}", globalVar.averageFPS);
  engine::Log("quality level: {}", engine::Quality::Level());
  if (engine::Quality::Level() != kLowestQuality && globalVar.averageFPS <= kLowFpsThreshold) {
    engine::Quality::SetLevel(kLowestQuality, /*applyExpensiveChanges=*/false);
    globalVar.qualitySetting = kLowestQuality;
  }
}

}  // namespace game
