/*
 * Holds the shared machinery of the wave stages: drawing spawn times and types, making the dummies
 * and reporting their deaths to a manager. DummyBossManager plans a whole wave in WaveStart and
 * runs one timed routine per dummy, each of which asks a random DummySpawner for a body. The
 * spawner subscribes to the new dummy, so its death travels through ReduceDummyCount to
 * OnEnemyKilled and lowers the count that OnFrame watches. The spawn points, the counters and the
 * wave state belong to the manager and are shared by these steps.
 */
#include "game/enemies/waves.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/core/global_var.h"
#include "game/enemies/dummy.h"
#include "game/enemies/dummy_navigation.h"
#include "game/enemies/enemy_health.h"
#include "game/enemies/walking_ragdolls.h"
#include "game/stage/dummy_stage.h"
#include "game/stage/scene_manager.h"

namespace game {
namespace {

// Evenly placed round 1, so the gaps average out at the mean gap.
constexpr float kBossGapMin = 0.5f, kBossGapMax = 1.5f;  // of the mean gap
constexpr float kTimedGapMin = 1.0f;                     // seconds: the least gap of the timed waves
constexpr int kPercentRollMax = 100;

void SetActive(const engine::Handle<engine::Object>& o, bool active) {
  if (engine::Object* obj = o.Get()) obj->SetActive(active);
}

// Gives null for a wave outside the table, which lets scenes leave tables short or empty; each
// caller has its own default.
template <class T>
const T* Entry(const std::vector<T>& table, int w) {
  return w >= 0 && w < static_cast<int>(table.size()) ? &table[static_cast<size_t>(w)] : nullptr;
}

}  // namespace

std::string_view DummyTemplateName(DummyType type) {
  const int i = static_cast<int>(type);
  // A number outside the enumeration falls back to the WALK_80 template instead of reading past
  // the table.
  if (i < 0 || i >= kDummyTypeCount) return kDummyTemplateNames[static_cast<int>(DummyType::WALK_80)];
  return kDummyTemplateNames[static_cast<size_t>(i)];
}

std::string DummyPrefabPath(DummyType type) {
  return std::string(kDummyPrefabFolder) + std::string(DummyTemplateName(type));
}

// Returns rising times, the first exactly at `first`. Four dummies in a window of 20 give a mean
// gap of 5, so each gap lies between 2.5 and 7.5. There is one gap fewer than there are dummies,
// so the last one comes about 15 s after the first on average.
std::vector<float> BossSpawnTimes(int n, float window, float first, engine::Random& rng) {
  std::vector<float> times;
  if (n <= 0) return times;
  const float a = window / static_cast<float>(n);
  float t = first;
  for (int i = 0; i < n; ++i) {
    if (i > 0) t += rng.Range(kBossGapMin * a, kBossGapMax * a);
    times.push_back(t);
  }
  return times;
}

// Draws each gap between 1 and 2a - 1 seconds, which averages to a. Five dummies in a window of 20
// have four gaps, so a is 5, the gaps run from 1 to 9 and the wave fills about 20 s.
std::vector<float> TimedSpawnTimes(int n, int window, float first, engine::Random& rng) {
  std::vector<float> times;
  if (n <= 0) return times;
  // Keeps the division below valid for a single dummy, which has no gap.
  const int gaps = std::max(n - 1, 1);
  // Whole seconds only: a window of 10 over 4 gaps gives 2, and so gaps from 1 to 3.
  const int a = window / gaps;
  // A window shorter than the gaps would make the largest gap smaller than the least one.
  const float largest = std::max(static_cast<float>(2 * a - 1), kTimedGapMin);
  float t = first;
  for (int i = 0; i < n; ++i) {
    if (i > 0) t += rng.Range(kTimedGapMin, largest);
    times.push_back(t);
  }
  return times;
}

// The percents are rising limits, not separate shares: 50, 80, 100, 0 gives the first type on
// rolls 1 to 50, the second on 51 to 80 and the third on 81 to 100. A roll above every limit gives
// the first type.
DummyType ChooseByPercent(int roll, const std::array<DummyType, 4>& types,
                          const std::array<int, 4>& percents) {
  for (size_t i = 0; i < types.size(); ++i)
    if (roll <= percents[i]) return types[i];
  return types[0];
}

// Uses the types up in order, and writes to the caller's counters. With counts 2 and 1, four calls
// give the first type twice, the second once, and then the first again, because it also stands in
// when everything is used up. A null counter is passed over.
DummyType ChooseByCount(std::span<const DummyType> types, std::span<int*> counts) {
  for (size_t i = 0; i < types.size() && i < counts.size(); ++i) {
    if (counts[i] && *counts[i] > 0) {
      --*counts[i];
      return types[i];
    }
  }
  if (!counts.empty() && counts[0]) --*counts[0];
  return types.empty() ? DummyType::WALK_80 : types[0];
}

void SpawnFromOneOf(const std::vector<engine::Handle<DummySpawner>>& spawners, DummyType type, int modifier,
                    const engine::Component& manager) {
  // Must come before the draw, which needs at least one spawn point to choose from.
  if (spawners.empty()) {
    engine::LogError("wave manager on \"{}\" has no spawn points for this wave: give it dummySpawners",
                     manager.GetObject().Name());
    return;
  }
  const int pick = engine::Engine::Get().Rng().Range(0, static_cast<int>(spawners.size()));
  DummySpawner* spawner = spawners[static_cast<size_t>(pick)].Get();
  if (!spawner) {
    engine::LogError("wave manager on \"{}\": spawn point {} is gone", manager.GetObject().Name(), pick);
    return;
  }
  spawner->spawnDummyType(spawner->GetTransform().Position(), type, modifier);
}

// ---------------------------------------------------------------- AbstractTargetManager

void AbstractTargetManager::OnCreate() {
  targetInWarningArea.clear();
  SetActive(image_warning_indicator, false);
}

void AbstractTargetManager::ActivateWarningIndicator(int id) {
  // The set keeps one entry per dummy, so entering twice still needs just one removal.
  targetInWarningArea.insert(id);
  SetActive(image_warning_indicator, true);
}

void AbstractTargetManager::DeactivateWarningIndicator(int id) {
  targetInWarningArea.erase(id);
  // With dummies 7 and 9 in the area, the removal of 7 leaves the indicator on; it goes out with
  // 9. An id that was never entered is harmless, which lets OnEnemyKilled call this for every
  // kill.
  if (targetInWarningArea.empty()) SetActive(image_warning_indicator, false);
}

// ---------------------------------------------------------------- DummyBossManager

void DummyBossManager::OnCreate() {
  AbstractTargetManager::OnCreate();
  if (!audioSrc) audioSrc = GetComponent<engine::AudioSource>();
  SetActive(waveText, false);
  // WaveStart counts up first, so -1 makes wave 0 the first to run.
  currentWave = -1;
  if (isStartWaveAutomatically) Invoke<&DummyBossManager::WaveStart>("WaveStart", kFirstWaveDelay);
}

void DummyBossManager::WaveStart() {
  // Checked before anything changes, because the call may come from a timer that was set while the
  // stage was still running.
  if (StageOver()) return;
  currentWave += 1;
  const int w = currentWave;
  // After the last wave an automatic start still arrives here and ends the chain; the state stays
  // COMPLETE.
  if (w >= numberOfWaves) return;
  // Replaces the list only if this wave has an entry; otherwise the previous spawn points stay in
  // use.
  if (const DummySpawners* points = Entry(uniqueWaveDummySpawners, w)) dummySpawners = points->dummySpawners;
  const int* count = Entry(dummiesPerWave, w);
  enemiesLeftInWave = currentWaveSpawnCount = count ? *count : 0;
  waveState = WaveState::ACTIVE;
  PlayOnce(waveStartSound);
  // Without a title the first dummy comes at once; with one, the spawns wait until the title has
  // gone.
  spawnDelay = 0.0f;
  const std::string* title = Entry(waveTitles, w);
  if (title && !title->empty()) {
    spawnDelay = kTitleSeconds;
    if (engine::Text* t = txt_title.Get()) t->text = *title;
    if (engine::Object* panel = waveText.Get()) {
      panel->GetTransform().SetLocalScale(engine::Vec3(1.0f));
      panel->SetActive(true);
      engine::Tween::Scale(panel->GetTransform(), kTitleGrowth, kTitleSeconds);
      Invoke<&DummyBossManager::HideWaveText>("HideWaveText", kTitleSeconds);
    }
  }
  if (engine::Text* t = txt_subtitle.Get()) {
    const std::string* subtitle = Entry(waveSubtitles, w);
    t->text = subtitle ? *subtitle : "";
  }
  // A missing window counts as 0, which shrinks all gaps to nothing and brings the whole wave at
  // the same moment.
  const int* window = Entry(waveSpawnTimingWindows, w);
  DummySpawnerRoot(window ? *window : 0);
}

void DummyBossManager::DummySpawnerRoot(int window) {
  auto& rng = engine::Engine::Get().Rng();
  const int w = currentWave;
  const std::vector<float> times =
      BossSpawnTimes(currentWaveSpawnCount, static_cast<float>(window), spawnDelay, rng);
  if (!times.empty()) spawnDelay = times.back();
  const int* modifier = Entry(waveDummyAgentModifer, w);
  for (float t : times) {
    // All types are drawn here, before the first wait, so the counters are spent in the order of
    // the spawn times.
    const DummyType type = ChooseType(w, rng);
    StartRoutine(SpawnLater(t, type, modifier ? *modifier : 0));
    --currentWaveSpawnCount;
  }
}

// A wave with an entry in waveDummyTypes uses that one type. Otherwise the four numbered tables
// are mixed, and type1Number to type4Number are read either as percent limits or as counts,
// depending on usePercentSpawnChance.
DummyType DummyBossManager::ChooseType(int w, engine::Random& rng) {
  if (const DummyType* every = Entry(waveDummyTypes, w)) return *every;
  auto typeOf = [w](const std::vector<DummyType>& table) {
    const DummyType* t = Entry(table, w);
    return t ? *t : DummyType::WALK_80;
  };
  const std::array<DummyType, 4> types = {typeOf(waveDummyTypes1), typeOf(waveDummyTypes2),
                                          typeOf(waveDummyTypes3), typeOf(waveDummyTypes4)};
  std::array<std::vector<int>*, 4> numbers = {&type1Number, &type2Number, &type3Number, &type4Number};
  if (usePercentSpawnChance) {
    std::array<int, 4> percents{};
    for (size_t i = 0; i < numbers.size(); ++i) {
      const int* p = Entry(*numbers[i], w);
      percents[i] = p ? *p : 0;
    }
    // The roll covers 1 to 100; the added 1 is there because the upper bound is left out.
    return ChooseByPercent(rng.Range(1, kPercentRollMax + 1), types, percents);
  }
  // Pointers into the member tables, not copies, since ChooseByCount has to lower the stored
  // counts.
  std::array<int*, 4> counts{};
  for (size_t i = 0; i < numbers.size(); ++i)
    counts[i] =
        w >= 0 && w < static_cast<int>(numbers[i]->size()) ? &(*numbers[i])[static_cast<size_t>(w)] : nullptr;
  return ChooseByCount(types, counts);
}

engine::Routine DummyBossManager::SpawnLater(float seconds, DummyType type, int modifier) {
  co_await engine::WaitSeconds{seconds};
  // Asked again after the wait, since the stage may have ended in the meantime.
  if (!StageOver()) SpawnFromOneOf(dummySpawners, type, modifier, *this);
}

void DummyBossManager::OnFrame() {
  if (enemiesLeftInWave <= 0 && waveState == WaveState::ACTIVE) {
    // Set before the delayed call; otherwise every frame until waveEnd would schedule another one.
    waveState = WaveState::COMPLETE;
    Invoke<&DummyBossManager::waveEnd>("waveEnd", kWaveEndDelay);
  }
}

void DummyBossManager::waveEnd() {
  PlayOnce(waveEndSound);
  // Without automatic starts the next wave waits for a call to WaveStart from outside.
  if (isStartWaveAutomatically) Invoke<&DummyBossManager::WaveStart>("WaveStart", kNextWaveDelay);
}

void DummyBossManager::OnEnemyKilled(int dummyId) {
  DeactivateWarningIndicator(dummyId);
  enemiesLeftInWave -= 1;
}

void DummyBossManager::HideWaveText() { SetActive(waveText, false); }

// Looks the stage up on first need and keeps the handle. If there is none, the stage counts as
// running and the search is repeated at the next call.
bool DummyBossManager::StageOver() {
  if (!stage_)
    if (engine::Object* o = engine::FindWithLabel("sceneManager")) stage_ = o->GetComponent<sceneManager>();
  const sceneManager* stage = stage_.Get();
  return stage && stage->stageEnded;
}

void DummyBossManager::PlayOnce(const std::shared_ptr<engine::AudioClip>& clip) {
  engine::AudioSource* src = audioSrc.Get();
  if (!src || !clip) return;
  src->pitch = globalVar.defaultPitchModifier;
  src->PlayOneShot(clip);
}

// ---------------------------------------------------------------- DummySpawner

DummyAI* DummySpawner::Adopt(engine::Object* created) {
  if (!created) return nullptr;
  DummyAI* dummy = created->GetComponentInChildren<DummyAI>(true);
  if (!dummy) {
    engine::LogError("DummySpawner \"{}\" made \"{}\", which has no DummyAI: give its templates a dummy body",
                     GetObject().Name(), created->Name());
    return nullptr;
  }
  // This link carries the death back to the manager; without it the wave count would not fall.
  dummy->OnAliveChanged.Subscribe<&DummySpawner::ReduceDummyCount>(this);
  if (DummyNavigation* nav = created->GetComponentInChildren<DummyNavigation>(true))
    nav->SetAgentTargets(agentTarget, agentTargetsA, agentTargetsB, agentTargetsC, agentTargetsD,
                         agentTargetsE);
  return dummy;
}

DummyAI* DummySpawner::spawnDummyType(engine::Vec3, DummyType type, int navAgentModifier) {
  engine::Object* created = engine::Spawn(DummyPrefabPath(type), &GetTransform());
  DummyAI* dummy = Adopt(created);
  // A dummy that is not null also proves that `created` is not, because Adopt returns null for
  // both failures.
  if (dummy)
    if (auto* agent = created->GetComponentInChildren<engine::NavAgent>(true))
      ApplyNavigationModifier(*agent, navAgentModifier);
  return dummy;
}

DummyAI* DummySpawner::spawnDummy(engine::Vec3, int hp, float speed, float acceleration, float angularSpeed) {
  engine::Object* created = engine::Spawn(baseDummy, &GetTransform());
  DummyAI* dummy = Adopt(created);
  if (!dummy) return nullptr;
  // The given values replace those of the template, unlike spawnDummyType, which keeps them and
  // only scales the movement.
  dummy->SetHealth(hp);
  if (auto* agent = created->GetComponentInChildren<engine::NavAgent>(true)) {
    agent->speed = speed;
    agent->acceleration = acceleration;
    agent->angularSpeed = angularSpeed;
  }
  return dummy;
}

void DummySpawner::ReduceDummyCount(bool alive, int dummyId) {
  // The event also carries the state, and only a change to dead counts as a kill.
  if (alive) return;
  if (AbstractTargetManager* manager = targetManager.Get()) manager->OnEnemyKilled(dummyId);
}

// Only the sign matters: -1 and -3 slow the agent equally, and 0 keeps the template's values.
void DummySpawner::ApplyNavigationModifier(engine::NavAgent& agent, int navAgentModifier) {
  if (navAgentModifier == 0) return;
  const float factor = navAgentModifier < 0 ? kSlower : kFaster;
  agent.speed *= factor;
  agent.acceleration *= factor;
  agent.angularSpeed *= factor;
}

// ---------------------------------------------------------------- MovingPhaseTrigger

void MovingPhaseTrigger::OnStart() { used_triggers.clear(); }

void MovingPhaseTrigger::OnTriggerEnter(engine::Collider& other) {
  engine::Object& area = other.GetObject();
  const bool marked =
      std::any_of(phase_trigger_areas.begin(), phase_trigger_areas.end(),
                  [&area](const engine::Handle<engine::Object>& a) { return a.Get() == &area; });
  // Each marked area starts a phase once. The order of the tests matters: an unmarked collider is
  // rejected before its id could enter used_triggers.
  if (!marked || !used_triggers.insert(area.InstanceId()).second) return;
  if (stage_dummy_boss_moving_phases* script = Stage_dummy_boss_moving_phases.Get()) script->StartNextPhase();
}

// ---------------------------------------------------------------- DummyRagdollSpawner

engine::Object* DummyRagdollSpawner::spawnDummy(engine::Vec3, int hp, float, float, float) {
  engine::Object* created = engine::Spawn(ragdollWalker, &GetTransform());
  if (!created) return nullptr;
  if (Health* health = created->GetComponentInChildren<Health>(true)) health->SetHealth(hp);
  if (auto* legs = created->GetComponentInChildren<RagdollDummyWalkerNavigate>(true))
    legs->SetAgentTargets(agentTarget, agentTargetsA, agentTargetsB, agentTargetsC, agentTargetsD,
                          agentTargetsE);
  return created;
}

}  // namespace game
