#include "content/stages/campaign/set_ups.h"

#include <algorithm>
#include <array>

#include "content/prefabs/target_prefabs.h"
#include "content/prefabs/target_prefabs_a.h"
#include "content/prefabs/target_prefabs_b.h"
#include "game/stage/stage_base.h"

namespace content::stages::campaign {
namespace {

namespace pf = prefabs;
using game::stage_base;

constexpr float kOnStand = pf::kStandHeight;
constexpr float kStandSpacing = 0.55f;  // between things standing on one stand
constexpr int kPerStand = 4;            // what one stand holds
constexpr float kStandGap = 3.0f;       // between stands side by side
constexpr float kRowDepth = 3.0f;       // between rows one behind the other
constexpr float kFloatHeight = 1.6f;    // where floating things hang, over the ground
constexpr float kMaxHalfWidth = 7.5f;   // the play area's lanes
constexpr float kCrateDepth = 1.2f;     // a crate in front of the man it covers
constexpr float kNearest = 3.0f;        // metres: nothing stands closer
constexpr float kFarthest = 56.0f;      // nor beyond the foot of the backstop
constexpr float kLadderStep = 5.0f;     // between the gongs of a ladder, where there is room
constexpr float kPortalX = -2.5f;       // the warp portal stands to the left, clear of the line to the gongs
constexpr float kPortalZ = 7.0f;
constexpr float kWarpShort = 14.0f;  // the portal carries the player to this far short of the gongs
constexpr float kNoseRight = 90.0f, kNoseLeft = 270.0f;  // yaws of a rocket pointing across the range

// x of the i-th of n spread evenly across `width`, centred.
float Across(int i, int n, float width) {
  if (n <= 1) return 0.0f;
  const float w = std::min(width, 2.0f * kMaxHalfWidth);
  return -0.5f * w + w * float(i) / float(n - 1);
}

class Builder {
 public:
  explicit Builder(const SetUpValues& v) : v_(v) {}

  // Everything stays on the play area's flat ground, between the firing line and the backstop.
  void Put(std::string_view prefab, float x, float z, float y = 0.0f, float yaw = 0.0f) {
    layout_.placements.push_back({prefab, x, std::clamp(z, kNearest, kFarthest), y, yaw});
  }
  // `n` of a prefab in a row across `width` at `z`, `y` up.
  void Row(std::string_view prefab, int n, float z, float width, float y = 0.0f, float yaw = 0.0f) {
    for (int i = 0; i < n; ++i) Put(prefab, Across(i, n, width), z, y, yaw);
  }
  // `n` of a prefab on stands, four to a stand, stands side by side and then one row further back.
  void OnStands(std::string_view prefab, int n, float z) {
    const int stands = (n + kPerStand - 1) / kPerStand;
    const int perRow = std::min(stands, 3);
    for (int s = 0; s < stands; ++s) {
      const int row = s / perRow, col = s % perRow;
      const float x = (float(col) - 0.5f * float(perRow - 1)) * kStandGap;
      const float zz = z + kRowDepth * float(row);
      Put(pf::kStand, x, zz);
      const int here = std::min(kPerStand, n - s * kPerStand);
      for (int i = 0; i < here; ++i)
        Put(prefab, x + (float(i) - 0.5f * float(here - 1)) * kStandSpacing, zz, kOnStand);
    }
  }
  // Mixed kinds on stands, in the order given.
  void OnStandsMixed(std::span<const std::string_view> prefabs, float z) {
    const int n = int(prefabs.size());
    const int stands = (n + kPerStand - 1) / kPerStand;
    for (int s = 0; s < stands; ++s) {
      const float x = (float(s) - 0.5f * float(stands - 1)) * kStandGap;
      Put(pf::kStand, x, z);
      const int here = std::min(kPerStand, n - s * kPerStand);
      for (int i = 0; i < here; ++i)
        Put(prefabs[size_t(s * kPerStand + i)], x + (float(i) - 0.5f * float(here - 1)) * kStandSpacing, z,
            kOnStand);
    }
  }
  void Need(int32_t stage_base::*counter, int count) {
    if (count > 0) layout_.quotas.push_back({counter, count});
  }
  Layout Done() { return std::move(layout_); }
  const SetUpValues& v() const { return v_; }
  void Robots() { layout_.robots = true; }
  void Warp(float ahead) { layout_.warpAhead = ahead; }

