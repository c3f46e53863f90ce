// Every shootable thing a stage can spawn whines off after a counted hit: each target in every target,
// prop and body template carries the ricochet clips, and shots at a bottle, a can and a balloon, which
// once warned that they had none, now warn of nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/prefabs/target_prefabs.h"
#include "content/prefabs/target_prefabs_b.h"
#include "content/stages/stage_fixture.h"
#include "content/stages/stage_kit.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "game/targets/target.h"

namespace content::stages::testing {
namespace {

namespace pf = prefabs;

constexpr const char* kStage = "sc_test_ricochets";
constexpr float kRicochetWait = 1.0f;  // past the longest delay before a ricochet plays
// The families of templates that hold targets.
constexpr const char* kTargetFamilies[] = {"Targets/", "Props/", "RAGDOLLS/", "DUMMIES/"};

class RicochetTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
      if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
  }
  std::vector<std::string> warnings;
};

TEST_F(RicochetTest, EveryTargetOfEveryTemplateCarriesTheRicochets) {
  engine::Scenes::Register(kStage, [](engine::Scene& scene) { BuildStageScene(scene, {}); });
  Load(kStage);
  int checked = 0;
  for (const char* family : kTargetFamilies) {
    for (const std::string& path : engine::Resources::PrefabPaths(family)) {
      engine::Object* o = engine::Spawn(path);
      ASSERT_NE(o, nullptr) << path;
      std::vector<game::Target*> targets;
      o->GetComponentsInChildren<game::Target>(targets, /*includeInactive=*/true);
      for (const game::Target* t : targets) {
        EXPECT_FALSE(t->ricochetSounds.empty()) << path << ": " << t->GetObject().Name();
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 40) << "too few targets found to judge";
}

TEST_F(RicochetTest, ShotTargetsWarnOfNoMissingRicochet) {
  engine::Scenes::Register(kStage, [](engine::Scene& scene) {
    BuildStageScene(scene, {});
    PlaceTarget({pf::kStand, 0.0f, 6.0f});
    PlaceTarget({pf::kBottle, -0.6f, 6.0f, pf::kStandHeight});
    PlaceTarget({pf::kCan, 0.0f, 6.0f, pf::kStandHeight});
    PlaceTarget({pf::kBalloon, 2.0f, 6.0f, 1.2f});
  });
  game::sceneManager& sm = Load(kStage);
  Begin(sm);
  StepSeconds(1.0f);
  std::vector<engine::Object*> shot = engine::FindAllWithLabel(game::kTargetLabel);
  ASSERT_EQ(shot.size(), 3u);
  for (engine::Object* o : shot) {
    auto* t = o->GetComponent<game::Target>();
    ASSERT_NE(t, nullptr) << o->Name();
    t->TakeDamage(o->GetTransform().Position(), {0.0f, 0.0f, -1.0f}, 1.0f, 1.0f);
  }
  StepSeconds(kRicochetWait);
  EXPECT_EQ(sm.targetHit_universal, 3);
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  EXPECT_TRUE(NoErrors()) << Errors();
}

}  // namespace
}  // namespace content::stages::testing
