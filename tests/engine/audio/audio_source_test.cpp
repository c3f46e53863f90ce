#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <future>
#include <numbers>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_subsystem.h"
#include "engine/audio/music.h"
#include "engine/audio/sample_sounds.h"
#include "engine/audio/synth.h"
#include "engine/base/random.h"
#include "engine/platform/standard_subsystems.h"
#include "engine/scene/object.h"
#include "engine_fixture.h"

namespace engine {
namespace {

constexpr int kRate = AudioDevice::kLoopbackRate;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerStep = kRate / 60;
// A tone of amplitude 0.5 in the middle comes out of each channel at about 0.3; this is plainly heard.
constexpr float kHeard = 0.15f;

// Stereo samples as the loopback device mixed them.
struct Mix {
  std::vector<float> samples;  // interleaved left, right

  size_t Frames() const { return samples.size() / 2; }
  // The amplitude of a sine at `hz` in one channel (0 left, 1 right) between two times, by correlation.
  float Level(float hz, float from, float to, int channel = 0) const {
    const size_t a = size_t(from * kRate), b = std::min(size_t(to * kRate), Frames());
    double re = 0.0, im = 0.0;
    for (size_t i = a; i < b; ++i) {
      const double w = 2.0 * std::numbers::pi * hz * double(i) / kRate;
      re += samples[2 * i + size_t(channel)] * std::cos(w);
      im += samples[2 * i + size_t(channel)] * std::sin(w);
    }
    return b > a ? float(2.0 * std::hypot(re, im) / double(b - a)) : 0.0f;
  }
  float Peak(float from, float to) const {
    float peak = 0.0f;
    for (size_t i = size_t(from * kRate) * 2; i < std::min(size_t(to * kRate), Frames()) * 2; ++i)
      peak = std::max(peak, std::abs(samples[i]));
    return peak;
  }
};

std::shared_ptr<AudioClip> Tone(float hz, float seconds, float amplitude = 0.5f) {
  Random random(1);
  synth::Samples s = synth::Oscillate(synth::Wave::Sine, hz, hz, 0.0f, seconds, random);
  for (float& x : s) x *= amplitude;
  return synth::ToClip("tone", std::move(s));
}

// A source and a listener in an engine whose sound goes to a loopback device.
class AudioTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AudioListener::SetVolume(1.0f);
    audio = &engine->AddSubsystem<AudioSubsystem>(AudioOutput::Loopback);
    ASSERT_EQ(audio->Output(), AudioOutput::Loopback) << "this library offers no loopback device";
    listener = &Object::Create("ears");
    listener->AddComponent<AudioListener>();
    source = &Object::Create("speaker").AddComponent<AudioSource>();
  }
  void TearDown() override {
    AudioListener::SetVolume(1.0f);
    EngineTest::TearDown();
  }
  // Runs frames for `seconds` and mixes as much sound as they took, calling `everyFrame` before each.
  Mix Play(float seconds, const std::function<void(float)>& everyFrame = {}) {
    Mix mix;
    for (int i = 0; i < int(std::lround(seconds / kFrame)); ++i) {
      if (everyFrame) everyFrame(float(i) * kFrame);
      engine->Frame(kFrame);
      const std::vector<float> step = audio->Render(kFramesPerStep);
      mix.samples.insert(mix.samples.end(), step.begin(), step.end());
    }
    return mix;
  }

  AudioSubsystem* audio = nullptr;
  Object* listener = nullptr;
  AudioSource* source = nullptr;
};

TEST_F(AudioTest, OneShotsOverlapTheClipAndFollowItsPitch) {
  source->clip = Tone(440.0f, 1.0f);
  source->loop = true;
  source->Play();
  source->PlayOneShot(Tone(1000.0f, 0.5f));
  source->PlayOneShot(Tone(1000.0f, 0.5f), 0.5f);  // overlaps the first one-shot too
  EXPECT_EQ(source->OneShotCount(), 2);
  const Mix both = Play(0.3f);
  EXPECT_NEAR(both.Level(1000.0f, 0.05f, 0.25f) / both.Level(440.0f, 0.05f, 0.25f), 1.5f, 0.1f);

  source->pitch = 0.5f;  // slow motion: everything on the source drops an octave
  source->PlayOneShot(Tone(1000.0f, 0.5f));
  const Mix low = Play(0.4f);
  EXPECT_GT(low.Level(220.0f, 0.3f, 0.4f), kHeard);
  EXPECT_GT(low.Level(500.0f, 0.3f, 0.4f), kHeard);
  EXPECT_LT(low.Level(440.0f, 0.3f, 0.4f), 0.01f);
  EXPECT_LT(low.Level(1000.0f, 0.3f, 0.4f), 0.01f);
  EXPECT_TRUE(errors.empty());
}

