/*
 * Plays a controller's states on an object, layer by layer: it moves playback times on, fires the
 * clip events they pass, takes transitions and writes the mixed pose to the child transforms.
 * EnsureRun builds the run state on first use and again when the controller changes. Advance steps
 * the layers first and poses once afterwards. Event handlers may jump to another state, swap the
 * controller, switch the animator off or destroy it, so the stepping code checks after each event
 * whether it may go on; a layer's serial shows that Play was called meanwhile.
 */
#include "engine/animation/animator.h"

#include <cmath>
#include <exception>

#include "engine/animation/animation_subsystem.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

// A frame that covers more passes of a looped clip than this fires the events of this many only.
constexpr int kMaxPassesPerUpdate = 64;

Vec3 Mix(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
Quat Mix(Quat a, Quat b, float t) {
  // A quaternion and its negative are the same rotation; taking the sign nearer to `a` makes the
  // blend turn the short way.
  if (glm::dot(a, b) < 0.0f) b = -b;
  return glm::normalize(glm::slerp(a, b, t));
}

const char* TypeName(ParameterType t) {
  switch (t) {
    case ParameterType::Bool:
      return "bool";
    case ParameterType::Trigger:
      return "trigger";
    case ParameterType::Float:
      return "float";
    case ParameterType::Int:
      return "int";
  }
  return "?";
}

}  // namespace

// A copy goes on from the same states, times and parameter values. The registration is left out
// because the list slot belongs to the original, and the bindings because they point at the
// original's children; the copy finds its own.
Animator::Animator(const Animator& other)
    : Component(other),
      controller(other.controller),
      speed(other.speed),
      unscaledTime(other.unscaledTime),
      bound_(other.bound_),
      values_(other.values_),
      layers_(other.layers_),
      poseHandler_(other.poseHandler_),
      poseHandlerType_(other.poseHandlerType_) {}

// The subsystem may be gone before the animator, hence the lookup through Current.
Animator::~Animator() {
  if (registered_ >= 0)
    if (AnimationSubsystem* s = AnimationSubsystem::Current()) s->Remove(*this);
}

void Animator::OnEnable() {
  AnimationSubsystem* s = AnimationSubsystem::Current();
  if (!s) {
    LogError(
        "Animator on '{}' has no animation subsystem to run it; add one with AddStandardSubsystems or "
        "AddSubsystem<AnimationSubsystem>()",
        GetObject().Name());
    return;
  }
  s->Add(*this);
}

void Animator::OnDisable() {
  if (AnimationSubsystem* s = AnimationSubsystem::Current()) s->Remove(*this);
}

// ---- run state ----

bool Animator::Ready() const { return controller && bound_ == controller.get(); }

// Returns false only without a controller. A controller other than the bound one discards the
// whole run: parameters return to their defaults and the layers to their default states and
// weights. Transition conditions that name unknown parameters are logged here, once per binding,
// rather than on every frame that tests them.
bool Animator::EnsureRun() {
  if (!controller) return false;
  if (bound_ == controller.get()) return true;
  bound_ = controller.get();
  values_.clear();
  for (const auto& p : controller->Parameters()) values_.push_back(p.defaultValue);
  layers_.assign(controller->Layers().size(), {});
  for (size_t i = 0; i < layers_.size(); ++i) {
    const AnimatorLayer& l = controller->Layers()[i];
    // A layer without states gets -1, for which StateOf returns null, so the layer neither steps
    // nor poses.
    layers_[i].current.state = l.states.empty() ? -1 : l.defaultState;
    layers_[i].weight = i == 0 ? 1.0f : l.defaultWeight;
    for (const auto& t : l.transitions)
      for (const auto& c : t.conditions)
        if (controller->FindParameter(c.parameter) < 0)
          LogError(
              "Animator on '{}': a transition of layer '{}' tests '{}', which the controller lacks; add "
              "the parameter",
              GetObject().Name(), l.name, c.parameter);
  }
  // The bindings are keyed by the addresses of the old controller's tracks, so they cannot outlive
  // it.
  bindings_.clear();
  bindingOf_.clear();
  return true;
}

const AnimatorState* Animator::StateOf(int layer, const Playback& p) const {
  const auto& states = bound_->Layers()[layer].states;
  return p.state >= 0 && p.state < static_cast<int>(states.size()) ? &states[p.state] : nullptr;
}

