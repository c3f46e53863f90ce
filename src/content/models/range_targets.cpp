/*
 * Builds the shooting-range targets as object trees: each builder creates a named root under the
 * parent and puts colliders, bodies, joints or an animator on the objects that need them. Pins are
 * swung by an animator and get no body, poppers and popups turn on hinged bodies, and a man has
 * both a body fixed to a pole and an animator on its root. Bottles and the can hold whole and
 * broken looks side by side, the broken ones inactive. Animator controllers are built on first use
 * and shared. The shooter stands towards -z, so faces point there.
 */
#include "content/models/range_targets.h"

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "content/models/model_kit.h"
#include "content/models/palette.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"

namespace content::models {
namespace {

using engine::Ease;

// Paint: targets are saturated, their stands and frames muted.
constexpr Color kSteelRed = Color::Hex(0xf0452b);
constexpr Color kPopperYellow = Color::Hex(0xffc21f);
constexpr Color kManOrange = Color::Hex(0xff7a1a);
constexpr Color kGongGold = Color::Hex(0xf2b22e);
constexpr Color kGongBoss = Color::Hex(0xb8741c);
constexpr Color kWood = Color::Hex(0x8b6c4c);
constexpr Color kBottleGreen = Color(0.20f, 0.78f, 0.32f, 0.72f);
constexpr Color kLabelCream = Color::Hex(0xf4e3b5);
constexpr Color kCanRed = Color::Hex(0xe5322e);
constexpr Color kCanSilver = Color::Hex(0xd9dde2);
constexpr Color kDynamiteRed = Color::Hex(0xd8262a);
constexpr Color kTape = Color::Hex(0xe9d9b0);
constexpr Color kFuse = Color::Hex(0x3b3026);

// Masses, kilograms.
constexpr float kPopperMass = 10.0f;
constexpr float kManMass = 12.0f;
constexpr float kGongMass = 8.0f;
constexpr float kPopupMass = 3.0f;
constexpr float kBottleMass = 0.45f;
constexpr float kShardMass = 0.03f;
constexpr float kCanMass = 0.35f;
constexpr float kDynamiteMass = 0.6f;
// Shared by the pin, popper, man and popup plates. Their markings sit at half of this plus 2 mm,
// 0.013 from the plate's middle, so marking and painted face do not share a plane and flicker.
constexpr float kPlateThickness = 0.022f;

// An innocent is blue whatever colour is passed, so builders hand over their hostile colour
// without checking the side first.
Color Face(Side side, Color hostile) { return side == Side::Innocent ? kInnocentBlue : hostile; }

// A heart facing the shooter (-z), `size` wide, centred.
MeshData Heart(float size) {
  std::vector<Vec2> outline;
  constexpr int kPoints = 28;
  // Stops one step short of a full turn, so the first point is not repeated and the outline gets
  // no zero-length edge.
  for (int i = 0; i < kPoints; ++i) {
    const float t = 2.0f * kPi * float(i) / float(kPoints);
    const float x = 16.0f * std::pow(std::sin(t), 3.0f);
    const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
    // The curve's x runs from -16 to 16 and its y from -17 at the tip to about 12 at the lobes, so
    // adding 2.5 centres it. Dividing by 34 leaves a small margin: a size of 0.26 gives an outline
    // about 0.245 wide.
    outline.push_back(Vec2(x, y + 2.5f) * (size / 34.0f));
  }
  return mk::Extrude(outline, 0.006f, 0.0015f);
}

// The white marking of a plate facing -z: a bullseye ring and dot for hostiles, a heart for innocents.
MeshData Marking(Side side, float radius) {
  // The heart is sized from the same radius as the bullseye: a pin's 0.2 gives 0.26, which fits
  // well inside its 0.4 wide plate.
  if (side == Side::Innocent) return Heart(radius * 1.3f);
  // Ring and dot are both made around y, hence the turn of 90 degrees about x. The ring is
  // flattened to 0.3 so that it reads as paint and not as a raised hoop. A radius of 0.2 gives a
  // ring of radius 0.124 around a dot of radius 0.04.
  MeshData m =
      Posed(mk::Torus(radius * 0.62f, radius * 0.07f, 28, 6), Vec3(0.0f), {90.0f, 0, 0}, {1, 0.3f, 1});
  m.Append(Posed(mk::Cylinder(radius * 0.2f, 0.006f, 20), Vec3(0.0f), {90.0f, 0, 0}));
  return m;
}

// A disc facing -z: the kit's cylinders stand on y.
MeshData Disc(float radius, float thickness, int segments = 28) {
  // The rounding must stay under half the thickness or the front and back edges would meet. At
  // 0.35 a plate 0.022 thick rounds by 0.0077 on each side and keeps a flat band of 0.0066.
  return Posed(RoundedCylinder(radius, thickness, thickness * 0.35f, segments), Vec3(0.0f), {90.0f, 0, 0});
}

void AddPlate(Object& o, MeshData plate, Color color) {
  AddPart(o, "Plate", std::move(plate), Paint("target_plate", color, 0.35f));
}

void AddMarking(Object& o, Side side, float radius, Vec3 at) {
  AddPart(o, "Marking", Marking(side, radius), Paint("target_marking", kMarkWhite, 0.2f), at);
}

// ---- pins ----

std::shared_ptr<engine::AnimationClip> PinClip(const char* name, float seconds,
                                               std::initializer_list<engine::Keyframe<Vec3>> rotation) {
  auto clip = std::make_shared<engine::AnimationClip>(name, seconds, false);
  clip->Track("").Rotation(rotation);
  return clip;
}

// Hostile and innocent pins share poses and timings and differ only in two names, so those are the
// parameters. Each name serves both the state and its clip.
std::shared_ptr<const engine::AnimatorController> PinStates(const char* bounce, const char* fall) {
  constexpr Vec3 kUp{0.0f};
  constexpr Vec3 kLowered{kPinLoweredDegrees, 0, 0};
  // A positive turn about x leans the pin away from the shooter. A shot pin rests here, 6 degrees
  // short of the lowered pose from which the rise starts.
  constexpr Vec3 kDown{84.0f, 0, 0};
  auto ctl = std::make_shared<engine::AnimatorController>();
  ctl->AddState("stand", PinClip("stand", 0.1f, {{0.0f, kUp}}));  // where a pin begins: upright, still
  // Two equal keys at 0 and 0.15 s make the hold. The pin then swings up, passes upright by 8
  // degrees at 0.45 s and settles at 0.60 s. The clip's length is the same sum as its last key, so
  // change the two together.
  ctl->AddState("rise", PinClip("rise", kPinRestLoweredSeconds + 0.45f,
                                {{0.0f, kLowered},
                                 {kPinRestLoweredSeconds, kLowered},
                                 {kPinRestLoweredSeconds + 0.3f, {-8, 0, 0}, Ease::OutQuad},
                                 {kPinRestLoweredSeconds + 0.45f, kUp, Ease::InOutSine}}));
  // A dying swing: 14 degrees back, 5 forward, 2 back, then still. It starts and ends upright, so
  // it joins on to the stand, to a fall or to another bounce without a jump.
  ctl->AddState(bounce, PinClip(bounce, 0.4f,
                                {{0.0f, kUp},
                                 {0.06f, {14, 0, 0}, Ease::OutQuad},
                                 {0.2f, {-5, 0, 0}, Ease::InOutSine},
                                 {0.32f, {2, 0, 0}, Ease::InOutSine},
                                 {0.4f, kUp, Ease::InOutSine}}));
  // Gathers speed for 0.45 s, rebounds from 84 to 72 degrees and drops back by 0.62 s. The last
  // key is the pose the pin is left in.
  ctl->AddState(fall, PinClip(fall, 0.62f,
                              {{0.0f, kUp},
                               {0.45f, kDown, Ease::InQuad},
                               {0.53f, {72, 0, 0}, Ease::OutQuad},
                               {0.62f, kDown, Ease::InQuad}}));
  return ctl;
}

// ---- shattering ----

// Prepared broken looks: the shell cut differently each time, every shard its own small body.
void AddBrokenLooks(Object& target, const MeshData& shell, const std::shared_ptr<engine::Material>& material,
                    int looks, int sectors, int bands) {
  // Each look adds a sector and turns the cuts by a further 37 degrees. Starting from 4 sectors,
  // three looks use 4, 5 and 6, turned by 0, 37 and 74 degrees, so neighbouring targets need not
  // break alike.
  for (int look = 0; look < looks; ++look) {
    Object& broken = AddPoint(target, "Broken" + std::to_string(look), Vec3(0.0f));
    broken.SetActive(false);  // first, so the shards' bodies wake only when the look is shown
    // Filled by Shards in step with the pieces it returns, so centres[i] belongs to shards[i]. A
    // fresh list for each look keeps the indices matched.
    std::vector<Vec3> centres;
    const auto shards = Shards(shell, sectors + look, bands, 37.0f * float(look), centres);
    for (size_t i = 0; i < shards.size(); ++i) {
      // Placing each piece at its own centre puts the shard's origin within the piece and not on
      // the target's axis, so it tumbles about itself. The shards share one material with the
      // whole shell and so match its colour.
      Object& shard = AddPart(broken, "Shard" + std::to_string(i), shards[i], material, centres[i]);
      AddHullCollider(shard, shards[i]);
      AddBody(shard, kShardMass);
    }
  }
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> PinController() {
  // Built on the first call and kept for the life of the program. Pins share the states, while
  // each has its own animator to play them, and const keeps one user from changing them for the
  // rest.
  static const auto controller = PinStates("bounce", "fall");
  return controller;
}

std::shared_ptr<const engine::AnimatorController> InnocentPinController() {
  // States are found by name, so an innocent pin has no "bounce" or "fall"; code that plays a
  // state must pick the name by side.
  static const auto controller = PinStates("target_Steel_N_Bounce", "target_Steel_N_Fall");
  return controller;
}

std::shared_ptr<const engine::AnimatorController> ManController() {
  static const auto controller = [] {
    // Thrown back about the plate's foot on top of the pole: the middle swings on an arc behind it.
    const float half = kManHeight * 0.5f;
    // Gives the plate's middle for a lean in degrees, with its foot staying on the pole's top. At
    // 0 that is height 0.55 + 0.475 = 1.025, exactly where BuildMan puts it; at 82 it is about
    // 0.616 high and 0.470 back.
    auto at = [half](float degrees) {
      const float a = glm::radians(degrees);
      return Vec3(0, kManPoleHeight + half * std::cos(a), half * std::sin(a));
    };
    auto hit = std::make_shared<engine::AnimationClip>("hit", 0.55f, false);
    // The track finds its object by name, so it depends on BuildMan calling the child "Man".
    // Position and rotation need the same times, angles and eases; if one is changed alone, the
    // foot slides off the pole during the throw. The keys at 25 and 60 degrees hold the middle
    // close to its arc.
    hit->Track("Man")
        .Position({{0.0f, at(0)},
                   {0.12f, at(25), Ease::InQuad},
                   {0.24f, at(60), Ease::InQuad},
                   {0.34f, at(kManHitDegrees), Ease::InQuad},
                   {0.44f, at(kManHitDegrees - 12.0f), Ease::OutQuad},
                   {0.55f, at(kManHitDegrees), Ease::InQuad}})
        .Rotation({{0.0f, Vec3(0.0f)},
                   {0.12f, {25, 0, 0}, Ease::InQuad},
                   {0.24f, {60, 0, 0}, Ease::InQuad},
                   {0.34f, {kManHitDegrees, 0, 0}, Ease::InQuad},
                   {0.44f, {kManHitDegrees - 12.0f, 0, 0}, Ease::OutQuad},
                   {0.55f, {kManHitDegrees, 0, 0}, Ease::InQuad}});
    auto ctl = std::make_shared<engine::AnimatorController>();
    ctl->AddTrigger("isHit");
    ctl->AddState("stand", nullptr);  // holds still and leaves the plate to physics
    ctl->AddState("hit", hit);
    // The only transition. Nothing leads back from "hit", so a man that has been thrown stays down
    // until code outside the controller resets it.
    ctl->AddTransition("stand", "hit").When("isHit");
    return ctl;
  }();
  return controller;
}

Object& BuildPin(Object& parent, Side side) {
  constexpr float kPlateRadius = 0.2f, kPostRadius = 0.035f;
  Object& root = parent.CreateChild(side == Side::Innocent ? "innocent_pin" : "pin");
  // The base is 0.04 thick and made about its middle, so the part's offset of 0.02 rests it on the
  // ground.
  MeshData stand = mk::BevelBox({0.42f, 0.04f, 0.3f}, 0.01f);
  stand.Append(mk::BevelBox({0.12f, kPinPivotHeight, 0.1f}, 0.01f),
               mk::Pose({0, kPinPivotHeight * 0.5f, 0.0f}));
  stand.Append(
      Posed(mk::Cylinder(0.025f, 0.16f, 12), {0, kPinPivotHeight, 0}, {0, 0, 90.0f}));  // the hinge pin
  AddPart(root, "Stand", std::move(stand), Paint("pin_stand", kStandGrey, 0.2f), {0, 0.02f, 0});

  // The origin of this object is the pivot. Everything that swings is its child and is measured up
  // from here, so the clips need only rotation keys.
  Object& pin = AddPoint(root, "Pin", {0, kPinPivotHeight, 0});
  // What remains for the post once the stand and the round plate are taken off: 0.86 - 0.12 - 0.4
  // = 0.34. The plate's middle is then at 0.54 and its top at 0.74 above the pivot, which makes
  // 0.86 above ground.
  const float postLength = kPinHeight - kPinPivotHeight - 2.0f * kPlateRadius;
  // The extra 0.05 of length is split between the ends, so the post runs 0.025 into the plate and
  // 0.025 below the pivot and shows no gap at either.
  AddPart(pin, "Post", RoundedCylinder(kPostRadius, postLength + 0.05f, 0.01f, 12),
          Paint("pin_post", Face(side, kSteelRed), 0.3f), {0, postLength * 0.5f, 0});
  const float centre = postLength + kPlateRadius;
  AddPlate(pin, Posed(Disc(kPlateRadius, kPlateThickness), {0, centre, 0}), Face(side, kSteelRed));
  AddMarking(pin, side, kPlateRadius, {0, centre, -kPlateThickness * 0.5f - 0.002f});
  // One box covers post and plate together, 0.4 wide and 0.74 high, starting at the pivot. It sits
  // on the animated object and so swings with the pin.
  auto& box = pin.AddComponent<engine::BoxCollider>();
  box.size = {kPlateRadius * 2.0f, kPinHeight - kPinPivotHeight, 0.06f};
  box.center = {0, box.size.y * 0.5f, 0};
  pin.AddComponent<engine::Animator>().controller =
      side == Side::Innocent ? InnocentPinController() : PinController();
  return root;
}

Object& BuildPopper(Object& parent, Side side) {
  Object& root = parent.CreateChild(side == Side::Innocent ? "innocent_popper" : "popper");
  MeshData base = mk::BevelBox({0.46f, 0.05f, 0.36f}, 0.012f);
  base.Append(mk::BevelBox({0.2f, 0.09f, 0.08f}, 0.01f), mk::Pose({0, 0.07f, 0}));
  AddPart(root, "Base", std::move(base), Paint("popper_base", kStandGrey, 0.2f), {0, 0.025f, 0});

  // The classic popper: a narrow stem that widens into a shoulder and a round head.
  constexpr float kFoot = 0.11f;
  // The right edge from the foot up, as x and height. The left edge is its mirror, so a change
  // here keeps the plate symmetrical.
  const std::vector<Vec2> right = {
      {0.05f, 0.0f}, {0.06f, 0.28f}, {0.16f, 0.55f}, {0.16f, 0.62f}, {0.09f, 0.67f}};
  std::vector<Vec2> outline = right;
  // Runs from -22.5 to 202.5 degrees around a centre 0.79 up. The end angles of -45 and 225 are
  // left out because the neck points already close the shape there.
  for (int i = 1; i < 12; ++i) {  // the head, over the top
    const float a = -0.25f * kPi + 1.5f * kPi * float(i) / 12.0f;
    outline.push_back({0.155f * std::cos(a), 0.79f + 0.155f * std::sin(a)});
  }
  // Walked backwards, from neck to foot, so the outline goes on round in one direction. In forward
  // order its edges would cross.
  for (auto it = right.rbegin(); it != right.rend(); ++it) outline.push_back({-it->x, it->y});
  // The paddle's origin is its middle, so its height drops when it goes over; it turns about its foot.
  const float half = (kPopperHeight - kFoot) * 0.5f;
  Object& paddle = AddPoint(root, "Paddle", {0, kFoot + half, 0});
  // The outline is drawn up from its foot, so it is lowered by half to put the foot at the hinge's
  // anchor: half is (0.95 - 0.11) / 2 = 0.42.
  AddPlate(paddle, Posed(ExtrudeFront(outline, kPlateThickness, 0.004f), {0, -half, 0}),
           Face(side, kPopperYellow));
  AddMarking(paddle, side, 0.13f, {0, 0.79f - half, -kPlateThickness * 0.5f - 0.002f});
  AddBoxCollider(paddle, {0.32f, 2.0f * half, 0.04f});
  AddBody(paddle, kPopperMass);
  auto& hinge = paddle.AddComponent<engine::HingeJoint>();
  hinge.anchor = {0, -half, 0};
  hinge.axis = engine::kRight;
  hinge.useLimits = true;
  hinge.limits = {-2.0f, 85.0f};  // it tips over backwards and comes to rest lying back
  return root;
}

Object& BuildMan(Object& parent, Side side) {
  Object& root = parent.CreateChild(side == Side::Innocent ? "innocent_man" : "man");
  // A silhouette plate: torso, shoulders, neck and head; an innocent holds both hands up.
  std::vector<Vec2> right = {{0.25f, 0.0f}, {0.27f, 0.52f}, {0.22f, 0.6f}};
  // Swaps the shoulder for a raised arm: out to the hand at 0.88 to 0.92, then back in to the
  // neck. Head, mirroring and scaling below work on either list unchanged.
  if (side == Side::Innocent)
    right = {{0.25f, 0.0f}, {0.27f, 0.5f}, {0.36f, 0.88f}, {0.29f, 0.92f}, {0.19f, 0.62f}};
  std::vector<Vec2> outline = right;
  outline.push_back({0.07f, 0.64f});
  for (int i = 1; i < 13; ++i) {
    const float a = -0.3f * kPi + 1.6f * kPi * float(i) / 13.0f;
    outline.push_back({0.115f * std::cos(a), 0.77f + 0.115f * std::sin(a)});
  }
  outline.push_back({-0.07f, 0.64f});
  for (auto it = right.rbegin(); it != right.rend(); ++it) outline.push_back({-it->x, it->y});
  // The points are drawn for a figure 0.9 tall, so each is multiplied by 0.95 / 0.9, about 1.056.
  // Offsets measured on the drawing, such as the marking's 0.36, need the same factor.
  const float scale = kManHeight / 0.9f;
  for (Vec2& p : outline) p *= scale;

  // Its origin is its middle, as the popper's, so a fall shows in its height.
  const float half = kManHeight * 0.5f;
  Object& man = AddPoint(root, "Man", {0, kManPoleHeight + half, 0});
  AddPlate(man, Posed(ExtrudeFront(outline, kPlateThickness, 0.004f), {0, -half, 0}), Face(side, kManOrange));
  AddMarking(man, side, 0.14f, {0, 0.36f * scale - half, -kPlateThickness * 0.5f - 0.002f});
  AddBoxCollider(man, {0.54f * scale, kManHeight, 0.04f});
  // Must come before the joint below, which looks this body up on the man to connect to it.
  AddBody(man, kManMass);

  Object& pole = AddPoint(root, "Pole", Vec3(0.0f));
  // The stake reaches 0.04 above the joint, so it overlaps the plate's foot and the two look
  // fastened.
  MeshData stake =
      Posed(mk::Cylinder(0.03f, kManPoleHeight + 0.04f, 12), {0, (kManPoleHeight + 0.04f) * 0.5f, 0});
  stake.Append(mk::BevelBox({0.3f, 0.04f, 0.3f}, 0.01f), mk::Pose({0, 0.02f, 0}));
  AddPart(pole, "Stake", std::move(stake), Paint("man_pole", kStandGrey, 0.2f));
  AddBody(pole, 1.0f, /*kinematic=*/true);
  // Holds the man to the kinematic pole. The pole's origin is on the ground, so an anchor at the
  // pole's height lies at the plate's foot.
  auto& joint = pole.AddComponent<engine::FixedJoint>();
  joint.connectedBody = engine::Handle<engine::Rigidbody>(man.GetComponent<engine::Rigidbody>());
  joint.anchor = {0, kManPoleHeight, 0};
  // On the root and not on the man, because the clip addresses "Man" as an object below the
  // animator.
  root.AddComponent<engine::Animator>().controller = ManController();
  return root;
}

Object& BuildGong(Object& parent, Side side) {
  Object& root = parent.CreateChild(side == Side::Innocent ? "innocent_gong" : "gong");
  // The top of the frame is 1.35 + 0.32 + 0.2 = 1.87, which leaves 0.2 between the plate's upper
  // edge and the middle of the bar.
  constexpr float kHalfSpan = 0.55f, kTop = kGongHangHeight + kGongRadius + 0.2f;
  MeshData frame;
  for (float x : {-kHalfSpan, kHalfSpan}) {
    frame.Append(mk::BevelBox({0.07f, kTop, 0.07f}, 0.01f), mk::Pose({x, kTop * 0.5f, 0}));
    frame.Append(mk::BevelBox({0.12f, 0.03f, 0.5f}, 0.008f), mk::Pose({x, 0.015f, 0}));  // feet
  }
  frame.Append(mk::BevelBox({2.0f * kHalfSpan + 0.1f, 0.07f, 0.07f}, 0.01f), mk::Pose({0, kTop, 0}));
  for (float x : {-0.16f, 0.16f})  // chains from the bar to the plate's rim
    frame.Append(Posed(mk::Cylinder(0.008f, 0.2f, 6), {x, kTop - 0.1f, 0}));
  AddPart(root, "Frame", std::move(frame), Paint("gong_frame", kWood, 0.05f));

  Object& gong = AddPoint(root, "Gong", {0, kGongHangHeight, 0});
  AddPlate(gong, Disc(kGongRadius, 0.03f, 36), Face(side, kGongGold));
  // The innocent gong has its heart in place of the boss. The boss is a sphere flattened to 0.028
  // deep; its front is at -0.033, clear of the plate's face at -0.015.
  if (side == Side::Innocent)
    AddMarking(gong, side, kGongRadius * 0.8f, {0, 0, -0.02f});
  else
    AddPart(gong, "Boss", Posed(mk::Sphere(0.08f, 16, 8), {0, 0, -0.005f}, Vec3(0.0f), {1, 1, 0.35f}),
            Paint("gong_boss", kGongBoss, 0.6f));
  AddBoxCollider(gong, {kGongRadius * 2.0f, kGongRadius * 2.0f, 0.05f});
  // Kinematic, so a hit alone does not swing it; the hinge takes effect once the body is made
  // dynamic.
  AddBody(gong, kGongMass, /*kinematic=*/true);
  auto& hinge = gong.AddComponent<engine::HingeJoint>();
  // The anchor is 0.52 above the plate's middle, at the bar, so plate and hinge line are a chain's
  // length apart and it swings as a hanging plate does.
  hinge.anchor = {0, kTop - kGongHangHeight, 0};
  hinge.axis = engine::kRight;
  return root;
}

Object& BuildPopup(Object& parent) {
  Object& root = parent.CreateChild("popup");
  constexpr float kWidth = 0.5f, kLength = 0.7f;
  MeshData base = mk::BevelBox({kWidth + 0.16f, 0.12f, 0.22f}, 0.015f);
  AddPart(root, "Base", std::move(base), Paint("popup_base", kStandGrey, 0.15f), {0, 0.06f, 0.05f});

  // Built lying flat, face up, reaching away from the shooter; the hinge stands it up.
  Object& carrier = AddPoint(root, "Carrier", {0, 0.13f, 0});
  MeshData plate = mk::BevelBox({kWidth, kPlateThickness, kLength}, 0.006f);
  // The plate begins 0.02 behind the hinge and ends at 0.72. Turned to -86 degrees its far end
  // stands about 0.72 above the hinge, and the upper face with the rings looks at the shooter.
  AddPart(carrier, "Plate", std::move(plate), Paint("popup_plate", kSteelRed, 0.3f),
          {0, 0, kLength * 0.5f + 0.02f});
  MeshData rings;
  for (float r : {0.19f, 0.11f})
    rings.Append(Posed(mk::Torus(r, 0.014f, 28, 6), Vec3(0.0f), Vec3(0.0f), {1, 0.3f, 1}));
  rings.Append(mk::Cylinder(0.04f, 0.006f, 20));
  AddPart(carrier, "Rings", std::move(rings), Paint("popup_rings", kMarkWhite, 0.2f),
          {0, kPlateThickness * 0.5f + 0.002f, kLength * 0.58f});
  // Offset exactly as the plate is, so the box follows it through the turn.
  AddBoxCollider(carrier, {kWidth, 0.04f, kLength}, {0, 0, kLength * 0.5f + 0.02f});
  AddBody(carrier, kPopupMass);
  auto& hinge = carrier.AddComponent<engine::HingeJoint>();
  hinge.axis = engine::kRight;
  hinge.useSpring = true;
  hinge.spring = {80.0f, 2.0f, -5.0f};  // lowered until a stage raises it
  return root;
}

namespace {

// A bottle's look: its profile from the base up, how round it is, its glass and its label.
struct BottleLook {
  const char* name;
  // Pairs of radius and height. The span owns nothing, so the points must outlive the look; the
  // tables below are constants and do.
  std::span<const Vec2> profile;
  int sides;  // around the axis: 20 is round, 4 square
  Color glass;
  Color label;
  // labelAt is the height of the label's middle above the base. labelRadius has to exceed the
  // glass there or the label vanishes inside the bottle.
  float labelRadius, labelHeight, labelAt;
};

// Base, body, shoulder, neck and lip, as a beer bottle has them.
constexpr Vec2 kBeerProfile[] = {{0.0f, 0.0f},      {0.030f, 0.0f},          {0.034f, 0.006f},
                                 {0.035f, 0.15f},   {0.031f, 0.18f},         {0.016f, 0.215f},
                                 {0.0125f, 0.25f},  {0.0125f, 0.27f},        {0.0145f, 0.272f},
                                 {0.0145f, 0.278f}, {0.011f, kBottleHeight}, {0.0f, kBottleHeight}};
// A square whiskey bottle: broad flat sides, high square shoulders, a short neck and a cap.
constexpr Vec2 kWhiskeyProfile[] = {{0.0f, 0.0f},     {0.044f, 0.0f},   {0.048f, 0.008f},  {0.048f, 0.17f},
                                    {0.040f, 0.19f},  {0.016f, 0.205f}, {0.0135f, 0.235f}, {0.015f, 0.237f},
                                    {0.015f, 0.262f}, {0.0f, 0.262f}};
constexpr Color kWhiskeyAmber = Color(0.86f, 0.48f, 0.14f, 0.78f);
constexpr Color kWhiskeyLabel = Color::Hex(0x20201e);

Object& BuildBottleOf(Object& parent, const BottleLook& look) {
  Object& bottle = parent.CreateChild(look.name);
  MeshData glassMesh = mk::Lathe(look.profile, look.sides);
  // Turned before anything uses the mesh, so the visible glass, the shards and the hull agree.
  // Turning only the visible part would leave the other two 45 degrees out.
  if (look.sides < 8) glassMesh = Posed(glassMesh, Vec3(0.0f), {0, 45.0f, 0});  // a flat side to the front
  auto glass = Glass(std::string(look.name) + "_glass", look.glass, 0.8f);
  // The lathe gives a thin surface, so its inner side has to be drawn too: it shows through the
  // glass and on the backs of the shards.
  glass->doubleSided = true;
  Object& original = AddPoint(bottle, "original", Vec3(0.0f));
  AddPart(original, "Glass", glassMesh, glass);
  MeshData label =
      look.sides < 8
          ? mk::BevelBox({look.labelRadius * 2.0f, look.labelHeight, look.labelRadius * 2.0f}, 0.002f)
          : RoundedCylinder(look.labelRadius, look.labelHeight, 0.002f, look.sides);
  AddPart(original, "Label", std::move(label), Paint(std::string(look.name) + "_label", look.label),
          {0, look.labelAt, 0});
  AddBrokenLooks(bottle, glassMesh, glass, kBottleBrokenLooks, 4, 3);
  AddHullCollider(bottle, glassMesh);  // flat-bottomed, so it stands where it is put
  AddBody(bottle, kBottleMass);
  return bottle;
}

}  // namespace

Object& BuildBottle(Object& parent) {
  // The label stands 0.8 mm off the body's 0.035 and spans heights 0.055 to 0.115, on the nearly
  // straight part below the shoulder.
  return BuildBottleOf(parent,
                       {"bottle", kBeerProfile, 20, kBottleGreen, kLabelCream, 0.0358f, 0.06f, 0.085f});
}

Object& BuildWhiskey(Object& parent) {
  // The square's flat sides lie at the profile radius times cos 45 degrees.
  return BuildBottleOf(parent,
                       {"whiskey", kWhiskeyProfile, 4, kWhiskeyAmber, kWhiskeyLabel, 0.0345f, 0.07f, 0.095f});
}

Object& BuildCan(Object& parent) {
  Object& can = parent.CreateChild("can");
  constexpr float r = 0.033f, h = kCanHeight;
  // The last points dip 2 mm below the rim, which makes the lid look sunken.
  const Vec2 profile[] = {
      {0.0f, 0.0f},    {r - 0.006f, 0.0f},       {r, 0.008f},       {r, h - 0.012f}, {r - 0.004f, h - 0.004f},
      {r - 0.003f, h}, {r - 0.006f, h - 0.002f}, {0.0f, h - 0.002f}};
  const MeshData shell = mk::Lathe(profile, 20);
  auto silver = Paint("can_metal", kCanSilver, 0.7f);
  auto label = Paint("can_label", kCanRed, 0.4f);
  Object& original = AddPoint(can, "original", Vec3(0.0f));
  AddPart(original, "Metal", shell, silver);
  // Label and stripe are sleeves 0.6 and 1.2 mm outside the metal. The steps keep the three
  // surfaces apart, with the stripe outermost.
  AddPart(original, "Label", RoundedCylinder(r + 0.0006f, h - 0.03f, 0.001f, 20), label, {0, h * 0.5f, 0});
  AddPart(original, "Stripe", RoundedCylinder(r + 0.0012f, 0.012f, 0.001f, 20),
          Paint("can_stripe", kMarkWhite), {0, h * 0.56f, 0});

  // Pierced: crumpled in the middle, with a torn hole through the front and out the back.
  Object& destroyed = AddPoint(can, "destroyed", Vec3(0.0f));
  const Vec2 crumpled[] = {{0.0f, 0.0f},
                           {r - 0.006f, 0.0f},
                           {r, 0.008f},
                           {r - 0.002f, h * 0.35f},
                           {r - 0.007f, h * 0.5f},
                           {r - 0.002f, h * 0.66f},
                           {r, h - 0.012f},
                           {r - 0.004f, h - 0.004f},
                           {r - 0.003f, h},
                           {0.0f, h}};
  MeshData dented = mk::Lathe(crumpled, 14);
  mk::ShadeFlat(dented);
  AddPart(destroyed, "Metal", dented, label);
  // No metal is cut: a dark rod stands for both holes. It is 0.075 long and the waist only 0.052
  // across, so its ends show front and back.
  MeshData holes = Posed(mk::Cylinder(0.009f, 0.075f, 8), {0, h * 0.5f, 0}, {90.0f, 20.0f, 0});
  AddPart(destroyed, "Holes", std::move(holes), Paint("can_hole", Color::Hex(0x2a1c1a)));
  // This look has no bodies, so it can be switched off after its parts are added, unlike the
  // bottle's shards.
  destroyed.SetActive(false);

  AddPoint(can, "Spray", {0, h * 0.5f, 0});
  // The hull comes from the whole shell and sits on the can itself, so changing looks does not
  // alter what it collides with.
  AddHullCollider(can, shell);
  AddBody(can, kCanMass);
  return can;
}

Object& BuildDynamite(Object& parent) {
  Object& dynamite = parent.CreateChild("dynamite");
  constexpr float kStickRadius = 0.019f, kStickLength = 0.2f;
  Object& sticks = AddPoint(dynamite, "Sticks", Vec3(0.0f));
  // Two sticks lie side by side on the ground and the third rests in the groove. Exact contact
  // would be at 2.73 radii; 2.7 sinks it in slightly, so no gap shows.
  const Vec3 at[] = {
      {-kStickRadius, kStickRadius, 0}, {kStickRadius, kStickRadius, 0}, {0, kStickRadius * 2.7f, 0}};
  auto red = Paint("dynamite_stick", kDynamiteRed, 0.25f);
  for (int i = 0; i < 3; ++i)
    AddPart(sticks, "Stick" + std::to_string(i), RoundedCylinder(kStickRadius, kStickLength, 0.004f, 14), red,
            at[i], {90.0f, 0, 0});
  MeshData tape;
  for (float z : {-0.055f, 0.055f})
    tape.Append(Posed(mk::BevelBox({kStickRadius * 4.3f, kStickRadius * 4.1f, 0.022f}, 0.008f),
                      {0, kStickRadius * 1.8f, z}));
  AddPart(sticks, "Tape", std::move(tape), Paint("dynamite_tape", kTape, 0.1f));
  MeshData fuse;
  const Vec3 fusePath[] = {{0, kStickRadius * 2.7f, -0.1f}, {0, 0.075f, -0.125f}, {0.02f, 0.1f, -0.12f}};
  // Each segment is an upright cylinder turned from y to the direction of its two points and moved
  // to their midpoint. The added 0.004 makes neighbours overlap at the bend. Consecutive points
  // must differ, since a zero direction cannot be normalized.
  for (int i = 0; i < 2; ++i) {
    const Vec3 a = fusePath[i], b = fusePath[i + 1];
    fuse.Append(Posed(mk::Cylinder(0.0035f, glm::distance(a, b) + 0.004f, 6), Vec3(0.0f)),
                glm::translate(engine::Mat4(1.0f), (a + b) * 0.5f) *
                    glm::mat4_cast(engine::FromToRotation(engine::kUp, glm::normalize(b - a))));
  }
  AddPart(sticks, "Fuse", std::move(fuse), Paint("dynamite_fuse", kFuse));
  AddPoint(dynamite, "Explosion", {0, kStickRadius * 1.8f, 0});
  // Wraps the sticks only; the fuse reaches past it towards the shooter and above it, and has no
  // collider.
  AddBoxCollider(dynamite, {kStickRadius * 4.2f, kStickRadius * 4.0f, kStickLength},
                 {0, kStickRadius * 1.8f, 0});
  AddBody(dynamite, kDynamiteMass);
  return dynamite;
}

}  // namespace content::models
