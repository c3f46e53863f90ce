// The two wave managers over spawn points that only note what they are asked to make: when each wave
// starts and spawns, what it shows, how kills end it, that a lost stage is never won afterwards, and that
// an ended stage gets no more robots.
#include <gtest/gtest.h>

#include "engine/scene/resources.h"
#include "engine/ui/text.h"
#include "game/enemies/timed_waves.h"
#include "game/enemies/walking_ragdolls.h"
#include "game/enemies/waves.h"
#include "game/stage/stage_fixture.h"

namespace game {
namespace {

// Notes each spawn: its time and type.
class NotingSpawner : public DummySpawner {
 public:
  struct Spawn {
    float at;
    DummyType type;
    int modifier;
  };
  std::vector<Spawn> made;
  DummyAI* spawnDummyType(engine::Vec3, DummyType type, int modifier) override {
    made.push_back({engine::Time::Now(), type, modifier});
    return nullptr;
  }
};

class WaveManagersTest : public testing::StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    MakeStage(false);
    sm->stageBegin();
    start = engine::Time::Now();
  }
  NotingSpawner& Spawner() {
    engine::Object& o = engine::Object::Create("spawner");
    return o.AddComponent<NotingSpawner>();
  }
  engine::Text& Label(engine::Object& parent, const char* name) {
    return parent.CreateChild(name).AddComponent<engine::Text>();
  }
  // Seconds since the stage began.
  float Since() const { return engine::Time::Now() - start; }
  float start = 0.0f;
};

TEST_F(WaveManagersTest, TimedWavesAreNumberedCountedAndTheLastClearedWins) {
  NotingSpawner& spawner = Spawner();
  // Built switched off, as a scene recipe builds it, so its creation step sees every field.
  engine::Object& o = engine::Object::Create("waves");
  o.SetActive(false);
  auto& waves = o.AddComponent<WaveSceneManager>();
  engine::Object& panel = o.CreateChild("waveText");
  waves.waveText = &panel;
  waves.txt_title = &Label(panel, "title");
  waves.txt_enemy_count = &Label(panel, "count");
  waves.currentWave = -1;
  waves.numberOfWaves = 2;
  waves.dummiesPerWave = {2, 0};
  waves.waveSpawnTimingWindows = {4, 4};
  waves.waveDummyTypes = {DummyType::JOG_30, DummyType::RUN_15};
  waves.dummySpawners = {&spawner};
  spawner.targetManager = &waves;
  o.SetActive(true);
  EXPECT_FALSE(panel.ActiveSelf());

  StepSeconds(WaveSceneManager::kFirstWaveDelay + 0.05f);
  EXPECT_EQ(waves.currentWave, 0);
  EXPECT_EQ(waves.txt_title->text, "Wave 1");
  EXPECT_EQ(waves.txt_enemy_count->text, "2");
  EXPECT_TRUE(panel.ActiveSelf());
  StepSeconds(2.0f + 4.0f);  // 2 s to the first spawn; two spawns over a 4 s window: a gap of 1 to 7 s
  StepSeconds(2.0f);
  ASSERT_EQ(spawner.made.size(), 2u);
  EXPECT_NEAR(spawner.made[0].at - start, WaveSceneManager::kFirstWaveDelay + WaveSceneManager::kFirstSpawn,
              0.05f);
  EXPECT_EQ(spawner.made[1].type, DummyType::JOG_30);
  EXPECT_FALSE(panel.ActiveSelf());

  spawner.ReduceDummyCount(false, 11);
  EXPECT_EQ(waves.txt_enemy_count->text, "1");
  spawner.ReduceDummyCount(true, 12);  // alive: not a death
  EXPECT_EQ(waves.enemiesLeftInWave, 1);
  spawner.ReduceDummyCount(false, 12);
  Step();
  EXPECT_EQ(waves.waveState, WaveState::COMPLETE);
  StepSeconds(WaveSceneManager::kNextWaveDelay + 0.05f);
  EXPECT_EQ(waves.txt_title->text, "Wave 2");
  // A wave of no dummies ends on the next frame; it is the last, so the stage is won.
  Step(2);
  EXPECT_TRUE(sm->stageWon);
}

TEST_F(WaveManagersTest, KillsAfterALostStageNeitherCountNorWin) {
  NotingSpawner& spawner = Spawner();
  engine::Object& o = engine::Object::Create("waves");
  o.SetActive(false);
  auto& waves = o.AddComponent<WaveSceneManager>();
  waves.currentWave = -1;
  waves.numberOfWaves = 1;
  waves.dummiesPerWave = {1};
  waves.waveSpawnTimingWindows = {1};
  waves.dummySpawners = {&spawner};
  spawner.targetManager = &waves;
  o.SetActive(true);
  StepSeconds(WaveSceneManager::kFirstWaveDelay + WaveSceneManager::kFirstSpawn + 0.1f);
  ASSERT_EQ(spawner.made.size(), 1u);
  sm->stageEnd(false);                 // the dummy reached the player
  spawner.ReduceDummyCount(false, 5);  // and the fail cinematic's blast killed it
  Step(3);
  EXPECT_EQ(waves.enemiesLeftInWave, 1);
  EXPECT_FALSE(sm->stageWon);
  EXPECT_TRUE(sm->isStageFailed);
}

