// Trigger zones that answer enemy bodies: the victory area, the dummy remover and the warning area.
#include "engine/physics/rigidbody.h"
#include "game/enemies/dummy.h"
#include "game/enemies/dummy_limbs.h"
#include "game/enemies/waves.h"
#include "game/stage/trigger_zones.h"
#include "game/targets/targets_fixture.h"

namespace game::testing {
namespace {

class EnemyZonesTest : public TargetsTest {
 protected:
  void BeginStage() {
    Run(1);
    stage->stageBegin();
  }
  template <class Z>
  static Z& Zone(engine::Object* parent = nullptr) {
    engine::Object& o = parent ? parent->CreateChild("zone") : engine::Object::Create("zone");
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.size = {4, 1, 4};
    box.isTrigger = true;
    return o.AddComponent<Z>();
  }
  // A dummy body with `limbs` falling limbs, labelled as targets, side by side above the zone.
  DummyAI& Dummy(int limbs = 2, float height = 2.0f) {
    engine::Object& body = engine::Object::Create("dummy");
    DummyAI& d = body.AddComponent<DummyAI>();
    for (int i = 0; i < limbs; ++i) {
      engine::Object& limb = body.CreateChild("limb");
      limb.SetLabel("target");
      limb.GetTransform().SetPosition({i * 0.6f - 0.3f, height, 0});
      limb.AddComponent<engine::BoxCollider>().size = engine::Vec3(0.4f);
      limb.AddComponent<engine::Rigidbody>();
      d.parts.emplace_back(&limb.AddComponent<DummyAIPart>());
    }
    return d;
  }
};

TEST_F(EnemyZonesTest, EveryLimbOfADummyCountsInTheVictoryArea) {
  auto& area = Zone<DummyVictoryArea>();
  area.pointsForVictory = 3;
  Dummy(2);
  BeginStage();
  RunSeconds(1.0f);
  EXPECT_EQ(area.totalPoints, 2);
  EXPECT_FALSE(stage->stageEnded);
  Dummy(1);
  RunSeconds(1.0f);
  EXPECT_EQ(area.totalPoints, 3);
  EXPECT_TRUE(stage->stageWon);
}

TEST_F(EnemyZonesTest, TheDummyRemoverCountsEachBodyOnceDeadOrAlive) {
  auto& remover = Zone<enterTriggerDestroyDummyAI>();
  remover.isCountDummyHit = true;
  DummyAI& live = Dummy(3);
  DummyAI& dead = Dummy(2, 3.0f);
  dead.alive = false;
  engine::ObjectHandle a = live.GetObject(), b = dead.GetObject();
  BeginStage();
  RunSeconds(1.5f);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_EQ(stage->targetDestroyed, 2) << "one per body, however many limbs arrive together";
  EXPECT_EQ(stage->targetHit_dummy, 1) << "only the live one counts as a dummy hit";
}

TEST_F(EnemyZonesTest, TheWarningAreaTellsItsManagerTheBodysIdentifier) {
  engine::Object& managerObject = engine::Object::Create("waves");
  auto& manager = managerObject.AddComponent<DummyBossManager>();
  Zone<enterWarningIndicatorTrigger>(&managerObject);
  DummyAI& dummy = Dummy(1);
  BeginStage();
  RunSeconds(1.0f);
  EXPECT_EQ(manager.targetInWarningArea.count(dummy.BodyId()), 1u);
}

}  // namespace
}  // namespace game::testing
