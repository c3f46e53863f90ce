#include "players/aim_player.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

namespace playtest {
namespace {

constexpr double kReactionLow = 0.22, kReactionHigh = 0.3;  // seconds before acting on something new
constexpr float kThumbSpeed = 2.5f;                         // screen heights a thumb drags per second at most
constexpr float kCorrection = 0.6f;                         // share of the seen error one drag corrects
// Of a blob's radius: on its pixels and twice this close to its aim point, the thumb leaves the aim be.
constexpr float kOnTargetShare = 0.45f;
constexpr float kOnTargetMinimum = 3.0f;  // pixels, for the smallest blobs
// The crosshair holds still on a target when it moved less than this share of the target's radius against
// it since the last look, or this many pixels.
constexpr float kSteadyShare = 0.5f;
constexpr float kSteadyMinimum = 2.0f;
constexpr double kFireInterval = 0.25;   // seconds between taps of the fire button
constexpr double kGiveUpSeconds = 4.0;   // on a blob that shows no hit this long, it tries another
constexpr double kHitShowsWithin = 0.6;  // seconds after a tap in which a target's jolt counts as a hit
constexpr float kJoltShare = 0.35f;      // of a blob's radius: a hit target moves at least this much...
constexpr float kJoltMinimum = 3.0f;     // ...and this many pixels...
constexpr float kResize = 1.35f;         // ...or grows or shrinks by this factor (it falls, breaks, turns)
constexpr double kRetrySeconds = 1.5;    // a target that showed a hit is left alone this long
constexpr double kIgnoreSeconds = 12.0;  // one that showed no hit for long is left alone this long
constexpr double kMemorySeconds = 1.5;   // a thing out of sight this long is forgotten
// A shot kicks the view for this long: what a drag did is not judged meanwhile.
constexpr double kKickSeconds = 0.45;
// For this long after a shot the view may still swing from the kick: while what is in sight moves more
// than this many pixels a look, it is left to settle.
constexpr double kKickWatchSeconds = 0.6;
constexpr float kSettledPixels = 6.0f;
// A shot's kick can throw the aimed target out of sight (behind the gun, past the edge): for this long
// after the shot the thumb brings the view back to where the target was last seen.
constexpr double kRecoverSeconds = 1.5;
constexpr float kLearnMinimumDrag = 2.0f;  // pixels of drag on an axis before its effect is judged
constexpr float kSlowDrag = 8.0f;  // pixels a look: shorter drags are slow ones, with a gain of their own
constexpr float kLearnRate = 0.3f;
constexpr int kFlipAfter = 4;
constexpr float kGainLow = 0.05f, kGainHigh = 6.0f;
constexpr float kInnocentMargin = 4.0f;  // pixels around an innocent that are kept clear of the crosshair
constexpr double kReloadWait = 1.5;      // seconds between taps of the reload button
// The thumb stays in this part of the screen (shares of width and height): the aiming side, clear of
// the buttons on the right.
constexpr float kGripLeft = 0.06f, kGripRight = 0.45f, kGripBottom = 0.2f, kGripTop = 0.8f;
// A thumb put down for a drag goes down this share of the way from the middle of its side toward the edge
// it drags away from, to leave room for the stroke.
constexpr float kGripLead = 0.6f;
constexpr float kScanSpeed = 0.6f;       // screen heights a second the thumb drags while looking around
constexpr double kScanLegSeconds = 2.0;  // how much longer each leg of looking round is than the last
constexpr int kThumb = 0, kTrigger = 1, kCardFinger = 2;
// What ends a sentence or a clause of one.
constexpr const char* kClauseEnds = ".!?,;:";
// Words that join two clauses, each of which says on its own what to hit or what to spare ("Break the
// white ones and leave the red plates alone").
constexpr std::string_view kClauseJoins[] = {" and ", " but "};
constexpr size_t kPluralFrom = 3;  // letters a word has before a final "s" makes it a plural
// Words of a sentence that asks for something to be left alone.
constexpr std::string_view kSparingWords[] = {"never",  "leave", "must stay", "don't",
                                              "do not", "spare", "avoid"};
// With this share of the screen sky and nothing in sight, the view has been kicked up: the thumb brings it
// down at this many screen heights a second.
constexpr float kSkyHigh = 0.55f;
constexpr float kLookDownSpeed = 0.5f;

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

