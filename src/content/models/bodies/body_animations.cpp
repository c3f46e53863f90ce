/*
 * Turns a small set of hand-written whole-body poses into keyframed clips and wires those clips
 * into three state machines. A pose is a plain value of pelvis shift and bone angles, and
 * ClipFromPoses spreads a timed list of them over the tracks of the bones. HeldPoses and Clips are
 * tables built on first use and unchanged afterwards; Clips reads HeldPoses, and BodyClip looks
 * names up in Clips. The controllers fetch their clips through BodyClip, so a state's name has to
 * equal its clip's key. Clips and controllers are handed out as shared const objects, so one
 * change in a pose shows on every body that plays it.
 */
#include "content/models/bodies/body_animations.h"

#include <array>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "content/models/bodies/body.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"

namespace content::models {

namespace {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::ConditionMode;
using engine::Ease;
using engine::Keyframe;
using engine::Vec3;

// A whole-body pose: the pelvis' shift from standing, and each bone's Euler degrees in its parent
// (x bends: a knee folds back with +x, a thigh swings forward with -x, a spine leans forward with +x; z
// swings out: -z raises the left arm sideways, +z the right).
struct BodyPose {
  Vec3 pelvisShift{0.0f};
  Vec3 pelvis{0.0f}, chest{0.0f}, head{0.0f};
  // The arms do not default to zero: they hang 8 degrees out from the sides with the elbows bent
  // by 10, so a pose that leaves them alone still looks relaxed.
  Vec3 upperArmL{0.0f, 0.0f, -8.0f}, forearmL{-10.0f, 0.0f, 0.0f};
  Vec3 upperArmR{0.0f, 0.0f, 8.0f}, forearmR{-10.0f, 0.0f, 0.0f};
  Vec3 thighL{0.0f}, shinL{0.0f}, thighR{0.0f}, shinR{0.0f};

