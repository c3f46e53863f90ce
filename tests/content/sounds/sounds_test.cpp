// The game's synthesised sounds: every board clip and music track is registered by name, is clean (no
// clipping, no DC, sound where sound belongs), differs from the others, and is written out as a WAV file
// in /tmp/polvar_sounds/ to be heard and measured.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "content/register.h"
#include "content/sounds/board_sounds.h"
#include "content/sounds/music_tracks.h"
#include "content/sounds/register_sounds.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/synth.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "game/core/state_fixture.h"
#include "game/services/audio_manager.h"
#include "game/services/music_manager.h"

namespace content {
namespace {

using engine::synth::Samples;

// Largest mean, of either sign, that a sound's samples may have. Against a full scale of 1.0 it is
// about 33 steps of the 16-bit file.
constexpr float kMaxDc = 1e-3f;
constexpr float kAudible = 0.02f;       // RMS of the loudest 50 ms of a sound
constexpr float kDistinct = 0.12f;      // least difference of two sounds' profiles
constexpr float kSilentBarRms = 0.03f;  // a bar of music quieter than this counts as silence

// Writes a 44-byte header and then 16-bit mono PCM at 44100 Hz. The integers go out in the host's
// byte order, and WAV wants little-endian.
void WriteWav(const std::string& name, std::span<const float> samples) {
  const auto dir = std::filesystem::path("/tmp/polvar_sounds");
  std::filesystem::create_directories(dir);
  std::ofstream f(dir / (name + ".wav"), std::ios::binary);
  auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  const uint32_t bytes = uint32_t(samples.size() * 2);
  // The RIFF size counts what follows its own field: 36 more header bytes plus the data. For 2205
  // samples that is 4410 data bytes and a size of 4446.
  f.write("RIFF", 4), u32(36 + bytes), f.write("WAVEfmt ", 8), u32(16), u16(1), u16(1), u32(44100),
      u32(44100 * 2), u16(2), u16(16), f.write("data", 4), u32(bytes);
  // The clamp has to come before the cast, since a float outside the int16_t range has no defined
  // conversion. 1.0 becomes 32767, -1.0 becomes -32767 and 0.5 is cut to 16383.
  for (float s : samples) u16(uint16_t(int16_t(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
}

// Slides a window along the sound in half-window steps, so a short burst split by one window falls
// more fully in the next. A long quiet tail can't pull the result down as it would an RMS of the
// whole clip.
float LoudestWindowRms(std::span<const float> s, size_t window) {
  window = std::min(window, s.size());  // a tap may be shorter than the window
  float best = 0.0f;
  // Only full windows are measured. With 5000 samples and a window of 2205 the starts are 0, 1102
  // and 2204, and the samples from 4409 on are not read.
  for (size_t start = 0; start + window <= s.size(); start += window / 2) {
    double sum = 0.0;
    for (size_t i = start; i < start + window; ++i) sum += double(s[i]) * s[i];
    best = std::max(best, float(std::sqrt(sum / double(window))));
  }
  return best;
}

// A sound's character: the share of its energy in five bands, and its length.
struct Profile {
  std::array<float, 5> shares{};
  float seconds = 0.0f;
};

Profile ProfileOf(std::span<const float> s) {
  constexpr std::array<float, 5> kBands = {120.0f, 400.0f, 1200.0f, 3500.0f, 9000.0f};
  Profile p;
  float total = 0.0f;
  for (size_t b = 0; b < kBands.size(); ++b) {
    // A new filter for each band, so that no state left by the band before leaks into this one's
    // energy.
    engine::synth::Biquad band(engine::synth::Filter::BandPass, kBands[b], 0.8f);
    double energy = 0.0;
    for (float x : s) {
      const float y = band.Process(x);
      energy += double(y) * y;
    }
    p.shares[b] = float(energy);
    total += float(energy);
  }
  // Dividing by the total takes loudness out: the same sound at half the volume keeps its shares.
  // The floor leaves a silent sound with shares of 0 where 0/0 would give NaN.
  for (float& share : p.shares) share /= std::max(total, 1e-12f);
  p.seconds = float(s.size()) / 44100.0f;
  return p;
}

// The shares add at most 2 and the length term less than 1. Length alone can tell two sounds
// apart: equal shares at 0.5 s and 0.4 s give 0.1 / 0.5 = 0.2, above kDistinct.
float Difference(const Profile& a, const Profile& b) {
  float d = 0.0f;
  for (size_t i = 0; i < a.shares.size(); ++i) d += std::abs(a.shares[i] - b.shares[i]);
  return d + std::abs(a.seconds - b.seconds) / std::max(a.seconds, b.seconds);
}

class SoundsTest : public game::testing::StateTest {
 protected:
  static void SetUpTestSuite() { RegisterAll(); }  // once: the made clips are kept between tests
  static std::shared_ptr<engine::AudioClip> Clip(std::string_view name) {
    return engine::Resources::Load<engine::AudioClip>(SoundPath(name));
  }
};

TEST_F(SoundsTest, TheBoardHasARegisteredSoundForEachOfItsClips) {
  const std::vector<std::string_view> names = sounds::BoardSoundNames();
  const std::set<std::string_view> made(names.begin(), names.end());
  // The set drops repeats, so a name listed twice makes it smaller than the list.
  EXPECT_EQ(made.size(), names.size()) << "each sound once";
  std::set<std::string_view> board;
  for (const auto& slot : game::AudioManager::kClipSlots) board.insert(slot.name);
  // Equality checks both ways: a made sound with no slot fails, and so does a slot with no sound.
  EXPECT_EQ(made, board);
  for (const auto& track : sounds::MusicTracks())
    EXPECT_TRUE(engine::Resources::Has<engine::AudioClip>(SoundPath(track.name))) << track.name;
}

TEST_F(SoundsTest, BoardSoundsAreCleanAudibleAndDistinct) {
  std::vector<std::pair<std::string_view, Profile>> profiles;
  for (std::string_view name : sounds::BoardSoundNames()) {
    SCOPED_TRACE(std::string(name));
    const auto clip = Clip(name);
    ASSERT_TRUE(clip);
    const std::span<const float> s = clip->Samples();
    // Written before the checks below, so a clip that fails them can still be listened to.
    WriteWav(std::string(name), s);
    const Samples copy(s.begin(), s.end());
    EXPECT_LE(engine::synth::Peak(copy), engine::synth::kCeiling);
    EXPECT_LT(std::abs(engine::synth::Mean(copy)), kMaxDc);
    // 2205 samples are 50 ms at 44100 Hz, the window kAudible is stated for.
    EXPECT_GT(LoudestWindowRms(s, 2205), kAudible);
    EXPECT_LT(clip->Length(), 3.5f) << "a menu sound is short";
    profiles.emplace_back(name, ProfileOf(s));
  }
  for (size_t i = 0; i < profiles.size(); ++i)
    for (size_t j = i + 1; j < profiles.size(); ++j)
      EXPECT_GT(Difference(profiles[i].second, profiles[j].second), kDistinct)
          << profiles[i].first << " and " << profiles[j].first << " sound alike";
}

TEST_F(SoundsTest, MusicTracksLoopCleanlyWithNoSilentBar) {
  std::vector<Profile> profiles;
  for (const auto& track : sounds::MusicTracks()) {
    SCOPED_TRACE(std::string(track.name));
    const auto clip = Clip(track.name);
    ASSERT_TRUE(clip);
    const std::span<const float> s = clip->Samples();
    WriteWav(std::string(track.name), s);
    const Samples copy(s.begin(), s.end());
    EXPECT_LE(engine::synth::Peak(copy), engine::synth::kCeiling);
    EXPECT_LT(std::abs(engine::synth::Mean(copy)), kMaxDc);
    // The division rounds down, so a remainder of fewer samples than there are bars is left out at
    // the end.
    const size_t bar = s.size() / size_t(track.song.bars);
    for (int b = 0; b < track.song.bars; ++b) {
      const Samples one(s.begin() + long(bar) * b, s.begin() + long(bar) * (b + 1));
      EXPECT_GT(engine::synth::Rms(one), kSilentBarRms) << "bar " << b;
    }
    float largestStep = 0.0f;
    for (size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    // The jump from the last sample back to the first may be no larger than the largest step
    // already heard inside the track.
    EXPECT_LE(std::abs(s.front() - s.back()), largestStep) << "no click where the loop starts again";
    profiles.push_back(ProfileOf(s));
  }
  for (size_t i = 0; i < profiles.size(); ++i)
    for (size_t j = i + 1; j < profiles.size(); ++j)
      EXPECT_GT(Difference(profiles[i], profiles[j]), kDistinct) << i << " and " << j;
}

TEST_F(SoundsTest, ThePrefabsCarryTheirSoundsAndSources) {
  engine::Object* boardObject = engine::Spawn(kSoundBoardPrefab);
  ASSERT_TRUE(boardObject);
  const auto* board = boardObject->GetComponent<game::AudioManager>();
  ASSERT_TRUE(board && board->audioSrc);
  // Each slot holds a pointer to a member of AudioManager, so a slot added to the table is checked
  // here with no change to the test.
  for (const auto& slot : game::AudioManager::kClipSlots) EXPECT_TRUE(board->*slot.field) << slot.name;

  engine::Object* musicObject = engine::Spawn(kMusicManagerPrefab);
  ASSERT_TRUE(musicObject);
  EXPECT_TRUE(musicObject->HasLabel("MusicManager"));
  auto* music = musicObject->GetComponent<game::MusicManager>();
  ASSERT_TRUE(music && music->audioSrc);
  EXPECT_EQ(music->music_loop1->Name(), "music_loop1");
  EXPECT_EQ(music->music_bossArray.size(), 2u);
  EXPECT_EQ(music->music_bonus1->Name(), "music_bonus1");
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace content
