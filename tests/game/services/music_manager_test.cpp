// Music: one track at a time, the music switch, pause and resume of boss music only, the fades, and the
// two faults of the marks and the fade-out.
#include "game/services/music_manager.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "services_fixture.h"

namespace game {
namespace {

class MusicManagerTest : public testing::ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    engine::Object& root = engine::Object::Create("MusicManager");
    source = &root.AddComponent<engine::AudioSource>();
    music = &root.AddComponent<MusicManager>();
    music->audioSrc = *source;
    music->music_loop1 = menu;
    music->music_bossArray = {boss};
    music->music_bonus1 = bonus;
  }
  std::string Playing() const { return source->IsPlaying() ? source->clip->Name() : std::string("nothing"); }

  std::shared_ptr<engine::AudioClip> menu = Tone("menu"), boss = Tone("boss"), bonus = Tone("bonus");
  engine::AudioSource* source = nullptr;
  MusicManager* music = nullptr;
};

TEST_F(MusicManagerTest, OneTrackAtATimeEachAtItsVolume) {
  music->PlayMusic();
  Run(0.15f);
  EXPECT_EQ(Playing(), "menu");
  EXPECT_FLOAT_EQ(source->volume, MusicManager::kMenuVolume);
  EXPECT_TRUE(source->loop);

  // Nothing starts over a track, a paused one included.
  music->PlayMusic_Boss();
  music->PlayMusic_Bonus();
  EXPECT_EQ(Playing(), "menu");
  music->PauseMusic();
  music->PlayMusic_Boss();
  EXPECT_TRUE(source->IsPaused());
  EXPECT_EQ(source->clip, menu);

  music->StopMusic();
  EXPECT_FALSE(music->isMusicPlaying);
  EXPECT_TRUE(music->isMenuMusicPlaying) << "only StopMenuMusic clears the menu mark";
  music->PlayMusic_Bonus();
  Run(0.12f);
  EXPECT_EQ(Playing(), "bonus");
  EXPECT_FLOAT_EQ(source->volume, MusicManager::kStageVolume);
  EXPECT_FALSE(music->isBossMusicPlaying);

  // The menu mark is stale here, so StopMenuMusic stops the bonus track too.
  music->StopMenuMusic();
  EXPECT_EQ(Playing(), "nothing");
  EXPECT_FALSE(music->isMenuMusicPlaying);
  music->StopBossMusic();  // no boss mark: nothing happens
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MusicManagerTest, TheMusicSwitchBlocksStartsButStopsNothing) {
  globalVar.isMusicCanBePlayed = false;
  music->PlayMusic();
  music->PlayMusic_Boss();
  music->PlayMusic_Bonus();
  Run(0.2f);
  EXPECT_EQ(source->clip, nullptr) << "a start that does not act changes nothing";
  EXPECT_FLOAT_EQ(source->volume, 1.0f);
  EXPECT_FALSE(music->isMusicPlaying || music->isMenuMusicPlaying || music->isBossMusicPlaying);

  globalVar.isMusicCanBePlayed = true;
  music->PlayMusic_Boss();
  globalVar.isMusicCanBePlayed = false;
  Run(0.5f);
  EXPECT_EQ(Playing(), "boss") << "switching off stops nothing by itself";
  music->StopMusic();
  EXPECT_EQ(Playing(), "nothing") << "stopping ignores the switch";
}

TEST_F(MusicManagerTest, ResumePlaysTheBossTrackOnAndNothingElse) {
  music->PlayMusic_Boss();
  Run(1.0f);
  music->PauseMusic();
  const float pausedAt = source->Time();
  Run(1.0f);
  music->ResumeMusic();
  EXPECT_EQ(Playing(), "boss");
  EXPECT_NEAR(source->Time(), pausedAt, 0.05f) << "a paused boss track continues where it was";

  music->StopBossMusic();
  music->PlayMusic_Bonus();
  music->PauseMusic();
  music->ResumeMusic();
  EXPECT_TRUE(source->IsPaused()) << "the bonus track stays paused";
  music->FadeMusic();
  Run(1.6f);
  EXPECT_FALSE(music->isMusicPlaying);

  // A stage without music: the source still holds the last track, and resume starts nothing.
  music->PauseMusic();
  music->ResumeMusic();
  EXPECT_EQ(Playing(), "nothing");
}

// A boss track stopped by StopMusic stays stopped through a later resume.
TEST_F(MusicManagerTest, StopMusicClearsTheBossMark) {
  music->PlayMusic_Boss();
  Run(0.5f);
  music->StopMusic();
  EXPECT_FALSE(music->isBossMusicPlaying);
  music->PauseMusic();
  music->ResumeMusic();
  EXPECT_EQ(Playing(), "nothing");

  // The switch to the menu then finds no boss mark and starts the menu track.
  music->StopBossMusic();
  music->PlayMusic();
  EXPECT_EQ(Playing(), "menu");
}

TEST_F(MusicManagerTest, FadeMusicStopsAfterItsFadeEvenIfStoppedMeanwhile) {
  music->PlayMusic();
  Run(0.2f);
  music->FadeMusic();
  Run(0.75f);
  EXPECT_GT(source->volume, 0.1f);
  EXPECT_LT(source->volume, 0.4f);
  EXPECT_TRUE(music->isMusicPlaying);
  Run(0.8f);
  EXPECT_FLOAT_EQ(source->volume, 0.0f);
  EXPECT_EQ(Playing(), "nothing");
  EXPECT_FALSE(music->isMusicPlaying);

  // Stopped in between, it stops once more at its end, harmlessly.
  music->StopMenuMusic();
  music->PlayMusic();
  Run(0.12f);
  EXPECT_FLOAT_EQ(source->volume, MusicManager::kMenuVolume) << "a start lifts the volume from 0 in 0.1 s";
  music->FadeMusic();
  music->StopMusic();
  Run(1.6f);
  EXPECT_EQ(Playing(), "nothing");
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// A track started while a fade-out runs keeps playing at its own volume.
TEST_F(MusicManagerTest, AStartCancelsTheFadeOut) {
  music->PlayMusic_Bonus();
  Run(0.2f);
  music->FadeMusic();
  music->FadeMusic();  // twice over: neither fade may stop what comes next
  Run(0.5f);
  music->StopMusic();
  music->PlayMusic_Boss();
  Run(2.0f);
  EXPECT_EQ(Playing(), "boss");
  EXPECT_TRUE(music->isMusicPlaying);
  EXPECT_FLOAT_EQ(source->volume, MusicManager::kStageVolume);
}

TEST_F(MusicManagerTest, BossTracksAreDrawnFromTheWholeArray) {
  auto second = Tone("boss2");
  music->music_bossArray = {boss, second};
  int drawn[2] = {0, 0};
  for (int i = 0; i < 40; ++i) {
    music->PlayMusic_Boss();
    ++drawn[source->clip == boss ? 0 : 1];
    music->StopBossMusic();
  }
  EXPECT_GT(drawn[0], 5);
  EXPECT_GT(drawn[1], 5);

  music->music_bossArray.clear();
  music->PlayMusic_Boss();
  EXPECT_FALSE(music->isMusicPlaying);
  EXPECT_TRUE(LoggedErrorContaining("music_bossArray is empty"));
}

}  // namespace
}  // namespace game
