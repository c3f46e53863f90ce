#pragma once
// A clip: a pose of an object's children as a function of normalized time, with events at set times.
// Each track moves one transform, found by its path of child names below the animated object ("" is the
// object itself), through keyed local positions, rotations and scales. Events call a member function of
// a component on the animated object; they are bound at compile time and carry a name for messages.
//
//   auto clip = std::make_shared<AnimationClip>("anim_fire", 0.25f, /*loop=*/false);
//   clip->Track("Slide").Position({{0.0f, {0, 0, 0}}, {0.05f, {0, 0, -0.03f}}, {0.25f, {0, 0, 0},
//   Ease::OutQuad}}); clip->AddEvent<&Gun::Anim_ReloadStart>(0.8f, "Anim_ReloadStart");
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace engine {

// A value at a time (seconds from the clip's start); `ease` shapes the way in from the key before.
template <class V>
struct Keyframe {
  float time = 0.0f;
  V value{};
  Ease ease = Ease::Linear;
};

// The local pose that one track asks for; a channel it does not key is left alone.
struct TrackPose {
  Vec3 position{0.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 scale{1.0f};
  bool hasPosition = false, hasRotation = false, hasScale = false;
};

// The keys of one transform. Rotation keys are Euler degrees and turn through the angles as written, so
// keys of 0 and 360 spin a whole turn.
class ClipTrack {
 public:
  explicit ClipTrack(std::string path) : path_(std::move(path)) {}
  const std::string& Path() const { return path_; }

  // Replace the keys of a channel; keys must be in time order (they are sorted if not).
  ClipTrack& Position(std::initializer_list<Keyframe<Vec3>> keys);
  // The same from keys a table builds.
  ClipTrack& Position(std::span<const Keyframe<Vec3>> keys);
  ClipTrack& Rotation(std::initializer_list<Keyframe<Vec3>> eulerKeys);
  ClipTrack& Scale(std::initializer_list<Keyframe<Vec3>> keys);

  TrackPose Sample(float seconds) const;

 private:
  std::string path_;
  std::vector<Keyframe<Vec3>> position_, rotation_, scale_;
};

// One event of a clip: at `normalizedTime` it calls `call` with the animated object.
struct ClipEvent {
  float normalizedTime = 0.0f;  // 0..1 of the clip's length
  std::string name;             // the handler's name, for messages
  int argument = 0;             // passed to handlers that take an int
  // Calls the handler on the first component of its type on `object`; false when there is none.
  bool (*call)(Object& object, int argument) = nullptr;
  const char* componentType = "";  // mangled type name of the handler's component, for messages
};

class AnimationClip {
 public:
  AnimationClip(std::string name, float length, bool loop);

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }
  bool Loop() const { return loop_; }

  // The track of a child path, made on first use.
  ClipTrack& Track(std::string_view path);
  const std::vector<ClipTrack>& Tracks() const { return tracks_; }

  // An event that calls `void C::Method()` (or `void C::Method(int)` with `argument`) on the first C of
  // the animated object when the clip's time passes `normalizedTime`.
  template <auto Method>
  void AddEvent(float normalizedTime, std::string name, int argument = 0);
  const std::vector<ClipEvent>& Events() const { return events_; }  // in time order

  // Seconds into the clip at a normalized time: looped clips wrap, others hold their ends.
  float SecondsAt(float normalizedTime) const;

 private:
  void InsertEvent(ClipEvent event);

  std::string name_;
  float length_;
  bool loop_;
  std::vector<ClipTrack> tracks_;
  std::vector<ClipEvent> events_;
};

// ---- implementation details ----

namespace detail {
template <class M>
struct EventHandler;
template <class C>
struct EventHandler<void (C::*)()> {
  using Class = C;
  template <auto Method>
  static void Call(C& c, int) {
    (c.*Method)();
  }
};
template <class C>
struct EventHandler<void (C::*)(int)> {
  using Class = C;
  template <auto Method>
  static void Call(C& c, int argument) {
    (c.*Method)(argument);
  }
};
}  // namespace detail

template <auto Method>
void AnimationClip::AddEvent(float normalizedTime, std::string name, int argument) {
  using Handler = detail::EventHandler<decltype(Method)>;
  using C = typename Handler::Class;
  static_assert(std::is_base_of_v<Component, C>, "a clip event needs a member function of a component");
  ClipEvent e;
  e.normalizedTime = normalizedTime;
  e.name = std::move(name);
  e.argument = argument;
  e.componentType = typeid(C).name();
  e.call = [](Object& object, int arg) {
    C* c = object.GetComponent<C>();
    if (!c) return false;
    Handler::template Call<Method>(*c, arg);
    return true;
  };
  InsertEvent(std::move(e));
}

}  // namespace engine
