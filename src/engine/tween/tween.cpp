/*
 * Makes tweens and steers running ones through their handles. The typed helpers wrap an object or
 * camera in a getter and a setter, which pass through To or ShakeTween into Make; Make hands a
 * TweenState to the current subsystem and returns the handle. Settings and controls look that
 * state up again on each call and do nothing once it no longer resolves. The calls by id skip
 * handles and walk the subsystem's own order_ and states_. Start values are captured in `begin`,
 * so it has to run before the first `apply`.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_state.h"
#include "engine/tween/tween_subsystem.h"

namespace engine {
namespace {

// A shake has at least this many kicks, however short it is.
constexpr int kMinimumKicks = 2;

// Logs under the caller's name and returns null, which callers turn into a null handle or a count
// of 0. State and IsTweening ask Current directly instead and stay silent.
TweenSubsystem* System(const char* call) {
  TweenSubsystem* s = TweenSubsystem::Current();
  if (!s)
    LogError(
        "Tween::{} needs a tween subsystem; add one with AddStandardSubsystems or "
        "AddSubsystem<TweenSubsystem>()",
        call);
  return s;
}

// A transform helper: reads and writes through a handle and ends with the object.
template <class T, class Get, class Set>
Tween TransformTween(Transform& t, T end, float duration, Get get, Set set) {
  // The closures hold a handle, not the Transform reference, and follow it without a test. They
  // rely on the owner set below to end the tween when the object goes.
  ObjectHandle object(&t.GetObject());
  return Tween::To<T>([object, get] { return get(object->GetTransform()); },
                      [object, set](T v) { set(object->GetTransform(), v); }, end, duration)
      .SetOwner(t.GetObject());
}

// Reads the whole position at each write and replaces one axis, so MoveX and MoveY can run on the
// same object at once without undoing each other.
template <int Axis>
Tween MoveAxis(Transform& t, float end, float duration) {
  return TransformTween<float>(
      t, end, duration, [](Transform& tr) { return tr.Position()[Axis]; },
      [](Transform& tr, float v) {
        Vec3 p = tr.Position();
        p[Axis] = v;
        tr.SetPosition(p);
      });
}

// The offsets a shake kicks to, one after another, ending at rest.
std::vector<Vec3> ShakeKicks(float duration, Vec3 strength, const ShakeStyle& style) {
  Random& rng = Engine::Get().Rng();
  // With vibrato 10, half a second gives 5 kicks; 0.1 seconds gives 1, raised to 2: one kick out
  // and the return to rest.
  const int kicks = std::max(kMinimumKicks, static_cast<int>(std::lround(style.vibrato * duration)));
  const float randomness = Clamp01(style.randomness);
  std::vector<Vec3> out;
  Vec3 direction = rng.OnUnitSphere();
  for (int i = 0; i < kicks - 1; ++i) {
    if (i > 0) {
      const Vec3 turned = -direction * (1.0f - randomness) + rng.OnUnitSphere() * randomness;
      // The reversed and the random direction can nearly cancel out, and normalizing a vector of
      // almost no length gives no usable direction, so a new one is drawn.
      direction = glm::length(turned) > 1e-4f ? glm::normalize(turned) : rng.OnUnitSphere();
    }
    // With 5 kicks the strengths run 1, 0.8, 0.6, 0.4, and the closing rest takes the fifth place.
    const float fade = style.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(kicks) : 1.0f;
    // Strength applies per axis, so a zero component keeps that axis still.
    out.push_back(direction * strength * fade);
  }
  // The exact zero matters: the shake setters compare the offset with it to restore the start
  // value unchanged.
  out.push_back(Vec3(0.0f));
  return out;
}

// The offset at eased progress p: straight runs from kick to kick, each taking an equal share of the time.
Vec3 ShakeOffset(const std::vector<Vec3>& kicks, float p) {
  // Back and Elastic eases leave 0..1: above 1 the shake sits at rest, and below 0 the next line
  // holds it at its first point.
  if (p >= 1.0f) return kicks.back();
  const float at = std::max(p, 0.0f) * static_cast<float>(kicks.size());
  // With 5 kicks and p = 0.5, `at` is 2.5, so the offset lies halfway from kicks[1] to kicks[2].
  // The min covers a p just under 1 whose product rounds up to the size.
  const size_t i = std::min(static_cast<size_t>(at), kicks.size() - 1);
  const Vec3 from = i == 0 ? Vec3(0.0f) : kicks[i - 1];
  return from + (kicks[i] - from) * (at - static_cast<float>(i));
}

// A shake that calls `capture` at its start and then `offset` with the offset of each frame.
Tween ShakeTween(std::function<void()> capture, std::function<void(Vec3)> offset, float duration,
                 Vec3 strength, ShakeStyle style) {
  // Shared by both closures: the first fills it when the tween begins, the second reads it each
  // frame. Copies of the closures still see the same kicks.
  auto kicks = std::make_shared<std::vector<Vec3>>();
  return Tween::Make(
      [capture = std::move(capture), kicks, duration, strength, style] {
        capture();
        *kicks = ShakeKicks(duration, strength, style);
      },
      [offset = std::move(offset), kicks](float p, int) { offset(ShakeOffset(*kicks, p)); }, duration);
}

Vec3 Snapped(Vec3 v, bool snapping) { return snapping ? glm::round(v) : v; }

}  // namespace

// ---- making tweens ----

Tween Tween::Make(std::function<void()> begin, std::function<void(float, int)> apply, float duration) {
  TweenSubsystem* sys = System("Make");
  if (!sys) return {};
  TweenState s;
  // A negative duration counts as zero.
  s.duration = std::max(duration, 0.0f);
  s.begin = std::move(begin);
  s.apply = std::move(apply);
  return sys->Add(std::move(s));
}

Tween Tween::Move(Transform& t, Vec3 end, float duration) {
  return TransformTween<Vec3>(
      t, end, duration, [](Transform& tr) { return tr.Position(); },
      [](Transform& tr, Vec3 v) { tr.SetPosition(v); });
}
Tween Tween::MoveX(Transform& t, float end, float duration) { return MoveAxis<0>(t, end, duration); }
Tween Tween::MoveY(Transform& t, float end, float duration) { return MoveAxis<1>(t, end, duration); }
Tween Tween::MoveZ(Transform& t, float end, float duration) { return MoveAxis<2>(t, end, duration); }
Tween Tween::LocalMove(Transform& t, Vec3 end, float duration) {
  return TransformTween<Vec3>(
      t, end, duration, [](Transform& tr) { return tr.LocalPosition(); },
      [](Transform& tr, Vec3 v) { tr.SetLocalPosition(v); });
}
// The angles become a quaternion before the tween starts, so whole turns are lost: from 0, an end
// of 270 degrees about one axis turns 90 the other way, and 360 does not turn at all.
Tween Tween::Rotate(Transform& t, Vec3 endEuler, float duration) {
  return TransformTween<Quat>(
      t, QuatFromEuler(endEuler), duration, [](Transform& tr) { return tr.Rotation(); },
      [](Transform& tr, Quat q) { tr.SetRotation(q); });
}
Tween Tween::LocalRotate(Transform& t, Vec3 endEuler, float duration) {
  return TransformTween<Quat>(
      t, QuatFromEuler(endEuler), duration, [](Transform& tr) { return tr.LocalRotation(); },
      [](Transform& tr, Quat q) { tr.SetLocalRotation(q); });
}
Tween Tween::Scale(Transform& t, Vec3 end, float duration) {
  return TransformTween<Vec3>(
      t, end, duration, [](Transform& tr) { return tr.LocalScale(); },
      [](Transform& tr, Vec3 v) { tr.SetLocalScale(v); });
}
Tween Tween::Scale(Transform& t, float end, float duration) { return Scale(t, Vec3(end), duration); }

Tween Tween::FieldOfView(Camera& camera, float end, float duration) {
  Handle<Camera> cam(&camera);
  return To<float>([cam] { return cam->fieldOfView; }, [cam](float v) { cam->fieldOfView = v; }, end,
                   duration)
      .SetOwner(camera);
}

// Each frame writes the captured start plus an offset, not the current value plus one, so errors
// don't build up. Other changes to the local position are overwritten while the shake runs.
Tween Tween::ShakePosition(Transform& t, float duration, Vec3 strength, ShakeStyle style) {
  ObjectHandle object(&t.GetObject());
  auto start = std::make_shared<Vec3>();
  return ShakeTween(
             [object, start] { *start = object->GetTransform().LocalPosition(); },
             [object, start, snap = style.snapping](Vec3 o) {
               // A zero offset writes the start as captured, even if snapping would have rounded
               // it.
               object->GetTransform().SetLocalPosition(o == Vec3(0.0f) ? *start : Snapped(*start + o, snap));
             },
             duration, strength, style)
      .SetOwner(t.GetObject());
}

Tween Tween::ShakeRotation(Transform& t, float duration, Vec3 strengthDegrees, ShakeStyle style) {
  ObjectHandle object(&t.GetObject());
  auto start = std::make_shared<Quat>();
  return ShakeTween(
             [object, start] { *start = object->GetTransform().LocalRotation(); },
             [object, start](Vec3 o) {
               // Multiplying on the right turns the offset about the object's own axes as they
               // stood at the start. Snapping has no effect on rotations.
               object->GetTransform().SetLocalRotation(o == Vec3(0.0f) ? *start : *start * QuatFromEuler(o));
             },
             duration, strengthDegrees, style)
      .SetOwner(t.GetObject());
}

// Strength is added to the scale, not multiplied: 0.2 swings a scale of 1 between 0.8 and 1.2 at
// most, and a scale of 10 by the same 0.2.
Tween Tween::ShakeScale(Transform& t, float duration, Vec3 strength, ShakeStyle style) {
  ObjectHandle object(&t.GetObject());
  auto start = std::make_shared<Vec3>();
  return ShakeTween(
             [object, start] { *start = object->GetTransform().LocalScale(); },
             [object, start, snap = style.snapping](Vec3 o) {
               object->GetTransform().SetLocalScale(o == Vec3(0.0f) ? *start : Snapped(*start + o, snap));
             },
             duration, strength, style)
      .SetOwner(t.GetObject());
}

// No owner is set here, as the closures hide what they move. The caller must name one with
// SetOwner or keep what `get` and `set` refer to alive until the tween ends.
Tween Tween::Shake(std::function<Vec3()> get, std::function<void(Vec3)> set, float duration, Vec3 strength,
                   ShakeStyle style) {
  auto start = std::make_shared<Vec3>();
  return ShakeTween([get = std::move(get), start] { *start = get(); },
                    [set = std::move(set), start, snap = style.snapping](Vec3 o) {
                      set(o == Vec3(0.0f) ? *start : Snapped(*start + o, snap));
                    },
                    duration, strength, style);
}

// ---- settings ----

TweenState* Tween::State() const {
  // The generation tells this tween from a later one in the same slot. Callers use the pointer
  // within one call and don't keep it.
  TweenSubsystem* s = TweenSubsystem::Current();
  return s ? s->Resolve(index_, generation_) : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
  if (TweenState* s = State()) s->ease = ease;
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  if (TweenState* s = State()) s->delay = std::max(seconds, 0.0f);
  return *this;
}
Tween& Tween::SetLoops(int passes, LoopType type) {
  if (TweenState* s = State()) {
    if (passes == 0 || passes < -1) {
      LogError("Tween::SetLoops({}) takes a count of passes of 1 or more, or -1 for no end; it runs once",
               passes);
      passes = 1;
    }
    s->loops = passes;
    s->loopType = type;
  }
  return *this;
}
// A tween with an empty id can't be reached by the calls by id, which return early on one; KillAll
// still ends it.
Tween& Tween::SetId(std::string_view id) {
  if (TweenState* s = State()) s->id = id;
  return *this;
}
Tween& Tween::SetRealTime(bool realTime) {
  if (TweenState* s = State()) s->realTime = realTime;
  return *this;
}
// Object and component owners have separate fields, so a tween can have one of each; a second
// owner of the same sort replaces the first.
Tween& Tween::SetOwner(const Object& owner) {
  if (TweenState* s = State()) {
    s->ownerObject = ObjectHandle(const_cast<Object*>(&owner));
    s->ownedByObject = true;
  }
  return *this;
}
Tween& Tween::SetOwner(const Component& owner) {
  if (TweenState* s = State()) {
    s->ownerComponent = Handle<Component>(const_cast<Component*>(&owner));
    s->ownedByComponent = true;
  }
  return *this;
}
// Holds a single callback: a later call replaces the earlier one.
Tween& Tween::OnComplete(std::function<void()> callback) {
  if (TweenState* s = State()) s->onComplete = std::move(callback);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (TweenState* s = State()) s->onUpdate = std::move(callback);
  return *this;
}

// ---- control ----

void Tween::Stop(bool complete) {
  // End takes a bare index, so State must first confirm that the slot still belongs to this
  // handle; otherwise a stale handle could end another tween.
  if (State()) TweenSubsystem::Current()->End(index_, complete);
}
void Tween::Pause() {
  if (TweenState* s = State()) s->paused = true;
}
void Tween::Play() {
  if (TweenState* s = State()) s->paused = false;
}
bool Tween::IsActive() const { return State() != nullptr; }
// Only the pause flag counts, so a tween still waiting out its delay is playing too.
bool Tween::IsPlaying() const {
  const TweenState* s = State();
  return s && !s->paused;
}

// ---- by id ----

namespace {
// Calls `act` with the index of every live tween of `id` that stood when the call began.
template <class F>
int ForEachWithId(std::string_view id, F&& act, std::deque<TweenState>& states,
                  const std::vector<uint32_t>& order) {
  int count = 0;
  // The size is fixed up front so that tweens added by `act`, say from an OnComplete that starts a
  // new one under the same id, are not visited. Indexing rather than iterators allows `order` to
  // grow meanwhile; it must not shrink.
  const size_t n = order.size();
  for (size_t i = 0; i < n; ++i) {
    const uint32_t index = order[i];
    // Tested at each step, since a callback run for an earlier tween may have ended this one.
    if (states[index].live && states[index].id == id) {
      act(index);
      ++count;
    }
  }
  return count;
}
}  // namespace

int Tween::Kill(std::string_view id, bool complete) {
  TweenSubsystem* sys = System("Kill");
  if (!sys || id.empty()) return 0;
  return ForEachWithId(
      id, [&](uint32_t i) { sys->End(i, complete); }, sys->states_, sys->order_);
}
// The count includes tweens that were already paused.
int Tween::Pause(std::string_view id) {
  TweenSubsystem* sys = System("Pause");
  if (!sys || id.empty()) return 0;
  return ForEachWithId(
      id, [&](uint32_t i) { sys->states_[i].paused = true; }, sys->states_, sys->order_);
}
int Tween::Play(std::string_view id) {
  TweenSubsystem* sys = System("Play");
  if (!sys || id.empty()) return 0;
  return ForEachWithId(
      id, [&](uint32_t i) { sys->states_[i].paused = false; }, sys->states_, sys->order_);
}
// Paused tweens count as well.
bool Tween::IsTweening(std::string_view id) {
  TweenSubsystem* sys = TweenSubsystem::Current();
  if (!sys || id.empty()) return false;
  return ForEachWithId(
             id, [](uint32_t) {}, sys->states_, sys->order_) > 0;
}
int Tween::KillAll() {
  TweenSubsystem* sys = System("KillAll");
  if (!sys) return 0;
  int count = 0;
  // Walks a copy, so changes to order_ during End don't disturb the loop. Tweens are ended where
  // they stand, without being put at their end value.
  for (uint32_t i : std::vector<uint32_t>(sys->order_))
    if (sys->states_[i].live) {
      sys->End(i, false);
      ++count;
    }
  return count;
}

}  // namespace engine