// ---- commands ----

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  if (!EnsureRun()) {
    LogError("Animator.Play(\"{}\") on '{}' has no controller; set its controller first", state,
             GetObject().Name());
    return;
  }
  const int s = bound_->FindState(layer, state);
  if (s < 0) {
    LogError("Animator.Play: no state '{}' in layer {} of '{}'; add it to the controller", state, layer,
             GetObject().Name());
    return;
  }
  LayerRun& run = layers_[layer];
  run.current = {s, normalizedTime};
  run.inTransition = false;
  // The count changes even on a jump to the state already playing, which a comparison of states
  // would miss. FireEvents sees it and stops firing the events of the old playback.
  ++run.serial;
}

// Returns the index into values_, or -1 after logging why not. Getters come through here too, so a
// read before the first frame builds the run state and sees the defaults. Float and int parameters
// accept each other's calls, because all values are stored as floats; bool and trigger are kept
// strictly apart.
int Animator::Parameter(std::string_view name, ParameterType type, const char* call) const {
  if (!controller) {
    LogError("Animator.{}(\"{}\") on '{}' has no controller; set its controller first", call, name,
             GetObject().Name());
    return -1;
  }
  const_cast<Animator*>(this)->EnsureRun();
  const int i = controller->FindParameter(name);
  if (i < 0) {
    LogError("Animator.{}: '{}' has no parameter '{}'; add it to the controller", call, GetObject().Name(),
             name);
    return -1;
  }
  const ParameterType actual = controller->Parameters()[i].type;
  const bool numeric = type == ParameterType::Float || type == ParameterType::Int;
  const bool actualNumeric = actual == ParameterType::Float || actual == ParameterType::Int;
  if (actual != type && !(numeric && actualNumeric)) {
    LogError("Animator.{}: parameter '{}' of '{}' is a {}, not a {}; use the setter of its kind", call, name,
             GetObject().Name(), TypeName(actual), TypeName(type));
    return -1;
  }
  return i;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (int i = Parameter(name, ParameterType::Bool, "SetBool"); i >= 0) values_[i] = value ? 1.0f : 0.0f;
}
void Animator::SetTrigger(std::string_view name) {
  if (int i = Parameter(name, ParameterType::Trigger, "SetTrigger"); i >= 0) values_[i] = 1.0f;
}
void Animator::ResetTrigger(std::string_view name) {
  if (int i = Parameter(name, ParameterType::Trigger, "ResetTrigger"); i >= 0) values_[i] = 0.0f;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (int i = Parameter(name, ParameterType::Float, "SetFloat"); i >= 0) values_[i] = value;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (int i = Parameter(name, ParameterType::Int, "SetInteger"); i >= 0)
    values_[i] = static_cast<float>(value);
}
bool Animator::GetBool(std::string_view name) const {
  const int i = Parameter(name, ParameterType::Bool, "GetBool");
  return i >= 0 && values_[i] != 0.0f;
}
float Animator::GetFloat(std::string_view name) const {
  const int i = Parameter(name, ParameterType::Float, "GetFloat");
  return i >= 0 ? values_[i] : 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
  const int i = Parameter(name, ParameterType::Int, "GetInteger");
  // Rounds rather than truncates: a float parameter at 2.6 reads as 3.
  return i >= 0 ? static_cast<int>(std::lround(values_[i])) : 0;
}

AnimatorStateInfo Animator::CurrentStateInfo(int layer) const {
  AnimatorStateInfo info;
  if (!const_cast<Animator*>(this)->EnsureRun() || layer < 0 || layer >= LayerCount()) return info;
  // During a transition this is still the state being left; the target appears here once the blend
  // has ended.
  const Playback& p = layers_[layer].current;
  if (const AnimatorState* s = StateOf(layer, p)) {
    info.name = s->name;
    info.normalizedTime = p.time;
    info.length = s->clip ? s->clip->Length() : 0.0f;
    info.loop = s->clip && s->clip->Loop();
  }
  return info;
}

bool Animator::IsInTransition(int layer) const {
  return Ready() && layer >= 0 && layer < LayerCount() && layers_[layer].inTransition;
}

bool Animator::HasState(std::string_view state, int layer) const {
  return controller && controller->FindState(layer, state) >= 0;
}

int Animator::LayerCount() const { return controller ? static_cast<int>(controller->Layers().size()) : 0; }

void Animator::SetLayerWeight(int layer, float weight) {
  if (!EnsureRun() || layer < 0 || layer >= LayerCount()) {
    LogError("Animator.SetLayerWeight: '{}' has no layer {}; add it to the controller", GetObject().Name(),
             layer);
    return;
  }
  // The base layer is always posed at full weight, so a request for layer 0 is dropped without a
  // message.
  if (layer > 0) layers_[layer].weight = Clamp01(weight);
}

