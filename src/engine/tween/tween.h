#pragma once
// Tweens: a value carried from where it stands to an end over a time, shaped by an ease. A Tween is a
// handle to one that runs in the tween subsystem; it tests false once the tween has ended. Settings chain
// and may be given until the tween's first frame. The start value is read when the tween begins, after
// its delay.
//
//   Tween::Kill("rect_simpleShrink");
//   rect.SetLocalScale(Vec3(1.2f));
//   Tween::Scale(rect, 1.0f, 0.3f).SetEase(Ease::OutCirc).SetId("rect_simpleShrink").SetRealTime();
//   Tween::To<float>([&] { return img.Alpha(); }, [&](float a) { img.SetAlpha(a); }, 0.0f, 0.3f)
//       .SetOwner(img);
//
// Ids are global and may be shared: Tween::Kill(id) ends every tween of that id. A tween with an owner ends
// when its owner is destroyed, without further calls; the typed helpers are owned by what they move.
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/tween/ease.h"

namespace engine {

class Object;
class Component;
class Transform;
class Camera;

// What a tween does after a pass when it has loops left.
enum class LoopType : uint8_t {
  Restart,      // from the start again
  Yoyo,         // back the way it came, then forth again
  Incremental,  // on from the end by the same change each pass
};

// Character of a shake.
struct ShakeStyle {
  int vibrato = 10;         // kicks per second
  float randomness = 0.5f;  // 0: each kick turns straight back; 1: each takes a direction of its own
  bool snapping = false;    // round the values to whole numbers (for pixel positions)
  bool fadeOut = true;      // kicks weaken towards the end
};

class Tween {
 public:
  Tween() = default;  // a null handle

  // ---- making tweens ----

  // A tween of any value through a getter and a setter. T is float, int, Vec2, Vec3, Vec4, Color or Quat.
  template <class T>
  static Tween To(std::function<T()> get, std::function<void(T)> set, T end, float duration);

  static Tween Move(Transform& t, Vec3 end, float duration);  // world position
  static Tween MoveX(Transform& t, float end, float duration);
  static Tween MoveY(Transform& t, float end, float duration);
  static Tween MoveZ(Transform& t, float end, float duration);
  static Tween LocalMove(Transform& t, Vec3 end, float duration);
  static Tween Rotate(Transform& t, Vec3 endEuler, float duration);  // world rotation, the shorter way
  static Tween LocalRotate(Transform& t, Vec3 endEuler, float duration);
  static Tween Scale(Transform& t, Vec3 end, float duration);  // local scale
  static Tween Scale(Transform& t, float end, float duration);
  static Tween FieldOfView(Camera& camera, float end, float duration);

  // Shakes about the value at their start, and end exactly there. The ease shapes the course of the kicks.
  static Tween ShakePosition(Transform& t, float duration, Vec3 strength, ShakeStyle style = {});  // local
  static Tween ShakeRotation(Transform& t, float duration, Vec3 strengthDegrees, ShakeStyle style = {});
  static Tween ShakeScale(Transform& t, float duration, Vec3 strength, ShakeStyle style = {});
  static Tween Shake(std::function<Vec3()> get, std::function<void(Vec3)> set, float duration, Vec3 strength,
                     ShakeStyle style = {});

  // ---- settings ----

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);                                  // once, before the first pass
  Tween& SetLoops(int passes, LoopType type = LoopType::Restart);  // passes in all; -1 never ends
  Tween& SetId(std::string_view id);
  Tween& SetRealTime(bool realTime = true);           // real seconds: runs on while game time stands still
  Tween& SetOwner(const Object& owner);               // ends with this object
  Tween& SetOwner(const Component& owner);            // ends with this component
  Tween& OnComplete(std::function<void()> callback);  // once, when the last pass ends
  Tween& OnUpdate(std::function<void()> callback);    // after each frame's change

  // ---- control ----

  void Stop(bool complete = false);  // ends it; `complete` first puts it at its end and calls OnComplete
  void Pause();
  void Play();
  bool IsActive() const;  // running or paused
  bool IsPlaying() const;
  explicit operator bool() const { return IsActive(); }

  // ---- by id ----

  static int Kill(std::string_view id, bool complete = false);  // ends every tween of `id`; returns how many
  static int Pause(std::string_view id);
  static int Play(std::string_view id);
  static bool IsTweening(std::string_view id);
  static int KillAll();

  // ---- the mechanism the typed helpers share ----

  // `begin` reads the start value; `apply(p, passes)` sets the value at eased progress p, `passes` whole
  // changes already made by incremental loops.
  static Tween Make(std::function<void()> begin, std::function<void(float, int)> apply, float duration);

 private:
  friend class TweenSubsystem;
  Tween(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}
  struct TweenState* State() const;

  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

// ---- implementation details ----

namespace detail {
// Exact at both ends, so that a finished tween lands on its target to the last bit.
template <class T>
T TweenMix(const T& a, const T& b, float p) {
  if (p == 0.0f) return a;
  if (p == 1.0f) return b;
  return a + (b - a) * p;
}
template <>
inline int TweenMix(const int& a, const int& b, float p) {
  if (p == 0.0f) return a;
  if (p == 1.0f) return b;
  // In double: a value near the largest int must not pass it on its way through a float.
  return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * p));
}
template <>
inline Color TweenMix(const Color& a, const Color& b, float p) {
  if (p == 1.0f) return b;
  return {a.r + (b.r - a.r) * p, a.g + (b.g - a.g) * p, a.b + (b.b - a.b) * p, a.a + (b.a - a.a) * p};
}
template <>
inline Quat TweenMix(const Quat& a, const Quat& b, float p) {
  if (p == 0.0f) return a;
  if (p == 1.0f) return b;
  const Quat to = glm::dot(a, b) < 0.0f ? -b : b;  // the shorter way round
  return glm::normalize(glm::slerp(a, to, p));
}
template <class T>
T TweenStep(const T& a, const T& b, int passes) {
  return (b - a) * static_cast<float>(passes);
}
template <>
inline int TweenStep(const int& a, const int& b, int passes) {
  return (b - a) * passes;
}
template <>
inline Color TweenStep(const Color& a, const Color& b, int passes) {
  const float k = static_cast<float>(passes);
  return {(b.r - a.r) * k, (b.g - a.g) * k, (b.b - a.b) * k, (b.a - a.a) * k};
}
template <>
inline Quat TweenStep(const Quat& a, const Quat& b, int passes) {
  Quat step = b * glm::inverse(a), total = IdentityQuat();
  for (int i = 0; i < passes; ++i) total = step * total;
  return total;
}
template <class T>
T TweenAdd(const T& value, const T& step) {
  return value + step;
}
template <>
inline Color TweenAdd(const Color& v, const Color& s) {
  return {v.r + s.r, v.g + s.g, v.b + s.b, v.a + s.a};
}
template <>
inline Quat TweenAdd(const Quat& v, const Quat& s) {
  return s * v;
}
}  // namespace detail

template <class T>
Tween Tween::To(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
  struct Run {
    std::function<T()> get;
    std::function<void(T)> set;
    T start{}, end{};
  };
  auto run = std::make_shared<Run>(Run{std::move(get), std::move(set), T{}, end});
  return Make([run] { run->start = run->get(); },
              [run](float p, int passes) {
                T v = detail::TweenMix(run->start, run->end, p);
                if (passes != 0) v = detail::TweenAdd(v, detail::TweenStep(run->start, run->end, passes));
                run->set(v);
              },
              duration);
}

}  // namespace engine
