// What sound costs: making the sounds at load time, and keeping many voices in step every frame.
#include <benchmark/benchmark.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_subsystem.h"
#include "engine/audio/music.h"
#include "engine/audio/synth.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace {
using namespace engine::synth;

// Times three kinds of sound work: rendering a layered gunshot, rendering a two-track song, and
// running frames with many looping sources. The shot and the song are constant tables handed
// straight to the synth, with no engine involved. The frame benchmark builds a headless engine
// instead, and its sources share one clip.
constexpr Layer kShotLayers[] = {
    {.wave = Wave::Noise,
     .envelope = Envelope::Decay(0.0005f, 0.03f),
     .filter = Filter::HighPass,
     .cutoffHz = 2500.0f},
    {.wave = Wave::Sine,
     .startHz = 160.0f,
     .endHz = 45.0f,
     .sweepSeconds = 0.15f,
     .envelope = Envelope::Decay(0.001f, 0.25f),
     .drive = 2.0f},
    {.wave = Wave::Noise,
     .envelope = Envelope::Decay(0.002f, 0.35f),
     .filter = Filter::LowPass,
     .cutoffHz = 1800.0f,
     .cutoffEndHz = 250.0f,
     .gain = 0.6f},
};
constexpr Recipe kShot{.layers = kShotLayers, .reverb = {.seconds = 1.0f, .mix = 0.3f}};

constexpr Instrument kKick{.wave = Wave::Sine,
                           .envelope = Envelope::Decay(0.001f, 0.3f),
                           .hitHz = 50.0f,
                           .pitchDrop = 3.0f,
                           .dropSeconds = 0.06f,
                           .drive = 1.0f};
constexpr Instrument kBass{.wave = Wave::Saw,
                           .envelope = Envelope::Adsr(0.005f, 0.08f, 0.6f, 0.0f, 0.06f),
                           .detune = 0.1f,
                           .filter = Filter::LowPass,
                           .cutoffHz = 700.0f,
                           .gain = 0.7f};
// Both patterns spell out 16 steps, the bass as two groups of eight.
constexpr Track kTracks[] = {{.instrument = kKick, .pattern = "x . . . x . . . x . . . x . x ."},
                             {.instrument = kBass, .pattern = "C2 - . C2 . . Eb2 - | F2 - . F2 . . G1 -"}};
// At 120 beats a minute a beat lasts 0.5 s, so 8 bars of four beats make the 16 s named in the
// benchmark's label.
constexpr Song kSong{.bpm = 120.0f, .bars = 8, .tracks = kTracks, .reverb = {.seconds = 0.8f, .mix = 0.15f}};

void BM_SynthesizeShot(benchmark::State& state) {
  uint64_t seed = 1;
  // The seed moves on with every iteration, so no render repeats the arguments of the one before.
  for (auto _ : state) benchmark::DoNotOptimize(Render(kShot, seed++));
  state.SetLabel("1.3 s of sound");
}
BENCHMARK(BM_SynthesizeShot)->Unit(benchmark::kMillisecond);

void BM_RenderSong(benchmark::State& state) {
  engine::SetLogQuiet(true);
  for (auto _ : state) benchmark::DoNotOptimize(RenderSongSamples(kSong, 1));
  state.SetLabel("16 s, two tracks, reverb");
}
BENCHMARK(BM_RenderSong)->Unit(benchmark::kMillisecond);

// A frame with many placed, looping sounds at once, on a device that mixes (loopback) or on none.
void BM_FrameWithSoundingSources(benchmark::State& state) {
  engine::SetLogQuiet(true);
  engine::EngineConfig config;
  config.headless = true;
  engine::Engine e(config);
  const bool mixing = state.range(1) != 0;
  auto& audio = e.AddSubsystem<engine::AudioSubsystem>(mixing ? engine::AudioOutput::Loopback
                                                              : engine::AudioOutput::Silent);
  // The samples are all zero; the voices are there for their number, not for what they play.
  auto clip = ToClip("hum", Samples(size_t(kRate), 0.0f));
  for (int i = 0; i < state.range(0); ++i) {
    auto& source = engine::Object::Create("speaker").AddComponent<engine::AudioSource>();
    source.clip = clip;
    source.loop = true;  // sounds for as long as the benchmark runs
    source.spatialBlend = 1.0f;
    source.Play();
  }
  for (auto _ : state) {
    e.Frame(1.0f / 60.0f);
    // Pulls one frame's worth of samples, in step with the 1/60 s just simulated; a rate of 48000,
    // for instance, would give 800. The division is a whole-number one and drops any remainder.
    if (mixing) benchmark::DoNotOptimize(audio.Render(engine::AudioDevice::kLoopbackRate / 60));
  }
  state.SetLabel(std::to_string(state.range(0)) + (mixing ? " voices, mixed" : " voices, silent"));
}
// Each pair is the number of voices and whether to mix. The two runs of 48 differ only in the
// output, so their gap is the price of mixing, while 200 silent voices show how the bookkeeping
// grows.
BENCHMARK(BM_FrameWithSoundingSources)->Args({48, 0})->Args({48, 1})->Args({200, 0});

}  // namespace