  if (style_.sparesInnocents) ReadBriefing(seen);
  if (const SeenButton* card = WaitingCardButton(seen)) {
    LiftThumb(out);
    cardFinger_.Tap(seen, card->name, out);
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
  LearnGain(target, now);
  lastDrag_ = {0.0f, 0.0f};
  // Targets in sight were just hit: the thumb stays on the nearest, holding fire, rather than look away.
  const bool holdFire = !target && (target = NearestResting(now, crosshair)) != nullptr;
  if (target) lastAimed_ = {target->blob.thing, target->blob.AimPoint(), now};
  if (!target && KickedOutOfSight(now)) {
    BringBack(seen, crosshair, out);
    lastLook_ = now;
    return out;
  }
  if (!target && SkyShare(seen) > kSkyHigh) {
    LookDown(seen, out);
    lastLook_ = now;
    return out;
  }
  if (!target) {
    Scan(seen, out);
    lastLook_ = now;
    return out;
  }
  scanSince_ = -1.0;

  const engine::Vec2 error = target->blob.AimPoint() - crosshair;
  const float onTarget = std::max(kOnTargetMinimum, kOnTargetShare * target->blob.Radius());
  const uint32_t underCrosshair = ThingAt(seen, crosshair);
  const bool clear = !style_.sparesInnocents || !InnocentUnderCrosshair(crosshair, underCrosshair);
  // On its own pixels, not beside it nor through a gap in it; another target in front of the aimed one (a
  // robot in the line behind the first) is as good a shot.
  const bool on = underCrosshair == target->blob.thing || IsTarget(underCrosshair, now);
  if (on && !holdFire) {
    for (Track& t : tracks_)
      if (t.id == target->id && (t.onTargetSeconds += now - std::max(lastLook_, 0.0)) > kGiveUpSeconds) {
        t.onTargetSeconds = 0.0, t.restUntil = now + kIgnoreSeconds, ++t.hitsSeen;  // try another first
      }
  }
  // After a shot the kick throws the view: while it still swings, the thumb pulls it back, but a person
  // holds fire until it settles.
  const bool settling = now - lastShot_ < kKickWatchSeconds && ViewMove() > kSettledPixels;
  // The view eases after the thumb: while the crosshair still slides over the target, a shot lands
  // further on than the last picture shows, so a person waits until it holds still on it.
  const bool steady =
      lastErrorOf_ == target->id &&
      glm::length(error - lastError_) <= std::max(kSteadyMinimum, kSteadyShare * target->blob.Radius());
  lastErrorOf_ = target->id, lastError_ = error;
  if (on && clear && steady && !holdFire && !settling && now - lastShot_ >= kFireInterval &&
      triggerFinger_.TapNow(seen, kFireButton, out)) {
    lastShot_ = now;
  }
  if (!on || std::abs(error.x) > 0.5f * onTarget || std::abs(error.y) > 0.5f * onTarget) {
    aimedId_ = target->id;
    aimedBefore_ = target->blob.center;
    Aim(seen, error, out);
  }
  lastLook_ = now;
  return out;
}

void AimPlayer::UpdateTracks(const std::vector<Blob>& blobs, double now) {
  std::vector<Track> next;
  for (const Blob& b : blobs) {
    auto was =
        std::find_if(tracks_.begin(), tracks_.end(), [&](const Track& t) { return t.blob.thing == b.thing; });
    // Something once taken for a target stays one while it is in view, though its colours flicker.
    if (!b.looksLikeTarget && was == tracks_.end()) continue;
    Track t;
    if (was != tracks_.end()) {
      t = *was;
    } else {
      t.id = nextTrackId_++;
      t.firstSeen = now;
      // A thing that was out of sight (behind the gun, past the edge) only a moment ago is no new sight.
      for (const Track& gone : lost_)
        if (gone.blob.thing == b.thing)
          t.firstSeen = gone.firstSeen, t.hitsSeen = gone.hitsSeen, t.restUntil = gone.restUntil;
    }
    // Once seen to be an innocent it stays one, also while the crosshair hides its heart.
    t.innocent = t.innocent || b.innocent || Spared(b.colour);
    t.before = was != tracks_.end() ? t.blob : Blob{};
    t.blob = b;
    t.lastSeen = now;
    next.push_back(t);
  }
  for (const Track& t : tracks_)
    if (std::none_of(next.begin(), next.end(), [&](const Track& n) { return n.id == t.id; }))
      lost_.push_back(t);
  std::erase_if(lost_, [&](const Track& t) { return now - t.lastSeen > kMemorySeconds; });
  tracks_ = std::move(next);
}

void AimPlayer::ReadBriefing(const Perception& seen) {
  // A sentence, or a clause of one, that says to leave something alone names the colours to spare
  // ("Leave the red plate alone.", "Hit the pucks, never the blue one."); the other clauses of the
  // sentence name what to hit ("Break every white plate and never hit a red one."). A clause that names
  // no colour spares the colour the text gives its last word elsewhere ("..., blue hostages among them.
  // Never hit a hostage.").
  std::vector<std::string> texts;
  for (const std::string& text : seen.texts) {
    std::string lower(text);
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (std::string_view join : kClauseJoins)
      for (size_t at = lower.find(join); at != lower.npos; at = lower.find(join, at + 1)) lower[at] = ',';
    texts.push_back(std::move(lower));
  }
  for (const std::string& text : texts) {
    size_t start = 0;
    while (start < text.size()) {
      const size_t end = std::min(text.find_first_of(kClauseEnds, start), text.size());
      const std::string_view clause(text.data() + start, end - start);
      start = end + 1;
      const bool spares = std::any_of(std::begin(kSparingWords), std::end(kSparingWords),
                                      [&](std::string_view w) { return clause.find(w) != clause.npos; });
      if (!spares) continue;
      bool named = false;
      for (const ColourWord& w : kColourWords)
        if (clause.find(w.word) != clause.npos) spared_.insert(w.colour), named = true;
      if (!named) SpareColourOf(LastWord(clause), texts);
    }
  }
}

std::string_view AimPlayer::LastWord(std::string_view clause) {
  const size_t end = clause.find_last_not_of(' ');
  if (end == clause.npos) return {};
  const size_t begin = clause.find_last_of(' ', end);
  const size_t from = begin == clause.npos ? 0 : begin + 1;
  std::string_view word = clause.substr(from, end + 1 - from);
  if (word.size() > kPluralFrom && word.back() == 's') word.remove_suffix(1);  // "hostages" is "hostage"
  return word;
}

void AimPlayer::SpareColourOf(std::string_view noun, const std::vector<std::string>& texts) {
  if (noun.empty()) return;
  for (const ColourWord& w : kColourWords) {
    const std::string named = std::string(w.word) + " " + std::string(noun);
    for (const std::string& text : texts)
      if (text.find(named) != text.npos) spared_.insert(w.colour);
  }
}

bool AimPlayer::Spared(Colour colour) const { return spared_.count(colour) > 0; }

void AimPlayer::NoticeHits(double now) {
  // Only while the thumb was still since the last look. A shot kicks the whole view, so a target's own
  // jolt is its move less the middle move of everything else in sight; alone in sight, only a change of
  // size (it falls, breaks or turns) tells.
  if (now - lastShot_ > kHitShowsWithin || glm::length(lastDrag_) > 0.0f) return;
  // A sight zooming in or out resizes everything alike: a target's own change is against the others'.
  std::vector<float> dx, dy, grew;
  for (const Track& t : tracks_)
    if (t.id != targetId_ && t.before.pixels > 0) {
      dx.push_back(t.blob.center.x - t.before.center.x), dy.push_back(t.blob.center.y - t.before.center.y);
      grew.push_back(float(t.blob.pixels) / float(t.before.pixels));
    }
  auto middle = [](std::vector<float>& v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
  };
  const bool viewKnown = !dx.empty();
  const engine::Vec2 viewMove = viewKnown ? engine::Vec2(middle(dx), middle(dy)) : engine::Vec2(0.0f);
  for (Track& t : tracks_) {
    if (t.id != targetId_ || t.before.pixels == 0) continue;
    const float jolt = glm::length(t.blob.center - t.before.center - viewMove);
    const float area = float(t.blob.pixels),
                was = float(std::max(t.before.pixels, 1)) * (viewKnown ? middle(grew) : 1.0f);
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

void AimPlayer::LearnGain(const Track* aimed, double now) {
  if (!aimed || aimed->id != aimedId_ || now - lastShot_ < kKickSeconds) return;
  const engine::Vec2 moved = aimed->blob.center - aimedBefore_;
  engine::Vec2& gain = GainFor(glm::length(lastDrag_));
  for (int axis = 0; axis < 2; ++axis) {
    if (std::abs(lastDrag_[axis]) < kLearnMinimumDrag) continue;
    const float sample = moved[axis] / lastDrag_[axis];
    const float magnitude = std::abs(sample);
    if (magnitude < kGainLow || magnitude > kGainHigh) continue;
    // A sign flips only when several looks in a row disagree with it (a moving target or a kick can
    // fool one look); a magnitude is blended, since the view eases after a drag.
    if ((sample < 0.0f) != (gain[axis] < 0.0f)) {
      if (++disagreements_[axis] < kFlipAfter) continue;
      disagreements_[axis] = 0;
      slowGain_[axis] = -slowGain_[axis], fastGain_[axis] = -fastGain_[axis];
    }
    disagreements_[axis] = 0;
    gain[axis] += kLearnRate * (sample - gain[axis]);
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

engine::Vec2& AimPlayer::GainFor(float dragLength) { return dragLength < kSlowDrag ? slowGain_ : fastGain_; }

bool AimPlayer::KickedOutOfSight(double now) const {
  if (now - lastShot_ > kRecoverSeconds || now - lastAimed_.seen > kRecoverSeconds) return false;
  return std::none_of(tracks_.begin(), tracks_.end(),
                      [&](const Track& t) { return t.blob.thing == lastAimed_.thing; });
}

void AimPlayer::BringBack(const Perception& seen, engine::Vec2 crosshair, std::vector<TouchAction>& out) {
  const engine::Vec2 error = lastAimed_.at - crosshair;
  if (glm::length(error) <= kOnTargetMinimum) return;
  aimedId_ = 0;  // what this drag does is not judged: the view may still swing from the kick
  Aim(seen, error, out);
  // Where the target should stand now, for the next look to go on from.
  lastAimed_.at += GainFor(glm::length(lastDrag_)) * lastDrag_;
}

void AimPlayer::Aim(const Perception& seen, engine::Vec2 error, std::vector<TouchAction>& out) {
  const auto dragFor = [&](engine::Vec2 gain) {
    return engine::Vec2{-kCorrection * error.x / gain.x, -kCorrection * error.y / gain.y};
  };
  engine::Vec2 drag = dragFor(fastGain_);
  if (glm::length(drag) < kSlowDrag) {
    // A slow thumb turns the view less for each pixel: a small correction is judged by what small ones did.
    drag = dragFor(slowGain_);
    if (float len = glm::length(drag); len > kSlowDrag) drag *= kSlowDrag / len;
  }
  const double dt = lastLook_ < 0.0 ? 0.0 : std::min(seen.seconds - lastLook_, 0.2);
  const float reach = kThumbSpeed * float(seen.picture.height) * float(dt);
  if (float len = glm::length(drag); len > reach && len > 0.0f) drag *= reach / len;
  if (MoveThumb(seen, drag, out)) lastDrag_ = drag;
}

bool AimPlayer::MoveThumb(const Perception& seen, engine::Vec2 drag, std::vector<TouchAction>& out) {
  const float w = float(seen.picture.width), h = float(seen.picture.height);
  if (!thumbDown_) {
    thumbDown_ = true;
    const engine::Vec2 middle{w * 0.5f * (kGripLeft + kGripRight), h * 0.5f * (kGripBottom + kGripTop)};
    const engine::Vec2 room{w * 0.5f * (kGripRight - kGripLeft), h * 0.5f * (kGripTop - kGripBottom)};
    const float length = glm::length(drag);
    thumbAt_ = length > 0.0f ? middle - kGripLead * room * (drag / length) : middle;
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

void AimPlayer::LookDown(const Perception& seen, std::vector<TouchAction>& out) {
  const double dt = lastLook_ < 0.0 ? 0.0 : std::min(seen.seconds - lastLook_, 0.2);
  // The world should move up the screen; the learnt gain says which way to drag for that.
  const float worldMove = kLookDownSpeed * float(seen.picture.height) * float(dt);
  MoveThumb(seen, {0.0f, worldMove / fastGain_.y}, out);
}

void AimPlayer::LiftThumb(std::vector<TouchAction>& out) {
  if (!thumbDown_) return;
  out.push_back({TouchAction::Kind::Up, kThumb, thumbAt_});
  thumbDown_ = false;
}

float AimPlayer::ViewMove() const {
  std::vector<float> moves;
  for (const Track& t : tracks_)
    if (t.before.pixels > 0) moves.push_back(glm::length(t.blob.center - t.before.center));
  if (moves.empty()) return 0.0f;
  std::nth_element(moves.begin(), moves.begin() + moves.size() / 2, moves.end());
  return moves[moves.size() / 2];
}

const AimPlayer::Track* AimPlayer::NearestResting(double now, engine::Vec2 crosshair) const {
  const Track* nearest = nullptr;
  auto distance = [&](const Track& t) { return glm::length(t.blob.center - crosshair); };
  for (const Track& t : tracks_) {
    if (now >= t.restUntil || now - t.firstSeen < reaction_ || (t.innocent && style_.sparesInnocents))
      continue;
    if (t.blob.thing == lastAimed_.thing) return &t;  // the thumb stays on the one it held
    if (!nearest || distance(t) < distance(*nearest)) nearest = &t;
  }
  return nearest;
}

bool AimPlayer::IsTarget(uint32_t thing, double now) const {
  for (const Track& t : tracks_)
    if (t.blob.thing == thing && now - t.firstSeen >= reaction_ && now >= t.restUntil &&
        !(t.innocent && style_.sparesInnocents))
      return true;
  return false;
}

bool AimPlayer::InnocentUnderCrosshair(engine::Vec2 crosshair, uint32_t underCrosshair) const {
  for (const Track& t : tracks_)
    if (t.innocent && (t.blob.thing == underCrosshair || t.blob.Contains(crosshair, kInnocentMargin)))
      return true;
  return false;
}

uint32_t AimPlayer::ThingAt(const Perception& seen, engine::Vec2 at) {
  const engine::IdPicture& things = seen.things;
  const int x = int(at.x), y = int(at.y);
  if (things.Empty() || x < 0 || y < 0 || x >= things.width || y >= things.height) return 0;
  return things.At(x, y);
}

bool AimPlayer::MagazineEmpty(const Perception& seen) const {
  // The magazine counter shows its rounds with two digits, "00" when empty.
  for (const std::string& t : seen.texts)
    if (t == "00") return true;
  return false;
}

}  // namespace playtest