TEST_F(AudioTest, StoppingASourceStopsItsOneShotsToo) {
  source->clip = Tone(440.0f, 2.0f);
  source->Play();
  for (int i = 0; i < 3; ++i) source->PlayOneShot(Tone(700.0f, 2.0f));
  Play(0.2f);
  ASSERT_EQ(source->OneShotCount(), 3);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->OneShotCount(), 0);
  EXPECT_EQ(audio->DeviceVoicesInUse(), 0);
  EXPECT_LT(Play(0.3f).Peak(0.0f, 0.3f), 1e-4f);
  // Stopping while nothing plays is harmless; the source plays again afterwards.
  source->Stop();
  source->PlayOneShot(Tone(700.0f, 0.5f));
  EXPECT_GT(Play(0.2f).Level(700.0f, 0.05f, 0.2f), kHeard);
}

TEST_F(AudioTest, APausedSourcePlaysOnFromWhereItWasPaused) {
  // Half a second low, half a second high: what sounds tells where in the clip the source is.
  Random random(1);
  synth::Samples halves = synth::Oscillate(synth::Wave::Sine, 300.0f, 300.0f, 0.0f, 0.5f, random);
  const synth::Samples high = synth::Oscillate(synth::Wave::Sine, 900.0f, 900.0f, 0.0f, 0.5f, random);
  halves.insert(halves.end(), high.begin(), high.end());
  source->clip = synth::ToClip("halves", halves);
  source->Play();
  source->PlayOneShot(Tone(1200.0f, 1.0f));
  Play(0.4f);
  source->Pause();
  EXPECT_TRUE(source->IsPaused());
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_LT(Play(0.5f).Peak(0.02f, 0.5f), 1e-4f) << "paused one-shots are held as well";
  EXPECT_NEAR(source->Time(), 0.4f, 0.02f);

  source->Play();  // as a resume does: on from where it was, not from the start
  const Mix resumed = Play(0.3f);
  EXPECT_GT(resumed.Level(300.0f, 0.0f, 0.08f), kHeard);
  EXPECT_GT(resumed.Level(900.0f, 0.13f, 0.3f), kHeard);
  EXPECT_LT(resumed.Level(300.0f, 0.13f, 0.3f), 0.05f);
  EXPECT_GT(resumed.Level(1200.0f, 0.0f, 0.3f), kHeard) << "the one-shot plays on with it";

  source->SetTime(0.1f);  // a jump is heard at once
  EXPECT_GT(Play(0.1f).Level(300.0f, 0.0f, 0.1f), kHeard);
  source->SetTime(99.0f);  // past the end: the clip is over
  const Mix over = Play(0.2f);
  EXPECT_LT(over.Level(300.0f, 0.05f, 0.2f) + over.Level(900.0f, 0.05f, 0.2f), 0.01f);
  EXPECT_FALSE(source->IsPlaying());

  source->Stop();  // a stopped source starts again from the beginning
  source->Play();
  EXPECT_GT(Play(0.2f).Level(300.0f, 0.02f, 0.2f), kHeard);
}

