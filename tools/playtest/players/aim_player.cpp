#include "players/aim_player.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

namespace playtest {
namespace {

constexpr double kReactionLow = 0.22, kReactionHigh = 0.3;  // seconds before acting on something new
constexpr float kThumbSpeed = 1.2f;                         // screen heights a thumb drags per second at most
constexpr float kCorrection = 0.6f;                         // share of the seen error one drag corrects
constexpr float kOnTargetShare = 0.45f;                     // of a blob's radius: the crosshair is on it
constexpr float kOnTargetMinimum = 3.0f;                    // pixels, for the smallest blobs
constexpr double kFireInterval = 0.25;                      // seconds between taps of the fire button
constexpr double kGiveUpSeconds = 4.0;   // on a blob that shows no hit this long, it tries another
constexpr double kHitShowsWithin = 0.6;  // seconds after a tap in which a target's jolt counts as a hit
constexpr float kJoltShare = 0.35f;      // of a blob's radius: a hit target moves at least this much...
constexpr float kJoltMinimum = 3.0f;     // ...and this many pixels...
constexpr float kResize = 1.35f;         // ...or grows or shrinks by this factor (it falls, breaks, turns)
constexpr double kRetrySeconds = 3.0;    // a target that showed a hit is left alone this long
constexpr float kTrackReach = 2.5f;      // a blob within this many of its radii is the same thing
constexpr float kTrackReachMinimum = 24.0f;
constexpr float kLearnMinimumDrag = 4.0f;  // pixels of drag on an axis before its effect is judged
constexpr float kLearnRate = 0.5f;
constexpr float kGainLow = 0.02f, kGainHigh = 40.0f;
constexpr float kInnocentMargin = 4.0f;  // pixels around an innocent that are kept clear of the crosshair
constexpr double kReloadWait = 1.5;      // seconds between taps of the reload button
// The thumb stays in this part of the screen (shares of width and height): the aiming side, clear of
// the buttons on the right.
constexpr float kGripLeft = 0.06f, kGripRight = 0.32f, kGripBottom = 0.2f, kGripTop = 0.8f;
constexpr float kScanSpeed = 0.6f;       // screen heights a second the thumb drags while looking around
constexpr double kScanLegSeconds = 2.0;  // how much longer each leg of looking round is than the last
constexpr int kThumb = 0, kTrigger = 1, kCardFinger = 2;

}  // namespace

AimPlayer::AimPlayer(AimStyle style, uint64_t seed)
    : style_(style),
      rng_(seed),
      reaction_(std::uniform_real_distribution<double>(kReactionLow, kReactionHigh)(rng_)),
      cardFinger_(kCardFinger, reaction_),
      triggerFinger_(kTrigger, 0.0) {}

std::vector<TouchAction> AimPlayer::Act(const Perception& seen) {
  std::vector<TouchAction> out;
  const double now = seen.seconds;
  cardFinger_.Look(seen, out);
  triggerFinger_.Look(seen, out);

  for (std::string_view name : kProceedButtons) {
    if (!seen.Pressable(name)) continue;
    LiftThumb(out);
    cardFinger_.Tap(seen, name, out);
    return out;
  }
  if (!seen.Pressable(kFireButton) || seen.picture.Empty()) {
    LiftThumb(out);
    tracks_.clear();
    return out;
  }
  if (MagazineEmpty(seen)) {
    if (emptySince_ < 0.0) emptySince_ = now;
    if (now - emptySince_ >= reaction_ && now - lastReload_ >= kReloadWait &&
        cardFinger_.Tap(seen, kReloadButton, out))
      lastReload_ = now;
    return out;
  }
  emptySince_ = -1.0;

  const std::vector<Blob> blobs = FindBlobs(seen);
  UpdateTracks(blobs, now);
  const engine::Vec2 crosshair{seen.picture.width * 0.5f, seen.picture.height * 0.5f};
  NoticeHits(now);
  const Track* target = ChooseTarget(now, crosshair);
  LearnGain(target);
  lastDrag_ = {0.0f, 0.0f};
  if (!target && Resting(now)) {
    LiftThumb(out);  // targets in sight were just hit: wait for them rather than look away
    lastLook_ = now;
    return out;
  }
  if (!target) {
    Scan(seen, out);
    lastLook_ = now;
    return out;
  }
  scanSince_ = -1.0;

  const engine::Vec2 error = target->blob.center - crosshair;
  const float onTarget = std::max(kOnTargetMinimum, kOnTargetShare * target->blob.Radius());
  const bool clear = !style_.sparesInnocents || !InnocentUnderCrosshair(crosshair);
  const bool on = std::abs(error.x) <= onTarget && std::abs(error.y) <= onTarget;
  if (on) {
    for (Track& t : tracks_)
      if (t.id == target->id && (t.onTargetSeconds += now - std::max(lastLook_, 0.0)) > kGiveUpSeconds) {
        t.onTargetSeconds = 0.0, t.restUntil = now + kRetrySeconds, ++t.hitsSeen;  // try another first
      }
  }
  if (on && clear && now - lastShot_ >= kFireInterval && triggerFinger_.TapNow(seen, kFireButton, out)) {
    lastShot_ = now;
  }
  if (std::abs(error.x) > 0.5f * onTarget || std::abs(error.y) > 0.5f * onTarget) {
    aimedId_ = target->id;
    aimedBefore_ = target->blob.center;
    Aim(seen, error, out);
  }
  lastLook_ = now;
  return out;
}

void AimPlayer::UpdateTracks(const std::vector<Blob>& blobs, double now) {
  std::vector<Track> next;
  std::vector<bool> taken(tracks_.size(), false);
  for (const Blob& b : blobs) {
    int best = -1;
    float bestDistance = 0.0f;
    for (size_t i = 0; i < tracks_.size(); ++i) {
      if (taken[i]) continue;
      const float reach = std::max(kTrackReachMinimum, kTrackReach * tracks_[i].blob.Radius());
      const float d = glm::length(tracks_[i].blob.center - b.center);
      if (d <= reach && (best < 0 || d < bestDistance)) best = int(i), bestDistance = d;
    }
    Track t;
    if (best >= 0) {
      taken[size_t(best)] = true;
      t = tracks_[size_t(best)];
    } else {
      t.id = nextTrackId_++;
      t.firstSeen = now;
    }
    // Once seen to be an innocent it stays one, also while the crosshair hides its heart.
    t.innocent = t.innocent || b.innocent;
    t.before = best >= 0 ? t.blob : Blob{};
    t.blob = b;
    t.lastSeen = now;
    next.push_back(t);
  }
  tracks_ = std::move(next);
}

void AimPlayer::NoticeHits(double now) {
  // Only while the thumb was still since the last look. A shot kicks the whole view, so a target's own
  // jolt is its move less the middle move of everything else in sight; alone in sight, only a change of
  // size (it falls, breaks or turns) tells.
  if (now - lastShot_ > kHitShowsWithin || glm::length(lastDrag_) > 0.0f) return;
  std::vector<float> dx, dy;
  for (const Track& t : tracks_)
    if (t.id != targetId_ && t.before.pixels > 0)
      dx.push_back(t.blob.center.x - t.before.center.x), dy.push_back(t.blob.center.y - t.before.center.y);
  auto middle = [](std::vector<float>& v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
  };
  const bool viewKnown = !dx.empty();
  const engine::Vec2 viewMove = viewKnown ? engine::Vec2(middle(dx), middle(dy)) : engine::Vec2(0.0f);
  for (Track& t : tracks_) {
    if (t.id != targetId_ || t.before.pixels == 0) continue;
    const float jolt = glm::length(t.blob.center - t.before.center - viewMove);
    const float area = float(t.blob.pixels), was = float(std::max(t.before.pixels, 1));
    const bool resized = area > kResize * was || area * kResize < was;
    const bool jolted = viewKnown && jolt > std::max(kJoltMinimum, kJoltShare * t.before.Radius());
    if (jolted || resized) {
      ++t.hitsSeen;
      t.restUntil = now + kRetrySeconds;
      t.onTargetSeconds = 0.0;
      targetId_ = 0;
    }
  }
}

void AimPlayer::LearnGain(const Track* aimed) {
  if (!aimed || aimed->id != aimedId_) return;
  const engine::Vec2 moved = aimed->blob.center - aimedBefore_;
  for (int axis = 0; axis < 2; ++axis) {
    if (std::abs(lastDrag_[axis]) < kLearnMinimumDrag) continue;
    const float sample = moved[axis] / lastDrag_[axis];
    const float magnitude = std::abs(sample);
    if (magnitude < kGainLow || magnitude > kGainHigh) continue;
    // A sign that disagrees flips at once; a magnitude is blended, since the view eases after a drag.
    if ((sample < 0.0f) != (gain_[axis] < 0.0f))
      gain_[axis] = sample;
    else
      gain_[axis] += kLearnRate * (sample - gain_[axis]);
  }
}

const AimPlayer::Track* AimPlayer::ChooseTarget(double now, engine::Vec2 crosshair) {
  const Track* current = nullptr;
  const Track* best = nullptr;
  // Targets never seen hit come first, then the nearest to the crosshair.
  auto rank = [&](const Track& t) { return std::pair(t.hitsSeen, glm::length(t.blob.center - crosshair)); };
  for (const Track& t : tracks_) {
    if (now - t.firstSeen < reaction_ || now < t.restUntil) continue;
    if (t.innocent && style_.sparesInnocents) continue;
    if (t.id == targetId_) current = &t;
    if (!best || rank(t) < rank(*best)) best = &t;
  }
  const Track* chosen = current ? current : best;
  targetId_ = chosen ? chosen->id : 0;
  return chosen;
}

void AimPlayer::Aim(const Perception& seen, engine::Vec2 error, std::vector<TouchAction>& out) {
  engine::Vec2 drag{-kCorrection * error.x / gain_.x, -kCorrection * error.y / gain_.y};
  const double dt = lastLook_ < 0.0 ? 0.0 : std::min(seen.seconds - lastLook_, 0.2);
  const float reach = kThumbSpeed * float(seen.picture.height) * float(dt);
  if (float len = glm::length(drag); len > reach && len > 0.0f) drag *= reach / len;
  if (MoveThumb(seen, drag, out)) lastDrag_ = drag;
}

bool AimPlayer::MoveThumb(const Perception& seen, engine::Vec2 drag, std::vector<TouchAction>& out) {
  const float w = float(seen.picture.width), h = float(seen.picture.height);
  if (!thumbDown_) {
    thumbDown_ = true;
    thumbAt_ = {w * 0.5f * (kGripLeft + kGripRight), h * 0.5f * (kGripBottom + kGripTop)};
    out.push_back({TouchAction::Kind::Down, kThumb, thumbAt_});
    return false;
  }
  const engine::Vec2 to = thumbAt_ + drag;
  if (to.x < w * kGripLeft || to.x > w * kGripRight || to.y < h * kGripBottom || to.y > h * kGripTop) {
    LiftThumb(out);  // out of room: the thumb comes back to the middle of its side in the next look
    return false;
  }
  thumbAt_ = to;
  out.push_back({TouchAction::Kind::Move, kThumb, thumbAt_});
  return true;
}

void AimPlayer::Scan(const Perception& seen, std::vector<TouchAction>& out) {
  const double now = seen.seconds;
  if (scanSince_ < 0.0) scanSince_ = now, scanLegs_ = 0;
  if (now - scanSince_ < reaction_) return;
  // Legs to one side and the other, each longer than the last, so that the sweep widens round where it
  // began until it has looked all round.
  const double leg = kScanLegSeconds * (0.5 + scanLegs_);
  if (now - scanSince_ - reaction_ > leg) scanSince_ = now - reaction_, ++scanLegs_;
  const float h = float(seen.picture.height);
  const double dt = lastLook_ < 0.0 ? 0.0 : std::min(now - lastLook_, 0.2);
  const float side = scanLegs_ % 2 == 0 ? 1.0f : -1.0f;
  MoveThumb(seen, {side * kScanSpeed * h * float(dt), 0.0f}, out);
}

void AimPlayer::LiftThumb(std::vector<TouchAction>& out) {
  if (!thumbDown_) return;
  out.push_back({TouchAction::Kind::Up, kThumb, thumbAt_});
  thumbDown_ = false;
}

bool AimPlayer::Resting(double now) const {
  for (const Track& t : tracks_)
    if (now < t.restUntil && !(t.innocent && style_.sparesInnocents)) return true;
  return false;
}

bool AimPlayer::InnocentUnderCrosshair(engine::Vec2 crosshair) const {
  for (const Track& t : tracks_)
    if (t.innocent && t.blob.Contains(crosshair, kInnocentMargin)) return true;
  return false;
}

bool AimPlayer::MagazineEmpty(const Perception& seen) const {
  // The magazine counter shows its rounds with two digits, "00" when empty.
  for (const std::string& t : seen.texts)
    if (t == "00") return true;
  return false;
}

}  // namespace playtest
