#pragma once
// A stage scene with a row of pop-up targets on kinematic carriers, as the pop-up scripts drive them: each
// plate swings on its hinge's spring, so a test reads which are up from where the spring is headed.
#include <string>
#include <vector>

#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "game/targets/popups_gongs_buttons.h"
#include "stage_fixture.h"

namespace game::testing {

class PopupStageTest : public StageTest {
 protected:
  void MakePopups(int count) {
    for (int i = 0; i < count; ++i) {
      engine::Object& carrier = engine::Object::Create("popup" + std::to_string(i));
      carrier.AddComponent<engine::Rigidbody>().isKinematic = true;
      auto& hinge = carrier.AddComponent<engine::HingeJoint>();
      auto& base = carrier.AddComponent<PopupTargetBase>();
      base.hj = hinge;
      hinges.push_back(&hinge);
      popups.emplace_back(base);
    }
  }
  // The hinge spring swings a raised plate to -86 degrees and a lowered one back to -5.
  bool IsRaised(size_t i) const { return hinges[i]->spring.targetPosition < kHalfway; }
  int Raised() const {
    int n = 0;
    for (size_t i = 0; i < hinges.size(); ++i) n += IsRaised(i);
    return n;
  }
  void LowerAll() {
    for (auto& p : popups) p->popDownTarget();
  }
  // A raised target is shot: it counts as a pop-up and a universal hit, and goes down.
  void ShootRaised() {
    for (size_t i = 0; i < hinges.size(); ++i)
      if (IsRaised(i)) {
        popups[i]->popDownTarget();
        ++sm->targetHit_popup;
        sm->IncrementUniversalHitAndCheckCompletion();
        Step(2);  // frames of 1/60 s: the second holds a physics step
        return;
      }
    FAIL() << "no target is up";
  }

  std::vector<engine::HingeJoint*> hinges;
  std::vector<engine::Handle<PopupTargetBase>> popups;
  static constexpr float kHalfway = -45.0f;
};

}  // namespace game::testing
