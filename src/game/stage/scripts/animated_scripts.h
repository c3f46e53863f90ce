#pragma once
// The animated stages: the scene's animation moves the targets and holds at set points, each a pause
// event that stores a phase and stops the animator. Every physics step the script tests its win and fail
// rules against the controller's hit counters, then its gates: a gate whose phase is the current one and
// whose count is reached starts the animator again and moves to the next phase. Every stage has a script
// of its own, named after gun and stage key; they share one mechanism and a table of rules and gates.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Animator;
}

namespace game {

class sceneManager;

// ---- the table an animated stage is described by ----

using HitCounter = int32_t sceneManager::*;

// What a rule or gate compares its count with.
enum class AnimBound : uint8_t {
  Value,        // the row's own number
  TargetTotal,  // the script's targetTotal
  First,        // a number of the script's own (the first of two totals)
  Second,       // the second of them
};

// A count of one to three counters, compared with a bound.
struct AnimCondition {
  enum class Test : uint8_t { None, Always, AtLeast, AtMost };
  Test test = Test::None;
  HitCounter counters[3] = {nullptr, nullptr, nullptr};  // summed; unused ones null
  int32_t value = 0;
  AnimBound bound = AnimBound::Value;
  static constexpr int32_t kAnyPhase = -1000;
  int32_t inPhase = kAnyPhase;  // a fail rule that holds only in this phase
};

// A gate: in `phase`, once `when` holds, the animation runs on into phase + 1.
struct AnimGate {
  int32_t phase;
  AnimCondition when;
};

struct AnimatedRow {
  bool guardBoth;          // also waits for the controller's live
  bool startsAnimator;     // switches the animator on when the script starts
  int32_t firstPhase;      // animPhase at start; -1 starts the animation with the stage
  AnimCondition fail;      // Test::None: no fail rule
  bool failFirst;          // the fail rule is tested before the win
  bool failStopsAnimator;  // a met fail rule also stops the animation
  AnimCondition win;       // Test::None: no win rule
  AnimCondition winAlso;   // a second condition the win needs, or Test::None
  std::span<const AnimGate> gates;
};

// The mechanism every animated stage shares.
class AnimatedStageScript : public engine::Component {
 public:
  engine::Handle<game::sceneManager> sceneManager;  // the stage controller (scene-set)
  int32_t targetTotal = 0;                          // the win total, where the stage has one
  bool live = true;                                 // still judging; cleared when it ends the stage
  engine::Handle<engine::Animator> anim;            // the stage's animation (scene-set)
  int32_t animPhase = 0;                            // the current phase

  void OnStart() override;
  void OnPhysicsStep() override;
  // Pause event: the animation reached `phase`'s hold.
  void PauseAt(int32_t phase);
  // Stop event: the animation holds; the phase stays.
  void anim_stop();
  void anim_Stop() { anim_stop(); }
  const AnimatedRow& Row() const { return *row_; }

 protected:
  AnimatedStageScript(const AnimatedRow& row, int32_t total);
  // The number a bound of kind First or Second names; scripts with such totals give them.
  virtual int32_t OwnBound(AnimBound bound) const;
  // Work of the script's own at the start of each judged step, before the rules.
  virtual void BeforeRules(game::sceneManager& /*controller*/) {}
  // The gates; the table's by default.
  virtual void PassGates(game::sceneManager& controller);
  bool Holds(const AnimCondition& c, const game::sceneManager& controller) const;
  void SetAnimator(bool on);
  void End(bool win);

