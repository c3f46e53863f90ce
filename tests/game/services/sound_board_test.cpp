// The menu sound board: one-shots that overlap, StopSounds, the one operation whose name breaks the rule,
// and a board that lacks a clip.
#include "game/services/audio_manager.h"

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "services_fixture.h"

namespace game {
namespace {

// The board plays its clips through one audio source, and the tests count the one-shots running on
// that source after each call. SetUp wires the source by hand and leaves the clips unset, so each
// test supplies just the clips it plays.
class SoundBoardTest : public testing::ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    engine::Object& root = engine::Object::Create("AudioManager");
    source = &root.AddComponent<engine::AudioSource>();
    board = &root.AddComponent<AudioManager>();
    board->audioSrc = *source;
  }
  engine::AudioSource* source = nullptr;
  AudioManager* board = nullptr;
};

TEST_F(SoundBoardTest, PlaysOverlapAndStopSoundsSilencesThemAll) {
  board->sfx_ui_close = Tone("close", 1.0f);
  board->sfx_ui_tap = Tone("tap", 1.0f);
  board->Play_sfx_ui_close();
  board->Play_sfx_ui_tap();
  board->Play_sfx_ui_close();  // the same sound twice plays twice over itself
  // The clips last 1 s, so after 0.1 s all three are still running: close, tap and close again.
  Run(0.1f);
  EXPECT_EQ(source->OneShotCount(), 3);
  board->StopSounds();
  // No frame runs in between, so StopSounds has to take effect at once.
  EXPECT_EQ(source->OneShotCount(), 0);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SoundBoardTest, TheDoubledStoreBossNamePlaysTheStoreBossClip) {
  board->sfx_store_boss = Tone("store boss", 1.0f);
  board->Play_sfx_sfx_store_boss();
  EXPECT_EQ(source->OneShotCount(), 1);
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(AudioManager::kClipSlots.size(), 62u);
  // The doubled prefix belongs to the method only: the slot table lists the clip once, under its
  // plain name.
  EXPECT_EQ(std::count_if(AudioManager::kClipSlots.begin(), AudioManager::kClipSlots.end(),
                          [](const AudioManager::ClipSlot& s) { return s.name == "sfx_store_boss"; }),
            1);
}

TEST_F(SoundBoardTest, AMissingClipIsAnErrorThatNamesIt) {
  board->Play_sfx_ui_gear();
  EXPECT_EQ(source->OneShotCount(), 0);
  // Exactly one error, and the failed play starts no one-shot.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("sfx_ui_gear"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace game
