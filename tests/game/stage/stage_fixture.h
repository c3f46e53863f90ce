#pragma once
// A stage scene in miniature: the game state at its defaults, one stage controller labelled
// "sceneManager" and, when asked, a quota checker; frames advance 1/60 s of game time.
#include <string>
#include <vector>

#include "../core/state_fixture.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/stage/scene_manager.h"
#include "game/stage/stage_base.h"

namespace game::testing {

class StageTest : public StateTest {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  // Builds the stage scene; `withChecker` adds a quota checker. `setUp` may set the controller's fields
  // before its creation step, as a scene recipe would.
  void MakeStage(bool withChecker, const std::function<void(sceneManager&, stage_base*)>& setUp = {}) {
    engine::Scenes::Register("sc_test_stage", [withChecker, setUp](engine::Scene& s) {
      engine::Object& o = s.CreateObject("sceneManager");
      o.SetLabel("sceneManager");
      sceneManager& sm = o.AddComponent<sceneManager>();
      stage_base* checker = nullptr;
      if (withChecker) checker = &s.CreateObject("stage").AddComponent<stage_base>();
      if (setUp) setUp(sm, checker);
    });
    engine::Scenes::LoadNow("sc_test_stage");
    sm = engine::FindFirstOfType<sceneManager>();
    checker = engine::FindFirstOfType<stage_base>();
    sm->OnStageEndEvent.Subscribe([this] { ++stageEndEvents; });
    Step();  // start steps
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine->Frame(kFrame);
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

  sceneManager* sm = nullptr;
  stage_base* checker = nullptr;
  int stageEndEvents = 0;
};

}  // namespace game::testing
