#pragma once
// Waves of active-ragdoll dummies. A wave manager holds, per wave, how many dummies come, over how many
// seconds, of which templates and from which spawn points; it schedules the spawns, counts the dead and
// starts the next wave. AbstractTargetManager is the base of both managers (the boss waves here, the
// timed waves of the waves stages in timed_waves.h): it lights the warning indicator while a living dummy
// is inside the stage's warning area. DummySpawner turns a template choice into a walking dummy.
//
// The 58 dummy templates are prefabs under "DUMMIES/", named by their type in lower case ("walk_30",
// "zombieJog_120", "bonus_gold"); content builds them all from one table.
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace engine {
class AudioClip;
class AudioSource;
class Collider;
class NavAgent;
class Object;
class Random;
class Text;
}  // namespace engine

namespace game {

class DummyAI;
class DummyNavigation;
class sceneManager;
class stage_dummy_boss_moving_phases;

// The 58 dummy templates; a value is its place in this list.
enum class DummyType : int32_t {
  WALK_30,
  WALK_80,
  WALK_200,
  JOG_30,
  JOG_15,
  JOG_50,
  SLOW_1,
  JOG_200,
  RUN_15,
  RUN_50,
  SLOW_15,
  SLOW_30,
  GIANT_350,
  GIANT_500,
  GIANT_800,
  GIANT_1200,
  SLOW_200,
  SLOW_350,
  SLOW_50,
  SLOW_80,
  ZOMBIE_WALK_120,
  ZOMBIE_JOG_120,
  ZOMBIE_GIANT_800,
  JOG_1,
  RUN_1,
  WALK_1,
  WALK_15,
  WALK_50,
  WALK_120,
  WALK_350,
  WALK_500,
  WALK_800,
  WALK_1200,
  JOG_80,
  JOG_120,
  RUN_30,
  RUN_80,
  RUN_120,
  RUN_200,
  JOG_350,
  JOG_500,
  SLOW_120,
  SLOW_500,
  SLOW_800,
  SLOW_1200,
  RUN_350,
  RUN_500,
  SPRINTER_1,
  SPRINTER_15,
  SPRINTER_30,
  SPRINTER_50,
  SPRINTER_80,
  SPRINTER_120,
  SPRINTER_200,
  BONUS_GREEN,
  BONUS_BLUE,
  BONUS_GOLD,
  BONUS_RED,
};
inline constexpr int kDummyTypeCount = 58;

// The template names in the order of DummyType.
inline constexpr std::array<std::string_view, kDummyTypeCount> kDummyTemplateNames = {
    "walk_30",     "walk_80",     "walk_200",       "jog_30",        "jog_15",          "jog_50",
    "slow_1",      "jog_200",     "run_15",         "run_50",        "slow_15",         "slow_30",
    "giant_350",   "giant_500",   "giant_800",      "giant_1200",    "slow_200",        "slow_350",
    "slow_50",     "slow_80",     "zombieWalk_120", "zombieJog_120", "zombieGiant_800", "jog_1",
    "run_1",       "walk_1",      "walk_15",        "walk_50",       "walk_120",        "walk_350",
    "walk_500",    "walk_800",    "walk_1200",      "jog_80",        "jog_120",         "run_30",
    "run_80",      "run_120",     "run_200",        "jog_350",       "jog_500",         "slow_120",
    "slow_500",    "slow_800",    "slow_1200",      "run_350",       "run_500",         "sprinter_1",
    "sprinter_15", "sprinter_30", "sprinter_50",    "sprinter_80",   "sprinter_120",    "sprinter_200",
    "bonus_green", "bonus_blue",  "bonus_gold",     "bonus_red"};
// The prefab folder of the templates.
inline constexpr std::string_view kDummyPrefabFolder = "DUMMIES/";

// The template name of a type; WALK_80's for any value outside the list.
std::string_view DummyTemplateName(DummyType type);
// "DUMMIES/" + the template name.
std::string DummyPrefabPath(DummyType type);

// A wave manager's state.
enum class WaveState { INACTIVE = 0, ACTIVE = 1, COMPLETE = 2 };

// ---- the wave arithmetic both managers share ----

// Boss waves: n spawn times, the first at `first`, each following one a gap of 0.5 a to 1.5 a after it,
// a = window / n.
std::vector<float> BossSpawnTimes(int n, float window, float first, engine::Random& rng);
// Timed waves: n spawn times, the first at `first`, each following one a gap of 1 to 2 a - 1 seconds
// after it, a = window / max(n - 1, 1) in whole seconds. A window too short for that still leaves the
// least gap of one second between two spawns.
std::vector<float> TimedSpawnTimes(int n, int window, float first, engine::Random& rng);
// Percent choice: the first type whose cumulative percentage `roll` (1-100) does not pass; the first
// type when it passes them all.
DummyType ChooseByPercent(int roll, const std::array<DummyType, 4>& types,
                          const std::array<int, 4>& percents);
// Count choice: the first type whose remaining count is above 0, which falls by 1; the first type (its
// count falling below zero) when none is.
DummyType ChooseByCount(std::span<const DummyType> types, std::span<int*> counts);

// One wave's spawn points.
class DummySpawner;
struct DummySpawners {
  std::vector<engine::Handle<DummySpawner>> dummySpawners;
};

class AbstractTargetManager : public engine::Component {
 public:
  engine::Handle<engine::Object> image_warning_indicator;  // hidden at creation
  std::set<int> targetInWarningArea;                       // body ids inside the warning area

