// Every target prefab in a kit stage: it stands where it is placed, counts its own counter on the stage
// controller at a shot, retires itself where its kind does, is thrown where its kind is, and leaves no
// error behind.
#include "content/prefabs/target_prefabs.h"

#include <gtest/gtest.h>

#include <string>

#include "content/models/model_kit.h"
#include "content/stages/stage_kit.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/targets/popups_gongs_buttons.h"
#include "game/targets/target.h"
#include "stage_fixture.h"

namespace content::stages::testing {
namespace {

namespace pf = prefabs;

constexpr const char* kTestStage = "sc_test_target_prefabs";
constexpr float kSettleSeconds = 1.0f;  // what stands on a stand comes to rest
constexpr float kAfterShotSeconds = 1.0f;
constexpr float kThrownDistance = 0.1f;

struct PrefabCase {
  std::string_view prefab;
  bool onStand;
  int32_t game::sceneManager::*counter;
  bool retires = true;  // a pop-up plate stays a target: the stage raises it again
  bool thrown = false;  // the shot sends it flying or tumbling
};

// clang-format off
constexpr PrefabCase kCases[] = {
  {pf::kPin,          false, &game::sceneManager::targetHit_pin},
  {pf::kInnocentPin,  false, &game::sceneManager::targetHit_innocentPin},
  {pf::kPopper,       false, &game::sceneManager::targetHit_popper},
  {pf::kMan,          false, &game::sceneManager::targetHit_man, true, true},
  {pf::kInnocentMan,  false, &game::sceneManager::targetHit_innocentMan, true, true},
  {pf::kGong,         false, &game::sceneManager::targetHit_gong},
  {pf::kInnocentGong, false, &game::sceneManager::targetHit_innocentGong},
  {pf::kPopup,        false, &game::sceneManager::targetHit_popup, false},
  {pf::kBottle,       true,  &game::sceneManager::targetHit_bottle},
  {pf::kCan,          true,  &game::sceneManager::targetHit_can, true, true},
  {pf::kDynamite,     true,  &game::sceneManager::targetHit_dynamite},
};
// clang-format on

class TargetPrefabTest : public StageTest, public ::testing::WithParamInterface<PrefabCase> {};

TEST_P(TargetPrefabTest, AShotCountsItsKindOnceAndRetiresIt) {
  const PrefabCase c = GetParam();
  engine::Scenes::Register(kTestStage, [c](engine::Scene& scene) {
    BuildStageScene(scene, {});
    if (c.onStand) PlaceTarget({pf::kStand, 0.0f, 8.0f});
    PlaceTarget({c.prefab, 0.0f, 8.0f, c.onStand ? pf::kStandHeight : 0.0f});
  });
  game::sceneManager& sm = Load(kTestStage);
  Begin(sm);
  StepSeconds(kSettleSeconds);

  engine::Object* shot = engine::FindWithLabel(game::kTargetLabel);
  ASSERT_NE(shot, nullptr) << c.prefab << " carries no counting target";
  auto* target = shot->GetComponent<game::Target>();
  ASSERT_NE(target, nullptr);
  EXPECT_GT(shot->GetTransform().Position().y, -kEyeHeight - 0.05f) << "it stands on what it was placed on";
  if (auto* popup = shot->GetComponentInParent<game::PopupTargetBase>()) popup->popUpTarget();
  const engine::Vec3 at = models::WorldBounds(*shot).Center();
  const engine::Vec3 before = shot->GetTransform().Position();
  target->TakeDamage(at, {0.0f, 0.0f, -1.0f}, 1.0f, 1.0f);
  StepSeconds(kAfterShotSeconds);
  if (c.thrown) {
    EXPECT_GT(glm::distance(shot->GetTransform().Position(), before), kThrownDistance) << "it stayed put";
  }

  EXPECT_EQ(sm.*c.counter, 1) << c.prefab;
  EXPECT_EQ(sm.stat_shotHit, 1);
  EXPECT_EQ(shot->HasLabel(game::kTargetLabel), !c.retires) << "a shot target stops counting";
  EXPECT_TRUE(NoErrors()) << Errors();
}

// Every prefab in one row a few steps away, drawn to /tmp/polvar_stages/prefabs_row.png to be judged by
// eye: each faces the player, stands on the ground or its stand, and reads at once as what it is.
TEST_F(StageTest, EveryPrefabStandsInARowFacingThePlayer) {
  constexpr float kSpacing = 0.62f, kDistance = 6.0f;
  engine::Scenes::Register(kTestStage, [](engine::Scene& scene) {
    BuildStageScene(scene, {});
    float x = -kSpacing * float(std::size(kCases) - 1) * 0.5f;
    PlaceTarget({pf::kStand, 2.5f, kDistance});
    for (const PrefabCase& c : kCases) {
      PlaceTarget({c.prefab, x, kDistance, c.onStand ? pf::kStandHeight : 0.0f});
      x += kSpacing;
    }
  });
  game::sceneManager& sm = Load(kTestStage);
  Begin(sm);
  StepSeconds(kSettleSeconds);
  Shot("prefabs_row.png");
  EXPECT_EQ(engine::FindAllWithLabel(game::kTargetLabel).size(), std::size(kCases));
  EXPECT_TRUE(NoErrors()) << Errors();
}

INSTANTIATE_TEST_SUITE_P(Prefabs, TargetPrefabTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PrefabCase>& info) {
                           std::string name(info.param.prefab.substr(info.param.prefab.find('/') + 1));
                           return name;
                         });

}  // namespace
}  // namespace content::stages::testing
