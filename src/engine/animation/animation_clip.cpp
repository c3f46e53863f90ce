/*
 * Samples keyed tracks into local poses and holds the events that an animator fires along the
 * clip. Each setter replaces the keys of its channel and sorts them, which the search in the
 * sampling function relies on. A caller turns normalized time into seconds with SecondsAt and
 * passes them to the tracks. Events are kept in time order as they are inserted.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace engine {
namespace {

// Clips shorter than this are treated as this long, so normalized time stays finite.
constexpr float kMinimumLength = 1e-4f;

// The stable sort keeps keys of equal time in the order written, so two keys at 0.1 make a step:
// the first ends the way in, the second starts the way out.
template <class V>
void SortKeys(std::vector<Keyframe<V>>& keys) {
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Keyframe<V>& a, const Keyframe<V>& b) { return a.time < b.time; });
}

Vec3 Mix(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

// The value of a channel at `seconds`: held before the first key and after the last.
template <class V>
V Sample(const std::vector<Keyframe<V>>& keys, float seconds) {
  // The keys must not be empty; ClipTrack::Sample checks that before it calls.
  if (seconds <= keys.front().time) return keys.front().value;
  if (seconds >= keys.back().time) return keys.back().value;
  // The two returns above leave `seconds` strictly between the first and last key, so `next` is
  // neither begin nor end and has a key before it. With keys at 0, 0.05 and 0.25, 0.15 seconds
  // falls halfway from 0.05 to 0.25, shaped by the ease of the 0.25 key.
  auto next = std::upper_bound(keys.begin(), keys.end(), seconds,
                               [](float s, const Keyframe<V>& k) { return s < k.time; });
  auto prev = next - 1;
  const float span = next->time - prev->time;
  const float t = span > 0.0f ? (seconds - prev->time) / span : 1.0f;
  return Mix(prev->value, next->value, Evaluate(next->ease, t));
}

}  // namespace

ClipTrack& ClipTrack::Position(std::initializer_list<Keyframe<Vec3>> keys) {
  position_.assign(keys);
  SortKeys(position_);
  return *this;
}

ClipTrack& ClipTrack::Position(std::span<const Keyframe<Vec3>> keys) {
  position_.assign(keys.begin(), keys.end());
  SortKeys(position_);
  return *this;
}

ClipTrack& ClipTrack::Rotation(std::initializer_list<Keyframe<Vec3>> eulerKeys) {
  rotation_.assign(eulerKeys);
  SortKeys(rotation_);
  return *this;
}

ClipTrack& ClipTrack::Scale(std::initializer_list<Keyframe<Vec3>> keys) {
  scale_.assign(keys);
  SortKeys(scale_);
  return *this;
}

TrackPose ClipTrack::Sample(float seconds) const {
  TrackPose pose;
  if ((pose.hasPosition = !position_.empty())) pose.position = engine::Sample(position_, seconds);
  // Angles are mixed before the conversion, since a quaternion could not tell 0 from 360 degrees.
  if ((pose.hasRotation = !rotation_.empty()))
    pose.rotation = QuatFromEuler(engine::Sample(rotation_, seconds));
  if ((pose.hasScale = !scale_.empty())) pose.scale = engine::Sample(scale_, seconds);
  return pose;
}

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(std::max(length, kMinimumLength)), loop_(loop) {
  if (length < kMinimumLength)
    LogError("animation clip '{}' has length {}; give it a length above zero", name_, length);
}

// A later call that adds a track may move the stored ones, so use the returned reference before
// asking for another path.
ClipTrack& AnimationClip::Track(std::string_view path) {
  for (auto& t : tracks_)
    if (t.Path() == path) return t;
  return tracks_.emplace_back(std::string(path));
}

float AnimationClip::SecondsAt(float normalizedTime) const {
  // Subtracting the floor also wraps negative times: 2.25 gives a quarter of the length, -0.25
  // three quarters, and exactly 1 the start.
  if (loop_) return (normalizedTime - std::floor(normalizedTime)) * length_;
  return Clamp01(normalizedTime) * length_;
}

void AnimationClip::InsertEvent(ClipEvent event) {
  if (event.normalizedTime < 0.0f || event.normalizedTime > 1.0f) {
    LogError("animation clip '{}': event '{}' at {} lies outside 0..1; give its normalized time", name_,
             event.name, event.normalizedTime);
    event.normalizedTime = Clamp01(event.normalizedTime);
  }
  // Inserting after events of the same time lets them fire in the order they were added.
  auto at = std::upper_bound(events_.begin(), events_.end(), event.normalizedTime,
                             [](float t, const ClipEvent& e) { return t < e.normalizedTime; });
  events_.insert(at, std::move(event));
}

}  // namespace engine
