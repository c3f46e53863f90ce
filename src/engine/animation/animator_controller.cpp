/*
 * Builds the tables an animator runs from: parameters, and layers holding states and transitions.
 * State names are resolved to indices at once, so states must exist before the transitions or
 * default state that name them, while a condition keeps its parameter's name unchecked. Unknown
 * states or layers are logged and building goes on. AddState and AddTransition return references
 * into growing vectors, so finish with each result before adding another to the same layer.
 */
#include "engine/animation/animator_controller.h"

#include "engine/base/log.h"

namespace engine {

AnimatorTransition& AnimatorTransition::When(std::string parameter, ConditionMode mode, float threshold) {
  conditions.push_back({std::move(parameter), mode, threshold});
  return *this;
}

AnimatorTransition& AnimatorTransition::ExitTime(float normalizedTime) {
  hasExitTime = true;
  exitTime = normalizedTime;
  return *this;
}

AnimatorTransition& AnimatorTransition::Duration(float seconds) {
  duration = seconds < 0.0f ? 0.0f : seconds;
  return *this;
}

AnimatorTransition& AnimatorTransition::Offset(float normalizedTime) {
  offset = normalizedTime;
  return *this;
}

AnimatorTransition& AnimatorTransition::CanTransitionToSelf(bool can) {
  toSelf = can;
  return *this;
}

// Layer 0 exists from the start and nothing here removes layers, so AddState can fall back on it.
AnimatorController::AnimatorController() { layers_.push_back({"Base Layer", 1.0f, {}, {}, 0}); }

void AnimatorController::AddParameter(std::string name, ParameterType type, float value) {
  // The first definition wins: a repeat is dropped whole, even one of another type.
  if (FindParameter(name) >= 0) {
    LogError("animator controller: parameter '{}' is added twice; give each parameter one name", name);
    return;
  }
  parameters_.push_back({std::move(name), type, value});
}

void AnimatorController::AddBool(std::string name, bool initial) {
  AddParameter(std::move(name), ParameterType::Bool, initial ? 1.0f : 0.0f);
}
void AnimatorController::AddTrigger(std::string name) {
  AddParameter(std::move(name), ParameterType::Trigger, 0.0f);
}
void AnimatorController::AddFloat(std::string name, float initial) {
  AddParameter(std::move(name), ParameterType::Float, initial);
}
void AnimatorController::AddInt(std::string name, int initial) {
  AddParameter(std::move(name), ParameterType::Int, static_cast<float>(initial));
}

int AnimatorController::AddLayer(std::string name, float defaultWeight) {
  layers_.push_back({std::move(name), defaultWeight, {}, {}, 0});
  return static_cast<int>(layers_.size()) - 1;
}

AnimatorLayer* AnimatorController::LayerAt(int layer) {
  if (layer >= 0 && layer < static_cast<int>(layers_.size())) return &layers_[layer];
  LogError("animator controller: there is no layer {}; add it with AddLayer first", layer);
  return nullptr;
}

AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                            int layer) {
  AnimatorLayer* l = LayerAt(layer);
  if (!l) l = &layers_[0];
  // Takes the index from the pointer, since `layer` may be out of range after the fallback. A
  // duplicate is still appended, but FindState returns the lowest match, so the name keeps leading
  // to the first.
  if (FindState(static_cast<int>(l - layers_.data()), name) >= 0)
    LogError("animator controller: state '{}' is added twice to layer {}; the first one is played", name,
             layer);
  l->states.push_back({std::move(name), std::move(clip), 1.0f});
  return l->states.back();
}

void AnimatorController::SetDefaultState(std::string_view name, int layer) {
  AnimatorLayer* l = LayerAt(layer);
  if (!l) return;
  const int s = FindState(layer, name);
  if (s < 0) {
    LogError("animator controller: no state '{}' in layer {} to begin with; add the state first", name,
             layer);
    return;
  }
  l->defaultState = s;
}

AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string_view to, int layer) {
  // Wiped on each call, since a caller may have chained settings onto it last time. It sits in no
  // layer's list, which is why it is never taken.
  dud_ = {};
  AnimatorLayer* l = LayerAt(layer);
  if (!l) return dud_;
  // -1 stands for both "any state" and "not found", so the check below asks `from.empty()` to tell
  // them apart: an empty `from` passes with -1, a misspelt one is refused with the same -1.
  const int f = from.empty() ? -1 : FindState(layer, from);
  const int t = FindState(layer, to);
  if ((!from.empty() && f < 0) || t < 0) {
    LogError(
        "animator controller: transition '{}' -> '{}' names a state that layer {} lacks; add the states "
        "before their transitions",
        from, to, layer);
    return dud_;
  }
  AnimatorTransition tr;
  tr.from = f;
  tr.to = t;
  l->transitions.push_back(tr);
  return l->transitions.back();
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindState(int layer, std::string_view name) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
  const auto& states = layers_[layer].states;
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