float Animator::LayerWeight(int layer) const {
  return Ready() && layer >= 0 && layer < LayerCount() ? layers_[layer].weight : 0.0f;
}

// ---- the update ----

void Animator::Advance(float seconds) {
  if (!EnsureRun()) return;
  // The handle outlives this object and tells after each layer whether a handler destroyed it;
  // until then no member may be touched.
  Handle<Animator> self(this);
  for (int layer = 0; layer < LayerCount(); ++layer) {
    // False means that an event cut this layer's step short. If the animator survived with its
    // controller, the other layers still advance and the pose is still applied, so an animator
    // stopped by an event shows the pose of that event.
    if (!AdvanceLayer(layer, seconds)) {
      if (!self) return;  // an event destroyed the animator
    }
    if (!Ready()) return;  // an event swapped the controller; the new one starts next frame
  }
  PoseChildren();
  if (poseHandler_) CallPoseHandler();
}

void Animator::CallPoseHandler() {
  bool found = false;
  try {
    found = poseHandler_(GetObject(), 0);
  } catch (const MissingObject& e) {
    LogError("pose handler of the animator on '{}' abandoned: {}", GetObject().Name(), e.what());
    // The handler was there but threw; marking it found avoids a second, misleading message about
    // a missing component.
    found = true;
  } catch (const std::exception& e) {
    LogError("pose handler of the animator on '{}' failed: {}", GetObject().Name(), e.what());
    found = true;
  }
  if (!found)
    LogError(
        "the animator on '{}' has a pose handler of {}, which the object lacks; add it or drop the handler",
        GetObject().Name(), detail::DemangledName(poseHandlerType_));
}

bool Animator::AdvanceLayer(int layer, float seconds) {
  LayerRun& run = layers_[layer];
  const unsigned serial = run.serial;
  const float before = run.current.time;
  if (!StepPlayback(layer, run.current, seconds)) return false;
  if (!Ready() || run.serial != serial) return true;  // a jump from an event stands as it is
  // While a blend runs, both states play on and no transition is tested, so a blend cannot be
  // interrupted except by a jump through Play.
  if (run.inTransition) {
    if (!StepPlayback(layer, run.next, seconds)) return false;
    if (!Ready() || run.serial != serial) return true;
    // The blend follows the animator's speed but not the speed of the states: 0.2 seconds take 0.1
    // at speed 2. The absolute value lets a blend finish in reverse playback too, and speed 0
    // freezes it.
    run.blendElapsed += seconds * std::abs(speed);
    if (run.blendElapsed >= run.blendDuration) {
      // The target keeps the time it gained during the blend, so its clip does not start over.
      run.current = run.next;
      run.inTransition = false;
    }
    return true;
  }
  TryTransitions(layer, before);
  return true;
}

// Moves one playback on and returns false when an event cut the step short. Time is normalized and
// keeps counting past 1: 0.05 seconds at speed 2 add 0.4 to a clip of 0.25 seconds. A state
// without a clip counts as one second long, so exit times work there as well.
bool Animator::StepPlayback(int layer, Playback& p, float seconds) {
  const AnimatorState* s = StateOf(layer, p);
  if (!s) return true;
  const float length = s->clip ? s->clip->Length() : 1.0f;
  const float from = p.time;
  p.time += seconds * speed * s->speed / length;
  // Events fire on forward movement only; a paused or reversed clip passes them silently.
  if (!s->clip || p.time <= from) return true;
  // The hold mark is used up by the first forward step, which must not repeat the event the clip
  // stopped at.
  const bool held = p.heldAtEvent;
  p.heldAtEvent = false;
  return FireEvents(layer, p, from, p.time, held);
}

