// The players as pure functions of what they see: pictures drawn here, with the interface beside them,
// and no game at all behind them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "players/player.h"
#include "players/vision.h"

namespace playtest::testing {
namespace {

using engine::Vec2;

// The pictures of colours and of things share this size, so one screen point names the same pixel
// in both. Coordinates start at the bottom left, with y going up.
constexpr int kW = 480, kH = 270;
constexpr uint8_t kMuted[3] = {150, 155, 130};  // ground and walls: dull
constexpr uint8_t kRed[3] = {235, 40, 35};
constexpr uint8_t kBlue[3] = {40, 110, 235};
constexpr uint8_t kWhite[3] = {250, 250, 250};
constexpr uint8_t kDuskWhite[3] = {245, 212, 178};
constexpr uint8_t kSky[3] = {60, 140, 240};
// At 240, 135 this is where the crosshair points, so the tests that only ask whether a shot comes
// put their squares here and need no drag first.
const Vec2 kCentre{kW / 2.0f, kH / 2.0f};

constexpr uint8_t kBrown[3] = {120, 90, 60};
constexpr uint8_t kShadedOrange[3] = {90, 57, 27};  // an orange plate lit from behind by floodlights
constexpr uint8_t kDarkNoise[3] = {40, 34, 30};

// A square spans 2 * half pixels a side, from centre - half up to but not including centre + half:
// a half of 10 gives 20 by 20, or 400 pixels. Order in a list matters, as a later square covers
// the earlier ones in both pictures.
struct Square {
  Vec2 centre;
  int half;
  const uint8_t* colour;
  // The square takes the id of the one listed before it, so it cannot come first in a list: it
  // would then be marked as ground. It need not touch that square.
  bool onLast = false;  // part of the thing before it (an innocent's heart)
  bool held = false;    // in the player's own hands
};

// The picture of things that goes with Draw: the ground, and each square a thing of its own.
engine::IdPicture Things(const std::vector<Square>& squares) {
  engine::IdPicture ids{kW, kH, std::vector<uint32_t>(size_t(kW) * kH, kGround)};
  uint32_t id = kGround;
  for (const Square& s : squares) {
    // Ids count up from kGround + 1. An innocent's body and heart both get kGround + 1, so only
    // their colours tell them apart, while two squares without onLast stay two things even where
    // they overlap.
    if (!s.onLast) ++id;
    // The held bit is laid over the id, so the thing keeps its number and is only marked as being
    // in the hands.
    const uint32_t mark = s.held ? (id | engine::IdPicture::kHeldBit) : id;
    // The bounds are cut to the picture because the index below is unchecked. The sky square at
    // 240, 250 with a half of 200 would reach row 449 and is cut to rows 50 to 269.
    for (int y = std::max(0, int(s.centre.y) - s.half); y < std::min(kH, int(s.centre.y) + s.half); ++y)
      for (int x = std::max(0, int(s.centre.x) - s.half); x < std::min(kW, int(s.centre.x) + s.half); ++x)
        ids.ids[size_t(y) * kW + size_t(x)] = mark;
  }
  return ids;
}

// A picture of squares (origin at the bottom left) on a muted ground.
Picture Draw(const std::vector<Square>& squares) {
  // Everything starts at 255 and put writes only the three colour bytes, so the fourth stays
  // opaque.
  Picture p{kW, kH, std::vector<uint8_t>(size_t(kW) * kH * 4, 255)};
  auto put = [&](int x, int y, const uint8_t* c) {
    if (x < 0 || y < 0 || x >= kW || y >= kH) return;
    // The colour picture stores its top row first, so y is turned over here: y = 0 lands in row
    // 269. The picture of things keeps its bottom row first and is not turned, so the two must be
    // indexed differently.
    uint8_t* px = &p.rgba[(size_t(kH - 1 - y) * kW + x) * 4];
    std::copy(c, c + 3, px);
  };
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) put(x, y, kMuted);
  for (const Square& s : squares)
    for (int y = int(s.centre.y) - s.half; y < int(s.centre.y) + s.half; ++y)
      for (int x = int(s.centre.x) - s.half; x < int(s.centre.x) + s.half; ++x) put(x, y, s.colour);
  return p;
}

// The HUD's buttons: fire at the bottom right, reload above it.
Perception Hud(double seconds, std::vector<Square> squares) {
  Perception seen;
  seen.seconds = seconds;
  seen.picture = Draw(squares);
  seen.things = Things(squares);
  // Fires and the reload test look for touches at these same centres, written out again there;
  // move a button here and those numbers must move with it.
  seen.buttons = {{"Button_Fire", {420, 60}, {80, 80}, true}, {"Button_Reload", {420, 160}, {60, 60}, true}};
  // An overlay rectangle is the lower left corner and the size, while a button holds its centre.
  // Fire at 420, 60 with 80 by 80 becomes 380, 20, 80, 80, which wholly covers the red square that
  // the vision test puts beneath it.
  for (const SeenButton& b : seen.buttons)
    seen.overlay.push_back({b.center.x - b.size.x / 2, b.center.y - b.size.y / 2, b.size.x, b.size.y});
  return seen;
}

std::vector<Square> Innocent(Vec2 at) { return {{at, 14, kBlue}, {at, 5, kWhite, true}}; }

// What looks like a target, largest first.
std::vector<Blob> Targets(const Perception& seen) {
  std::vector<Blob> blobs = FindBlobs(seen);
  // Erasing keeps the order of the blobs that remain, which the tests rely on when they compare
  // them by index.
  std::erase_if(blobs, [](const Blob& b) { return !b.looksLikeTarget; });
  return blobs;
}

bool Has(const std::vector<TouchAction>& actions, TouchAction::Kind kind, int finger) {
  return std::any_of(actions.begin(), actions.end(),
                     [&](const TouchAction& a) { return a.kind == kind && a.finger == finger; });
}

// The result points into the list passed in, so a caller that reads the action must keep that list
// in a variable. Passing a temporary is fine only for a comparison with null.
const TouchAction* Find(const std::vector<TouchAction>& actions, TouchAction::Kind kind) {
  for (const TouchAction& a : actions)
    if (a.kind == kind) return &a;
  return nullptr;
}

// A touch at the fire button.
bool Fires(const std::vector<TouchAction>& actions) {
  // Only a finger coming down counts as a shot, so a finger held or moved over the button does
  // not. One pixel of slack allows for rounding.
  for (const TouchAction& a : actions)
    if (a.kind == TouchAction::Kind::Down && glm::length(a.at - Vec2(420, 60)) < 1.0f) return true;
  return false;
}

TEST(Vision, TakesStrongColouredAndWhiteThingsForTargetsAndTellsInnocentsByTheirHeart) {
  struct Case {
    const char* what;
    std::vector<Square> squares;
    std::vector<bool> innocents;  // one per expected blob, largest first
  };
  // The innocent's body is 28 by 28, or 784 pixels, against 400 for the red square, so it comes
  // first and the expected flags read true, false.
  std::vector<Square> both = Innocent({100, 100});
  both.push_back({{300, 150}, 10, kRed});
  const Case cases[] = {
      {"muted ground alone", {}, {}},
      {"a red target", {{{200, 100}, 10, kRed}}, {false}},
      {"a white target", {{{200, 100}, 10, kWhite}}, {false}},
      {"a white target in the warm light of dusk", {{{200, 100}, 10, kDuskWhite}}, {false}},
      {"a brown crate is no target", {{{200, 100}, 10, kBrown}}, {}},
      {"an orange plate in its own shadow", {{{200, 100}, 10, kShadedOrange}}, {false}},
      {"a dark corner is no target", {{{200, 100}, 10, kDarkNoise}}, {}},
      {"what the player holds is no target", {{{200, 100}, 10, kRed, false, true}}, {}},
      {"a red thing with a white one in front: two",
       {{{200, 100}, 12, kRed}, {{200, 100}, 5, kWhite}},
       {false, false}},
      {"a blue target without a heart", {{{200, 100}, 12, kBlue}}, {false}},
      {"an innocent", Innocent({200, 100}), {true}},
      {"an innocent and a target", both, {true, false}},
      {"a speck is noise", {{{200, 100}, 1, kRed}}, {}},
      {"a saturated sky across the top is no target", {{{240, 250}, 200, kSky}}, {}},
      {"a target beneath a button is hidden", {{{420, 60}, 20, kRed}}, {}},
  };
  for (const Case& c : cases) {
    std::vector<Blob> blobs = Targets(Hud(0.0, c.squares));
    ASSERT_EQ(blobs.size(), c.innocents.size()) << c.what;
    for (size_t i = 0; i < blobs.size(); ++i) EXPECT_EQ(blobs[i].innocent, c.innocents[i]) << c.what;
  }
  std::vector<Blob> one = Targets(Hud(0.0, {{{200, 100}, 10, kRed}}));
  ASSERT_EQ(one.size(), 1u);
  EXPECT_NEAR(one[0].center.x, 200.0f, 2.0f);
  EXPECT_NEAR(one[0].center.y, 100.0f, 2.0f);
  // The middle of a bent thing lies beside it: the point aimed at is one of its own pixels.
  const Perception bent = Hud(0.0, {{{100, 100}, 10, kRed}, {{140, 140}, 10, kRed, true}});
  // The two equal squares cover 90 to 109 and 130 to 149 on both axes, so their common middle near
  // 120, 120 is bare ground. A shot aimed at the centre would miss the thing.
  const std::vector<Blob> corner = Targets(bent);
  ASSERT_EQ(corner.size(), 1u);
  const Vec2 aim = corner[0].AimPoint();
  EXPECT_EQ(bent.things.At(int(aim.x), int(aim.y)), corner[0].thing);
  // The middle of either square lies about 28 pixels from the common centre, so the limit of 30
  // lets the aim rest there but not stray to the far corners.
  EXPECT_LT(glm::length(aim - corner[0].center), 30.0f);
}

TEST(Players, TapTheBriefingAwayOnlyAfterAReactionTime) {
  for (const char* kind : {"aim", "idle", "reckless"}) {
    // One player gets all the looks of a kind, since its reaction time runs from the look that
    // first showed the button: 0.1 seconds is too soon, 0.35 is enough. The tap is spread over two
    // looks, down in one and up in the next.
    auto player = MakePlayer(kind, 3);
    Perception card;
    card.picture = Draw({});
    card.buttons = {{"Button_Ready", {240, 80}, {120, 50}, true}};
    card.seconds = 0.0;
    EXPECT_TRUE(player->Act(card).empty()) << kind;
    card.seconds = 0.1;
    EXPECT_TRUE(player->Act(card).empty()) << kind;
    card.seconds = 0.35;
    auto down = player->Act(card);
    const TouchAction* tap = Find(down, TouchAction::Kind::Down);
    ASSERT_NE(tap, nullptr) << kind;
    EXPECT_EQ(tap->at, Vec2(240, 80)) << kind;
    card.seconds = 0.4;
    EXPECT_NE(Find(player->Act(card), TouchAction::Kind::Up), nullptr) << kind;
  }
  // An unknown kind gives null and not some default player, so a mistyped name shows.
  EXPECT_EQ(MakePlayer("cheat", 1), nullptr);
}

// The guide's "TAP TO CONTINUE" and the boost it asks for while the game stands still are tapped; once the
// HUD is back, the boost button left beside it is not tapped again and again.
TEST(Players, TapTheGuidesButtonsWhileTheGameWaitsOnThemOnly) {
  const SeenButton kFire{"Button_Fire", {420, 60}, {80, 80}, true};
  struct Case {
    const char* what;
    std::vector<SeenButton> buttons;
    bool taps;
  };
  // The last two cases hold the same boost button and differ only in kFire, so the outcome turns
  // on the live HUD and not on the button itself.
  const Case cases[] = {
      {"the guide's tap to continue", {{"go_TapToContinue", {240, 135}, {480, 270}, true}}, true},
      {"the boost the frozen game waits on", {{"btn_boost2", {240, 80}, {200, 50}, true}}, true},
      {"the boost beside the live HUD", {{"btn_boost2", {240, 80}, {200, 50}, true}, kFire}, false},
  };
  for (const Case& c : cases)
    for (const char* kind : {"aim", "idle"}) {
      auto player = MakePlayer(kind, 3);
      bool tapped = false;
      for (double t = 0.0; t < 1.0; t += 0.05) {
        Perception seen;
        seen.seconds = t;
        seen.picture = Draw({});
        seen.things = Things({});
        seen.buttons = c.buttons;
        // The guide's button is the first in each case, and only a touch down exactly at its
        // centre counts; a shot at the fire button would not.
        for (const TouchAction& a : player->Act(seen))
          tapped = tapped || (a.kind == TouchAction::Kind::Down && a.at == c.buttons[0].center);
      }
      EXPECT_EQ(tapped, c.taps) << c.what << " " << kind;
    }
}

TEST(Players, AimDragsTheViewTowardATargetAtAThumbsSpeedAndFiresWhenOnIt) {
  auto player = MakePlayer("aim", 5);
  // The target stands at 360, 95 and covers x from 350 to 369, just clear of the fire button's
  // overlay, which begins at 380 and would hide it.
  const Vec2 target = kCentre + Vec2(120, -40);
  // Newly seen: nothing yet.
  EXPECT_FALSE(Has(player->Act(Hud(0.0, {{target, 10, kRed}})), TouchAction::Kind::Down, 0));
  double t = 0.35;
  EXPECT_TRUE(Has(player->Act(Hud(t, {{target, 10, kRed}})), TouchAction::Kind::Down, 0));
  Vec2 thumb{0.0f};
  bool thumbKnown = false;
  // The picture stays still for these three looks, so the target is off the crosshair throughout
  // and no shot may come. The first move only gives the thumb's place; the later two are measured
  // against the one before.
  for (int look = 0; look < 3; ++look) {
    t += 0.05;
    auto acts = player->Act(Hud(t, {{target, 10, kRed}}));
    EXPECT_FALSE(Fires(acts));
    const TouchAction* move = Find(acts, TouchAction::Kind::Move);
    ASSERT_NE(move, nullptr);
    if (thumbKnown) {
      const float step = glm::length(move->at - thumb);
      EXPECT_GT(step, 0.0f);
      // With looks 0.05 seconds apart, the thumb may go 2.5 * 270 * 0.05 = 33.75 pixels in each;
      // the 0.01 is for rounding.
      EXPECT_LE(step, 2.5f * kH * 0.05f + 0.01f);  // a thumb's speed, not a jump
      // At first it takes a drag to the right to bring a target on the right to the middle.
      EXPECT_GT(move->at.x, thumb.x);
    }
    thumb = move->at, thumbKnown = true;
  }
  // The view comes round until the target is under the crosshair, and only then it fires.
  bool fired = false;
  for (int look = 1; look <= 8; ++look) {
    t += 0.05;
    // The share of the way still to go, played from a script whatever the player drags: 0.5 at
    // look 3 puts the target at 300, 115, and about 0.17 at look 5 is still too far to fire. From
    // look 6 on it is 0, and the max keeps looks 7 and 8 from carrying the target past the middle.
    const float left = std::max(0.0f, 1.0f - look / 6.0f);
    auto acts = player->Act(Hud(t, {{kCentre + (target - kCentre) * left, 10, kRed}}));
    EXPECT_TRUE(!Fires(acts) || left < 0.1f) << look;
    fired = fired || Fires(acts);
  }
  EXPECT_TRUE(fired);
}

TEST(Players, AimSparesAnInnocentAndWhatTheBriefingSparesAndRecklessDoesNot) {
  struct Case {
    const char* what;
    std::vector<Square> squares;
    std::vector<std::string> texts;
    // What the aiming player must do; the reckless one is expected to fire in each case, which
    // also shows that the square could be shot at all.
    bool aimFires;
  };
  const Case cases[] = {
      {"an innocent", Innocent(kCentre), {}, false},
      {"a red plate the briefing spares",
       {{kCentre, 10, kRed}},
       {"Four white plates. Leave the red plate alone."},
       false},
      {"a red pin the briefing asks for",
       {{kCentre, 10, kRed}},
       {"Drop the red pins. Never shoot the blue pin."},
       true},
      {"a white plate the briefing asks for in the sentence that spares red",
       {{kCentre, 10, kWhite}},
       {"Break every white plate for the stars, and never hit a red one."},
       true},
      {"a white plate asked for in a clause joined to the one that spares red",
       {{kCentre, 10, kWhite}},
       {"Break the white ones and leave the red plates alone."},
       true},
      {"a blue hostage that the briefing spares by name and colours in another sentence",
       {{kCentre, 10, kBlue}},
       {"Steel men ride in, blue hostages among them. Never hit a hostage."},
       false},
      {"a red plate spared in a clause joined to the one that asks for white",
       {{kCentre, 10, kRed}},
       {"Break every white plate and never hit a red one."},
       false},
  };
  for (const Case& c : cases)
    for (const char* kind : {"aim", "reckless"}) {
      // A new player for each case and kind, so that nothing remembered from one briefing carries
      // over to the next.
      auto player = MakePlayer(kind, 5);
      bool fired = false;
      for (double t = 0.0; t < 2.0; t += 0.05) {
        Perception seen = Hud(t, c.squares);
        seen.texts = c.texts;
        // Act stands before the "or" so that the player goes on getting every look after its first
        // shot; the other way round, the calls would stop there.
        fired = Fires(player->Act(seen)) || fired;
      }
      EXPECT_EQ(fired, std::string(kind) == "reckless" || c.aimFires) << c.what << " " << kind;
    }
}

TEST(Players, AimFiresAtATargetInFrontOfTheAimedOneButNotThroughCover) {
  struct Case {
    const char* what;
    const uint8_t* inFront;  // a thing over the middle of a large red target, under the crosshair
    bool fires;
  };
  const Case cases[] = {{"another target (a robot in the line behind the first)", kRed, true},
                        {"a brown crate", kBrown, false}};
  for (const Case& c : cases) {
    auto player = MakePlayer("aim", 5);
    bool fired = false;
    // The thing in front is listed second and so covers the red one. It spans x from 238 to 255
    // and holds the crosshair at 240, while the red target still shows from 224 to 237: the player
    // sees a target but has something else under its aim.
    for (double t = 0.0; t < 2.0; t += 0.05)
      fired =
          Fires(player->Act(Hud(t, {{kCentre, 16, kRed}, {kCentre + Vec2(7, 0), 9, c.inFront}}))) || fired;
    EXPECT_EQ(fired, c.fires) << c.what;
  }
}

TEST(Players, AimReloadsAnEmptyMagazineAndIdleNeverTouchesTheGame) {
  auto aim = MakePlayer("aim", 5);
  auto idle = MakePlayer("idle", 5);
  bool reloaded = false, idleTouched = false;
  for (double t = 0.0; t < 1.0; t += 0.05) {
    // Both players get the same looks, with a red target under the crosshair, so the reload has to
    // come although there is something to shoot at, and the idle player is tempted too.
    Perception seen = Hud(t, {{kCentre, 10, kRed}});
    seen.texts = {"00"};
    for (const TouchAction& a : aim->Act(seen))
      reloaded = reloaded || glm::length(a.at - Vec2(420, 160)) < 1.0f;
    idleTouched = idleTouched || !idle->Act(seen).empty();
  }
  EXPECT_TRUE(reloaded);
  EXPECT_FALSE(idleTouched);
}

}  // namespace
}  // namespace playtest::testing