  // Gives the angles by limb index, so that ClipFromPoses can loop over the bones. The index is
  // not checked and must lie in 0 to kLimbCount - 1.
  Vec3 Bone(int i) const {
    // The order has to match the Limb enum and kBonePaths entry by entry. A swapped pair would
    // still compile and would bend the wrong bone.
    const Vec3 bones[kLimbCount] = {pelvis,   chest,  head,  upperArmL, forearmL, upperArmR,
                                    forearmR, thighL, shinL, thighR,    shinR};
    return bones[i];
  }
};

struct TimedPose {
  float time;
  BodyPose pose;
};

// Size of the fixed key array behind each track. A clip with more poses than this loses the ones
// past the eighth, so raise it before adding a ninth.
constexpr int kMaxKeys = 8;
// Pelvis position when standing, to which a pose's pelvisShift is added. Sitting shifts by -0.45,
// which puts the pelvis at 0.95 - 0.45 = 0.50 m.
constexpr Vec3 kStandingPelvis{0.0f, 0.95f, 0.0f};

// The track takes its keys as a braced list, which cannot be made from an array at run time. The
// index sequence unpacks the array into such a list at compile time, so the number of keys is the
// same for every track.
template <size_t... I>
void SetKeys(engine::ClipTrack& track, const std::array<Keyframe<Vec3>, kMaxKeys>& k, bool rotation,
             std::index_sequence<I...>) {
  if (rotation)
    track.Rotation({k[I]...});
  else
    track.Position({k[I]...});
}

// A clip through the poses at their times; each bone eases between them. Up to kMaxKeys poses.
std::shared_ptr<AnimationClip> ClipFromPoses(std::string name, float length, bool loop,
                                             std::initializer_list<TimedPose> poses,
                                             Ease ease = Ease::InOutSine) {
  // Needs at least one pose: with an empty list keys.size() - 1 would wrap round and the lookup
  // below would read outside the vector.
  auto clip = std::make_shared<AnimationClip>(std::move(name), length, loop);
  std::vector<TimedPose> keys(poses);
  // Builds one track's keys; the passed function picks the single vector of a pose that the track
  // animates.
  const auto fill = [&](auto value) {
    std::array<Keyframe<Vec3>, kMaxKeys> k;
    for (int i = 0; i < kMaxKeys; ++i) {
      // Slots beyond the last pose repeat it, time included. With poses at 0 and 1.0 s, slots 0
      // and 1 hold them and slots 2 to 7 all hold the pose of 1.0 s, so the padding adds no
      // motion.
      const TimedPose& p = keys[std::min<size_t>(i, keys.size() - 1)];
      k[i] = {p.time, value(p.pose), ease};
    }
    return k;
  };
  for (int b = 0; b < kLimbCount; ++b) {
    engine::ClipTrack& track = clip->Track(kBonePaths[b]);
    SetKeys(track, fill([b](const BodyPose& p) { return p.Bone(b); }), true,
            std::make_index_sequence<kMaxKeys>());
    // The pelvis alone gets position keys, since it carries the whole figure up and down. The
    // other bones are only rotated, which keeps the clips independent of limb lengths.
    if (b == int(Limb::Pelvis))
      SetKeys(track, fill([](const BodyPose& p) { return kStandingPelvis + p.pelvisShift; }), false,
              std::make_index_sequence<kMaxKeys>());
  }
  return clip;
}

// Two equal keys a second apart make a looping clip that stands still, so a held pose can be
// played like any other state.
std::shared_ptr<AnimationClip> Held(std::string name, const BodyPose& pose) {
  return ClipFromPoses(std::move(name), 1.0f, true, {{0.0f, pose}, {1.0f, pose}});
}

// The same pose with left and right swapped.
BodyPose Mirrored(const BodyPose& p) {
  // Mirroring across the body's middle plane keeps the bend about x and reverses turns about y and
  // z. A left arm at z = -8 becomes a right arm at z = +8, both 8 degrees out from the side.
  auto flip = [](Vec3 e) { return Vec3(e.x, -e.y, -e.z); };
  BodyPose m = p;
  m.pelvisShift.x = -p.pelvisShift.x;
  m.pelvis = flip(p.pelvis);
  m.chest = flip(p.chest);
  m.head = flip(p.head);
  // From here on the sides are swapped. The values are read from p and not from m, because m's
  // left side is already overwritten when the right side is filled.
  m.upperArmL = flip(p.upperArmR);
  m.forearmL = flip(p.forearmR);
  m.upperArmR = flip(p.upperArmL);
  m.forearmR = flip(p.forearmL);
  m.thighL = flip(p.thighR);
  m.shinL = flip(p.shinR);
  m.thighR = flip(p.thighL);
  m.shinR = flip(p.shinL);
  return m;
}

BodyPose Standing() { return BodyPose{}; }

// ---- locomotion ----

BodyPose WalkContact() {
  // The left leg is 26 degrees forward and the right one 16 back, while the arms swing the
  // opposite way. The chest turns +8 against the pelvis' -6. Only this half of the stride is
  // written down; Cycle mirrors it for the other.
  BodyPose p;
  p.pelvisShift = {0.0f, -0.02f, 0.0f};
  p.pelvis = {0.0f, -6.0f, 0.0f};
  p.chest = {6.0f, 8.0f, 0.0f};
  p.thighL = {-26.0f, 0.0f, 0.0f};
  p.shinL = {6.0f, 0.0f, 0.0f};
  p.thighR = {16.0f, 0.0f, 0.0f};
  p.shinR = {22.0f, 0.0f, 0.0f};
  p.upperArmL = {22.0f, 0.0f, -8.0f};
  p.forearmL = {-12.0f, 0.0f, 0.0f};
  p.upperArmR = {-24.0f, 0.0f, 8.0f};
  p.forearmR = {-30.0f, 0.0f, 0.0f};
  return p;
}
BodyPose WalkPassing() {
  BodyPose p;
  // The pelvis is 2 cm above standing here and 2 cm below it at contact, which gives a bob of 4 cm
  // on each step.
  p.pelvisShift = {0.0f, 0.02f, 0.0f};
  p.chest = {6.0f, 0.0f, 0.0f};
  p.thighL = {2.0f, 0.0f, 0.0f};
  p.shinL = {4.0f, 0.0f, 0.0f};
  p.thighR = {-22.0f, 0.0f, 0.0f};
  // The right knee folds by 58 degrees so that the foot clears the ground while the leg swings
  // past the nearly straight left one.
  p.shinR = {58.0f, 0.0f, 0.0f};
  p.upperArmL = {0.0f, 0.0f, -8.0f};
  p.upperArmR = {0.0f, 0.0f, 8.0f};
  p.forearmL = p.forearmR = {-18.0f, 0.0f, 0.0f};
  return p;
}
BodyPose RunContact() {
  // Only the pelvis twist of -6 degrees survives from the walk; every other angle set there is
  // replaced below.
  BodyPose p = WalkContact();
  p.pelvisShift = {0.0f, -0.06f, 0.0f};
  p.chest = {16.0f, 12.0f, 0.0f};
  // The head bends back and turns against the chest, so the gaze stays closer to straight ahead
  // although the trunk leans 16 degrees and twists 12.
  p.head = {-8.0f, -8.0f, 0.0f};
  p.thighL = {-42.0f, 0.0f, 0.0f};
  p.shinL = {20.0f, 0.0f, 0.0f};
  p.thighR = {24.0f, 0.0f, 0.0f};
  p.shinR = {70.0f, 0.0f, 0.0f};
  p.upperArmL = {40.0f, 0.0f, -10.0f};
  p.forearmL = {-70.0f, 0.0f, 0.0f};
  p.upperArmR = {-45.0f, 0.0f, 10.0f};
  p.forearmR = {-90.0f, 0.0f, 0.0f};
  return p;
}
BodyPose RunPassing() {
  // The supporting left leg and the upper arms are kept from the walk, so a change to those in
  // WalkPassing also changes the run.
  BodyPose p = WalkPassing();
  p.pelvisShift = {0.0f, 0.02f, 0.0f};
  p.chest = {16.0f, 0.0f, 0.0f};
  p.head = {-8.0f, 0.0f, 0.0f};
  p.thighR = {-50.0f, 0.0f, 0.0f};
  p.shinR = {110.0f, 0.0f, 0.0f};
  p.forearmL = p.forearmR = {-85.0f, 0.0f, 0.0f};
  return p;
}

// Makes a full two-step loop from half of it. For the walk's 1.05 s the keys fall at 0, 0.2625,
// 0.525, 0.7875 and 1.05 s, the middle two after the first passing being mirrored. The first pose
// returns at the end so that the loop has no jump. Easing is linear because a sine ease would slow
// the limbs to a stop at every key, four times a cycle.
std::shared_ptr<AnimationClip> Cycle(std::string name, float length, BodyPose contact, BodyPose passing) {
  return ClipFromPoses(std::move(name), length, true,
                       {{0.0f, contact},
                        {length * 0.25f, passing},
                        {length * 0.5f, Mirrored(contact)},
                        {length * 0.75f, Mirrored(passing)},
                        {length, contact}},
                       Ease::Linear);
}

// ---- lying and getting up ----

// Face down with the head in front: the start of the get-up from the front.
BodyPose Prone() {
  BodyPose p;
  p.pelvisShift = {0.0f, -0.80f, 0.0f};
  // The pelvis tips the whole figure over, as the chest and thighs are given in its frame and add
  // almost nothing. At 0.95 - 0.80 = 0.15 m it lies just above the ground.
  p.pelvis = {88.0f, 0.0f, 0.0f};
  p.head = {-20.0f, 0.0f, 0.0f};
  p.upperArmL = {-20.0f, 0.0f, -25.0f};
  p.upperArmR = {-20.0f, 0.0f, 25.0f};
  p.forearmL = p.forearmR = {-60.0f, 0.0f, 0.0f};
  p.thighL = {0.0f, 0.0f, -6.0f};
  p.thighR = {0.0f, 0.0f, 6.0f};
  return p;
}
// Face up with the head behind: the start of the get-up from the back.
BodyPose Supine() {
  BodyPose p;
  p.pelvisShift = {0.0f, -0.82f, 0.0f};
  // The opposite sign to Prone lays the figure on its back.
  p.pelvis = {-88.0f, 0.0f, 0.0f};
  p.upperArmL = {10.0f, 0.0f, -30.0f};
  p.upperArmR = {10.0f, 0.0f, 30.0f};
  p.thighL = {0.0f, 0.0f, -8.0f};
  p.thighR = {0.0f, 0.0f, 8.0f};
  return p;
}
// Scales from nearly upright at 0 to a deep squat at 1. At 0.5 the pelvis drops 0.225 m, the
// thighs swing 47.5 degrees forward and the knees fold by 60. The bend of the forearms and the
// spread of the arms do not scale, so depth 0 is not quite Standing.
BodyPose Crouch(float depth) {
  BodyPose p;
  p.pelvisShift = {0.0f, -0.45f * depth, -0.05f * depth};
  p.chest = {35.0f * depth, 0.0f, 0.0f};
  p.head = {-20.0f * depth, 0.0f, 0.0f};
  p.thighL = p.thighR = {-95.0f * depth, 0.0f, 0.0f};
  p.shinL = p.shinR = {120.0f * depth, 0.0f, 0.0f};
  p.upperArmL = {-30.0f * depth, 0.0f, -10.0f};
  p.upperArmR = {-30.0f * depth, 0.0f, 10.0f};
  p.forearmL = p.forearmR = {-40.0f, 0.0f, 0.0f};
  return p;
}

// Second key of the get-up from the front. Of Prone only the raised head remains; the arms reach
// forward to press the trunk up while the knees begin to draw in.
BodyPose PushUp() {
  BodyPose p = Prone();
  p.pelvisShift = {0.0f, -0.68f, -0.05f};
  p.pelvis = {70.0f, 0.0f, 0.0f};
  p.chest = {-15.0f, 0.0f, 0.0f};
  p.upperArmL = {-75.0f, 0.0f, -12.0f};
  p.upperArmR = {-75.0f, 0.0f, 12.0f};
  p.forearmL = p.forearmR = {-15.0f, 0.0f, 0.0f};
  p.thighL = p.thighR = {-20.0f, 0.0f, 0.0f};
  p.shinL = p.shinR = {40.0f, 0.0f, 0.0f};
  return p;
}
BodyPose Kneel() {
  BodyPose p;
  p.pelvisShift = {0.0f, -0.48f, -0.20f};
  p.pelvis = {25.0f, 0.0f, 0.0f};
  p.chest = {25.0f, 0.0f, 0.0f};
  // Angles add up along the chain: with the pelvis at 25 the left thigh ends at 25 - 110 = -85,
  // almost level in front, and the right one at 25 - 40 = -15, almost upright. The figure thus
  // rests on the right knee with the left foot forward.
  p.thighL = {-110.0f, 0.0f, 0.0f};
  p.shinL = {125.0f, 0.0f, 0.0f};
  p.thighR = {-40.0f, 0.0f, 0.0f};
  p.shinR = {120.0f, 0.0f, 0.0f};
  p.upperArmL = {-40.0f, 0.0f, -10.0f};
  p.upperArmR = {-40.0f, 0.0f, 10.0f};
  return p;
}
BodyPose SitUp() {
  BodyPose p = Supine();
  p.pelvisShift = {0.0f, -0.78f, 0.0f};
  p.pelvis = {-50.0f, 0.0f, 0.0f};
  // The chest's 45 nearly cancels the pelvis' -50, which leaves the trunk about 5 degrees short of
  // upright.
  p.chest = {45.0f, 0.0f, 0.0f};
  p.head = {20.0f, 0.0f, 0.0f};
  p.thighL = p.thighR = {-45.0f, 0.0f, 0.0f};
  p.shinL = p.shinR = {60.0f, 0.0f, 0.0f};
  p.upperArmL = {35.0f, 0.0f, -20.0f};
  p.upperArmR = {35.0f, 0.0f, 20.0f};
  return p;
}

// ---- held poses ----

BodyPose Sitting() {
  BodyPose p;
  p.pelvisShift = {0.0f, -0.45f, 0.0f};
  p.chest = {-5.0f, 0.0f, 0.0f};
  p.thighL = {-90.0f, 0.0f, -4.0f};
  p.thighR = {-90.0f, 0.0f, 4.0f};
  // The knees undo the 90 degrees of the thighs, so the shins hang straight down. Several seated
  // poses below start from this one.
  p.shinL = p.shinR = {90.0f, 0.0f, 0.0f};
  p.upperArmL = {-20.0f, 0.0f, -10.0f};
  p.upperArmR = {-20.0f, 0.0f, 10.0f};
  p.forearmL = p.forearmR = {-50.0f, 0.0f, 0.0f};
  return p;
}

// Table of held poses by name. The names serve as clip keys and as states of the posed controller,
// so a new entry here becomes playable in both without further code. The static is built once, on
// the first call, and its references stay valid for the rest of the program.
const std::map<std::string, BodyPose, std::less<>>& HeldPoses() {
  static const std::map<std::string, BodyPose, std::less<>> poses = [] {
    std::map<std::string, BodyPose, std::less<>> m;
    m["standing"] = Standing();
    m["sitting"] = Sitting();
    BodyPose binoculars;
    binoculars.head = {-10.0f, 0.0f, 0.0f};
    // The arms turn inward here: past zero, z takes the left arm across the body with + and the
    // right one with -.
    binoculars.upperArmL = {-70.0f, 30.0f, 25.0f};
    binoculars.forearmL = {-125.0f, 0.0f, 0.0f};
    binoculars.upperArmR = {-70.0f, -30.0f, -25.0f};
    binoculars.forearmR = {-125.0f, 0.0f, 0.0f};
    m["binoculars"] = binoculars;
    // A copy of the seated pose in which only the left arm changes; the drinking pose below copies
    // this one in turn, so the legs stay still between the two.
    BodyPose beer = Sitting();
    beer.upperArmL = {-35.0f, 0.0f, -12.0f};
    beer.forearmL = {-95.0f, 0.0f, 0.0f};
    m["sitting_beerLeft"] = beer;
    BodyPose drink = beer;
    drink.upperArmL = {-60.0f, 25.0f, 15.0f};
    drink.forearmL = {-135.0f, 0.0f, 0.0f};
    drink.head = {-25.0f, 0.0f, 0.0f};
    m["sitting_beerLeft_drink"] = drink;
    BodyPose hostage;
    hostage.upperArmL = {-10.0f, 0.0f, -80.0f};
    hostage.forearmL = {-130.0f, 40.0f, 0.0f};
    hostage.upperArmR = {-10.0f, 0.0f, 80.0f};
    hostage.forearmR = {-130.0f, -40.0f, 0.0f};
    hostage.head = {15.0f, 0.0f, 0.0f};
    m["standing_hostage"] = hostage;
    BodyPose pistol;
    // The head turns back by the 15 degrees the chest turns away, so the face still points at the
    // target while the body stands at an angle.
    pistol.chest = {0.0f, -15.0f, 0.0f};
    pistol.head = {0.0f, 15.0f, 0.0f};
    pistol.upperArmR = {-85.0f, 0.0f, -5.0f};
    pistol.forearmR = {-5.0f, 0.0f, 0.0f};
    pistol.thighL = {-10.0f, 0.0f, -8.0f};
    pistol.thighR = {8.0f, 0.0f, 8.0f};
    m["standing_pistol"] = pistol;
    BodyPose donkey = Sitting();
    donkey.pelvisShift = {0.0f, -0.30f, 0.0f};
    donkey.thighL = {-60.0f, 0.0f, -30.0f};
    donkey.thighR = {-60.0f, 0.0f, 30.0f};
    donkey.shinL = donkey.shinR = {70.0f, 0.0f, 0.0f};
    donkey.upperArmL = {-45.0f, 0.0f, -5.0f};
    donkey.upperArmR = {-45.0f, 0.0f, 5.0f};
    m["ride_donkey"] = donkey;
    BodyPose leaning;
    leaning.pelvisShift = {0.05f, 0.0f, 0.0f};
    leaning.pelvis = {0.0f, 0.0f, 6.0f};
    leaning.chest = {0.0f, 0.0f, -8.0f};
    leaning.thighL = {-8.0f, 0.0f, 12.0f};
    leaning.shinL = {10.0f, 0.0f, 0.0f};
    leaning.upperArmR = {10.0f, 0.0f, 30.0f};
    leaning.forearmR = {-90.0f, 0.0f, 0.0f};
    m["standing_leaning"] = leaning;
    BodyPose skate;
    // The body stands sideways on the board while the upper joints turn back: 80 - 50 - 40 leaves
    // the head at -10 degrees, looking nearly along the way of travel.
    skate.pelvis = {0.0f, 80.0f, 0.0f};
    skate.pelvisShift = {0.0f, -0.08f, 0.0f};
    skate.chest = {10.0f, -50.0f, 0.0f};
    skate.head = {0.0f, -40.0f, 0.0f};
    skate.thighL = {-25.0f, 0.0f, -15.0f};
    skate.shinL = {40.0f, 0.0f, 0.0f};
    skate.thighR = {-25.0f, 0.0f, 15.0f};
    skate.shinR = {40.0f, 0.0f, 0.0f};
    skate.upperArmL = {0.0f, 0.0f, -45.0f};
    skate.upperArmR = {0.0f, 0.0f, 45.0f};
    m["standing_skateboard"] = skate;
    BodyPose couch = Sitting();
    couch.pelvisShift = {0.0f, -0.50f, 0.05f};
    couch.pelvis = {-20.0f, 0.0f, 0.0f};
    couch.chest = {-10.0f, 0.0f, 0.0f};
    couch.thighL = {-75.0f, 0.0f, -10.0f};
    couch.thighR = {-75.0f, 0.0f, 10.0f};
    couch.upperArmL = {10.0f, 0.0f, -50.0f};
    couch.upperArmR = {10.0f, 0.0f, 50.0f};
    couch.forearmL = couch.forearmR = {-20.0f, 0.0f, 0.0f};
    m["sitting_couch"] = couch;
    BodyPose hips;
    hips.upperArmL = {10.0f, 0.0f, -40.0f};
    hips.forearmL = {-100.0f, -30.0f, 0.0f};
    hips.upperArmR = {10.0f, 0.0f, 40.0f};
    hips.forearmR = {-100.0f, 30.0f, 0.0f};
    hips.thighL = {0.0f, 0.0f, -8.0f};
    hips.thighR = {0.0f, 0.0f, 8.0f};
    m["standing_handsonhip"] = hips;
    BodyPose prone = Prone();
    // The pitches add up to 88 - 15 - 45 = 28 degrees, so the face looks forward instead of into
    // the ground. The arms at -150 reach out past the head.
    prone.head = {-45.0f, 0.0f, 0.0f};
    prone.chest = {-15.0f, 0.0f, 0.0f};
    prone.upperArmL = {-150.0f, 0.0f, 10.0f};
    prone.forearmL = {-30.0f, 0.0f, 0.0f};
    prone.upperArmR = {-150.0f, 0.0f, -10.0f};
    prone.forearmR = {-20.0f, 0.0f, 0.0f};
    m["prone_pistol"] = prone;
    BodyPose truck;
    truck.thighL = {0.0f, 0.0f, -16.0f};
    truck.thighR = {0.0f, 0.0f, 16.0f};
    truck.upperArmR = {-10.0f, 0.0f, 75.0f};
    truck.forearmR = {-100.0f, 0.0f, 0.0f};
    truck.upperArmL = {-30.0f, 0.0f, -10.0f};
    truck.forearmL = {-60.0f, 0.0f, 0.0f};
    truck.chest = {-5.0f, 10.0f, 0.0f};
    m["standing_truck"] = truck;
    // The right leg keeps the squat's values, -85.5 at the thigh and 108 at the knee, while the
    // left one is opened to -60 and 70 to give the arm something to rest on.
    BodyPose crouch = Crouch(0.9f);
    crouch.thighL = {-60.0f, 0.0f, -10.0f};
    crouch.shinL = {70.0f, 0.0f, 0.0f};
    crouch.upperArmL = {-50.0f, 0.0f, 0.0f};
    crouch.forearmL = {-30.0f, 0.0f, 0.0f};
    crouch.upperArmR = {-20.0f, 0.0f, 10.0f};
    crouch.forearmR = {-90.0f, 0.0f, 0.0f};
    m["crouch_armonleg"] = crouch;
    // Copies the leaning pose, legs and hips included, so it has to stay below the lines that fill
    // that one.
    BodyPose cross = leaning;
    cross.upperArmL = {-30.0f, 20.0f, 20.0f};
    cross.forearmL = {-110.0f, 50.0f, 0.0f};
    cross.upperArmR = {-30.0f, -20.0f, -20.0f};
    cross.forearmR = {-110.0f, -50.0f, 0.0f};
    m["lean_armscross"] = cross;
    return m;
  }();
  return poses;
}

// Holds the bottle for 1.2 s, lifts it in 0.6, drinks for 1.0, lowers it in 0.6 and waits again.
// Equal poses on neighbouring keys make the pauses, and equal ends close the loop.
std::shared_ptr<AnimationClip> DrinkClip() {
  const BodyPose& hold = HeldPoses().at("sitting_beerLeft");
  const BodyPose& sip = HeldPoses().at("sitting_beerLeft_drink");
  return ClipFromPoses("sitting_beerLeft_drink", 4.0f, true,
                       {{0.0f, hold}, {1.2f, hold}, {1.8f, sip}, {2.8f, sip}, {3.4f, hold}, {4.0f, hold}});
}

std::shared_ptr<AnimationClip> PistolFireClip() {
  const BodyPose& aim = HeldPoses().at("standing_pistol");
  // The arm jumps up by 20 degrees within 0.06 s and takes the other 0.44 s to settle. Starting
  // and ending on the aim pose lets the clip run into the held pistol pose without a visible step.
  BodyPose kick = aim;
  kick.upperArmR = {-105.0f, 0.0f, -5.0f};
  kick.forearmR = {-25.0f, 0.0f, 0.0f};
  kick.chest = {-4.0f, -15.0f, 0.0f};
  return ClipFromPoses("standing_pistol_fire", 0.5f, false, {{0.0f, aim}, {0.06f, kick}, {0.5f, aim}});
}

std::shared_ptr<AnimationClip> AttackClip() {
  BodyPose windUp = Standing();
  windUp.chest = {5.0f, 30.0f, 0.0f};
  windUp.upperArmR = {20.0f, 0.0f, 30.0f};
  windUp.forearmR = {-120.0f, 0.0f, 0.0f};
  windUp.upperArmL = {-40.0f, 0.0f, -10.0f};
  windUp.forearmL = {-100.0f, 0.0f, 0.0f};
  windUp.thighL = {-20.0f, 0.0f, 0.0f};
  windUp.thighR = {10.0f, 0.0f, 0.0f};
  windUp.shinR = {15.0f, 0.0f, 0.0f};
  // Legs and left arm stay as in the wind-up; the blow comes from the chest turning 55 degrees,
  // from 30 to -25, and the right arm stretching out, all within 0.12 s.
  BodyPose strike = windUp;
  strike.chest = {12.0f, -25.0f, 0.0f};
  strike.upperArmR = {-90.0f, 0.0f, -5.0f};
  strike.forearmR = {-5.0f, 0.0f, 0.0f};
  return ClipFromPoses(
      "attack", 0.9f, false,
      {{0.0f, Standing()}, {0.3f, windUp}, {0.42f, strike}, {0.65f, strike}, {0.9f, Standing()}});
}

// A step to one side, down, the mirrored step, down, with a key every 0.4 s. Only one side is
// written out, so both steps change together.
std::shared_ptr<AnimationClip> DanceClip() {
  BodyPose a;
  a.pelvisShift = {0.06f, -0.06f, 0.0f};
  a.pelvis = {0.0f, 15.0f, 0.0f};
  a.chest = {0.0f, -10.0f, 10.0f};
  a.head = {0.0f, 0.0f, -15.0f};
  a.upperArmL = {-20.0f, 0.0f, -80.0f};
  a.forearmL = {-90.0f, 0.0f, 0.0f};
  a.upperArmR = {-150.0f, 0.0f, 20.0f};
  a.forearmR = {-30.0f, 0.0f, 0.0f};
  a.thighL = {-20.0f, 0.0f, -10.0f};
  a.shinL = {40.0f, 0.0f, 0.0f};
  a.thighR = {-5.0f, 0.0f, 10.0f};
  a.shinR = {15.0f, 0.0f, 0.0f};
  BodyPose down = Standing();
  down.pelvisShift = {0.0f, -0.12f, 0.0f};
  down.thighL = down.thighR = {-30.0f, 0.0f, 0.0f};
  down.shinL = down.shinR = {55.0f, 0.0f, 0.0f};
  down.chest = {12.0f, 0.0f, 0.0f};
  down.upperArmL = {-60.0f, 0.0f, -30.0f};
  down.upperArmR = {-60.0f, 0.0f, 30.0f};
  down.forearmL = down.forearmR = {-110.0f, 0.0f, 0.0f};
  return ClipFromPoses("dance", 1.6f, true,
                       {{0.0f, down}, {0.4f, a}, {0.8f, down}, {1.2f, Mirrored(a)}, {1.6f, down}});
}

std::shared_ptr<AnimationClip> JumpClip() {
  BodyPose tuck = Crouch(0.5f);
  // Crouch lowers the pelvis by 0.225 m at this depth. Resetting the shift pulls the legs up to
  // the body instead of sinking the body towards the feet.
  tuck.pelvisShift = {0.0f, 0.0f, 0.0f};
  tuck.upperArmL = {-60.0f, 0.0f, -30.0f};
  tuck.upperArmR = {-60.0f, 0.0f, 30.0f};
  return ClipFromPoses("jump", 0.6f, true, {{0.0f, tuck}, {0.6f, tuck}});
}

using ClipMaker = std::shared_ptr<AnimationClip> (*)();

// Table of every clip by name, built once on first use. The makers called inside must not go
// through BodyClip, as that would enter this static again while it is still being built.
const std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>>& Clips() {
  static const auto clips = [] {
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> m;
    m["idle"] = ClipFromPoses("idle", 3.0f, true,
                              {{0.0f, Standing()},
                               {1.5f,
                                [] {
                                  BodyPose p;
                                  p.pelvisShift = {0.0f, -0.01f, 0.0f};
                                  p.chest = {3.0f, 2.0f, 0.0f};
                                  p.head = {-3.0f, 5.0f, 0.0f};
                                  return p;
                                }()},
                               {3.0f, Standing()}});
    m["walk"] = Cycle("walk", 1.05f, WalkContact(), WalkPassing());
    m["run"] = Cycle("run", 0.66f, RunContact(), RunPassing());
    // Both get-ups begin in the lying pose that fits their side and end in Standing, the first key
    // of idle, so the blend back to idle has little to bridge.
    m["getup_front"] = ClipFromPoses(
        "getup_front", 1.6f, false,
        {{0.0f, Prone()}, {0.45f, PushUp()}, {0.85f, Kneel()}, {1.25f, Crouch(0.5f)}, {1.6f, Standing()}});
    m["getup_back"] = ClipFromPoses("getup_back", 1.6f, false,
                                    {{0.0f, Supine()},
                                     {0.45f, SitUp()},
                                     {0.9f, Crouch(1.0f)},
                                     {1.3f, Crouch(0.45f)},
                                     {1.6f, Standing()}});
    // Sinks in a crouch for the first 0.8 s, changing depth only from 1.0 to 0.8, and does most of
    // the rising in the rest.
    m["spawn_stand"] = ClipFromPoses("spawn_stand", 1.633f, false,
                                     {{0.0f, Crouch(1.0f)}, {0.8f, Crouch(0.8f)}, {1.633f, Standing()}});
    m["attack"] = AttackClip();
    m["dance"] = DanceClip();
    m["jump"] = JumpClip();
    // Gives every held pose a still clip first. The moving drink clip replaces one of these
    // entries on the next line, so it must come after this loop or it would be overwritten.
    for (const auto& [name, pose] : HeldPoses()) m[name] = Held(name, pose);
    m["sitting_beerLeft_drink"] = DrinkClip();
    m["standing_pistol_fire"] = PistolFireClip();
    return m;
  }();
  return clips;
}

}  // namespace

std::shared_ptr<const AnimationClip> BodyClip(std::string_view name) {
  const auto& clips = Clips();
  const auto it = clips.find(name);
  return it == clips.end() ? nullptr : it->second;
}

// Builds the controller once and shares it; the objects playing it see it as const.
std::shared_ptr<const AnimatorController> DummyAnimatorController() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>();
    for (const char* b : {"SpawnStand", "IsJumping", "IsDancing", "KnockedDownFront", "KnockedDownBack"})
      c->AddBool(b);
    c->AddFloat("VelocityX");
    c->AddFloat("VelocityZ");
    for (const char* s :
         {"idle", "walk", "run", "spawn_stand", "jump", "dance", "getup_front", "getup_back", "attack"})
      c->AddState(s, BodyClip(s));
    // Layers 1 and 2 exist for the navigation's weights; they hold no states of their own.
    c->AddLayer("Upper Body", 0.0f);
    c->AddLayer("Additive", 0.0f);
    constexpr float kBlend = 0.2f;
    // Each pair of thresholds leaves a gap so that a speed near the border does not flip the state
    // back and forth. At 2.4 a walking body keeps walking, since it needs more than 2.6 to run,
    // and a running one keeps running, since it must fall below 2.3.
    c->AddTransition("idle", "walk").When("VelocityZ", ConditionMode::Greater, 0.2f).Duration(kBlend);
    c->AddTransition("walk", "idle").When("VelocityZ", ConditionMode::Less, 0.15f).Duration(kBlend);
    c->AddTransition("walk", "run").When("VelocityZ", ConditionMode::Greater, 2.6f).Duration(kBlend);
    c->AddTransition("run", "walk").When("VelocityZ", ConditionMode::Less, 2.3f).Duration(kBlend);
    // The get-up states are missing from this list, so a flag set during a get-up does not restart
    // it or switch it to the other side. The blend is short so that hardly any of the upright pose
    // mixes into the lying start.
    for (const char* upright : {"idle", "walk", "run", "jump", "dance", "attack", "spawn_stand"}) {
      c->AddTransition(upright, "getup_front").When("KnockedDownFront").Duration(0.05f);
      c->AddTransition(upright, "getup_back").When("KnockedDownBack").Duration(0.05f);
    }
    for (const char* from : {"idle", "walk", "run"}) {
      c->AddTransition(from, "jump").When("IsJumping").Duration(0.1f);
      c->AddTransition(from, "dance").When("IsDancing").Duration(0.3f);
    }
    c->AddTransition("idle", "spawn_stand").When("SpawnStand");
    c->AddTransition("spawn_stand", "idle").When("SpawnStand", ConditionMode::IfNot).Duration(kBlend);
    // Landing goes to walk and not to idle, which suits a jump made on the move; a body that
    // stands still goes on to idle through the speed test above.
    c->AddTransition("jump", "walk").When("IsJumping", ConditionMode::IfNot).Duration(0.1f);
    c->AddTransition("dance", "idle").When("IsDancing", ConditionMode::IfNot).Duration(0.3f);
    // The attack is left by exit time and not by a parameter. No transition in this controller
    // leads into it.
    c->AddTransition("attack", "idle").ExitTime(1.0f).Duration(kBlend);
    for (const char* g : {"getup_front", "getup_back"}) {
      // Both flags are tested on the way out of either get-up, whichever of them started it.
      c->AddTransition(g, "idle")
          .When("KnockedDownFront", ConditionMode::IfNot)
          .When("KnockedDownBack", ConditionMode::IfNot)
          .Duration(kBlend);
    }
    return c;
  }();
  return controller;
}