bool Animator::FireEvents(int layer, Playback& p, float from, float to, bool skipFrom) {
  // Copy what the loop needs: an event may jump, switch the animator off, or destroy it.
  const std::shared_ptr<const AnimationClip> clip = StateOf(layer, p)->clip;
  const int state = p.state;
  const unsigned serial = layers_[layer].serial;
  Handle<Animator> self(this);
  ObjectHandle object(&GetObject());
  // The whole part of a looped clip's time is its pass. A step from 0.9 to 1.2 covers passes 0 and
  // 1, so an event at 0.1 is tested at 0.1, which is too early, and at 1.1, where it fires. Other
  // clips have the single pass 0.
  const int firstPass = clip->Loop() ? static_cast<int>(std::floor(from)) : 0;
  const int lastPass =
      clip->Loop() ? std::min(static_cast<int>(std::floor(to)), firstPass + kMaxPassesPerUpdate) : 0;
  for (int pass = firstPass; pass <= lastPass; ++pass) {
    for (const ClipEvent& e : clip->Events()) {
      const float at = static_cast<float>(pass) + e.normalizedTime;
      // The range includes its start but not its end: a step from 0.3 to 0.5 leaves an event at
      // 0.5 to the step that begins there.
      if (at < from || at >= to || (skipFrom && at == from)) continue;
      bool found = false;
      try {
        found = e.call(*object, e.argument);
      } catch (const MissingObject& ex) {
        LogError("clip '{}' event '{}' on '{}' abandoned: {}", clip->Name(), e.name, object->Name(),
                 ex.what());
        found = true;
      } catch (const std::exception& ex) {
        LogError("clip '{}' event '{}' on '{}' failed: {}", clip->Name(), e.name, object->Name(), ex.what());
        found = true;
      }
      if (!found)
        LogError("clip '{}' event '{}' finds no {} on '{}'; add the component or remove the event",
                 clip->Name(), e.name, detail::DemangledName(e.componentType), object->Name());
      // This must come before the next test, which reads members of an animator that the handler
      // may have destroyed.
      if (!self || !object || object->IsDestroying()) return false;
      if (!Ready() || layers_[layer].serial != serial || p.state != state) return false;
      // An event that switches the animator off or stops it holds the clip at the event.
      if (!Enabled() || speed == 0.0f) {
        // Drops the rest of the step: if an event at 0.4 stops a step from 0.3 to 0.5, the clip
        // stays at 0.4 and resumes there.
        p.time = at;
        p.heldAtEvent = true;
        return false;
      }
    }
  }
  return true;
}

// All conditions must hold, so a transition without any passes. A parameter the controller lacks
// makes its condition fail. Bools and triggers are both stored as 0 or 1, so If and IfNot serve
// either kind.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const auto& c : t.conditions) {
    const int i = bound_->FindParameter(c.parameter);
    if (i < 0) return false;
    const float v = values_[i];
    bool holds = false;
    switch (c.mode) {
      case ConditionMode::If:
        holds = v != 0.0f;
        break;
      case ConditionMode::IfNot:
        holds = v == 0.0f;
        break;
      case ConditionMode::Greater:
        holds = v > c.threshold;
        break;
      case ConditionMode::Less:
        holds = v < c.threshold;
        break;
      case ConditionMode::Equals:
        // Equality compares rounded values, as ints are held in floats; 2.4 therefore equals 2.
        holds = std::lround(v) == std::lround(c.threshold);
        break;
      case ConditionMode::NotEqual:
        holds = std::lround(v) != std::lround(c.threshold);
        break;
    }
    if (!holds) return false;
  }
  return true;
}

// Starts at most one transition, the first whose exit time and conditions are both met. The time
// before this step is needed to notice that a loop has wrapped.
void Animator::TryTransitions(int layer, float previousTime) {
  const LayerRun& run = layers_[layer];
  const AnimatorState* s = StateOf(layer, run.current);
  if (!s) return;
  const bool loop = s->clip && s->clip->Loop();
  const float now = run.current.time;
  auto exitReached = [&](const AnimatorTransition& t) {
    if (!t.hasExitTime) return true;
    // An exit time below 1 counts in every pass of a loop. With 0.9, a step from 1.85 to 2.05 ends
    // at 0.05 of its pass, yet qualifies because it crossed into pass 2. From 1 upwards the total
    // time counts, so 2.5 waits for two and a half passes.
    if (loop && t.exitTime < 1.0f)
      return now - std::floor(now) >= t.exitTime || std::floor(now) > std::floor(previousTime);
    return now >= t.exitTime;
  };
  // Transitions from any state come first, then the state's own, each in the order they were added.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& t : bound_->Layers()[layer].transitions) {
      const bool fromAny = t.from < 0;
      if (t.to < 0 || fromAny != (pass == 0)) continue;
      if (!fromAny && t.from != run.current.state) continue;
      // Without this, a transition from any state would restart its own target for as long as its
      // conditions held.
      if (fromAny && t.to == run.current.state && !t.toSelf) continue;
      if (t.hasExitTime && t.conditions.empty() && fromAny) continue;  // would fire every frame
      if (exitReached(t) && ConditionsHold(t)) {
        StartTransition(layer, t);
        return;
      }
    }
  }
}