  void OnCreate() override;

  // A living dummy's limb entered the warning area.
  void ActivateWarningIndicator(int id);
  // The dummy died: it leaves the set; the indicator goes with the last one.
  void DeactivateWarningIndicator(int id);
  // A dummy created by one of this manager's spawn points died.
  virtual void OnEnemyKilled(int id) = 0;
};

// The boss stages' waves, started on their own or by stage scripts.
class DummyBossManager final : public AbstractTargetManager {
 public:
  static constexpr float kFirstWaveDelay = 4.0f;
  static constexpr float kTitleSeconds = 3.0f;
  static constexpr float kTitleGrowth = 1.25f;
  static constexpr float kWaveEndDelay = 1.0f;
  static constexpr float kNextWaveDelay = 1.0f;

  bool isStartWaveAutomatically = true;
  bool usePercentSpawnChance = false;
  engine::Handle<engine::AudioSource> audioSrc;
  int numberOfWaves = 0;
  std::vector<std::string> waveTitles, waveSubtitles;
  std::vector<int> dummiesPerWave, waveSpawnTimingWindows;
  std::vector<DummyType> waveDummyTypes;
  std::vector<int> waveDummyAgentModifer;
  std::vector<DummyType> waveDummyTypes1, waveDummyTypes2, waveDummyTypes3, waveDummyTypes4;
  std::vector<int> type1Number, type2Number, type3Number, type4Number;
  std::vector<engine::Handle<DummySpawner>> dummySpawners;
  std::vector<DummySpawners> uniqueWaveDummySpawners;
  int enemiesLeftInWave = 0;
  int currentWave = -1;
  int currentWaveSpawnCount = 0;
  float spawnDelay = 0.0f;
  WaveState waveState = WaveState::INACTIVE;
  engine::Handle<engine::Object> waveText;
  engine::Handle<engine::Text> txt_title, txt_subtitle;
  std::shared_ptr<engine::AudioClip> waveStartSound, waveEndSound;

  void OnCreate() override;
  void OnFrame() override;

  void WaveStart();
  void waveEnd();
  void OnEnemyKilled(int dummyId) override;
  // Schedules the current wave's spawns over `window` seconds.
  void DummySpawnerRoot(int window);
  // The type of the next dummy of wave `w`.
  DummyType ChooseType(int w, engine::Random& rng);

 private:
  engine::Routine SpawnLater(float seconds, DummyType type, int modifier);
  void HideWaveText();
  void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip);
  // Whether the stage has ended: no wave starts and no dummy comes after that.
  bool StageOver();

  engine::Handle<sceneManager> stage_;  // the stage's controller, found by its label on first need
};

// A spawn point: creates dummies from the templates and reports their deaths to its wave manager.
class DummySpawner : public engine::Component {
 public:
  static constexpr float kSlower = 0.9f, kFaster = 1.1f;  // the navigation modifier's factors

  engine::Handle<AbstractTargetManager> targetManager;
  std::string baseDummy;  // the prefab spawnDummy creates
  engine::Handle<engine::Object> agentTarget;
  std::vector<engine::Handle<engine::Object>> agentTargetsA, agentTargetsB, agentTargetsC, agentTargetsD,
      agentTargetsE;

  // Creates one dummy of `type` under the spawner; `pos` is not used. Null when it could not.
  virtual DummyAI* spawnDummyType(engine::Vec3 pos, DummyType type, int navAgentModifier);
  // Creates `baseDummy` with the given health and agent motion; `pos` is not used.
  DummyAI* spawnDummy(engine::Vec3 pos, int hp, float speed, float acceleration, float angularSpeed);
  // The handler of each created dummy's OnAliveChanged.
  void ReduceDummyCount(bool alive, int dummyId);
  // A negative modifier slows the agent by a tenth, a positive one speeds it up by a tenth.
  static void ApplyNavigationModifier(engine::NavAgent& agent, int navAgentModifier);

 private:
  DummyAI* Adopt(engine::Object* created);
};

// A spawn point of walking ragdolls.
class DummyRagdollSpawner final : public engine::Component {
 public:
  std::string ragdollWalker;  // the prefab it creates
  engine::Handle<engine::Object> agentTarget;
  std::vector<engine::Handle<engine::Object>> agentTargetsA, agentTargetsB, agentTargetsC, agentTargetsD,
      agentTargetsE;

  // Creates a walker with `hp` and hands it the goal and way-points; the other arguments are not used.
  engine::Object* spawnDummy(engine::Vec3 pos, int hp, float speed, float acceleration, float angularSpeed);
};

// On a moving boss stage's mover: each marked area along the path that the mover's trigger reaches
// advances the stage script's phase once.
class MovingPhaseTrigger final : public engine::Component {
 public:
  engine::Handle<stage_dummy_boss_moving_phases> Stage_dummy_boss_moving_phases;
  std::vector<engine::Handle<engine::Object>> phase_trigger_areas;
  std::set<int> used_triggers;  // instance ids of the areas already used

  void OnStart() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

// A spawn point chosen uniformly from `spawners` creates one dummy; a wave without spawn points is a
// logged error naming `manager`.
void SpawnFromOneOf(const std::vector<engine::Handle<DummySpawner>>& spawners, DummyType type, int modifier,
                    const engine::Component& manager);

}  // namespace game