 private:
  const AnimatedRow* row_;
};

// clang-format off
class stage_glock_s17 final : public AnimatedStageScript {
 public:
  stage_glock_s17();
  void anim_event1() { PauseAt(1); }
  void anim_end1() { PauseAt(3); }
};
class stage_usp_s3 final : public AnimatedStageScript {
 public:
  stage_usp_s3();
  void anim_event1() { PauseAt(1); }
  void anim_end1() { PauseAt(3); }
};
class stage_glock_s4 final : public AnimatedStageScript {
 public:
  stage_glock_s4();
  void anim_event1() { PauseAt(1); }
  void anim_event2() { PauseAt(2); }
};
class stage_m590_s3 final : public AnimatedStageScript {
 public:
  stage_m590_s3();
  void anim_event1() { PauseAt(1); }
};
class stage_micro_j3 final : public AnimatedStageScript {
 public:
  stage_micro_j3();
  void start_wait() { PauseAt(1); }
  void anim_event1() { PauseAt(2); }
  void anim_event2() { PauseAt(3); }
};
class stage_usp_j12 final : public AnimatedStageScript {
 public:
  stage_usp_j12();
  void start_wait() { PauseAt(1); }
  void anim_event1() { PauseAt(2); }
  void anim_event2() { PauseAt(3); }
};
class stage_usp_j9 final : public AnimatedStageScript {
 public:
  stage_usp_j9();
  void start_wait() { PauseAt(1); }
  void anim_event1() { PauseAt(2); }
  void anim_event2() { PauseAt(3); }
};
class stage_micro_j5 final : public AnimatedStageScript {
 public:
  stage_micro_j5();
  void anim_event1() { PauseAt(1); }
  void anim_event2() { PauseAt(2); }
  void anim_event3() { PauseAt(3); }
  void anim_event4() { PauseAt(4); }
};
class stage_mp5_j19 final : public AnimatedStageScript {
 public:
  stage_mp5_j19();
  void anim_phase1() { PauseAt(1); }
  void anim_phase2() { PauseAt(2); }
  void anim_phase3() { PauseAt(3); }
  void anim_phase4() { PauseAt(4); }
  void anim_phase5() { PauseAt(5); }
};
class stage_glock_s15 final : public AnimatedStageScript {
 public:
  stage_glock_s15();
  void anim_event0() { PauseAt(0); }
  void anim_event1() { PauseAt(1); }
  void anim_event2() { PauseAt(2); }
  void anim_event3() { PauseAt(3); }
  void anim_event4() { PauseAt(4); }
  void anim_event5() { PauseAt(5); }
};
// Each pause is released by the universal hits of its entry, counted afresh for each.
class stage_usp_j6 final : public AnimatedStageScript {
 public:
  std::vector<int32_t> TargetTotalForAnimPhaseArray;  // universal hits that release each pause (scene-set)
  int32_t TargetTotalForAnimPhaseIndex = 0;           // the next entry

  stage_usp_j6();
  void anim_event1() { PauseAt(1); }
  void anim_event2() { PauseAt(2); }
  void anim_event3() { PauseAt(3); }
  void anim_event4() { PauseAt(4); }

 protected:
  void BeforeRules(game::sceneManager& controller) override;
  void PassGates(game::sceneManager& controller) override;
};
class stage_usp_s15 final : public AnimatedStageScript {
 public:
  stage_usp_s15();
  void anim_event1() { PauseAt(1); }
  void anim_event2() { PauseAt(2); }
  void anim_event3() { PauseAt(3); }
  void anim_event4() { PauseAt(4); }
  void anim_event5() { PauseAt(5); }
};
class stage_usp_s16 final : public AnimatedStageScript {
 public:
  stage_usp_s16();
  // End event: the animation is over; too few pins fail the stage.
  void anim_end();
};
class stage_usp_s2 final : public AnimatedStageScript {
 public:
  int32_t phase1Total = 3;  // pins that release the first pause
  int32_t phase2Total = 6;  // pins that release the second

  stage_usp_s2();
  void anim_event1() { PauseAt(1); }
  void anim_event2() { PauseAt(3); }

 protected:
  int32_t OwnBound(AnimBound bound) const override;
};
class stage_usp_s6 final : public AnimatedStageScript {
 public:
  int32_t targetHits = 0;  // men plus gongs hit, refreshed every judged step

  stage_usp_s6();
  void anim_event1() { PauseAt(1); }
  void anim_event2() { PauseAt(3); }
  void anim_event3() { PauseAt(5); }

 protected:
  void BeforeRules(game::sceneManager& controller) override;
};
class stage_usp_s12 final : public AnimatedStageScript {
 public:
  std::string objective = "Hit 5 Steel Gongs as fast as possible!";  // shown by no screen

  stage_usp_s12();
  void anim_event1() { PauseAt(1); }
};
// clang-format on

}  // namespace game
