/*
 * Runs a stage as a chain of waves driven by timers and kill counts. WaveStart fixes the spawn
 * times and types of a whole wave at once and starts one SpawnLater routine per dummy, while each
 * kill arrives at OnEnemyKilled and lowers enemiesLeftInWave. OnFrame notices the count at zero
 * and calls waveEnd, which either schedules the next WaveStart or wins the stage. Once the stage
 * has ended, StageLive holds back late spawns, the kill count and the win.
 */
#include "game/enemies/timed_waves.h"

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/core/global_var.h"
#include "game/stage/scene_manager.h"

namespace game {
namespace {

// The wave tables may be shorter than the number of waves: a missing entry gives null, and the
// callers put in a default.
template <class T>
const T* Entry(const std::vector<T>& table, int w) {
  return w >= 0 && w < static_cast<int>(table.size()) ? &table[static_cast<size_t>(w)] : nullptr;
}

void SetText(const engine::Handle<engine::Text>& label, std::string text) {
  if (engine::Text* t = label.Get()) t->text = std::move(text);
}

}  // namespace

void WaveSceneManager::OnCreate() {
  AbstractTargetManager::OnCreate();
  if (!audioSrc) audioSrc = GetComponent<engine::AudioSource>();
  if (engine::Object* o = engine::FindWithLabel("sceneManager"))
    SceneManager = o->GetComponent<sceneManager>();
  if (engine::Object* panel = waveText.Get()) panel->SetActive(false);
  Invoke<&WaveSceneManager::WaveStart>("WaveStart", kFirstWaveDelay);
}

// A scene without a sceneManager counts as live, so the waves run there too.
bool WaveSceneManager::StageLive() const {
  const sceneManager* sm = SceneManager.Get();
  return !sm || !sm->stageEnded;
}

void WaveSceneManager::WaveStart() {
  currentWave += 1;
  const int w = currentWave;
  if (w >= numberOfWaves) return;
  // A wave beyond the end of this table keeps the spawn points of the wave before it.
  if (const DummySpawners* points = Entry(uniqueWaveDummySpawners, w)) dummySpawners = points->dummySpawners;
  const int* count = Entry(dummiesPerWave, w);
  enemiesLeftInWave = currentWaveSpawnCount = count ? *count : 0;
  waveState = WaveState::ACTIVE;
  SetText(txt_title, "Wave " + std::to_string(w + 1));
  const std::string* subtitle = Entry(waveSubtitles, w);
  SetText(txt_subtitle, subtitle ? *subtitle : "");
  SetText(txt_enemy_count, std::to_string(enemiesLeftInWave));
  if (engine::Object* panel = waveText.Get()) {
    panel->GetTransform().SetLocalScale(engine::Vec3(1.0f));
    panel->SetActive(true);
    engine::Tween::Scale(panel->GetTransform(), kTitleGrowth, kTitleGrowSeconds);
    Invoke<&WaveSceneManager::HideWaveText>("HideWaveText", kTitleSeconds);
  }
  PlayOnce(waveStartSound);
  spawnDelay = kFirstSpawn;
  const int* window = Entry(waveSpawnTimingWindows, w);
  // A missing window counts as 0 and gives gaps of one second: three dummies then come 2, 3 and 4
  // s after the wave starts.
  const std::vector<float> times =
      TimedSpawnTimes(currentWaveSpawnCount, window ? *window : 0, spawnDelay, engine::Engine::Get().Rng());
  if (!times.empty()) spawnDelay = times.back();
  const int* modifier = Entry(waveDummyAgentModifer, w);
  for (float t : times) {
    // The type is drawn now, not at the spawn, so the counters in ChooseType are used up in spawn
    // order.
    StartRoutine(SpawnLater(t, ChooseType(w), modifier ? *modifier : 0));
    --currentWaveSpawnCount;
  }
}

DummyType WaveSceneManager::ChooseType(int w) {
  if (const DummyType* every = Entry(waveDummyTypes, w)) return *every;
  auto typeOf = [w](const std::vector<DummyType>& table) {
    const DummyType* t = Entry(table, w);
    return t ? *t : DummyType::WALK_80;
  };
  const std::array<DummyType, 3> types = {typeOf(waveDummyTypes1), typeOf(waveDummyTypes2),
                                          typeOf(waveDummyTypes3)};
  // Returns writable pointers into the member tables, because ChooseByCount takes one off the
  // counter it uses.
  auto countOf = [w](std::vector<int>& table) {
    return w >= 0 && w < static_cast<int>(table.size()) ? &table[static_cast<size_t>(w)] : nullptr;
  };
  std::array<int*, 3> counts = {countOf(type1Number), countOf(type2Number), countOf(type3Number)};
  return ChooseByCount(types, counts);
}

engine::Routine WaveSceneManager::SpawnLater(float seconds, DummyType type, int modifier) {
  co_await engine::WaitSeconds{seconds};
  if (StageLive()) SpawnFromOneOf(dummySpawners, type, modifier, *this);
}

void WaveSceneManager::OnFrame() {
  if (enemiesLeftInWave <= 0 && waveState == WaveState::ACTIVE) {
    // The state changes before the call so that a wave ends once. A wave with no dummies ends the
    // same way, at the next OnFrame.
    waveState = WaveState::COMPLETE;
    waveEnd();
  }
}

void WaveSceneManager::waveEnd() {
  if (!StageLive()) return;
  if (currentWave == numberOfWaves - 1) {
    WaveWin();
    return;
  }
  PlayOnce(waveEndSound);
  Invoke<&WaveSceneManager::WaveStart>("WaveStart", kNextWaveDelay);
}

void WaveSceneManager::WaveWin() {
  PlayOnce(waveWinSound);
  if (sceneManager* sm = SceneManager.Get()) sm->stageEnd(true);
}

void WaveSceneManager::OnEnemyKilled(int dummyId) {
  // Comes before the stage check so that a dummy dying after the end still leaves the warning set.
  DeactivateWarningIndicator(dummyId);
  if (!StageLive()) return;
  enemiesLeftInWave -= 1;
  SetText(txt_enemy_count, std::to_string(enemiesLeftInWave));
}

void WaveSceneManager::HideWaveText() {
  if (engine::Object* panel = waveText.Get()) panel->SetActive(false);
}

void WaveSceneManager::PlayOnce(const std::shared_ptr<engine::AudioClip>& clip) {
  engine::AudioSource* src = audioSrc.Get();
  if (!src || !clip) return;
  src->pitch = globalVar.defaultPitchModifier;
  src->PlayOneShot(clip);
}

}  // namespace game
