#include "engine/audio/music.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sample_sounds.h"
#include "engine/base/log.h"

namespace {
using namespace engine::synth;

TEST(Music, NoteNames) {
  struct Case {
    const char* name;
    float hz;
  } cases[] = {{"A4", 440.0f},   {"C4", 261.626f}, {"A0", 27.5f}, {"C#3", 138.591f},
               {"Bb1", 58.270f}, {"G-1", 12.250f}, {"H2", 0.0f},  {"C", 0.0f},
               {"x", 0.0f},      {"Cb", 0.0f},     {"D4z", 0.0f}};
  for (const Case& c : cases) EXPECT_NEAR(NoteHz(c.name), c.hz, 0.01f) << c.name;
}

TEST(Music, SongLoopsWithoutASeam) {
  const Samples s = RenderSongSamples(polvar_test::kLoop, 5);
  polvar_test::WriteWav("loop", s);
  ASSERT_EQ(s.size(), size_t(std::lround(SongSeconds(polvar_test::kLoop) * kRate)));
  EXPECT_FLOAT_EQ(SongSeconds(polvar_test::kLoop), 4.0f);  // two bars of four at 120 beats a minute
  EXPECT_LE(Peak(s), kCeiling);
  EXPECT_NEAR(Mean(s), 0.0f, 1e-4f);
  // The jump from the last sample back to the first is no larger than the steps inside the song.
  float largestStep = 0.0f;
  for (size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
  EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
  EXPECT_EQ(RenderSongSamples(polvar_test::kLoop, 5), s);
}

// A song clip is made when its samples are first asked for, and holds what rendering it at once gives.
TEST(Music, ASongClipKnowsItsLengthBeforeItIsMadeAndIsMadeOnce) {
  const auto clip = RenderSong("loop", polvar_test::kLoop, 5);
  const Samples expected = RenderSongSamples(polvar_test::kLoop, 5);
  EXPECT_EQ(clip->Frames(), int(expected.size()));
  EXPECT_FLOAT_EQ(clip->Length(), SongSeconds(polvar_test::kLoop));
  const auto samples = clip->Samples();
  EXPECT_TRUE(std::equal(samples.begin(), samples.end(), expected.begin(), expected.end()));
  EXPECT_EQ(clip->Samples().data(), samples.data());
}

// A song made ahead on a worker gives the same samples as one made when asked for, and asking waits for it.
TEST(Music, ASongMadeAheadOnAWorkerIsTheSameSong) {
  const auto clip = RenderSong("loop", polvar_test::kLoop, 5);
  EXPECT_FALSE(clip->Ready());
  clip->MakeAhead();
  clip->MakeAhead();  // once is enough; again changes nothing
  const auto samples = clip->Samples();
  EXPECT_TRUE(clip->Ready());
  const Samples expected = RenderSongSamples(polvar_test::kLoop, 5);
  EXPECT_TRUE(std::equal(samples.begin(), samples.end(), expected.begin(), expected.end()));
}

// A deferred clip whose maker breaks the promised length is cut or padded to it, with a logged error.
TEST(Music, ADeferredClipOfTheWrongLengthIsFittedAndSaid) {
  const long errors = engine::LogErrorCount();
  const auto clip = engine::AudioClip::MakeDeferred("short", 8, 1, kRate, [] { return Samples(3, 0.5f); });
  EXPECT_EQ(clip->Frames(), 8);
  EXPECT_EQ(clip->Samples().size(), 8u);
  EXPECT_EQ(clip->Samples()[2], 0.5f);
  EXPECT_EQ(clip->Samples()[7], 0.0f);
  EXPECT_EQ(engine::LogErrorCount(), errors + 1);
}

TEST(Music, TailsOfTheLastStepSoundAtTheStart) {
  constexpr Instrument bell{.wave = Wave::Sine, .envelope = Envelope::Decay(0.001f, 1.0f)};
  constexpr Track tracks[] = {{.instrument = bell, .pattern = ". . . . . . . A4"}};
  const Samples s = RenderSongSamples({.bpm = 120, .stepsPerBeat = 2, .bars = 1, .tracks = tracks}, 1);
  // The note starts 0.25 s before the end and rings for a second, so its tail carries over into the first
  // 0.75 s of the loop, fading all the way; from there until the note comes again the loop is silent.
  auto window = [&](float from, float to) {
    return Samples(s.begin() + long(from * kRate), s.begin() + long(to * kRate));
  };
  const Samples start = window(0.0f, 0.25f);
  EXPECT_GT(Rms(start), 0.05f);
  EXPECT_NEAR(polvar_test::ToneHz(start.data(), start.size(), kRate), 440.0f, 10.0f);
  EXPECT_GT(Rms(window(0.25f, 0.5f)), Rms(window(0.5f, 0.75f)));
  EXPECT_GT(Rms(window(0.5f, 0.74f)), 1e-4f) << "the tail is still there at -50 dB";
  EXPECT_LT(Rms(window(0.76f, 1.74f)), 1e-4f) << "nothing plays where the pattern rests";
}

TEST(Music, HeldNotesAndRestsFollowThePattern) {
  constexpr Instrument organ{.wave = Wave::Sine,
                             .envelope = Envelope::Adsr(0.005f, 0.01f, 1.0f, 0.0f, 0.01f)};
  constexpr Track tracks[] = {{.instrument = organ, .pattern = "C4 - - . | A4 . . ."}};
  // One bar of four beats, one step a beat, two bars: each pattern half fills a bar.
  const Samples s = RenderSongSamples({.bpm = 60, .stepsPerBeat = 1, .bars = 2, .tracks = tracks}, 1);
  auto second = [&](int i) {
    const std::ptrdiff_t start = std::ptrdiff_t{i} * kRate;
    return Samples(s.begin() + start + kRate / 10, s.begin() + start + kRate - kRate / 10);
  };
  for (int i : {0, 1, 2})
    EXPECT_NEAR(polvar_test::ToneHz(second(i).data(), second(i).size(), kRate), 261.6f, 8.0f);
  EXPECT_LT(Rms(second(3)), 1e-3f);
  EXPECT_NEAR(polvar_test::ToneHz(second(4).data(), second(4).size(), kRate), 440.0f, 8.0f);
  EXPECT_LT(Rms(second(5)), 1e-3f);
}

TEST(Music, AWrongTokenIsAnErrorThatNamesIt) {
  std::string logged;
  engine::SetLogSink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) logged = line;
  });
  constexpr Track tracks[] = {{.instrument = {}, .pattern = "C4 Q7 ."}};
  const Samples s = RenderSongSamples({.bpm = 120, .bars = 1, .tracks = tracks}, 1);
  engine::SetLogSink({});
  EXPECT_NE(logged.find("\"Q7\""), std::string::npos) << logged;
  EXPECT_GT(Peak(s), 0.5f) << "the good notes still play";
}

}  // namespace
