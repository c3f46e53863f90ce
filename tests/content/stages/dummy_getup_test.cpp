// A SoldierBot of the waves, knocked down on a floor, gets up by the animation that starts from the way it
// lies: thrown over, it lands face up and plays the get-up from the back, then stands again.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "bare_stage.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ragdoll/ragdoll.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "game/enemies/dummy_navigation.h"
#include "game/enemies/waves.h"
#include "game/presentation/hud.h"
#include "game/presentation/hud_damage_display.h"
#include "game/stage/scene_manager.h"
#include "stage_fixture.h"

namespace content::stages::testing {
namespace {

constexpr float kStandUpSeconds = 2.5f;  // the template's stand-up, and a little more
constexpr float kFallSpeed = 4.0f;       // metres a second the whole body is thrown at
constexpr float kDownLimit = 10.0f;      // seconds to lie still and start getting up
constexpr float kFeetShare = 0.5f;       // of the throw, the other way, on the limbs below the hips

class DummyGetUpTest : public StageTest {
 protected:
  // A floor, the stage's controller and the HUD that the limbs report to.
  void Yard() {
    engine::Scenes::Register("sc_test_getup", [](engine::Scene& s) {
      AddControllerAndHud(s);
      engine::Object& floor = s.CreateObject("floor");
      floor.GetTransform().SetPosition({0, -0.5f, 0});
      floor.AddComponent<engine::BoxCollider>().size = {30, 1, 30};
    });
    engine::Scenes::LoadNow("sc_test_getup");
    Step();
    engine::FindFirstOfType<game::sceneManager>()->stageBegin();
  }

  // The animator states the dummy passes through after it is thrown along `push`, and how it lay.
  struct Fall {
    std::set<std::string> states;
    bool prone = false;
    bool gotUp = false;
  };
  Fall Throw(engine::Vec3 push) {
    engine::Object& spot = engine::Object::Create("spawn");
    spot.GetTransform().SetForward({0, 0, 1});
    engine::Object* dummy =
        engine::Spawn(game::DummyPrefabPath(game::DummyType::WALK_80), &spot.GetTransform());
    EXPECT_NE(dummy, nullptr);
    Fall fall;
    if (!dummy) return fall;
    auto* balance = dummy->GetComponentInChildren<engine::RagdollBalance>(true);
    auto* rig = dummy->GetComponentInChildren<engine::RagdollRig>(true);
    auto* legs = dummy->GetComponentInChildren<game::DummyNavigation>(true);
    EXPECT_TRUE(balance && rig && legs);
    if (!balance || !rig || !legs) return fall;
    StepSeconds(kStandUpSeconds);
    balance->LoseBalance();
    // The upper body thrown one way and the feet the other, so that it topples over them.
    const float hips = rig->RootBody()->GetTransform().Position().y;
    for (engine::RagdollMuscle& m : rig->muscles)
      if (engine::Rigidbody* rb = m.body.Get())
        rb->SetVelocity(rb->GetTransform().Position().y > hips ? push : -kFeetShare * push);
    const engine::Animator* animator = legs->GetComponent<engine::Animator>();
    for (int frame = 0; frame < static_cast<int>(kDownLimit / kFrame); ++frame) {
      Step();
      if (balance->state == engine::BalanceState::GettingUp) fall.gotUp = true;
      if (fall.gotUp) fall.states.insert(std::string(animator->CurrentStateInfo().name));
      if (fall.gotUp && balance->IsBalanced()) break;
    }
    fall.prone = balance->lastGetUpProne;
    return fall;
  }
};

TEST_F(DummyGetUpTest, ADummyKnockedOntoItsBackGetsUpWithTheFaceUpAnimation) {
  Yard();
  const Fall back = Throw({0, 0, -kFallSpeed});
  ASSERT_TRUE(back.gotUp) << "it never started to get up";
  EXPECT_FALSE(back.prone);
  EXPECT_TRUE(back.states.contains("getup_back")) << "the face-up get-up was not played";
  EXPECT_FALSE(back.states.contains("getup_front"));
  EXPECT_TRUE(back.states.contains("idle") || back.states.contains("walk")) << "it did not stand again";
  for (const std::string& e : errors) ADD_FAILURE() << e;
}

}  // namespace
}  // namespace content::stages::testing
