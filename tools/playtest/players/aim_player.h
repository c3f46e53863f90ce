#pragma once
// The players that aim and shoot: a thumb drags the view toward the blob nearest the crosshair at a
// bounded speed, a trigger finger taps the fire button when the crosshair is on it, and each acts only a
// reaction time after it first saw the thing. How far a drag turns the view it learns by watching.
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "players/player.h"
#include "players/tapper.h"
#include "players/vision.h"

namespace playtest {

struct AimStyle {
  bool sparesInnocents = true;  // never fires with an innocent under the crosshair, never aims at one
};

class AimPlayer : public Player {
 public:
  AimPlayer(AimStyle style, uint64_t seed);
  std::vector<TouchAction> Act(const Perception& seen) override;

 private:
  struct Track {
    Blob blob;
    double firstSeen = 0.0;
    double lastSeen = 0.0;
    Blob before;                   // as the last look saw it
    double onTargetSeconds = 0.0;  // under the crosshair without showing a hit
    double restUntil = 0.0;        // showed a hit (or none for long): left alone until then
    int hitsSeen = 0;
    bool innocent = false;  // seen with its heart at least once, or of a colour the briefing spares
    int id = 0;
  };

  void UpdateTracks(const std::vector<Blob>& blobs, double now);
  // A target that jolts, falls or breaks just after a tap was hit: it is left alone for a while.
  void NoticeHits(double now);
  // What the last drag did to the aimed thing, unless a shot's kick moved the view as well.
  void LearnGain(const Track* aimed, double now);
  const Track* ChooseTarget(double now, engine::Vec2 crosshair);
  engine::Vec2& GainFor(float dragLength);
  // The last aimed target went out of sight just after a shot: the kick threw the view off it.
  bool KickedOutOfSight(double now) const;
  // Drags the view back toward where the last aimed target was seen, as the drag should have moved it.
  void BringBack(const Perception& seen, engine::Vec2 crosshair, std::vector<TouchAction>& out);
  void Aim(const Perception& seen, engine::Vec2 error, std::vector<TouchAction>& out);
  // Nothing to aim at: the thumb turns the view one way, then the other, further each time.
  void Scan(const Perception& seen, std::vector<TouchAction>& out);
  // The thumb down (on its side, with room for `drag`) or moved by `drag`; false when it went down or up
  // instead.
  bool MoveThumb(const Perception& seen, engine::Vec2 drag, std::vector<TouchAction>& out);
  void LiftThumb(std::vector<TouchAction>& out);
  // How far, in the middle, the things in sight moved since the last look.
  float ViewMove() const;
  // Of the targets in sight left alone after a hit, the one last aimed at, else the nearest the crosshair;
  // null when there is none.
  const Track* NearestResting(double now, engine::Vec2 crosshair) const;
  // A thing in sight that is taken for a target: seen long enough to be judged, not left alone after a
  // hit, and no innocent.
  bool IsTarget(uint32_t thing, double now) const;
  bool InnocentUnderCrosshair(engine::Vec2 crosshair, uint32_t underCrosshair) const;
  // The thing the picture of things shows at a point; 0 off the picture.
  static uint32_t ThingAt(const Perception& seen, engine::Vec2 at);
  // Notes the colours the briefing (or any text in view) says to leave alone.
  void ReadBriefing(const Perception& seen);
  // The last word of a clause, in the singular.
  static std::string_view LastWord(std::string_view clause);
  // Spares the colour that any of the (lower-case) texts names just before `noun` ("blue hostages").
  void SpareColourOf(std::string_view noun, const std::vector<std::string>& texts);
  bool Spared(Colour colour) const;
  // The view shows mostly sky (a gun's kick threw it up): the thumb brings it back down.
  void LookDown(const Perception& seen, std::vector<TouchAction>& out);
  bool MagazineEmpty(const Perception& seen) const;

  AimStyle style_;
  std::mt19937_64 rng_;
  double reaction_;
  Tapper cardFinger_;
  Tapper triggerFinger_;
  std::vector<Track> tracks_;
  std::vector<Track> lost_;  // out of sight a moment ago, as they were last seen
  std::set<Colour> spared_;  // colours the briefing says to leave alone
  int nextTrackId_ = 1;
  int targetId_ = 0;
  double lastLook_ = -1.0;
  double lastShot_ = -1e9;
  double lastReload_ = -1e9;
  double emptySince_ = -1.0;
  double scanSince_ = -1.0;  // looking around for targets since then
  int scanLegs_ = 0;
  // The thumb on the aiming side of the screen.
  bool thumbDown_ = false;
  engine::Vec2 thumbAt_{0.0f};
  // What the last drag was and where the aimed blob stood before it: the next look shows what it did.
  engine::Vec2 lastDrag_{0.0f};
  engine::Vec2 aimedBefore_{0.0f};
  int aimedId_ = 0;
  // Where the target stood from the crosshair in the last look, and which target that was.
  engine::Vec2 lastError_{0.0f};
  int lastErrorOf_ = 0;
  // The thing last aimed at, the point aimed at on the screen and when it was last seen there.
  struct Aimed {
    uint32_t thing = 0;
    engine::Vec2 at{0.0f};
    double seen = -1e9;
  } lastAimed_;
  // Screen pixels the aimed blob moves for each pixel of drag, per axis, for slow and for fast drags (the
  // view may turn less for a slow thumb); learnt, negative at first (a drag to the right turns the view
  // right, which moves the world left).
  engine::Vec2 slowGain_{-0.5f, -0.5f};
  engine::Vec2 fastGain_{-1.0f, -1.0f};
  int disagreements_[2] = {0, 0};  // looks in a row whose drag moved the aimed thing against the gain's sign
};

}  // namespace playtest
