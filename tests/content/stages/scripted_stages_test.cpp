// The scripted stages as the game loads them: each names a stage of its gun, loads without an error with
// the gun of that stage, and its script has what it counts on.
#include <gtest/gtest.h>

#include <string>

#include "content/stages/scripted_stages.h"
#include "engine/scene/object.h"
#include "game/core/global_var.h"
#include "game/data/gun_keys.h"
#include "game/data/stage_table.h"
#include "game/stage/scripts/animated_scripts.h"
#include "game/stage/scripts/popup_wave_scripts.h"
#include "stage_fixture.h"

namespace content::stages::testing {
namespace {

class ScriptedStageTest : public StageTest {};

TEST_F(ScriptedStageTest, EveryScriptedSceneIsAStageOfItsGunAndLoadsWithItsScriptWired) {
  for (std::string_view name : ScriptedStageScenes()) {
    const std::string scene(name);
    SCOPED_TRACE(scene);
    const size_t gunAt = scene.find('_') + 1, keyAt = scene.find('_', gunAt) + 1;
    const std::string gun = scene.substr(gunAt, keyAt - 1 - gunAt);
    EXPECT_TRUE(game::DefaultStageRecord(gun, scene.substr(keyAt))) << "no such stage of its gun";
    game::sceneManager& sm = Load(scene);
    EXPECT_EQ(game::globalVar.gunNum, game::GunNumberOf(gun));
    if (auto* waves = engine::FindFirstOfType<game::PopupWaveScript>()) {
      EXPECT_EQ(waves->sceneManager.Get(), &sm);
      EXPECT_GE(static_cast<int>(waves->targets.size()), 5);
      int raised = 0;
      for (const game::PopupWave& wave : waves->Waves()) raised += wave.count;
      EXPECT_LE(waves->targetTotal, raised) << "the waves must raise enough to win";
    }
    if (auto* animated = engine::FindFirstOfType<game::AnimatedStageScript>()) {
      EXPECT_EQ(animated->sceneManager.Get(), &sm);
      EXPECT_TRUE(animated->anim);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
    errors.clear();
    engine::Scenes::UnloadAsync(scene);
    Step(3);
  }
}

}  // namespace
}  // namespace content::stages::testing
