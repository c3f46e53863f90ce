/*
 * Turns a few parameters into synthesiser layers and hands lists of them to the renderer. Each
 * builder sets the fields its sound needs and leaves the rest at Layer's defaults; `at` becomes
 * the layer's delay, so the parts of a sound share one time origin. A Sound then goes one of two
 * ways: RenderSound computes and scales the samples at once, while MakeClip passes the pieces on
 * for later synthesis.
 */
#include "content/sounds/sound_kit.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"

namespace content::sounds {

using engine::synth::Envelope;
using engine::synth::Filter;

namespace {
constexpr float kThumpDrop = 2.5f;     // a thump starts this many times above its pitch
constexpr float kBellPartial = 2.76f;  // the first overtone of a struck bar, above its note
}  // namespace

Layer Tick(float at, float brightHz, float gain, float seconds) {
  return {.wave = Wave::Noise,
          .envelope = Envelope::Decay(0.0003f, seconds),
          .filter = Filter::HighPass,
          .cutoffHz = brightHz,
          .gain = gain,
          .delay = at};
}

// A pure sine has no overtones to soften, so it goes unfiltered. Any other wave gets a low-pass at
// four times the pitch: 440 Hz gives a cutoff of 1760 Hz.
Layer Ring(float at, float hz, float seconds, float gain, Wave wave) {
  return {.wave = wave,
          .startHz = hz,
          .endHz = hz,
          .envelope = Envelope::Decay(0.002f, seconds),
          .filter = wave == Wave::Sine ? Filter::None : Filter::LowPass,
          .cutoffHz = hz * 4.0f,
          .gain = gain,
          .delay = at};
}

// The pitch settles within the first 30% of the length: 60 Hz over 0.1 s starts at 150 Hz and
// reaches 60 Hz after 0.03 s.
Layer Thump(float at, float hz, float seconds, float gain) {
  return {.wave = Wave::Sine,
          .startHz = hz * kThumpDrop,
          .endHz = hz,
          .sweepSeconds = seconds * 0.3f,
          .envelope = Envelope::Decay(0.001f, seconds),
          .drive = 0.8f,
          .gain = gain,
          .delay = at};
}

// The timed shares 0.3, 0.2, 0.2 and 0.3 add up to one, so the envelope spans `seconds`.
Layer Hiss(float at, float seconds, float fromHz, float toHz, float gain) {
  return {.wave = Wave::Noise,
          .envelope = Envelope::Adsr(seconds * 0.3f, seconds * 0.2f, 0.7f, seconds * 0.2f, seconds * 0.3f),
          .filter = Filter::BandPass,
          .cutoffHz = fromHz,
          .cutoffEndHz = toHz,
          .q = 1.2f,
          .gain = gain,
          .delay = at};
}

// The cutoff follows the higher pitch, so gliding 200 to 800 Hz or back gives 2400 Hz either way.
Layer Sweep(float at, Wave wave, float fromHz, float toHz, float seconds, float gain) {
  return {.wave = wave,
          .startHz = fromHz,
          .endHz = toHz,
          .sweepSeconds = seconds,
          .envelope = Envelope::Adsr(0.01f, seconds * 0.2f, 0.8f, seconds * 0.5f, seconds * 0.3f),
          .filter = wave == Wave::Sine ? Filter::None : Filter::LowPass,
          .cutoffHz = std::max(fromHz, toHz) * 3.0f,
          .gain = gain,
          .delay = at};
}

void Bell(std::vector<Layer>& layers, float at, float hz, float seconds, float gain) {
  layers.push_back(Ring(at, hz, seconds, gain));
  // The overtone is shorter and quieter, so the note outlasts it: a 1000 Hz bell of 1 s adds 2760
  // Hz for 0.35 s.
  layers.push_back(Ring(at, hz * kBellPartial, seconds * 0.35f, gain * 0.35f));
}

// Negative steps go down: from 440 Hz, 12 gives 880 and -12 gives 220.
float Semitones(float hz, float semitones) { return hz * std::pow(2.0f, semitones / 12.0f); }

engine::synth::Samples RenderSound(const Sound& sound, uint64_t seed) {
  engine::synth::Samples s =
      engine::synth::Render({.layers = sound.layers, .echo = sound.echo, .reverb = sound.reverb}, seed);
  // Scaling the finished mix leaves the balance between layers, echo and reverb unchanged.
  for (float& x : s) x *= sound.level;
  return s;
}

std::shared_ptr<engine::AudioClip> MakeClip(std::string name, const Sound& sound, uint64_t seed) {
  return engine::synth::SynthesizeWhenPlayed(std::move(name), sound.layers, sound.echo, sound.reverb,
                                             sound.level, seed);
}

}  // namespace content::sounds