void Animator::StartTransition(int layer, const AnimatorTransition& t) {
  // Only the transition taken uses up its triggers; a trigger that no transition has used stays
  // set until one does or ResetTrigger clears it.
  for (const auto& c : t.conditions) {
    const int i = bound_->FindParameter(c.parameter);
    if (i >= 0 && bound_->Parameters()[i].type == ParameterType::Trigger) values_[i] = 0.0f;
  }
  LayerRun& run = layers_[layer];
  run.next = {t.to, t.offset};
  // With no duration the target replaces the current state at once, and its pose shows in this
  // same frame.
  if (t.duration <= 0.0f) {
    run.current = run.next;
    run.inTransition = false;
    return;
  }
  run.inTransition = true;
  run.blendElapsed = 0.0f;
  run.blendDuration = t.duration;
}

// ---- posing ----

void Animator::PoseChildren() {
  // Clears what was asked for last frame but keeps the objects found, so paths are not searched
  // again.
  for (auto& b : bindings_) b.pose = {};
  for (int layer = 0; layer < LayerCount(); ++layer) {
    const LayerRun& run = layers_[layer];
    const float w = layer == 0 ? 1.0f : run.weight;
    if (w <= 0.0f) continue;
    if (const AnimatorState* s = StateOf(layer, run.current); s && s->clip)
      AddPose(*s->clip, run.current.time, w);
    if (run.inTransition)
      if (const AnimatorState* s = StateOf(layer, run.next); s && s->clip) {
        // The state being left was added at the layer's full weight, and the target is mixed over
        // it. After 0.05 of 0.2 seconds the blend is 0.25, which in the base layer gives three
        // parts old pose to one part new.
        const float blend = run.blendDuration > 0.0f ? Clamp01(run.blendElapsed / run.blendDuration) : 1.0f;
        AddPose(*s->clip, run.next.time, w * blend);
      }
  }
  ApplyPoses();
}

// Looks up by track address first and by path only on a miss. Tracks of different clips that move
// the same child thus share one binding, which is what lets their poses mix. The reference holds
// until a new binding is added.
Animator::Binding& Animator::BindingFor(const ClipTrack& track) {
  if (auto it = bindingOf_.find(&track); it != bindingOf_.end()) return bindings_[it->second];
  int index = -1;
  for (size_t i = 0; i < bindings_.size(); ++i)
    if (bindings_[i].path == track.Path()) index = static_cast<int>(i);
  if (index < 0) {
    index = static_cast<int>(bindings_.size());
    bindings_.push_back({track.Path(), {}, {}, false});
  }
  bindingOf_[&track] = index;
  return bindings_[index];
}

// Mixes a clip's pose into what the earlier layers and clips asked for; a channel nothing asked for yet
// starts from where the transform stands.
void Animator::AddPose(const AnimationClip& clip, float normalizedTime, float weight) {
  const float seconds = clip.SecondsAt(normalizedTime);
  for (const ClipTrack& track : clip.Tracks()) {
    Binding& b = BindingFor(track);
    // The child is searched for when first needed, and again if the one found has since been
    // destroyed.
    if (!b.object) {
      Transform* t = track.Path().empty() ? &GetTransform() : GetTransform().Find(track.Path());
      if (!t) {
        // A missing child is reported once per binding, though the search is repeated each time
        // the track is posed.
        if (!b.reported)
          LogError("clip '{}' moves '{}', which '{}' lacks; add the child or fix the track's path",
                   clip.Name(), track.Path(), GetObject().Name());
        b.reported = true;
        continue;
      }
      b.object = ObjectHandle(&t->GetObject());
    }
    const TrackPose p = track.Sample(seconds);
    Transform& t = b.object->GetTransform();
    TrackPose& into = b.pose;
    if (p.hasPosition) {
      // At weight 1 the clip's value replaces what was there; at 0.5 the result lies halfway
      // between the two.
      into.position = Mix(into.hasPosition ? into.position : t.LocalPosition(), p.position, weight);
      into.hasPosition = true;
    }
    if (p.hasRotation) {
      into.rotation = Mix(into.hasRotation ? into.rotation : t.LocalRotation(), p.rotation, weight);
      into.hasRotation = true;
    }
    if (p.hasScale) {
      into.scale = Mix(into.hasScale ? into.scale : t.LocalScale(), p.scale, weight);
      into.hasScale = true;
    }
  }
}

// Writes to the transforms only after all layers have been mixed, so no half-mixed pose reaches
// them. Channels that no track keyed keep their present values.
void Animator::ApplyPoses() {
  for (auto& b : bindings_) {
    Object* o = b.object.Get();
    if (!o) continue;
    Transform& t = o->GetTransform();
    if (b.pose.hasPosition) t.SetLocalPosition(b.pose.position);
    if (b.pose.hasRotation) t.SetLocalRotation(b.pose.rotation);
    if (b.pose.hasScale) t.SetLocalScale(b.pose.scale);
  }
}

}  // namespace engine
