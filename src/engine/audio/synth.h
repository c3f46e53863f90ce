#pragma once
// A small kit for making sounds by code. A sound is layered (a short transient, a body, a tail), each layer
// an oscillator with a pitch sweep, shaped by an envelope, filtered and driven; then echo and reverb, and a
// finish that removes DC, normalises and soft-limits, so no sound ever clips.
//
//   constexpr synth::Layer kShot[] = {
//       {.wave = synth::Wave::Noise, .envelope = synth::Envelope::Decay(0.001f, 0.05f), .filter = ...},
//       {.wave = synth::Wave::Sine, .startHz = 160, .endHz = 50, .sweepSeconds = 0.12f, ...}};
//   auto clip = synth::Synthesize("shot", {.layers = kShot, .reverb = {.seconds = 0.8f, .mix = 0.2f}}, seed);
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
class Random;

namespace synth {

inline constexpr int kRate = 44100;               // samples per second of every synthesised sound
inline constexpr float kCeiling = 0.891f;         // -1 dBFS: the loudest sample a finished sound may reach
inline constexpr float kLimiterThreshold = 0.6f;  // the soft limiter leaves samples below this alone
inline constexpr float kSilence = 0.001f;         // -60 dB: where an exponential fall counts as ended

using Samples = std::vector<float>;  // mono, at kRate

enum class Wave { Sine, Square, Saw, Triangle, Noise };  // noise has no pitch; filter it for colour

// Level over time: a linear attack, a hold at full level, an exponential decay to the sustain level, a
// sustain, and an exponential release to silence.
struct Envelope {
  float attack = 0.002f;     // seconds from silence to full level
  float hold = 0.0f;         // seconds at full level
  float decay = 0.2f;        // seconds to fall from full level to `sustain` (to -60 dB of the way)
  float sustain = 0.0f;      // level after the decay, 0..1
  float sustainTime = 0.0f;  // seconds at the sustain level
  float release = 0.0f;      // seconds from the sustain level to silence

  static constexpr Envelope Adsr(float a, float d, float s, float sustainSeconds, float r) {
    return {a, 0.0f, d, s, sustainSeconds, r};
  }
  // A strike: a short attack, then an exponential fall to -60 dB over `seconds`.
  static constexpr Envelope Decay(float attackSeconds, float seconds) {
    return {attackSeconds, 0.0f, seconds};
  }

  float Length() const;     // seconds until silence
  float At(float t) const;  // level at `t` seconds
};

enum class Filter { None, LowPass, HighPass, BandPass };

// A two-pole filter: low, high or band pass at a cutoff with a resonance `q`.
class Biquad {
 public:
  Biquad(Filter kind, float cutoffHz, float q);
  void Set(Filter kind, float cutoffHz, float q);  // keeps the state, for sweeps
  float Process(float x);

 private:
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// One layer of a sound.
struct Layer {
  Wave wave = Wave::Sine;
  float startHz = 440.0f;  // pitch at the start
  float endHz = 440.0f;    // pitch after `sweepSeconds`; the sweep is exponential
  float sweepSeconds = 0.1f;
  Envelope envelope;
  Filter filter = Filter::None;
  float cutoffHz = 2000.0f;  // filter cutoff at the start
  float cutoffEndHz = 0.0f;  // filter cutoff at the end of the layer; 0 keeps `cutoffHz`
  float q = 0.707f;
  float drive = 0.0f;  // distortion: 0 clean, 1 warm, 5 and more harsh
  float gain = 1.0f;
  float delay = 0.0f;  // seconds after the start of the sound
};

// Repeats of the sound, `delay` apart, each `feedback` times the last.
struct Echo {
  float delay = 0.0f;  // seconds; 0 is no echo
  float feedback = 0.35f;
  float mix = 0.5f;
};

// A room's tail.
struct Reverb {
  float seconds = 0.0f;  // time to fall by 60 dB; 0 is no reverb
  float mix = 0.25f;
  float damping = 0.3f;  // 0 bright .. 1 dull
};

// A whole sound: layers, then echo, then reverb, then the finish.
struct Recipe {
  std::span<const Layer> layers;
  Echo echo;
  Reverb reverb;
};

// The waveform of `wave` for `seconds`, its pitch sweeping from `startHz` to `endHz` over `sweepSeconds`.
Samples Oscillate(Wave wave, float startHz, float endHz, float sweepSeconds, float seconds, Random& random);
// One layer alone, from its own start (its delay is not included).
Samples RenderLayer(const Layer& layer, Random& random);
// Adds `source` times `gain` into `target` from `offsetSeconds`, growing it as needed.
void MixInto(Samples& target, const Samples& source, float gain = 1.0f, float offsetSeconds = 0.0f);
void ApplyFilter(Samples& s, Filter kind, float cutoffHz, float q);
void Distort(Samples& s, float drive);
void ApplyEcho(Samples& s, const Echo& echo);        // lengthens the sound by the echo's tail
void ApplyReverb(Samples& s, const Reverb& reverb);  // lengthens the sound by the reverb's tail
void RemoveDc(Samples& s);
void Normalise(Samples& s, float peak);
// Bends samples above kLimiterThreshold smoothly so that none reaches `ceiling`.
void SoftLimit(Samples& s, float ceiling = kCeiling);
// DC removed, loudness raised to full scale, peaks soft-limited below kCeiling, the end faded.
void Finish(Samples& s);

// The layers, echo, reverb and finish of a recipe. The same seed gives the same samples.
Samples Render(const Recipe& recipe, uint64_t seed);
std::shared_ptr<AudioClip> Synthesize(std::string name, const Recipe& recipe, uint64_t seed);
// How many samples Render makes of the recipe, known without rendering it.
size_t RenderedLength(const Recipe& recipe);
// The same sound, scaled by `level`, as a clip whose samples are made when first asked for (when a sound
// device first plays it): a stage that loads many sounds builds quickly, and a run without a sound device
// never makes them.
std::shared_ptr<AudioClip> SynthesizeWhenPlayed(std::string name, std::vector<Layer> layers, Echo echo,
                                                Reverb reverb, float level, uint64_t seed);
// A mono clip at kRate from samples.
std::shared_ptr<AudioClip> ToClip(std::string name, Samples samples);

// Peak and loudness, for checks.
float Peak(const Samples& s);
float Rms(const Samples& s);
float Mean(const Samples& s);

}  // namespace synth
}  // namespace engine
