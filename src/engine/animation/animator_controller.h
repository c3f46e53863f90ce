#pragma once
// The state machine that an Animator runs, built in code and shared by every animator that uses it:
// parameters by name, and layers of states (each plays a clip) joined by transitions with conditions,
// an exit time and a crossfade.
//
//   auto c = std::make_shared<AnimatorController>();
//   c->AddBool("reloading");
//   c->AddTrigger("upgradeOn");
//   c->AddState("anim_idle", idleClip);
//   c->AddState("anim_fire", fireClip);
//   c->AddTransition("anim_fire", "anim_idle").ExitTime(1.0f).Duration(0.1f);
//   c->AddTransition("anim_idle", "anim_upgradeon").When("upgradeOn");
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

enum class ParameterType { Bool, Trigger, Float, Int };

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Bool;
  float defaultValue = 0.0f;  // bools and triggers: 0 or 1
};

// How a condition compares its parameter with `threshold`.
enum class ConditionMode {
  If,        // a bool is true, or a trigger is set
  IfNot,     // a bool is false
  Greater,   // float or int above the threshold
  Less,      // float or int below the threshold
  Equals,    // int equal to the threshold
  NotEqual,  // int unlike the threshold
};

struct TransitionCondition {
  std::string parameter;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0.0f;
};

// A way from one state to another. It is taken when all its conditions hold and, if it has an exit time,
// once the state has played that far; taking it consumes the triggers it tests.
struct AnimatorTransition {
  int from = -1;  // state index; -1 is any state
  int to = -1;
  std::vector<TransitionCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;  // normalized time of the state it leaves
  float duration = 0.0f;  // seconds of crossfade
  float offset = 0.0f;    // normalized time at which the new state begins
  bool toSelf = false;    // an any-state transition may restart the state it is in

  // Builder steps.
  AnimatorTransition& When(std::string parameter, ConditionMode mode = ConditionMode::If,
                           float threshold = 0.0f);
  AnimatorTransition& ExitTime(float normalizedTime);
  AnimatorTransition& Duration(float seconds);
  AnimatorTransition& Offset(float normalizedTime);
  AnimatorTransition& CanTransitionToSelf(bool can = true);
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // null holds the pose still
  float speed = 1.0f;
};

struct AnimatorLayer {
  std::string name;
  float defaultWeight = 1.0f;  // layer 0 is always applied whole
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  int defaultState = 0;
};

class AnimatorController {
 public:
  AnimatorController();  // with one layer, "Base Layer"

  void AddBool(std::string name, bool initial = false);
  void AddTrigger(std::string name);
  void AddFloat(std::string name, float initial = 0.0f);
  void AddInt(std::string name, int initial = 0);

  // Adds a layer and returns its index.
  int AddLayer(std::string name, float defaultWeight = 1.0f);
  // Adds a state to a layer; the first state of a layer is where it begins.
  AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip, int layer = 0);
  void SetDefaultState(std::string_view name, int layer = 0);
  // A transition between two named states; an empty `from` means from any state. A wrong name logs an
  // error and gives a transition that is never taken.
  AnimatorTransition& AddTransition(std::string_view from, std::string_view to, int layer = 0);

  const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
  const std::vector<AnimatorLayer>& Layers() const { return layers_; }
  int FindParameter(std::string_view name) const;         // -1 when absent
  int FindState(int layer, std::string_view name) const;  // -1 when absent

 private:
  void AddParameter(std::string name, ParameterType type, float value);
  AnimatorLayer* LayerAt(int layer);

  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorLayer> layers_;
  AnimatorTransition dud_;  // returned for transitions that name no state
};

}  // namespace engine