 private:
  SetUpValues v_;
  Layout layout_;
};

using Lay = void (*)(Builder&);

struct SetUpRow {
  SetUpKind setUp;
  std::string_view name;
  bool innocents;
  Lay lay;
};

// Rows of `n` split into lines of at most `perLine`, each `kRowDepth` further back.
template <class F>
void InLines(int n, int perLine, F line) {
  for (int done = 0, row = 0; done < n; ++row) {
    const int here = std::min(perLine, n - done);
    line(here, row);
    done += here;
  }
}

// clang-format off
constexpr SetUpRow kSetUps[] = {
  {SetUpKind::BottleShelf, "bottle shelf", false, [](Builder& b) {
     b.OnStands(pf::kBottle, b.v().count, b.v().distance);
     b.Need(&stage_base::targetHit_bottle, b.v().count); }},
  {SetUpKind::CanPyramid, "can pyramid", false, [](Builder& b) {
     // Pyramids of three, two cans with one on top, a stand each and three stands to a row: a shot that
     // topples a top can leaves one can where it falls, close by and in sight, to be hit there.
     const int n = b.v().count, stands = (n + 2) / 3, perRow = std::min(stands, 3);
     constexpr float kCanHeight = 0.17f, kCanGap = 0.2f;
     for (int s = 0, placed = 0; s < stands; ++s) {
       const int row = s / perRow, col = s % perRow;
       const float x = (float(col) - 0.5f * float(perRow - 1)) * kStandGap;
       const float z = b.v().distance + kRowDepth * float(row);
       b.Put(pf::kStand, x, z);
       for (int tier = 0; tier < 2 && placed < n; ++tier)
         for (int i = 0; i < 2 - tier && placed < n; ++i, ++placed)
           b.Put(pf::kCan, x + (float(i) - 0.5f * float(1 - tier)) * kCanGap, z, kOnStand + kCanHeight * float(tier));
     }
     b.Need(&stage_base::targetHit_can, n); }},
  {SetUpKind::PinLine, "pin line", false, [](Builder& b) {
     InLines(b.v().count, 5, [&](int here, int row) {
       b.Row(pf::kPin, here, b.v().distance + kRowDepth * float(row), b.v().width); });
     b.Need(&stage_base::targetHit_pin, b.v().count); }},
  {SetUpKind::PopperField, "popper field", false, [](Builder& b) {
     b.Row(pf::kPin, b.v().count, b.v().distance, b.v().width);
     b.Row(pf::kPopper, std::max(2, b.v().extra), b.v().distance + 4.0f, b.v().width * 1.2f);
     b.Need(&stage_base::targetHit_pin, b.v().count); }},
  {SetUpKind::GongLadder, "gong ladder", false, [](Builder& b) {
     const int n = b.v().count;
     const float step = n > 1 ? std::min(kLadderStep, (kFarthest - b.v().distance) / float(n - 1)) : 0.0f;
     for (int i = 0; i < n; ++i)
       b.Put(pf::kGong, Across(i, n, b.v().width), b.v().distance + std::max(step, 1.0f) * float(i));
     b.Need(&stage_base::targetHit_gong, n); }},
  {SetUpKind::SilhouetteLine, "silhouette line", false, [](Builder& b) {
     InLines(b.v().count, 4, [&](int here, int row) {
       b.Row(pf::kMan, here, b.v().distance + 6.0f * float(row), b.v().width); });
     b.Need(&stage_base::targetHit_man, b.v().count); }},
  {SetUpKind::HostageLine, "hostage line-up", true, [](Builder& b) {
     // Men and hostages side by side, a hostage after every man but the last while hostages remain.
     const int men = b.v().count, hostages = std::max(1, std::min(b.v().extra, men - 1));
     const int n = men + hostages;
     for (int i = 0, h = 0, m = 0; i < n; ++i) {
       const bool hostage = i % 2 == 1 && h < hostages;
       b.Put(hostage ? pf::kInnocentMan : pf::kMan, Across(i, n, b.v().width), b.v().distance);
       h += hostage, m += !hostage;
     }
     b.Need(&stage_base::targetHit_man, men); }},
  {SetUpKind::BluePins, "blue pins", true, [](Builder& b) {
     const int pins = b.v().count, blue = std::max(1, b.v().extra), n = pins + blue;
     for (int i = 0, k = 0; i < n; ++i) {
       const bool isBlue = k < blue && i % 3 == 1;
       b.Put(isBlue ? pf::kInnocentPin : pf::kPin, Across(i, n, b.v().width), b.v().distance);
       k += isBlue;
     }
     for (int k = 0; k < blue - (n + 1) / 3; ++k) b.Put(pf::kInnocentPin, Across(k, 2, 2.0f), b.v().distance + 3.0f);
     b.Need(&stage_base::targetHit_pin, pins); }},
  {SetUpKind::DynamiteChain, "chain of dynamite", false, [](Builder& b) {
     // The sticks stand close enough on one stand to set each other off; the cans stand well clear.
     const int sticks = b.v().count;
     b.Put(pf::kStand, -2.0f, b.v().distance);
     for (int i = 0; i < sticks; ++i)
       b.Put(pf::kDynamite, -2.0f + (float(i) - 0.5f * float(sticks - 1)) * 0.5f, b.v().distance, kOnStand, 80.0f + 10.0f * float(i));
     const int cans = std::max(2, b.v().extra);
     const float canZ = b.v().distance - std::min(3.0f, b.v().distance * 0.3f);
     b.Put(pf::kStand, 3.6f, canZ);
     for (int i = 0; i < cans; ++i) b.Put(pf::kCan, 3.6f + (float(i) - 0.5f * float(cans - 1)) * 0.5f, canZ, kOnStand);
     b.Need(&stage_base::targetHit_dynamite, sticks);
     b.Need(&stage_base::targetHit_can, cans); }},
  {SetUpKind::BowlingLane, "bowling lane", false, [](Builder& b) {
     // A triangle of pins, its point towards the player.
     const int n = b.v().count;
     for (int row = 0, placed = 0; placed < n; ++row)
       for (int i = 0; i <= row && placed < n; ++i, ++placed)
         b.Put(pf::kBowlingPin, (float(i) - 0.5f * float(row)) * 0.35f, b.v().distance + 0.32f * float(row));
     b.Need(&stage_base::targetHit_bowlingPin, n); }},
  {SetUpKind::PuckSlide, "puck slide", true, [](Builder& b) {
     const int n = b.v().count;
     b.Put(pf::kStand, -1.5f, b.v().distance);
     b.Put(pf::kStand, 1.5f, b.v().distance);
     for (int i = 0; i < n; ++i) b.Put(pf::kPuck, Across(i, n, 4.2f), b.v().distance, kOnStand);
     if (b.v().extra > 0) b.Put(pf::kInnocentPuck, 0.0f, b.v().distance + 2.5f);
     b.Need(&stage_base::targetHit_puck, n); }},
  {SetUpKind::PlateRack, "plate rack", true, [](Builder& b) {
     const int n = b.v().count, red = b.v().extra, all = n + red;
     for (int i = 0, r = 0; i < all; ++i) {
       const bool isRed = r < red && i % 3 == 2;
       b.Put(isRed ? pf::kPlateRed : pf::kPlateWhite, Across(i, all, b.v().width), b.v().distance);
       r += isRed;
     }
     b.Need(&stage_base::targetHit_plate_white, n); }},
  {SetUpKind::RingGallery, "ring gallery", false, [](Builder& b) {
     InLines(b.v().count, 4, [&](int here, int row) {
       b.Row(pf::kRing, here, b.v().distance + 2.0f * float(row), b.v().width, 1.2f + 0.9f * float(row)); });
     b.Need(&stage_base::targetHit_redring, b.v().count); }},
  {SetUpKind::FruitStand, "fruit stand", false, [](Builder& b) {
     b.OnStands(pf::kApple, b.v().count, b.v().distance);
     const int melons = std::max(1, b.v().extra);
     b.Row(pf::kWatermelon, melons, b.v().distance + 4.0f, b.v().width);
     b.Need(&stage_base::targetHit_apple, b.v().count);
     b.Need(&stage_base::targetHit_watermelon, melons); }},
  {SetUpKind::BallCourt, "ball court", false, [](Builder& b) {
     // The balls sit on stands, where they are seen against the far ground, footballs on the back row.
     const int n = b.v().count, basket = (n + 1) / 2, foot = n - basket;
     b.OnStands(pf::kBasketball, basket, b.v().distance);
     if (foot > 0) b.OnStands(pf::kSoccerball, foot, b.v().distance + 2.0f * kRowDepth);
     b.Need(&stage_base::targetHit_basketball, basket);
     b.Need(&stage_base::targetHit_soccerball, foot); }},
  {SetUpKind::Barnyard, "barnyard", false, [](Builder& b) {
     constexpr std::array<std::string_view, 3> kinds = {pf::kChicken, pf::kPig, pf::kTurkey};
     int each[3] = {0, 0, 0};
     for (int i = 0; i < b.v().count; ++i) {
       b.Put(kinds[size_t(i % 3)], Across(i, b.v().count, b.v().width), b.v().distance + 1.5f * float(i % 2), 0.0f, 180.0f);
       ++each[i % 3];
     }
     b.Need(&stage_base::targetHit_chicken, each[0]);
     b.Need(&stage_base::targetHit_pig, each[1]);
     b.Need(&stage_base::targetHit_turkey, each[2]); }},
  {SetUpKind::GoatPasture, "goat pasture", false, [](Builder& b) {
     const int n = b.v().count, donkeys = std::min(n / 3, 2), goats = n - donkeys;
     for (int i = 0; i < n; ++i)
       b.Put(i < goats ? pf::kGoat : pf::kDonkey, Across(i, n, b.v().width), b.v().distance + 3.0f * float(i % 2), 0.0f, 160.0f);
     b.Need(&stage_base::targetHit_goat, goats);
     b.Need(&stage_base::targetHit_donkey, donkeys); }},
  {SetUpKind::BalloonCluster, "balloon bunch", false, [](Builder& b) {
     InLines(b.v().count, 5, [&](int here, int row) {
       b.Row(pf::kBalloon, here, b.v().distance + 1.0f * float(row), b.v().width, kFloatHeight + 0.8f * float(row)); });
     b.Need(&stage_base::targetHit_balloon, b.v().count); }},
  {SetUpKind::BalloonEscape, "balloon escape", false, [](Builder& b) {
     b.Row(pf::kRisingBalloon, b.v().count, b.v().distance, b.v().width, 0.6f);
     b.Need(&stage_base::targetHit_balloon, b.v().count); }},
  {SetUpKind::FloatingCans, "floating cans", false, [](Builder& b) {
     for (int i = 0; i < b.v().count; ++i)
       b.Put(pf::kFloatingCan, Across(i, b.v().count, b.v().width), b.v().distance + 1.5f * float(i % 2), kFloatHeight + 0.5f * float(i % 3));
     b.Need(&stage_base::targetHit_can, b.v().count); }},
  {SetUpKind::FlyingGoats, "flying goats", false, [](Builder& b) {
     // At eye height: the balloons that hold them up stay in the view's upper half even close in.
     b.Row(pf::kFloatingGoat, b.v().count, b.v().distance, b.v().width, kFloatHeight);
     b.Need(&stage_base::targetHit_goat, b.v().count); }},
  {SetUpKind::FloatingDynamite, "floating dynamite", false, [](Builder& b) {
     // Dynamite under balloons among floating cans: a good shot takes the neighbours with it.
     const int sticks = b.v().count, cans = std::max(2, b.v().extra), n = sticks + cans;
     for (int i = 0, s = 0; i < n; ++i) {
       const bool stick = s < sticks && (i % 2 == 0 || n - i <= sticks - s);
       b.Put(stick ? pf::kFloatingDynamite : pf::kFloatingCan, Across(i, n, b.v().width), b.v().distance, kFloatHeight + 0.6f * float(i % 2));
       s += stick;
     }
     b.Need(&stage_base::targetHit_dynamite, sticks); }},
  {SetUpKind::EagleNest, "eagle nest", false, [](Builder& b) {
     for (int i = 0; i < b.v().count; ++i)
       b.Put(pf::kEagle, Across(i, b.v().count, b.v().width), b.v().distance + 4.0f * float(i % 2), 5.0f + 1.5f * float(i % 3));
     b.Need(&stage_base::targetHit_eagle, b.v().count); }},
  {SetUpKind::EagleBoss, "great eagle", false, [](Builder& b) {
     // The great eagle leads its flock and calls more while it lives; the flock is what must fall.
     b.Put(pf::kEagleBoss, 0.0f, b.v().distance + 4.0f, 8.0f);
     for (int i = 0; i < b.v().count; ++i)
       b.Put(pf::kEagle, Across(i, b.v().count, b.v().width), b.v().distance, 5.0f + 1.0f * float(i % 2));
     b.Need(&stage_base::targetHit_eagle, b.v().count); }},
  {SetUpKind::HypercubeDrift, "hypercube drift", false, [](Builder& b) {
     for (int i = 0; i < b.v().count; ++i)
       b.Put(pf::kHypercube, Across(i, b.v().count, b.v().width), b.v().distance + 2.0f * float(i % 2), 1.5f + 0.8f * float(i % 3));
     b.Need(&stage_base::targetHit_hyperCube, b.v().count); }},
  {SetUpKind::OrbField, "orb field", false, [](Builder& b) {
     InLines(b.v().count, 4, [&](int here, int row) {
       b.Row(pf::kOrb, here, b.v().distance + 5.0f * float(row), b.v().width); });
     b.Need(&stage_base::targetHit_orb, b.v().count); }},
  {SetUpKind::RocketBarrage, "rocket barrage", false, [](Builder& b) {
     // Broadside on, noses to the middle: a rocket seen head on is a speck at these distances.
     for (int i = 0; i < b.v().count; ++i) {
       const float x = Across(i, b.v().count, b.v().width);
       b.Put(pf::kProjectile, x, b.v().distance + 3.0f * float(i % 3), 2.0f + 0.7f * float(i % 2),
             x < 0.0f ? kNoseRight : kNoseLeft);
     }
     b.Need(&stage_base::targetHit_projectileEnemy, b.v().count); }},
  {SetUpKind::GongGallery, "gong gallery", true, [](Builder& b) {
     const int gongs = b.v().count, blue = std::max(1, b.v().extra), n = gongs + blue;
     for (int i = 0, k = 0; i < n; ++i) {
       const bool isBlue = k < blue && i % 2 == 1;
       b.Put(isBlue ? pf::kInnocentGong : pf::kGong, Across(i, n, b.v().width), b.v().distance);
       k += isBlue;
     }
     b.Need(&stage_base::targetHit_gong, gongs); }},
  {SetUpKind::LongRangeGongs, "long-range gongs", false, [](Builder& b) {
     InLines(b.v().count, 3, [&](int here, int row) {
       b.Row(pf::kGong, here, b.v().distance + 8.0f * float(row), b.v().width); });
     b.Row(pf::kPopper, 2, b.v().distance - 6.0f, b.v().width * 0.6f);
     b.Need(&stage_base::targetHit_gong, b.v().count); }},
  {SetUpKind::MixedTable, "mixed table", false, [](Builder& b) {
     constexpr std::string_view kinds[] = {pf::kBottle, pf::kCan, pf::kApple};
     std::vector<std::string_view> order;
     int each[3] = {0, 0, 0};
     for (int i = 0; i < b.v().count; ++i) order.push_back(kinds[i % 3]), ++each[i % 3];
     b.OnStandsMixed(order, b.v().distance);
     b.Need(&stage_base::targetHit_bottle, each[0]);
     b.Need(&stage_base::targetHit_can, each[1]);
     b.Need(&stage_base::targetHit_apple, each[2]); }},
  {SetUpKind::PrizeBalloons, "prize balloons", false, [](Builder& b) {
     // The four prize colours in turn, let go from the ground: they rise away while they pay.
     constexpr std::string_view kinds[] = {pf::kBonusBalloon, pf::kBonusBalloonBlue, pf::kBonusBalloonGold,
                                           pf::kBonusBalloonStar};
     for (int i = 0; i < b.v().count; ++i)
       b.Put(kinds[i % 4], Across(i, b.v().count, b.v().width), b.v().distance + 1.5f * float(i % 2), 0.6f);
     b.Need(&stage_base::targetHit_balloon, b.v().count); }},
  {SetUpKind::PlateStakes, "plate stakes", true, [](Builder& b) {
     // Stakes that grow a white plate each when the stage starts, and red plates staked among them.
     const int n = b.v().count, red = std::clamp(b.v().extra, 1, (n + 1) / 2), all = n + red;
     for (int i = 0, r = 0; i < all; ++i) {
       const bool isRed = r < red && (i % 3 == 1 || all - i <= red - r);
       b.Put(isRed ? pf::kPlateRed : pf::kPlateSpawner, Across(i, all, b.v().width), b.v().distance + 2.0f * float(i % 2));
       r += isRed;
     }
     b.Need(&stage_base::targetHit_plate_white, n); }},
  {SetUpKind::ClayPigeons, "clay pigeons", true, [](Builder& b) {
     // Two traps throw plates up at random, mostly white and some red: the white ones count.
     b.Put(pf::kPlateLauncher, -0.5f * b.v().width, b.v().distance);
     b.Put(pf::kPlateLauncher, 0.5f * b.v().width, b.v().distance + 2.0f);
     b.Need(&stage_base::targetHit_plate_white, b.v().count); }},
  {SetUpKind::WarpGallery, "warp gallery", false, [](Builder& b) {
     // The gongs hang far down the range, rows of three stepping back; a shot through the portal near at
     // hand carries the player most of the way to them. They can be rung from the firing line all the same.
     InLines(b.v().count, 3, [&](int here, int row) {
       b.Row(pf::kGong, here, b.v().distance + 6.0f * float(row), b.v().width); });
     b.Put(pf::kWarp, kPortalX, kPortalZ);
     b.Warp(std::max(kPortalZ + 1.0f, b.v().distance - kWarpShort));
     b.Need(&stage_base::targetHit_gong, b.v().count); }},
  {SetUpKind::CrateFort, "crate fort", false, [](Builder& b) {
     // Each man stands behind a low crate or barrel that covers his legs.
     const int n = b.v().count;
     for (int i = 0; i < n; ++i) {
       const float x = Across(i, n, b.v().width), z = b.v().distance + 2.0f * float(i % 2);
       b.Put(i % 2 ? pf::kBarrel : pf::kCrate, x, z - kCrateDepth);
       b.Put(pf::kMan, x, z);
     }
     b.Need(&stage_base::targetHit_man, n); }},
  {SetUpKind::BridgeAssault, "bridge assault", false, [](Builder& b) {
     b.Robots();
     b.Need(&stage_base::targetHit_dummy, b.v().count); }},
  {SetUpKind::RobotBoss, "robot boss", false, [](Builder& b) {
     b.Robots();
     b.Need(&stage_base::targetHit_dummy, b.v().count); }},
  {SetUpKind::Survival, "survival", false, [](Builder& b) {
     b.Robots(); }},
};
// clang-format on

static_assert(std::size(kSetUps) == kSetUpCount, "one row per set-up");

const SetUpRow& RowOf(SetUpKind setUp) { return kSetUps[size_t(setUp)]; }

}  // namespace

Layout LayOut(SetUpKind setUp, const SetUpValues& values) {
  Builder b(values);
  RowOf(setUp).lay(b);
  return b.Done();
}

std::string_view SetUpName(SetUpKind setUp) { return RowOf(setUp).name; }

bool HasInnocents(SetUpKind setUp) { return RowOf(setUp).innocents; }

}  // namespace content::stages::campaign
