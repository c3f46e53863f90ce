#pragma once
// WaveSceneManager runs a gun's waves stage ("sc_" + gun key + "_WAVES"): numbered waves of dummies that
// walk at the player. It announces each wave as "Wave N" with a subtitle and the enemies left, spreads
// the spawns over the wave's window with at least a second between two of them, counts the dead on
// screen, starts the next wave shortly after the last kill, and wins the stage when the last wave is
// cleared. It never fails the stage: the trigger zones and the controller decide that.
#include <memory>
#include <string>
#include <vector>

#include "game/enemies/waves.h"

namespace game {

class WaveSceneManager final : public AbstractTargetManager {
 public:
  static constexpr float kFirstWaveDelay = 3.0f;
  static constexpr float kFirstSpawn = 2.0f;  // after the wave starts
  static constexpr float kTitleGrowSeconds = 2.0f;
  static constexpr float kTitleGrowth = 1.5f;
  static constexpr float kTitleSeconds = 2.5f;
  static constexpr float kNextWaveDelay = 0.75f;

  engine::Handle<sceneManager> SceneManager;
  engine::Handle<engine::AudioSource> audioSrc;
  int currentWave = 0;  // the first wave that runs is the one after this; a scene starting at 0 sets -1
  int numberOfWaves = 0;
  std::vector<std::string> waveSubtitles;
  std::vector<int> dummiesPerWave, waveSpawnTimingWindows;
  std::vector<DummyType> waveDummyTypes;
  std::vector<int> waveDummyAgentModifer;
  std::vector<DummyType> waveDummyTypes1, waveDummyTypes2, waveDummyTypes3;
  std::vector<int> type1Number, type2Number, type3Number;
  std::vector<engine::Handle<DummySpawner>> dummySpawners;
  std::vector<DummySpawners> uniqueWaveDummySpawners;
  int enemiesLeftInWave = 0;
  int currentWaveSpawnCount = 0;
  float spawnDelay = 0.0f;
  WaveState waveState = WaveState::INACTIVE;
  engine::Handle<engine::Object> waveText;
  engine::Handle<engine::Text> txt_title, txt_subtitle, txt_enemy_count;
  std::shared_ptr<engine::AudioClip> waveStartSound, waveEndSound, waveWinSound;

  void OnCreate() override;
  void OnFrame() override;

  void WaveStart();
  void waveEnd();
  void WaveWin();
  void OnEnemyKilled(int dummyId) override;
  // The type of the next dummy of wave `w`.
  DummyType ChooseType(int w);

 private:
  // Whether the stage is still being played: once it has ended (lost, say, to the fail cinematic, whose
  // blast kills the dummy that reached the player) kills count for nothing and no wave is won.
  bool StageLive() const;
  void HideWaveText();
  void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip);
  engine::Routine SpawnLater(float seconds, DummyType type, int modifier);
};

}  // namespace game
