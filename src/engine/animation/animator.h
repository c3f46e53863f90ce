#pragma once
// Plays a controller's state machine on an object: poses its children from the clips of the current
// states, crossfades on transitions and fires clip events. The animation subsystem moves every enabled
// animator on once a frame, after the components' frame step; a switched-off animator holds its pose and
// its place, and goes on from there when switched on again.
//
//   auto& anim = gunObject.AddComponent<Animator>();
//   anim.controller = gunController;
//   anim.Play("anim_reload");       // layer 0, from the start
//   anim.SetBool("reloading", true);
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {

// Where a layer's current state stands.
struct AnimatorStateInfo {
  std::string_view name;        // empty without a controller
  float normalizedTime = 0.0f;  // passes so far: 2.25 is a quarter into the third pass of a looped clip
  float length = 0.0f;          // seconds of one pass
  bool loop = false;
};

class Animator final : public Component {
 public:
  std::shared_ptr<const AnimatorController> controller;  // the state machine; set by the scene
  float speed = 1.0f;                                    // playback speed of every state; 0 holds
  bool unscaledTime = false;                             // run on real time, e.g. screens while paused

  Animator() = default;
  Animator(const Animator& other);  // copies the settings and where it stands; not the bindings
  ~Animator() override;

  // Jumps to a state of a layer at a normalized time (0 is its start), ending any transition.
  void Play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);

  // Parameters by name. A name the controller lacks, or a setter of the wrong kind, logs how to mend it.
  void SetBool(std::string_view name, bool value);
  void SetTrigger(std::string_view name);  // stays set until a transition takes it or ResetTrigger
  void ResetTrigger(std::string_view name);
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  bool GetBool(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const;

  // Where a layer stands: its current state (the one a transition leaves until the crossfade ends).
  AnimatorStateInfo CurrentStateInfo(int layer = 0) const;
  bool IsInTransition(int layer = 0) const;
  bool HasState(std::string_view state, int layer = 0) const;
  int LayerCount() const;
  void SetLayerWeight(int layer, float weight);  // 0..1; layer 0 is always whole
  float LayerWeight(int layer) const;

  // After each posing, calls `void C::Method()` on the first C of this object: the place where a walker
  // puts its body where its navigation agent says, whatever the clips did.
  template <auto Method>
  void SetPoseHandler();

  // Moves the state machines on by `seconds` (before `speed`) and poses the children. Called by the
  // animation subsystem; tests may call it to step by hand.
  void Advance(float seconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimationSubsystem;
  struct Playback {
    int state = -1;
    float time = 0.0f;         // normalized, counting passes
    bool heldAtEvent = false;  // an event stopped it here: that event has fired already
  };
  struct LayerRun {
    Playback current, next;
    bool inTransition = false;
    float blendElapsed = 0.0f, blendDuration = 0.0f;
    float weight = 1.0f;
    unsigned serial = 0;  // bumped by every jump, so events of a pass that was left stop firing
  };
  struct Binding {
    std::string path;
    ObjectHandle object;
    TrackPose pose;  // what this update asks of the transform
    bool reported = false;
  };

  bool Ready() const;  // has a controller and a run state that matches it
  bool EnsureRun();    // (re)builds the run state when the controller changed
  int Parameter(std::string_view name, ParameterType type, const char* call) const;
  const AnimatorState* StateOf(int layer, const Playback& p) const;
  bool AdvanceLayer(int layer, float seconds);
  bool StepPlayback(int layer, Playback& p, float seconds);  // false when an event ended the update
  bool FireEvents(int layer, Playback& p, float from, float to, bool skipFrom);
  void TryTransitions(int layer, float previousTime);
  bool ConditionsHold(const AnimatorTransition& t) const;
  void StartTransition(int layer, const AnimatorTransition& t);
  void PoseChildren();
  void AddPose(const AnimationClip& clip, float normalizedTime, float weight);
  Binding& BindingFor(const ClipTrack& track);
  void ApplyPoses();
  void CallPoseHandler();

  const AnimatorController* bound_ = nullptr;
  std::vector<float> values_;  // a parameter's value by index
  std::vector<LayerRun> layers_;
  std::vector<Binding> bindings_;
  std::unordered_map<const ClipTrack*, int> bindingOf_;
  int registered_ = -1;  // place in the animation subsystem's list
  bool (*poseHandler_)(Object&, int) = nullptr;
  const char* poseHandlerType_ = "";
};

template <auto Method>
void Animator::SetPoseHandler() {
  using C = typename detail::EventHandler<decltype(Method)>::Class;
  static_assert(std::is_base_of_v<Component, C>, "a pose handler needs a member function of a component");
  poseHandlerType_ = typeid(C).name();
  poseHandler_ = [](Object& object, int) {
    C* c = object.GetComponent<C>();
    if (!c) return false;
    (c->*Method)();
    return true;
  };
}

}  // namespace engine
