/*
 * Checks the synthesis kit by measuring the sound it makes: pitch from zero crossings, loudness
 * from RMS and peak, brightness from the share of spectral energy. The tests work up from
 * envelopes, oscillators and filters to whole recipes rendered from a seed, and then to clips that
 * hold the samples. The seeds are fixed, so a failure repeats on the next run. Sound measurements
 * are mostly held to tolerances, while lengths and repeated renders must match exactly.
 */
#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sample_sounds.h"
#include "engine/base/random.h"

namespace {
using namespace engine::synth;
using polvar_test::ToneHz;

// Turns an amplitude ratio into decibels: half the level gives about -6. The floor of 1e-9 makes
// silence read as -180 instead of minus infinity.
float Db(float ratio) { return 20.0f * std::log10(std::max(ratio, 1e-9f)); }

// A steady tone: start and end pitch are the same, so the sweep time of zero has nothing to
// change.
Samples Sine(float hz, float seconds) {
  engine::Random r(1);
  return Oscillate(Wave::Sine, hz, hz, 0.0f, seconds, r);
}

TEST(Synth, EnvelopeShapes) {
  const Envelope adsr = Envelope::Adsr(0.01f, 0.1f, 0.5f, 0.2f, 0.1f);
  const Envelope strike = Envelope::Decay(0.001f, 0.5f);
  struct Case {
    const Envelope* env;
    float t;
    float level;
  } cases[] = {
      {&adsr, -0.1f, 0.0f},    {&adsr, 0.005f, 0.5f},  // half-way up the attack
      {&adsr, 0.01f, 1.0f},    {&adsr, 0.2f, 0.5f},    // sustaining
      {&adsr, 0.3099f, 0.5f},  {&adsr, 0.42f, 0.0f},   // past the release
      {&strike, 0.001f, 1.0f}, {&strike, 0.501f, kSilence},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.env->At(c.t), c.level, 2e-3f) << "at " << c.t;
  // Attack, decay, hold and release add up: 0.01 + 0.1 + 0.2 + 0.1 = 0.41. The 0.5 is the sustain
  // level and adds no time. The release therefore starts at 0.31, which is why 0.3099 above still
  // expects the full sustain level.
  EXPECT_FLOAT_EQ(adsr.Length(), 0.41f);
  // The decay falls all the time: no step up anywhere.
  for (float t = 0.001f; t < 0.5f; t += 0.01f) EXPECT_GE(strike.At(t), strike.At(t + 0.01f));
}

TEST(Synth, OscillatorsPlayTheirPitchAndSweep) {
  engine::Random r(3);
  for (Wave w : {Wave::Sine, Wave::Square, Wave::Saw, Wave::Triangle}) {
    // Exactly one second, so the number of upward crossings is the frequency itself and a crossing
    // lost at either end costs only 1 Hz.
    const Samples s = Oscillate(w, 440.0f, 440.0f, 0.0f, 1.0f, r);
    ASSERT_EQ(s.size(), size_t(kRate));
    EXPECT_NEAR(ToneHz(s.data(), s.size(), kRate), 440.0f, 3.0f) << int(w);
    EXPECT_LE(Peak(s), 1.1f) << int(w);
    EXPECT_NEAR(Mean(s), 0.0f, 0.01f) << int(w);
  }
  // An exponential sweep from 200 Hz to 800 Hz over a second ends at 800 Hz and passes 400 Hz half-way.
  const Samples sweep = Oscillate(Wave::Sine, 200.0f, 800.0f, 1.0f, 1.2f, r);
  // In a window of a tenth of a second one crossing counts for 10 Hz, hence the wider tolerances
  // on the two checks below.
  const size_t tenth = kRate / 10;
  // The window opens at one second, when the sweep is over; the extra 0.2 s of sound holds the
  // final pitch.
  EXPECT_NEAR(ToneHz(sweep.data() + kRate, tenth, kRate), 800.0f, 20.0f);
  // The window is centred on half a second, from 0.45 to 0.55 s. Half-way, the exponential sweep
  // is at 200 * sqrt(800 / 200) = 400 Hz, where a linear one would already be at 500.
  EXPECT_NEAR(ToneHz(sweep.data() + kRate / 2 - tenth / 2, tenth, kRate), 400.0f, 30.0f);
  // Noise is not a tone: it crosses zero far more often than a low note, and averages out.
  const Samples noise = Oscillate(Wave::Noise, 0, 0, 0, 1.0f, r);
  EXPECT_GT(ToneHz(noise.data(), noise.size(), kRate), 5000.0f);
  EXPECT_NEAR(Mean(noise), 0.0f, 0.01f);
}

TEST(Synth, FiltersPassAndStopWhereTheyShould) {
  struct Case {
    Filter kind;
    float cutoff;
    float toneHz;
    // The allowed range for the filtered level relative to the unfiltered tone: close to 0 dB
    // where the tone should pass, far below where it should be stopped.
    float minDb, maxDb;
  } cases[] = {
      {Filter::LowPass, 500.0f, 100.0f, -1.0f, 0.5f},
      {Filter::LowPass, 500.0f, 5000.0f, -100.0f, -30.0f},
      {Filter::HighPass, 2000.0f, 8000.0f, -1.0f, 0.5f},
      {Filter::HighPass, 2000.0f, 200.0f, -100.0f, -30.0f},
      {Filter::BandPass, 1000.0f, 1000.0f, -1.0f, 0.5f},
      {Filter::BandPass, 1000.0f, 50.0f, -100.0f, -20.0f},
      {Filter::BandPass, 1000.0f, 15000.0f, -100.0f, -18.0f},
  };
  for (const Case& c : cases) {
    Samples s = Sine(c.toneHz, 0.5f);
    // Measured before the filter, which works in place. The tone is steady, so the RMS of the
    // whole can be compared with that of the settled part alone.
    const float before = Rms(s);
    ApplyFilter(s, c.kind, c.cutoff, 0.707f);
    const Samples settled(s.begin() + kRate / 10, s.end());  // past the filter's start-up
    const float db = Db(Rms(settled) / before);
    EXPECT_GE(db, c.minDb) << int(c.kind) << " at " << c.toneHz;
    EXPECT_LE(db, c.maxDb) << int(c.kind) << " at " << c.toneHz;
  }
}

TEST(Synth, FinishNeverClipsAndLeavesNoDc) {
  // Layers far too loud for full scale, one of them lopsided (a strong offset), stacked on each other.
  constexpr Layer loud[] = {
      {.wave = Wave::Square,
       .startHz = 80.0f,
       .endHz = 80.0f,
       .envelope = Envelope::Decay(0.001f, 0.5f),
       .gain = 8.0f},
      {.wave = Wave::Saw,
       .startHz = 81.0f,
       .endHz = 81.0f,
       .envelope = Envelope::Decay(0.001f, 0.5f),
       .drive = 6.0f,
       .gain = 8.0f},
      {.wave = Wave::Noise, .envelope = Envelope::Decay(0.001f, 0.2f), .gain = 5.0f},
  };
  // The echo feeds back 0.8 of itself at full mix, piling repeats onto layers that are already too
  // loud, so the finishing stage is pushed hard.
  Samples s = Render({.layers = loud, .echo = {.delay = 0.05f, .feedback = 0.8f, .mix = 1.0f}}, 9);
  EXPECT_LE(Peak(s), kCeiling);
  EXPECT_GT(Peak(s), 0.8f) << "finished sounds use the whole range";
  EXPECT_NEAR(Mean(s), 0.0f, 2e-3f);

  Samples offset(kRate, 0.5f);  // pure DC
  MixInto(offset, Sine(220.0f, 1.0f), 0.2f);
  RemoveDc(offset);
  // Only the second half is measured, leaving out the time the removal takes to settle. That half
  // second holds 110 whole cycles of the 220 Hz tone, so the tone itself averages to zero and only
  // a leftover offset would show.
  EXPECT_NEAR(Mean(Samples(offset.begin() + kRate / 2, offset.end())), 0.0f, 0.01f);

  // The limiter is smooth and keeps order: louder in is never quieter out.
  Samples ramp;
  // Rises evenly from -2 to 2, twice full scale both ways, so comparing neighbours is enough to
  // prove that order is kept.
  for (int i = 0; i <= 400; ++i) ramp.push_back(-2.0f + 0.01f * i);
  Samples limited = ramp;
  SoftLimit(limited);
  for (size_t i = 1; i < ramp.size(); ++i) {
    EXPECT_GE(limited[i], limited[i - 1]);
    // Strictly below the ceiling, even for an input of 2: the curve approaches the limit without
    // reaching it.
    EXPECT_LT(std::abs(limited[i]), kCeiling);
    if (std::abs(ramp[i]) <= kLimiterThreshold) {
      EXPECT_FLOAT_EQ(limited[i], ramp[i]);
    }
  }
}

TEST(Synth, SameSeedSameSoundOtherSeedOtherSound) {
  const Samples a = Render(polvar_test::kShot, 42);
  const Samples b = Render(polvar_test::kShot, 42);
  const Samples c = Render(polvar_test::kShot, 43);
  EXPECT_EQ(a, b);
  // The seed must not change the length; with equal sizes, the inequality below can only come from
  // the sample values.
  ASSERT_EQ(a.size(), c.size());
  EXPECT_NE(a, c);
}

TEST(Synth, EchoAndReverbAddDecayingTails) {
  // The same click without effects. Its length marks where the tail begins in the renders below.
  const Samples dry = Render({.layers = polvar_test::kClickLayers}, 1);
  struct Case {
    const char* name;
    Recipe recipe;
    // Seconds the effect must at least add after the dry sound's end. For the echo, 0.3 s is three
    // of its 0.1 s delays.
    float minTail;
  } cases[] = {
      {"echo", {.layers = polvar_test::kClickLayers, .echo = {.delay = 0.1f, .feedback = 0.5f}}, 0.3f},
      {"reverb", {.layers = polvar_test::kClickLayers, .reverb = {.seconds = 1.5f, .mix = 0.5f}}, 1.4f},
  };
  for (const Case& c : cases) {
    const Samples wet = Render(c.recipe, 1);
    // Stops the case here if the tail is too short, since the quarters cut from it below would
    // otherwise be empty or out of range.
    ASSERT_GT(wet.size(), dry.size() + size_t(c.minTail * kRate)) << c.name;
    const size_t quarter = (wet.size() - dry.size()) / 4;
    const Samples early(wet.begin() + std::ptrdiff_t(dry.size()),
                        wet.begin() + std::ptrdiff_t(dry.size() + quarter));
    const Samples late(wet.end() - std::ptrdiff_t(quarter), wet.end());
    EXPECT_GT(Rms(early), 1e-3f) << c.name << ": the tail is heard";
    // A factor of ten is 20 dB between the first and the last quarter of the tail.
    EXPECT_GT(Rms(early), 10.0f * Rms(late)) << c.name << ": and dies away";
  }
}

TEST(Synth, SampleSoundsAreCleanAndDistinct) {
  struct Case {
    const char* name;
    const Recipe* recipe;
    float minSeconds, maxSeconds;
    float minRmsDb;
  } cases[] = {
      {"shot", &polvar_test::kShot, 0.8f, 2.0f, -30.0f},
      {"click", &polvar_test::kClick, 0.01f, 0.05f, -20.0f},
      {"ping", &polvar_test::kPing, 0.7f, 2.0f, -30.0f},
  };
  for (const Case& c : cases) {
    const Samples s = Render(*c.recipe, 7);
    // Leaves a WAV file in the temporary folder for listening; no check depends on it.
    polvar_test::WriteWav(c.name, s);
    const float seconds = float(s.size()) / kRate;
    EXPECT_GE(seconds, c.minSeconds) << c.name;
    EXPECT_LE(seconds, c.maxSeconds) << c.name;
    EXPECT_LE(Peak(s), kCeiling) << c.name;
    EXPECT_LT(std::abs(Mean(s)), 2e-3f) << c.name;
    EXPECT_GE(Db(Rms(s)), c.minRmsDb) << c.name;
    EXPECT_EQ(s.back(), 0.0f) << c.name << " ends in silence, without a click";
  }
  // The ping rings at its pitch once the strike has passed.
  const Samples ping = Render(polvar_test::kPing, 7);
  // From 0.05 s to 0.25 s: after the noisy strike, whose envelope lasts about 0.01 s, and while
  // the tone still sounds.
  Samples ring(ping.begin() + kRate / 20, ping.begin() + kRate / 4);
  // The second partial lies at 1800 * 2.76 = 4968 Hz and still rings in this window. Weakening it
  // keeps it from adding zero crossings to the count.
  ApplyFilter(ring, Filter::LowPass, 3000.0f, 0.707f);
  EXPECT_NEAR(ToneHz(ring.data(), ring.size(), kRate), polvar_test::kPingHz, 40.0f);
  // A shot's weight is low down, a click's high up. Measured on the spectrum: the shot's faint noise layers
  // cross zero often, so a crossing count would call it bright.
  const Samples render = Render(polvar_test::kShot, 7), click = Render(polvar_test::kClick, 7);
  // Just the first 0.2 s, where the shot is strongest. The work in EnergyShare grows with the
  // square of the length, so a whole render would take far longer.
  const Samples shot(render.begin(), render.begin() + kRate / 5);
  EXPECT_GT(polvar_test::EnergyShare(shot, 0.0f, 500.0f), 0.6f);
  // The upper limit of 1e9 lies above every bin, which leaves the band open at the top.
  EXPECT_LT(polvar_test::EnergyShare(shot, 2000.0f, 1e9f), 0.1f);
  EXPECT_GT(polvar_test::EnergyShare(click, 2000.0f, 1e9f), 0.8f);
  EXPECT_LT(polvar_test::EnergyShare(click, 0.0f, 500.0f), 0.05f);
}

// A clip made when played knows its length beforehand: it must be the length the render then makes, or
// the sound would be cut or padded (and an error logged).
TEST(Synth, ClipsMadeWhenPlayedKnowTheirLengthAndHoldTheRender) {
  // The layer listed first ends last: 0.3 + 0.001 + 0.05 = 0.351 s against 0.201 s for the other.
  // The length must come from delay and envelope together, not from the longest envelope or the
  // last entry.
  const Layer late[] = {{.envelope = Envelope::Decay(0.001f, 0.05f), .delay = 0.3f},
                        {.envelope = Envelope::Decay(0.001f, 0.2f)}};
  // An envelope of no length behind a delay: the predicted length and the render must agree here
  // too.
  const Layer silent[] = {{.envelope = Envelope::Decay(0.0f, 0.0f), .delay = 0.25f}};
  const Recipe cases[] = {
      polvar_test::kShot,
      polvar_test::kClick,
      {.layers = late},
      {.layers = late, .echo = {.delay = 0.07f, .feedback = 0.6f}, .reverb = {.seconds = 0.9f}},
      {.layers = late, .echo = {.delay = 0.5f, .feedback = 0.9f}},  // the echo's tail is cut at its longest
      {.layers = silent, .reverb = {.seconds = 0.5f}},
      {},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Recipe& recipe = cases[i];
    const Samples rendered = Render(recipe, 5);
    EXPECT_EQ(RenderedLength(recipe), rendered.size()) << "case " << i;
    auto clip = SynthesizeWhenPlayed("late", {recipe.layers.begin(), recipe.layers.end()}, recipe.echo,
                                     recipe.reverb, 0.5f, 5);
    // The frame count is read before the samples are asked for, so it has to be right in advance.
    ASSERT_EQ(size_t(clip->Frames()), rendered.size()) << "case " << i;
    const auto samples = clip->Samples();
    ASSERT_EQ(samples.size(), rendered.size()) << "case " << i;
    // Exact comparison is fair because the clip's gain is 0.5, and halving an ordinary float loses
    // nothing. The assert stops at the first wrong sample instead of reporting thousands.
    for (size_t k = 0; k < samples.size(); ++k) ASSERT_EQ(samples[k], 0.5f * rendered[k]) << "case " << i;
  }
}

TEST(Synth, ClipsHoldTheirSamples) {
  auto clip = ToClip("tone", Sine(440.0f, 0.5f));
  EXPECT_EQ(clip->Channels(), 1);
  EXPECT_EQ(clip->SampleRate(), kRate);
  EXPECT_EQ(clip->Frames(), kRate / 2);
  EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
  auto stereo = engine::AudioClip::Make("odd", {0.1f, 0.2f, 0.3f}, 2, 48000);
  EXPECT_EQ(stereo->Frames(), 1) << "a half frame is dropped";
  // Three samples in two channels make one whole frame; the third sample is gone from the data as
  // well as from the count.
  EXPECT_EQ(stereo->Samples().size(), 2u);
}

}  // namespace