std::shared_ptr<const AnimatorController> PosedAnimatorController() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("standing", BodyClip("standing"));
    // Takes its states from the pose table. "standing" is added ahead of the loop and skipped in
    // it, so that it is not added twice.
    for (const auto& [name, pose] : HeldPoses())
      if (name != "standing") c->AddState(name, BodyClip(name));
    c->AddState("standing_pistol_fire", BodyClip("standing_pistol_fire"));
    // The only transition here: a shot falls back to the aim pose by itself, while the other
    // states have no way out of their own.
    c->AddTransition("standing_pistol_fire", "standing_pistol").ExitTime(1.0f).Duration(0.1f);
    return c;
  }();
  return controller;
}

std::shared_ptr<const AnimatorController> WalkerAnimatorController() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->AddFloat("VelocityX");
    c->AddFloat("VelocityZ");
    for (const char* s : {"idle", "walk", "run"}) c->AddState(s, BodyClip(s));
    // Same thresholds as in DummyAnimatorController, so both kinds of body change gait at the same
    // speeds. Change them in both places.
    c->AddTransition("idle", "walk").When("VelocityZ", ConditionMode::Greater, 0.2f).Duration(0.2f);
    c->AddTransition("walk", "idle").When("VelocityZ", ConditionMode::Less, 0.15f).Duration(0.2f);
    c->AddTransition("walk", "run").When("VelocityZ", ConditionMode::Greater, 2.6f).Duration(0.2f);
    c->AddTransition("run", "walk").When("VelocityZ", ConditionMode::Less, 2.3f).Duration(0.2f);
    return c;
  }();
  return controller;
}

}  // namespace content::models
