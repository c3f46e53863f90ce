// What a player can reach: every stage scene registered is one the game forms (or a gun's practice range),
// and every kind of target and every gait of robot is met in some stage of the orders, the bonus rounds,
// the challenges or the modes.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <typeinfo>

#include "content/prefabs/target_prefabs_b.h"
#include "content/stages/campaign/campaign_stages.h"
#include "content/stages/campaign/robot_waves.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game/core/global_var.h"
#include "game/data/gun_keys.h"
#include "game/data/stage_orders.h"
#include "game/data/stage_table.h"
#include "game/enemies/timed_waves.h"
#include "game/enemies/waves.h"
#include "game/targets/floating.h"
#include "game/targets/plates.h"
#include "game/targets/target.h"
#include "game/targets/wind_warp.h"
#include "scene_names.h"
#include "stage_fixture.h"

namespace content::stages {
namespace {

std::set<std::string> ReachableScenes() {
  const std::vector<std::string> names = testing::SceneNamesTheGameForms();
  return {names.begin(), names.end()};
}

// The gait of a robot template ("jog" of "jog_120"): its health is a tuning value, its gait its kind.
std::string GaitOf(game::DummyType type) {
  const std::string_view name = game::DummyTemplateName(type);
  return std::string(name.substr(0, name.find('_')));
}

// What kinds a player meets: target component types and robot gaits.
struct Kinds {
  std::set<std::string> targets;
  std::set<std::string> gaits;
};

class StageReachTest : public testing::StageTest {
 protected:
  // The target kinds an object and its children carry, and those of the templates its spawners make.
  void Collect(const engine::Object& o, Kinds& kinds) {
    for (const auto& c : o.Components()) {
      if (dynamic_cast<const game::Target*>(c.get())) kinds.targets.insert(typeid(*c).name());
      if (const auto* s = dynamic_cast<const game::PlateBonusSpawnerLauncher*>(c.get()))
        Templates(s->templates, kinds);
      if (const auto* s = dynamic_cast<const game::PlateBonusSpawner*>(c.get()))
        Templates(s->templates, kinds);
      if (const auto* s = dynamic_cast<const game::BonusBalloonSpawner*>(c.get()))
        for (const std::string* p : {&s->prefab1, &s->prefab2, &s->prefab3, &s->prefab4}) OfPrefab(*p, kinds);
      if (const auto* m = dynamic_cast<const game::DummyBossManager*>(c.get()))
        for (const auto* list : {&m->waveDummyTypes, &m->waveDummyTypes1, &m->waveDummyTypes2,
                                 &m->waveDummyTypes3, &m->waveDummyTypes4})
          for (game::DummyType t : *list) kinds.gaits.insert(GaitOf(t));
      if (const auto* m = dynamic_cast<const game::WaveSceneManager*>(c.get()))
        for (const auto* list :
             {&m->waveDummyTypes, &m->waveDummyTypes1, &m->waveDummyTypes2, &m->waveDummyTypes3})
          for (game::DummyType t : *list) kinds.gaits.insert(GaitOf(t));
    }
    for (const engine::Transform* child : o.GetTransform().Children()) Collect(child->GetObject(), kinds);
  }
  void Templates(const game::PlateTemplates& t, Kinds& kinds) {
    const int rest = 100 - t.plate_a_spawn_percent - t.plate_b_spawn_percent - t.plate_c_spawn_percent;
    if (t.plate_a_spawn_percent > 0) OfPrefab(t.plate_a, kinds);
    if (t.plate_b_spawn_percent > 0) OfPrefab(t.plate_b, kinds);
    if (t.plate_c_spawn_percent > 0) OfPrefab(t.plate_c, kinds);
    if (rest > 0) OfPrefab(t.plate_d, kinds);
  }
  // The target kinds a prefab carries, spawned once and kept.
  void OfPrefab(const std::string& path, Kinds& kinds) {
    if (path.empty()) return;
    auto [it, fresh] = prefabKinds.try_emplace(path);
    if (fresh) {
      if (engine::Object* o = engine::Spawn(path)) {
        Collect(*o, it->second);
        engine::Destroy(*o);
      }
    }
    kinds.targets.insert(it->second.targets.begin(), it->second.targets.end());
  }
  // What a built scene holds at its briefing.
  void OfScene(const std::string& scene, Kinds& kinds) {
    engine::Scene* s = engine::Scenes::LoadNow(scene);
    ASSERT_NE(s, nullptr) << scene;
    Step();
    for (const engine::Object* root : s->RootObjects()) Collect(*root, kinds);
    auto unload = engine::Scenes::UnloadAsync(scene);
    while (!unload->IsDone()) Step();
  }

  std::map<std::string, Kinds> prefabKinds;
};

TEST_F(StageReachTest, EveryStageSceneRegisteredIsOneTheGameForms) {
  const std::set<std::string> reachable = ReachableScenes();
  for (const std::string& name : engine::Scenes::RegisteredNames()) {
    if (name == "sc_root" || name == "sc_menuMain") continue;
    // A gun's practice ranges are opened from its store page, not from an order.
    if (name.find("_range") != std::string::npos) continue;
    if (reachable.contains(name)) continue;
    // The stage table keeps a few records that no order names; their scenes are built all the same.
    const std::string_view rest = std::string_view(name).substr(3);
    const size_t cut = rest.find('_');
    const std::string gun(rest.substr(0, cut)), key(rest.substr(cut + 1));
    EXPECT_TRUE(game::DefaultStageRecord(gun, key).has_value())
        << name << " is registered but no order, mode or menu names it";
  }
  for (const std::string& name : reachable) EXPECT_TRUE(engine::Scenes::IsRegistered(name)) << name;
}

TEST_F(StageReachTest, EveryTargetKindAndRobotGaitIsMetInAStageAPlayerReaches) {
  Kinds all, met;
  for (const std::string& path : engine::Resources::PrefabPaths("Targets/")) OfPrefab(path, all);
  for (int t = 0; t < game::kDummyTypeCount; ++t) all.gaits.insert(GaitOf(game::DummyType(t)));
  ASSERT_GT(all.targets.size(), 30u);
  for (const std::string& scene : ReachableScenes()) {
    const campaign::CampaignRow* row = campaign::FindCampaignRow(scene);
    if (row && campaign::IsCampaignStage(scene)) {
      const campaign::Layout layout = campaign::LayOut(row->setUp, row->values);
      for (const Placement& p : layout.placements) OfPrefab(std::string(p.prefab), met);
      if (layout.robots)
        for (game::DummyType t : campaign::RobotTypesPerWave(row->setUp, row->values))
          met.gaits.insert(GaitOf(t));
      continue;
    }
    OfScene(scene, met);
  }
  EXPECT_TRUE(NoErrors()) << Errors();
  for (const std::string& kind : all.targets) EXPECT_TRUE(met.targets.contains(kind)) << kind;
  for (const std::string& gait : all.gaits) EXPECT_TRUE(met.gaits.contains(gait)) << gait;
}

}  // namespace
}  // namespace content::stages
