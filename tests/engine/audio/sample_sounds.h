#pragma once
// A few sounds made with the synthesis kit, as the game's content will make its own: tables of layers.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/music.h"
#include "engine/audio/synth.h"

namespace polvar_test {

using namespace engine::synth;

// A pistol shot: a bright crack, a low thump that sweeps down, a noisy body, and a room after it.
inline constexpr Layer kShotLayers[] = {
    {.wave = Wave::Noise,
     .envelope = Envelope::Decay(0.0005f, 0.03f),
     .filter = Filter::HighPass,
     .cutoffHz = 2500.0f,
     .gain = 1.0f},
    {.wave = Wave::Square,
     .startHz = 1400.0f,
     .endHz = 300.0f,
     .sweepSeconds = 0.02f,
     .envelope = Envelope::Decay(0.0005f, 0.04f),
     .gain = 0.35f},
    {.wave = Wave::Sine,
     .startHz = 160.0f,
     .endHz = 45.0f,
     .sweepSeconds = 0.15f,
     .envelope = Envelope::Decay(0.001f, 0.25f),
     .drive = 2.0f,
     .gain = 1.0f},
    {.wave = Wave::Noise,
     .envelope = Envelope::Decay(0.002f, 0.35f),
     .filter = Filter::LowPass,
     .cutoffHz = 1800.0f,
     .cutoffEndHz = 250.0f,
     .gain = 0.6f},
};
inline constexpr Recipe kShot{.layers = kShotLayers, .reverb = {.seconds = 1.0f, .mix = 0.3f}};

// An interface click: a tiny high tick.
inline constexpr Layer kClickLayers[] = {
    {.wave = Wave::Square,
     .startHz = 3200.0f,
     .endHz = 2400.0f,
     .sweepSeconds = 0.01f,
     .envelope = Envelope::Decay(0.0002f, 0.015f),
     .filter = Filter::BandPass,
     .cutoffHz = 3000.0f,
     .q = 2.0f},
    {.wave = Wave::Noise,
     .envelope = Envelope::Decay(0.0002f, 0.006f),
     .filter = Filter::HighPass,
     .cutoffHz = 4000.0f,
     .gain = 0.5f},
};
inline constexpr Recipe kClick{.layers = kClickLayers};

// A steel plate's ping: a clear tone with an inharmonic partial, and an echo.
inline constexpr float kPingHz = 1800.0f;
inline constexpr Layer kPingLayers[] = {
    {.wave = Wave::Sine, .startHz = kPingHz, .endHz = kPingHz, .envelope = Envelope::Decay(0.001f, 0.7f)},
    {.wave = Wave::Sine,
     .startHz = kPingHz * 2.76f,
     .endHz = kPingHz * 2.76f,
     .envelope = Envelope::Decay(0.001f, 0.25f),
     .gain = 0.3f},
    {.wave = Wave::Noise,
     .envelope = Envelope::Decay(0.0002f, 0.01f),
     .filter = Filter::HighPass,
     .cutoffHz = 3000.0f,
     .gain = 0.4f},
};
inline constexpr Recipe kPing{.layers = kPingLayers, .echo = {.delay = 0.12f, .feedback = 0.3f, .mix = 0.3f}};

// Two bars of a beat with bass and a tune.
inline constexpr Instrument kKick{.wave = Wave::Sine,
                                  .envelope = Envelope::Decay(0.001f, 0.3f),
                                  .hitHz = 50.0f,
                                  .pitchDrop = 3.0f,
                                  .dropSeconds = 0.06f,
                                  .drive = 1.0f};
inline constexpr Instrument kSnare{.wave = Wave::Triangle,
                                   .envelope = Envelope::Decay(0.001f, 0.18f),
                                   .hitHz = 190.0f,
                                   .noise = 0.7f,
                                   .filter = Filter::HighPass,
                                   .cutoffHz = 150.0f,
                                   .gain = 0.6f};
inline constexpr Instrument kHat{.wave = Wave::Noise,
                                 .envelope = Envelope::Decay(0.0005f, 0.04f),
                                 .filter = Filter::HighPass,
                                 .cutoffHz = 7000.0f,
                                 .gain = 0.3f};
inline constexpr Instrument kBass{.wave = Wave::Saw,
                                  .envelope = Envelope::Adsr(0.005f, 0.08f, 0.6f, 0.0f, 0.06f),
                                  .detune = 0.1f,
                                  .filter = Filter::LowPass,
                                  .cutoffHz = 700.0f,
                                  .gain = 0.7f};
inline constexpr Instrument kLead{.wave = Wave::Square,
                                  .envelope = Envelope::Adsr(0.01f, 0.1f, 0.5f, 0.0f, 0.15f),
                                  .filter = Filter::LowPass,
                                  .cutoffHz = 3000.0f,
                                  .gain = 0.3f};
inline constexpr Track kLoopTracks[] = {
    {.instrument = kKick, .pattern = "x . . . . . . . x . x . . . . ."},
    {.instrument = kSnare, .pattern = ". . . . x . . . . . . . x . . ."},
    {.instrument = kHat, .pattern = "x . x . x . x . x . x . x . x x"},
    {.instrument = kBass, .pattern = "C2 - . C2 . . Eb2 - | F2 - . F2 . . G1 -"},
    {.instrument = kLead,
     .pattern = "G4 - Eb4 . C4 . Eb4 - | F4 - . D4 . . G4 - | C5 - - . G4 . Eb4 . | F4 . G4 - - - . ."},
};
inline constexpr Song kLoop{
    .bpm = 120.0f, .bars = 2, .tracks = kLoopTracks, .reverb = {.seconds = 0.8f, .mix = 0.15f}};

// Writes 16-bit PCM (mono, or interleaved stereo) into the temporary folder, so that the sounds can be
// measured and heard outside the tests.
inline std::filesystem::path WriteWav(const std::string& name, const Samples& samples, int rate = kRate,
                                      int channels = 1) {
  const auto dir = std::filesystem::temp_directory_path() / "polvar_audio_samples";
  std::filesystem::create_directories(dir);
  auto path = dir / (name + ".wav");
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  const uint32_t bytes = uint32_t(samples.size() * 2);
  f.write("RIFF", 4), u32(36 + bytes), f.write("WAVEfmt ", 8), u32(16), u16(1), u16(uint16_t(channels)),
      u32(uint32_t(rate)), u32(uint32_t(rate * channels) * 2), u16(uint16_t(channels * 2)), u16(16),
      f.write("data", 4), u32(bytes);
  for (float s : samples) {
    const float c = s > 1.0f ? 1.0f : (s < -1.0f ? -1.0f : s);
    u16(uint16_t(int16_t(c * 32767.0f)));
  }
  return path;
}

// The share of a sound's energy that lies between `loHz` and `hiHz`, from its spectrum (a Goertzel filter
// on each bin). Unlike counting zero crossings, a faint noise layer moves it only as much as it weighs.
inline float EnergyShare(const Samples& s, float loHz, float hiHz, int rate = kRate) {
  const size_t n = s.size();
  double inBand = 0.0, total = 0.0;
  for (size_t k = 1; k < n / 2; ++k) {
    const double coefficient = 2.0 * std::cos(2.0 * 3.14159265358979 * double(k) / double(n));
    double a = 0.0, b = 0.0;
    for (float x : s) {
      const double c = x + coefficient * a - b;
      b = a, a = c;
    }
    const double power = a * a + b * b - coefficient * a * b;
    const double hz = double(k) * rate / double(n);
    total += power;
    if (hz >= loHz && hz < hiHz) inBand += power;
  }
  return total > 0.0 ? float(inBand / total) : 0.0f;
}

// Upward zero crossings per second: the frequency of a plain tone.
inline float ToneHz(const float* s, size_t n, int rate, int stride = 1) {
  int crossings = 0;
  for (size_t i = 1; i < n; ++i)
    if (s[(i - 1) * stride] < 0.0f && s[i * stride] >= 0.0f) ++crossings;
  return float(crossings) * float(rate) / float(n);
}

}  // namespace polvar_test
