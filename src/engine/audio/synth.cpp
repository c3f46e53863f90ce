/*
 * Builds sounds from oscillators, envelopes and filters, with effects that work in place on a
 * vector of mono floats. Render mixes the layers at their delays, then runs echo, reverb and
 * Finish in that order; echo and reverb may lengthen the buffer. Noise comes from one generator
 * passed by reference, so the order of calls is part of what a seed means. RenderedLength predicts
 * the size of the result with the same rounding and conditions, and SynthesizeWhenPlayed relies on
 * it to state a clip's length before its samples exist.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/audio_clip.h"
#include "engine/base/random.h"

namespace engine::synth {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
const float kFallRate = std::log(1.0f / kSilence);  // exp(-kFallRate) is -60 dB
constexpr float kMinCutoffHz = 10.0f;
constexpr float kMaxCutoffFraction = 0.45f;  // of the sample rate, below the Nyquist limit
constexpr int kFilterSweepStride = 32;       // samples between cutoff updates of a sweeping filter
constexpr float kDcPole = 0.9995f;           // about 3.5 Hz at kRate
constexpr float kEndFadeSeconds = 0.005f;
constexpr float kMaxEchoTail = 3.0f;  // seconds

// Softens the jump of a saw or square so that high notes do not alias into harsh noise.
float PolyBlep(float t, float dt) {
  // `t` is the phase and `dt` its step per sample. The correction rises from -1 to 0 within one
  // step after the wrap and from 0 to 1 within one step before it, so a saw passes through 0 at
  // its jump. With `dt` at 0 neither branch is taken and nothing is divided by it.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

// Equal times give equal ratios: a sweep from 160 to 50 Hz is at sqrt(160 * 50), about 89 Hz,
// halfway, and stays at 50 once it is over. A ratio needs two positive ends, so without them the
// value jumps to `endHz` right after time 0.
float SweptHz(float startHz, float endHz, float sweepSeconds, float t) {
  if (sweepSeconds <= 0.0f || startHz <= 0.0f || endHz <= 0.0f) return t > 0.0f ? endHz : startHz;
  const float u = std::min(t / sweepSeconds, 1.0f);
  return startHz * std::pow(endHz / startHz, u);
}

size_t SamplesFor(float seconds) { return size_t(std::lround(std::max(0.0f, seconds) * kRate)); }

// Staying below 1 makes the repeats die away and keeps the logarithm that EchoTail divides by from
// being 0.
float EchoFeedback(const Echo& echo) { return std::clamp(echo.feedback, 0.0f, 0.95f); }

// Samples the echo's repeats add after the sound, until they fall below silence (at most kMaxEchoTail).
size_t EchoTail(const Echo& echo) {
  const float feedback = EchoFeedback(echo);
  // Solves feedback^n = kSilence for n. At 0.35 that is about 6.6, so 7 repeats; 0.25 s apart they
  // add 1.75 s.
  const float repeats = feedback > 0.0f ? std::log(kSilence) / std::log(feedback) : 1.0f;
  return SamplesFor(std::min(echo.delay * std::ceil(repeats), kMaxEchoTail));
}

// Schroeder's comb and all-pass delays (seconds), chosen to share no common factor.
constexpr float kCombDelays[] = {0.0297f, 0.0371f, 0.0411f, 0.0437f};
constexpr float kAllPassDelays[] = {0.005f, 0.0017f};
constexpr float kAllPassGain = 0.7f;

}  // namespace

float Envelope::Length() const { return attack + hold + decay + sustainTime + release; }

// Each stage's length is taken off `t` in turn, so a branch sees the time since its own stage
// began. A stage of length 0 fails its test and is skipped, which also keeps that 0 from being a
// divisor.
float Envelope::At(float t) const {
  if (t < 0.0f) return 0.0f;
  if (t < attack) return t / attack;
  t -= attack;
  if (t < hold) return 1.0f;
  t -= hold;
  if (t < decay) return sustain + (1.0f - sustain) * std::exp(-kFallRate * t / decay);
  t -= decay;
  if (t < sustainTime) return sustain;
  t -= sustainTime;
  if (t < release) return sustain * std::exp(-kFallRate * t / release);
  return 0.0f;
}

Biquad::Biquad(Filter kind, float cutoffHz, float q) { Set(kind, cutoffHz, q); }

void Biquad::Set(Filter kind, float cutoffHz, float q) {
  // The cutoff is held to 10..19845 Hz and `q` to at least 0.05 below, so `w` stays inside the
  // filter's working range and `alpha` stays finite.
  const float f = std::clamp(cutoffHz, kMinCutoffHz, kMaxCutoffFraction * kRate);
  const float w = kTwoPi * f / kRate;
  const float cs = std::cos(w);
  const float alpha = std::sin(w) / (2.0f * std::max(q, 0.05f));
  float b0 = 1, b1 = 0, b2 = 0;
  switch (kind) {
    case Filter::None:
      b0_ = 1, b1_ = b2_ = a1_ = a2_ = 0;
      return;
    case Filter::LowPass:
      b0 = (1 - cs) / 2, b1 = 1 - cs, b2 = (1 - cs) / 2;
      break;
    case Filter::HighPass:
      b0 = (1 + cs) / 2, b1 = -(1 + cs), b2 = (1 + cs) / 2;
      break;
    case Filter::BandPass:
      b0 = alpha, b1 = 0, b2 = -alpha;
      break;
  }
  // Dividing by a0 once here spares Process the division. A steady input leaves the low pass at
  // gain 1, as b0 + b1 + b2 and the undivided feedback terms both sum to 2 - 2 * cs.
  const float a0 = 1 + alpha;
  b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0;
  a1_ = -2 * cs / a0, a2_ = (1 - alpha) / a0;
}

float Biquad::Process(float x) {
  const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older values must move first, or x2_ and y2_ would take the new sample. This history
  // belongs to one signal, so each signal needs its own Biquad.
  x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
  return y;
}

Samples Oscillate(Wave wave, float startHz, float endHz, float sweepSeconds, float seconds, Random& random) {
  Samples out(SamplesFor(seconds));
  float phase = 0.0f;  // 0..1
  for (size_t i = 0; i < out.size(); ++i) {
    const float hz = SweptHz(startHz, endHz, sweepSeconds, float(i) / kRate);
    // At most half a cycle a sample, the Nyquist limit; it also means that one subtraction below
    // is enough to bring the phase back under 1.
    const float dt = std::clamp(hz / kRate, 0.0f, 0.5f);
    float v = 0.0f;
    switch (wave) {
      case Wave::Sine:
        v = std::sin(kTwoPi * phase);
        break;
      case Wave::Square:
        // A square jumps twice a cycle. Shifting the phase by half puts the falling edge at the
        // wrap, where PolyBlep expects a jump.
        v = (phase < 0.5f ? 1.0f : -1.0f) + PolyBlep(phase, dt) - PolyBlep(std::fmod(phase + 0.5f, 1.0f), dt);
        break;
      case Wave::Saw:
        v = 2.0f * phase - 1.0f - PolyBlep(phase, dt);
        break;
      case Wave::Triangle:
        v = 1.0f - 4.0f * std::abs(phase - 0.5f);
        break;
      case Wave::Noise:
        v = random.Range(-1.0f, 1.0f);
        break;
    }
    out[i] = v;
    // Adding up steps, rather than computing the phase from time and pitch, keeps the wave
    // unbroken while the pitch sweeps.
    phase += dt;
    if (phase >= 1.0f) phase -= 1.0f;
  }
  return out;
}

Samples RenderLayer(const Layer& layer, Random& random) {
  const float seconds = layer.envelope.Length();
  Samples s = Oscillate(layer.wave, layer.startHz, layer.endHz, layer.sweepSeconds, seconds, random);
  if (layer.filter != Filter::None) {
    const float endHz = layer.cutoffEndHz > 0.0f ? layer.cutoffEndHz : layer.cutoffHz;
    Biquad filter(layer.filter, layer.cutoffHz, layer.q);
    for (size_t i = 0; i < s.size(); ++i) {
      // The cutoff moves every 32 samples, about 0.7 ms, to save recomputing sines and powers for
      // each one. Set leaves the filter's history alone, so the sound carries on across updates.
      if (endHz != layer.cutoffHz && i % kFilterSweepStride == 0)
        filter.Set(layer.filter, SweptHz(layer.cutoffHz, endHz, seconds, float(i) / kRate), layer.q);
      s[i] = filter.Process(s[i]);
    }
  }
  Distort(s, layer.drive);
  for (size_t i = 0; i < s.size(); ++i) s[i] *= layer.gain * layer.envelope.At(float(i) / kRate);
  return s;
}

void MixInto(Samples& target, const Samples& source, float gain, float offsetSeconds) {
  const size_t offset = SamplesFor(offsetSeconds);
  // The target only grows, so a short layer never cuts off a longer one mixed before it.
  if (target.size() < offset + source.size()) target.resize(offset + source.size(), 0.0f);
  for (size_t i = 0; i < source.size(); ++i) target[offset + i] += gain * source[i];
}

void ApplyFilter(Samples& s, Filter kind, float cutoffHz, float q) {
  Biquad filter(kind, cutoffHz, q);
  for (float& x : s) x = filter.Process(x);
}

void Distort(Samples& s, float drive) {
  if (drive <= 0.0f) return;
  const float k = 1.0f + drive;
  // With drive 1, k is 2 and an input of 0.5 becomes tanh(1) / tanh(2), about 0.79, while 1 stays
  // 1: quiet parts gain the most.
  const float norm = 1.0f / std::tanh(k);  // a full-scale input stays at full scale
  for (float& x : s) x = std::tanh(k * x) * norm;
}

void ApplyEcho(Samples& s, const Echo& echo) {
  if (echo.delay <= 0.0f || echo.mix <= 0.0f || s.empty()) return;
  const float feedback = EchoFeedback(echo);
  // At least one sample, so that wet[i - d] is always an earlier, finished value.
  const size_t d = std::max<size_t>(1, SamplesFor(echo.delay));
  Samples wet(s.size() + EchoTail(echo), 0.0f);
  for (size_t i = d; i < wet.size(); ++i) {
    const float in = i - d < s.size() ? s[i - d] : 0.0f;
    // Feeding back the wet signal makes all later repeats from one delay. At the default mix and
    // feedback they are heard at 0.5, 0.175, 0.061 and so on.
    wet[i] = in + feedback * wet[i - d];
  }
  s.resize(wet.size(), 0.0f);
  for (size_t i = 0; i < s.size(); ++i) s[i] += echo.mix * wet[i];
}

void ApplyReverb(Samples& s, const Reverb& reverb) {
  if (reverb.seconds <= 0.0f || reverb.mix <= 0.0f || s.empty()) return;
  const size_t dryLength = s.size();
  // The added silence gives the combs room to ring out after the sound has ended.
  s.resize(dryLength + SamplesFor(reverb.seconds), 0.0f);
  Samples wet(s.size(), 0.0f);
  const float damping = std::clamp(reverb.damping, 0.0f, 0.95f);
  for (float delaySeconds : kCombDelays) {
    const size_t d = SamplesFor(delaySeconds);
    // Each trip round the comb loses the share of 60 dB that its delay is of the reverb time.
    const float g = std::pow(kSilence, delaySeconds / reverb.seconds);
    Samples line(d, 0.0f);
    float low = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
      // `line` is a ring of d samples: the slot holds what was written d samples ago, so it must
      // be read before it is overwritten. The low pass inside the loop dulls each trip a little
      // more, so high tones fade sooner.
      const float out = line[i % d];
      low = out * (1.0f - damping) + low * damping;
      line[i % d] = s[i] + g * low;
      wet[i] += out;
    }
  }
  // Unlike the combs, which run side by side on the dry sound, these run one after the other on
  // the wet sum and thicken its echoes.
  for (float delaySeconds : kAllPassDelays) {
    const size_t d = SamplesFor(delaySeconds);
    Samples line(d, 0.0f);
    for (size_t i = 0; i < wet.size(); ++i) {
      const float buffered = line[i % d];
      const float in = wet[i];
      line[i % d] = in + kAllPassGain * buffered;
      wet[i] = buffered - kAllPassGain * in;
    }
  }
  // Dividing by the number of combs keeps the wet level from growing with it.
  const float wetGain = reverb.mix / float(std::size(kCombDelays));
  for (size_t i = 0; i < s.size(); ++i) s[i] += wetGain * wet[i];
}

void RemoveDc(Samples& s) {
  float x1 = 0.0f, y1 = 0.0f;
  for (float& x : s) {
    // A steady offset has no difference from sample to sample, so what is left of it shrinks by
    // kDcPole each time and halves in about 31 ms.
    const float y = x - x1 + kDcPole * y1;
    x1 = x, y1 = y;
    x = y;
  }
}

void Normalise(Samples& s, float peak) {
  const float p = Peak(s);
  // Silence has no peak to scale by and stays as it is.
  if (p <= 0.0f) return;
  const float k = peak / p;
  for (float& x : s) x *= k;
}

void SoftLimit(Samples& s, float ceiling) {
  const float t = std::min(kLimiterThreshold, ceiling);
  const float room = ceiling - t;
  for (float& x : s) {
    const float a = std::abs(x);
    if (a <= t) continue;
    // The curve leaves the threshold at slope 1, so there is no kink. Under a ceiling of 0.891, a
    // sample of 1 becomes 0.6 + 0.291 * tanh(0.4 / 0.291), about 0.86. A ceiling at or below the
    // threshold leaves no room, and the peaks are cut flat.
    const float bent = room > 0.0f ? t + room * std::tanh((a - t) / room) : t;
    x = std::copysign(std::min(bent, ceiling), x);
  }
}

void Finish(Samples& s) {
  // The offset goes first because removing it changes the peak that Normalise measures.
  RemoveDc(s);
  Normalise(s, 1.0f);  // full scale: the limiter then takes the sharpest peaks under the ceiling
  SoftLimit(s, kCeiling);
  const size_t fade = std::min(s.size(), SamplesFor(kEndFadeSeconds));
  // Counts back from the last sample, which becomes exactly 0, so the sound does not end in a
  // click. A sound shorter than the fade is faded over its whole length.
  for (size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= float(i) / float(fade);
}

Samples Render(const Recipe& recipe, uint64_t seed) {
  Random random(seed);
  Samples out;
  // Layers draw from `random` in turn, so reordering them can change their noise even with the
  // same seed.
  for (const Layer& layer : recipe.layers) MixInto(out, RenderLayer(layer, random), 1.0f, layer.delay);
  ApplyEcho(out, recipe.echo);
  ApplyReverb(out, recipe.reverb);
  Finish(out);
  return out;
}

size_t RenderedLength(const Recipe& recipe) {
  size_t length = 0;
  for (const Layer& layer : recipe.layers)
    length = std::max(length, SamplesFor(layer.delay) + SamplesFor(layer.envelope.Length()));
  if (length == 0) return 0;
  if (recipe.echo.delay > 0.0f && recipe.echo.mix > 0.0f) length += EchoTail(recipe.echo);
  if (recipe.reverb.seconds > 0.0f && recipe.reverb.mix > 0.0f) length += SamplesFor(recipe.reverb.seconds);
  return length;
}

std::shared_ptr<AudioClip> Synthesize(std::string name, const Recipe& recipe, uint64_t seed) {
  return ToClip(std::move(name), Render(recipe, seed));
}

std::shared_ptr<AudioClip> SynthesizeWhenPlayed(std::string name, std::vector<Layer> layers, Echo echo,
                                                Reverb reverb, float level, uint64_t seed) {
  // Measured before `layers` is moved into the lambda. The lambda owns the vector because a Recipe
  // only points at its layers.
  const size_t frames = RenderedLength({.layers = layers, .echo = echo, .reverb = reverb});
  if (frames == 0) return ToClip(std::move(name), {});
  return AudioClip::MakeDeferred(
      std::move(name), int(frames), 1, kRate, [layers = std::move(layers), echo, reverb, level, seed] {
        Samples s = Render({.layers = layers, .echo = echo, .reverb = reverb}, seed);
        // The level comes after Finish, since Normalise would undo it if it came before.
        for (float& x : s) x *= level;
        return s;
      });
}

std::shared_ptr<AudioClip> ToClip(std::string name, Samples samples) {
  return AudioClip::Make(std::move(name), std::move(samples), 1, kRate);
}

float Peak(const Samples& s) {
  float p = 0.0f;
  for (float x : s) p = std::max(p, std::abs(x));
  return p;
}

float Rms(const Samples& s) {
  if (s.empty()) return 0.0f;
  // Summed in double, as a float would lose small samples against the large total of a long sound.
  double sum = 0.0;
  for (float x : s) sum += double(x) * x;
  return float(std::sqrt(sum / double(s.size())));
}

float Mean(const Samples& s) {
  if (s.empty()) return 0.0f;
  double sum = 0.0;
  for (float x : s) sum += x;
  return float(sum / double(s.size()));
}

}  // namespace engine::synth