TEST_F(WaveManagersTest, BossWavesStartByThemselvesAndWaitForTheirTitles) {
  NotingSpawner& spawner = Spawner();
  engine::Object& o = engine::Object::Create("boss");
  o.SetActive(false);
  auto& boss = o.AddComponent<DummyBossManager>();
  boss.numberOfWaves = 2;
  boss.dummiesPerWave = {1, 1};
  boss.waveSpawnTimingWindows = {2, 2};
  boss.waveTitles = {"", "THE BOSS"};
  boss.waveDummyTypes = {DummyType::WALK_30, DummyType::GIANT_350};
  boss.waveDummyAgentModifer = {0, -3};
  boss.dummySpawners = {&spawner};
  spawner.targetManager = &boss;
  o.SetActive(true);
  EXPECT_EQ(boss.currentWave, -1);
  StepSeconds(DummyBossManager::kFirstWaveDelay + 0.05f);
  ASSERT_EQ(spawner.made.size(), 1u);  // no title: at once
  spawner.ReduceDummyCount(false, 1);
  const float killed = Since();
  StepSeconds(DummyBossManager::kWaveEndDelay + DummyBossManager::kNextWaveDelay + 0.05f);
  EXPECT_EQ(boss.currentWave, 1);
  EXPECT_NEAR(Since() - killed, 2.0f, 0.1f);
  EXPECT_EQ(spawner.made.size(), 1u);  // the title holds the spawn for 3 s
  StepSeconds(DummyBossManager::kTitleSeconds + 0.05f);
  ASSERT_EQ(spawner.made.size(), 2u);
  EXPECT_EQ(spawner.made[1].type, DummyType::GIANT_350);
  EXPECT_EQ(spawner.made[1].modifier, -3);
  // After the last wave WaveStart does nothing.
  boss.WaveStart();
  EXPECT_EQ(spawner.made.size(), 2u);
}

// A stage that has ended sends no more robots: neither the next wave nor the spawns still due of the
// wave under way, which would walk into a scene whose interface has gone.
TEST_F(WaveManagersTest, BossWavesSendNoRobotAfterTheStageHasEnded) {
  NotingSpawner& spawner = Spawner();
  engine::Object& o = engine::Object::Create("boss");
  o.SetActive(false);
  auto& boss = o.AddComponent<DummyBossManager>();
  boss.numberOfWaves = 2;
  boss.dummiesPerWave = {3, 1};
  boss.waveSpawnTimingWindows = {9, 1};
  boss.dummySpawners = {&spawner};
  spawner.targetManager = &boss;
  o.SetActive(true);
  StepSeconds(DummyBossManager::kFirstWaveDelay + 0.05f);
  ASSERT_EQ(spawner.made.size(), 1u);  // the first at once, two more spread over the window
  sm->stageEnd(false);
  StepSeconds(12.0f);
  EXPECT_EQ(spawner.made.size(), 1u);
  boss.WaveStart();
  EXPECT_EQ(boss.currentWave, 0);
  EXPECT_EQ(spawner.made.size(), 1u);
}

// The ragdoll spawner hands each walker it makes its goal and way-points, as the dummy spawner does.
TEST_F(WaveManagersTest, TheRagdollSpawnerHandsItsWalkerTheGoalAndWayPoints) {
  engine::Resources::RegisterPrefab("TEST/walker", [](engine::Object& root) {
    root.CreateChild("legs").AddComponent<RagdollDummyWalkerNavigate>();
  });
  engine::Object& goal = engine::Object::Create("goal");
  engine::Object& point = engine::Object::Create("pointA");
  point.GetTransform().SetPosition({3.0f, 0.0f, 7.0f});
  auto& spawner = engine::Object::Create("ragdolls").AddComponent<DummyRagdollSpawner>();
  spawner.ragdollWalker = "TEST/walker";
  spawner.agentTarget = &goal;
  spawner.agentTargetsA = {&point};
  engine::Object* made = spawner.spawnDummy({}, 30, 0.0f, 0.0f, 0.0f);
  ASSERT_NE(made, nullptr);
  const auto* legs = made->GetComponentInChildren<RagdollDummyWalkerNavigate>(true);
  ASSERT_NE(legs, nullptr);
  EXPECT_EQ(legs->agentTarget.Get(), &goal);
  EXPECT_EQ(legs->agentTargetA, engine::Vec3(3.0f, 0.0f, 7.0f));
}

}  // namespace
}  // namespace game
