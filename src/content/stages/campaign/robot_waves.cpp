#include "content/stages/campaign/robot_waves.h"

#include <algorithm>
#include <array>
#include <string>

#include "content/prefabs/stage_sounds.h"
#include "content/screens/wave_banner.h"
#include "content/stages/robot_ground.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "game/enemies/timed_waves.h"
#include "game/enemies/waves.h"
#include "game/stage/scene_manager.h"
#include "game/stage/trigger_zones.h"

namespace content::stages::campaign {
namespace {

using engine::Object;
using engine::Vec3;
using T = game::DummyType;

constexpr float kWarningFrom = 4.0f;  // the warning lights from this far ahead of the goal zone
constexpr float kWalkwayWidth = 18.0f;
constexpr int kSpawnWindowPerRobot = 3;  // seconds of a wave's spawn window per robot in it
constexpr int kMaxPerWave = 6;

// The robots of each tier, in four gaits (slow, walking, jogging, running; the toughest tier shambles, lopes
// and sprints), and the heavy that leads a boss stage's last wave. A row's gait follows from its values, so
// neighbouring robot stages walk differently.
constexpr int kGaits = 4;
constexpr T kTroops[4][kGaits] = {
    {T::SLOW_1, T::WALK_1, T::JOG_1, T::RUN_1},
    {T::SLOW_15, T::WALK_15, T::JOG_15, T::RUN_15},
    {T::SLOW_30, T::WALK_30, T::JOG_30, T::RUN_30},
    {T::SLOW_50, T::ZOMBIE_WALK_120, T::ZOMBIE_JOG_120, T::SPRINTER_50},
};
constexpr std::array<T, 4> kHeavies = {T::SLOW_30, T::SLOW_80, T::GIANT_350, T::ZOMBIE_GIANT_800};
// The bonus robots, quick and brightly shelled, make the second wave of a longer march from the second tier
// on. The blue one stays out: blue is what a player has learnt to spare.
constexpr std::array<T, 3> kBonusRobots = {T::BONUS_GREEN, T::BONUS_GOLD, T::BONUS_RED};
constexpr size_t kBonusWave = 1;
constexpr size_t kBonusFromWaves = 3;
constexpr int kBonusFromTier = 1;

// Whether wave `wave` of a stage that sends `waves` waves is its bonus wave.
bool IsBonusWave(SetUpKind setUp, const SetUpValues& v, size_t wave, size_t waves) {
  return setUp != SetUpKind::RobotBoss && v.tier >= kBonusFromTier && waves >= kBonusFromWaves &&
         wave == kBonusWave;
}

// Three spawn points across the march's width, the middle one a little further back.
std::vector<engine::Handle<game::DummySpawner>> BuildSpawners(engine::Scene& scene,
                                                              game::AbstractTargetManager& manager,
                                                              const SetUpValues& v) {
  const float half = std::min(v.width, kWalkwayWidth - 4.0f) * 0.5f;
  const Vec3 points[] = {{-half, kRobotGround, v.distance},
                         {0.0f, kRobotGround, v.distance + 2.0f},
                         {half, kRobotGround, v.distance}};
  return stages::BuildSpawners(scene, manager, points);
}

// Fills a wave manager's tables; the heavy leads the last wave of a boss stage.
template <class Manager>
void FillWaves(Manager& manager, SetUpKind setUp, const SetUpValues& v) {
  const std::vector<int> waves = RobotsPerWave(v);
  manager.numberOfWaves = int(waves.size());
  manager.waveDummyTypes = RobotTypesPerWave(setUp, v);
  for (size_t i = 0; i < waves.size(); ++i) {
    const bool last = i + 1 == waves.size();
    const bool heavy = setUp == SetUpKind::RobotBoss && last;
    const bool bonus = IsBonusWave(setUp, v, i, waves.size());
    manager.dummiesPerWave.push_back(waves[i]);
    manager.waveSpawnTimingWindows.push_back(std::max(1, waves[i] * kSpawnWindowPerRobot));
    if constexpr (requires { manager.waveTitles; })
      manager.waveTitles.emplace_back(heavy ? "THE HEAVY" : "WAVE " + std::to_string(i + 1));
    manager.waveSubtitles.emplace_back(heavy   ? "Keep shooting until it drops"
                                       : bonus ? "Bonus robots: quick and bright"
                                       : last  ? "The last of them"
                                               : "Hold the line");
  }
  SoundWaves(manager);
}

}  // namespace

std::vector<int> RobotsPerWave(const SetUpValues& v) {
  const int total = std::max(1, v.count);
  const int waves = std::clamp(std::max(v.extra, (total + kMaxPerWave - 1) / kMaxPerWave), 1, total);
  std::vector<int> out(size_t(waves), total / waves);
  for (int i = 0; i < total % waves; ++i) ++out[size_t(waves - 1 - i)];
  return out;
}

std::vector<game::DummyType> RobotTypesPerWave(SetUpKind setUp, const SetUpValues& v) {
  const size_t waves = RobotsPerWave(v).size(), tier = size_t(std::clamp(v.tier, 0, 3));
  std::vector<game::DummyType> out;
  for (size_t i = 0; i < waves; ++i) {
    const bool heavy = setUp == SetUpKind::RobotBoss && i + 1 == waves;
    const size_t gait = size_t(v.count + v.extra + int(i)) % kGaits;
    const size_t shell = size_t(v.count + v.extra) % kBonusRobots.size();
    out.push_back(heavy                             ? kHeavies[tier]
                  : IsBonusWave(setUp, v, i, waves) ? kBonusRobots[shell]
                                                    : kTroops[tier][gait]);
  }
  return out;
}

void BuildRobotWaves(engine::Scene& scene, StageScene& stage, SetUpKind setUp, const SetUpValues& values) {
  Object& gui = *stage.controller.gui.Get();
  const float depth = values.distance + 6.0f;
  BuildWalkway(scene, depth * 0.5f, {kWalkwayWidth, 0.2f, depth + 4.0f});
  const WaveBanner banner = BuildWaveBanner(gui);
  Object& managerObject =
      scene.CreateObject(setUp == SetUpKind::Survival ? "WaveSceneManager" : "DummyBossManager");
  managerObject.AddComponent<engine::AudioSource>();
  if (setUp == SetUpKind::Survival) {
    stage.controller.useWaves = true;
    auto& waves = managerObject.AddComponent<game::WaveSceneManager>();
    waves.currentWave = -1;
    FillWaves(waves, setUp, values);
    ShowWaves(waves, banner);
    waves.dummySpawners = BuildSpawners(scene, waves, values);
  } else {
    stage.controller.isBoss = true;
    auto& boss = managerObject.AddComponent<game::DummyBossManager>();
    FillWaves(boss, setUp, values);
    ShowWaves(boss, banner);
    boss.dummySpawners = BuildSpawners(scene, boss, values);
  }
  AddZone<game::enterTrigger>(scene.CreateObject("Zones"), "goal", kGoalZone, kGoalZoneSize);
  const float warnDepth = std::max(2.0f, values.distance * 0.5f - kWarningFrom);
  AddZone<game::enterWarningIndicatorTrigger>(
      managerObject, "warning", {0.0f, kRobotGround + 1.0f, kGoalZone.z + 1.0f + warnDepth * 0.5f},
      {kWalkwayWidth, 2.0f, warnDepth});
  BuildEnding(scene, gui, 1);
}

}  // namespace content::stages::campaign