TEST_F(AudioTest, LoopingClipsPlayOnAndOthersEnd) {
  for (bool loop : {true, false}) {
    source->clip = Tone(500.0f, 0.25f);
    source->loop = loop;
    source->Play();
    const Mix mix = Play(1.0f + AudioSubsystem::kDrainSeconds);
    EXPECT_EQ(source->IsPlaying(), loop) << loop;
    EXPECT_EQ(mix.Level(500.0f, 0.8f, 1.0f) > kHeard, loop) << loop;
    EXPECT_EQ(audio->DeviceVoicesInUse(), loop ? 1 : 0) << "an ended clip gives its voice back";
    if (loop) {
      source->SetTime(0.3f);  // past the end of a looping clip: round again
      EXPECT_NEAR(source->Time(), 0.05f, 1e-3f);
      EXPECT_TRUE(source->IsPlaying());
    }
    source->Stop();
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(AudioTest, VolumeIsReadEveryFrameSoAFadeIsHeard) {
  source->clip = Tone(440.0f, 2.0f);
  source->loop = true;
  source->Play();
  // A fade over half a second, as a tween's setter would do it.
  const Mix mix = Play(0.8f, [&](float t) { source->volume = std::max(0.0f, 1.0f - t / 0.5f); });
  const float early = mix.Level(440.0f, 0.0f, 0.1f), middle = mix.Level(440.0f, 0.2f, 0.3f);
  EXPECT_GT(early, 1.5f * middle);
  EXPECT_GT(middle, 0.05f);
  EXPECT_LT(mix.Peak(0.6f, 0.8f), 1e-4f);
  EXPECT_TRUE(source->IsPlaying()) << "a source faded to nothing still plays";
}

TEST_F(AudioTest, TheGlobalListenerVolumeScalesEverySound) {
  source->clip = Tone(440.0f, 3.0f);
  source->Play();
  const float full = Play(0.3f).Level(440.0f, 0.1f, 0.3f);
  AudioListener::SetVolume(0.5f);
  EXPECT_NEAR(Play(0.3f).Level(440.0f, 0.1f, 0.3f) / full, 0.5f, 0.05f);
  AudioListener::SetVolume(0.0f);
  EXPECT_LT(Play(0.3f).Peak(0.05f, 0.3f), 1e-4f);
  // The volume belongs to no listener: it holds while there is none.
  Destroy(*listener);
  Play(0.1f);
  EXPECT_EQ(AudioListener::ActiveCount(), 0);
  EXPECT_EQ(AudioListener::Volume(), 0.0f);
  AudioListener::SetVolume(7.0f);
  EXPECT_EQ(AudioListener::Volume(), 1.0f);
}

TEST_F(AudioTest, ActiveListenersAreCountedAndTheFirstOneHears) {
  Object& second = Object::Create("more ears");
  second.AddComponent<AudioListener>();
  EXPECT_EQ(AudioListener::ActiveCount(), 2);
  EXPECT_EQ(AudioListener::Current(), listener->GetComponent<AudioListener>());
  listener->SetActive(false);  // as the boot does with its stand-in once a scene brings its own
  EXPECT_EQ(AudioListener::ActiveCount(), 1);
  EXPECT_EQ(AudioListener::Current(), second.GetComponent<AudioListener>());
  listener->SetActive(true);
  EXPECT_EQ(AudioListener::ActiveCount(), 2);
  Destroy(second);
  Play(kFrame);
  EXPECT_EQ(AudioListener::ActiveCount(), 1);
}

TEST_F(AudioTest, PlacedSoundsFadeWithDistanceAndComeFromTheirSide) {
  source->clip = Tone(440.0f, 10.0f);
  source->loop = true;
  source->spatialBlend = 1.0f;
  source->minDistance = 1.0f;
  source->Play();
  auto heard = [&](Vec3 where, int channel = 0) {
    source->GetObject().GetTransform().SetPosition(where);
    return Play(0.2f).Level(440.0f, 0.1f, 0.2f, channel);
  };
  const float near = heard({0.0f, 0.0f, 1.0f});
  EXPECT_NEAR(heard({0.0f, 0.0f, 4.0f}) / near, 0.25f, 0.03f);
  EXPECT_NEAR(heard({0.0f, 0.0f, 0.5f}) / near, 1.0f, 0.03f) << "full volume within minDistance";
  source->maxDistance = 8.0f;
  EXPECT_NEAR(heard({0.0f, 0.0f, 40.0f}) / near, 0.125f, 0.02f) << "no quieter beyond maxDistance";

  EXPECT_GT(heard({3.0f, 0.0f, 0.0f}, 1), 2.0f * heard({3.0f, 0.0f, 0.0f}, 0)) << "on the right";
  listener->GetTransform().SetRotation(AngleAxis(180.0f, kUp));  // the listener turns round
  EXPECT_GT(heard({3.0f, 0.0f, 0.0f}, 0), 2.0f * heard({3.0f, 0.0f, 0.0f}, 1)) << "now on the left";

  source->spatialBlend = 0.0f;  // a flat sound ignores place
  EXPECT_NEAR(heard({0.0f, 0.0f, 4.0f}) / near, 1.0f, 0.05f);
  EXPECT_NEAR(heard({0.0f, 0.0f, 4.0f}, 0) / heard({0.0f, 0.0f, 4.0f}, 1), 1.0f, 0.05f);
}

TEST_F(AudioTest, OneShotsBeyondTheDevicePoolTakeTheOldestVoices) {
  constexpr int kShots = AudioDevice::kMaxVoices + 12;
  for (int i = 0; i < kShots; ++i) source->PlayOneShot(Tone(600.0f, 1.0f, 0.01f));
  EXPECT_EQ(source->OneShotCount(), kShots) << "all keep their timing, heard or not";
  EXPECT_EQ(audio->DeviceVoicesInUse(), AudioDevice::kMaxVoices);
  const Mix mix = Play(0.3f);
  EXPECT_GT(mix.Level(600.0f, 0.1f, 0.3f), 0.1f);
  Play(1.0f + AudioSubsystem::kDrainSeconds);
  EXPECT_EQ(source->OneShotCount(), 0);
  EXPECT_EQ(audio->DeviceVoicesInUse(), 0);
  EXPECT_TRUE(errors.empty());
}

TEST_F(AudioTest, ASourceThatGoesAwayTakesItsSoundWithIt) {
  source->clip = Tone(440.0f, 2.0f);
  source->playOnEnable = true;
  source->GetObject().SetActive(false);
  source->GetObject().SetActive(true);  // enabling plays
  EXPECT_TRUE(source->IsPlaying());
  source->PlayOneShot(Tone(800.0f, 2.0f));
  source->GetObject().SetActive(false);  // disabling stops
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->OneShotCount(), 0);

  source->GetObject().SetActive(true);
  source->PlayOneShot(Tone(800.0f, 2.0f));
  Destroy(source->GetObject());
  Play(kFrame);
  EXPECT_EQ(audio->SoundingSourceCount(), 0);
  EXPECT_EQ(audio->DeviceVoicesInUse(), 0);
  EXPECT_LT(Play(0.2f).Peak(0.0f, 0.2f), 1e-4f);
  EXPECT_TRUE(errors.empty());
}

TEST_F(AudioTest, ADemoOfShotPingClickAndMusicIsHeardInFullAndNeverClips) {
  source->clip = synth::RenderSong("demo music", polvar_test::kLoop, 5);
  source->clip->Samples();  // made beforehand, as the worker that makes songs has it by the time it is heard
  source->loop = true;
  source->volume = 0.5f;  // as the menu plays its music
  source->Play();
  AudioSource& effects = Object::Create("effects").AddComponent<AudioSource>();
  struct Cue {
    float at;
    std::shared_ptr<AudioClip> clip;
  };
  const Cue cues[] = {{0.5f, synth::Synthesize("shot", polvar_test::kShot, 7)},
                      {1.5f, synth::Synthesize("ping", polvar_test::kPing, 7)},
                      {2.5f, synth::Synthesize("click", polvar_test::kClick, 7)},
                      {2.75f, synth::Synthesize("click", polvar_test::kClick, 8)},
                      {2.9f, synth::Synthesize("shot", polvar_test::kShot, 8)}};
  const Mix mix = Play(synth::SongSeconds(polvar_test::kLoop), [&](float t) {
    for (const Cue& cue : cues)
      if (t <= cue.at && cue.at < t + kFrame) effects.PlayOneShot(cue.clip);
  });
  const auto path = polvar_test::WriteWav("demo", mix.samples, kRate, 2);
  EXPECT_LT(mix.Peak(0.0f, 4.0f), 1.0f) << "music and effects together stay below full scale: " << path;
  EXPECT_GT(mix.Peak(0.5f, 0.6f), 1.5f * mix.Peak(0.3f, 0.5f)) << "the shot stands out of the music";
  EXPECT_GT(mix.Level(polvar_test::kPingHz, 1.55f, 1.75f),
            5.0f * mix.Level(polvar_test::kPingHz, 1.25f, 1.45f));
  for (float t = 0.0f; t < 4.0f; t += 0.5f) EXPECT_GT(mix.Peak(t, t + 0.5f), 0.05f) << "music plays at " << t;
}

// A song still to be made is made on a worker while frames go on: its voice is silent and holds its place
// until the song is ready, then the song is heard from its start, whatever the frames did meanwhile. A long
// effect is made at once.
TEST_F(AudioTest, ALongClipStillToBeMadeStartsFromItsBeginningWhenItIsReady) {
  constexpr float kSeconds = 3.0f;  // long enough to be made on a worker
  static_assert(kSeconds > AudioDevice::kMakeAheadSeconds);
  std::promise<void> gate;
  std::shared_future<void> opened = gate.get_future().share();
  // A tone of 300 Hz for its first second and of 600 Hz after: which one is heard first shows where it began.
  source->clip =
      AudioClip::MakeDeferred("slow song", int(kSeconds * synth::kRate), 1, synth::kRate, [opened] {
        opened.wait();
        Random random(1);
        synth::Samples s = synth::Oscillate(synth::Wave::Sine, 300.0f, 300.0f, 0.0f, 1.0f, random);
        synth::MixInto(s, synth::Oscillate(synth::Wave::Sine, 600.0f, 600.0f, 0.0f, kSeconds - 1.0f, random),
                       1.0f, 1.0f);
        for (float& x : s) x *= 0.5f;
        s.resize(size_t(kSeconds * synth::kRate), 0.0f);
        return s;
      });
  source->loop = true;  // as music plays
  source->Play();
  const Mix waiting = Play(0.5f);
  EXPECT_LT(waiting.Peak(0.0f, 0.5f), 1e-4f) << "nothing sounds before the song is made";
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->Time(), 0.0f) << "a waiting song holds its place";
  EXPECT_FALSE(source->clip->Ready());

  gate.set_value();
  for (int i = 0; i < 500 && !source->clip->Ready(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_TRUE(source->clip->Ready());
  const Mix heard = Play(0.6f);
  EXPECT_GT(heard.Level(300.0f, 0.1f, 0.5f), kHeard) << "the song begins at its start";
  EXPECT_LT(heard.Level(600.0f, 0.1f, 0.5f), 0.01f);
  EXPECT_NEAR(source->Time(), 0.6f, 0.05f);

  // A long effect is made at once and sounds in the frame it is played.
  AudioSource& effects = Object::Create("effects").AddComponent<AudioSource>();
  effects.PlayOneShot(
      synth::SynthesizeWhenPlayed("blast",
                                  {{.startHz = 1200.0f,
                                    .endHz = 1200.0f,
                                    .envelope = synth::Envelope::Adsr(0.001f, 0.1f, 1.0f, 3.0f, 0.1f)}},
                                  {}, {}, 1.0f, 1));
  EXPECT_GT(Play(kFrame).Level(1200.0f, 0.0f, kFrame), kHeard);
  EXPECT_TRUE(errors.empty());
}

TEST(AudioSubsystem, WithoutASoundDeviceTheGameRunsSilentAndAlike) {
  ResetLogCounts();
  EngineConfig config;
  config.headless = true;
  Engine engine(config);
  AddStandardSubsystems(engine, true);
  ASSERT_NE(engine.GetSubsystem<AudioSubsystem>(), nullptr);
  AudioSubsystem& audio = *engine.GetSubsystem<AudioSubsystem>();
  EXPECT_EQ(audio.Output(), AudioOutput::Silent);
  AudioSource& source = Object::Create("speaker").AddComponent<AudioSource>();
  source.clip = Tone(440.0f, 0.5f);
  source.Play();
  source.PlayOneShot(Tone(440.0f, 0.25f));
  for (int i = 0; i < 20; ++i) engine.Frame(kFrame);  // a third of a second
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.Time(), 20 * kFrame, 1e-3f);
  EXPECT_EQ(source.OneShotCount(), 0) << "the quarter-second one-shot has ended";
  for (int i = 0; i < 20; ++i) engine.Frame(kFrame);
  EXPECT_FALSE(source.IsPlaying());
  const std::vector<float> mixed = audio.Render(100);
  EXPECT_EQ(mixed, std::vector<float>(200, 0.0f));
  EXPECT_EQ(LogErrorCount(), 0);
  EXPECT_EQ(LogWarningCount(), 0);
}

TEST(AudioSubsystem, MisuseIsLoggedWithAMend) {
  std::vector<std::string> lines;
  SetLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  {
    EngineConfig config;
    config.headless = true;
    Engine engine(config);
    AudioSource& source = Object::Create("lonely").AddComponent<AudioSource>();
    source.clip = Tone(440.0f, 0.5f);
    source.Play();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("AddSubsystem<AudioSubsystem>"), std::string::npos) << lines[0];
    EXPECT_FALSE(source.IsPlaying());

    engine.AddSubsystem<AudioSubsystem>();
    source.PlayOneShot(nullptr);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("\"lonely\""), std::string::npos) << lines[1];
    EXPECT_EQ(source.OneShotCount(), 0);
  }
  SetLogSink({});
}

}  // namespace
}  // namespace engine
