#include "content/models/targets_a/range_targets_a.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/models/palette.h"
#include "content/models/targets_a/upright.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"

namespace content::models {
namespace {

constexpr Color kWhite = Color::Hex(0xf7f4ec);
constexpr Color kPinRed = Color::Hex(0xe0242b);
constexpr Color kPuckBlack = Color::Hex(0x26282c);
constexpr Color kPuckOrange = Color::Hex(0xff6a13);
constexpr Color kClayWhite = Color::Hex(0xf2efe4);
constexpr Color kClayRed = Color::Hex(0xee2a24);
constexpr Color kStake = Color::Hex(0x6d5a47);
constexpr Color kRingRed = Color::Hex(0xe8262c);
constexpr Color kAppleRed = Color::Hex(0xd81e2a);
constexpr Color kAppleBlush = Color::Hex(0xf2483a);
constexpr Color kStem = Color::Hex(0x5a3b1e);
constexpr Color kLeaf = Color::Hex(0x46b23a);
constexpr Color kMelonDark = Color::Hex(0x1f6b2a);
constexpr Color kMelonLight = Color::Hex(0x6cc24a);
constexpr Color kMelonFlesh = Color::Hex(0xff3b4e);
constexpr Color kBasketOrange = Color::Hex(0xf26a1b);
constexpr Color kSeam = Color::Hex(0x1c1c1c);
constexpr Color kTrapGreen = Color::Hex(0x4f6b3a);

constexpr float kPinMass = 1.0f;
constexpr float kPinFoot = 0.07f;
constexpr float kPinBellyWidth = 0.11f;
constexpr float kPinBelly = 0.12f;  // height of the belly, where a pin's weight is
constexpr float kPuckRadius = 0.14f;
constexpr float kPieceMass = 0.05f;
constexpr float kMelonMass = 3.0f;
constexpr float kMelonRollDrag = 4.0f;
constexpr float kBasketballMass = 0.6f;
constexpr float kSoccerballMass = 0.43f;
constexpr float kBallBounce = 0.6f;

// A lit material that shows the vertex colours of merged parts.
std::shared_ptr<engine::Material> Vertex(std::string name, float specular = 0.1f) {
  return Paint(std::move(name), Color::Hex(0xffffff), specular);
}

// A disc facing -z, centred.
MeshData FacingDisc(float radius, float thickness, int segments = 32) {
  return Posed(RoundedCylinder(radius, thickness, thickness * 0.35f, segments), Vec3(0.0f), {90.0f, 0, 0});
}

// Pieces of `shell` waiting switched off under `target`, each a small body of its own.
void AddPieces(Object& target, const MeshData& shell, const std::shared_ptr<engine::Material>& material,
               int sectors, int bands, float mass = kPieceMass) {
  std::vector<Vec3> centres;
  const auto shards = Shards(shell, sectors, bands, 17.0f, centres);
  for (size_t i = 0; i < shards.size(); ++i) {
    Object& piece = AddPart(target, "Piece" + std::to_string(i), shards[i], material, centres[i]);
    piece.SetActive(false);
    AddHullCollider(piece, shards[i]);
    AddBody(piece, mass);
  }
}

// ---- bowling pin ----

MeshData BowlingPinMesh() {
  // The classic profile: a narrow foot, the round belly, the waist and neck, the head.
  const std::vector<Vec2> profile = {
      {0.0f, 0.0f},     {0.026f, 0.0f},   {0.034f, 0.02f},  {0.05f, 0.07f},           {0.06f, 0.12f},
      {0.056f, 0.17f},  {0.04f, 0.22f},   {0.022f, 0.265f}, {0.02f, 0.29f},           {0.026f, 0.32f},
      {0.029f, 0.345f}, {0.024f, 0.368f}, {0.012f, 0.379f}, {0.0f, kBowlingPinHeight}};
  MeshData pin = mk::Lathe(profile, 20);
  // Two red rings around the neck.
  pin.colors.assign(pin.positions.size(), kWhite);
  for (size_t i = 0; i < pin.positions.size(); ++i) {
    const float y = pin.positions[i].y;
    if ((y > 0.252f && y < 0.268f) || (y > 0.274f && y < 0.288f)) pin.colors[i] = kPinRed;
  }
  return pin;
}

// ---- puck ----

// A heart facing the shooter, `size` wide: the innocents' mark.
MeshData Heart(float size) {
  std::vector<Vec2> outline;
  constexpr int kPoints = 28;
  for (int i = 0; i < kPoints; ++i) {
    const float t = 2.0f * kPi * float(i) / float(kPoints);
    const float x = 16.0f * std::pow(std::sin(t), 3.0f);
    const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
    outline.push_back(Vec2(x, y + 2.5f) * (size / 34.0f));
  }
  return mk::Extrude(outline, 0.006f, 0.0015f);
}

std::shared_ptr<engine::AnimationClip> PuckClip(const char* name, float seconds,
                                                std::initializer_list<engine::Keyframe<Vec3>> rotation) {
  auto clip = std::make_shared<engine::AnimationClip>(name, seconds, false);
  clip->Track("").Rotation(rotation);
  return clip;
}

}  // namespace

Object& BuildBowlingPin(Object& parent) {
  Object& root = parent.CreateChild("bowling_pin");
  Object& pin = AddUprightBody(root, "BowlingPin", Vec3(0.0f));
  const MeshData mesh = BowlingPinMesh();
  AddPart(pin, "Pin", Upright(mesh), Vertex("bowling_pin", 0.45f));
  // Square posts, a narrow one for the foot and the neck and a wide one for the belly clear of the
  // ground: a pin that tips falls flat and lies still, where a round one would roll about on its rim.
  AddUprightBox(pin, {kPinFoot, kBowlingPinHeight, kPinFoot}, {0, kBowlingPinHeight * 0.5f, 0});
  AddUprightBox(AddPoint(pin, "Belly", Vec3(0.0f)), {kPinBellyWidth, 0.22f, kPinBellyWidth}, {0, 0.15f, 0});
  AddBody(pin, kPinMass);
  // Its weight sits in the belly, so that a shot above it tips the pin rather than sliding it.
  pin.GetComponent<engine::Rigidbody>()->SetCenterOfMass({0, 0, kPinBelly});
  return root;
}

std::shared_ptr<const engine::AnimatorController> PuckController() {
  static const auto controller = [] {
    auto ctl = std::make_shared<engine::AnimatorController>();
    ctl->AddState("stand", PuckClip("stand", 0.1f, {{0.0f, Vec3(0.0f)}}));
    ctl->AddState("anim_fold", PuckClip("anim_fold", 0.35f,
                                        {{0.0f, Vec3(0.0f)},
                                         {0.25f, {88.0f, 0, 0}, engine::Ease::InQuad},
                                         {0.3f, {78.0f, 0, 0}, engine::Ease::OutQuad},
                                         {0.35f, {86.0f, 0, 0}, engine::Ease::InQuad}}));
    return std::shared_ptr<const engine::AnimatorController>(ctl);
  }();
  return controller;
}

Object& BuildPuck(Object& parent, Side side) {
  Object& root = parent.CreateChild(side == Side::Innocent ? "innocent_puck" : "puck");
  MeshData stand = mk::BevelBox({0.34f, 0.04f, 0.22f}, 0.01f);
  stand.Append(mk::BevelBox({0.05f, 0.12f, 0.05f}, 0.008f), mk::Pose({0, 0.08f, 0.03f}));
  AddPart(root, "Stand", std::move(stand), Paint("puck_stand", kStandGrey, 0.2f), {0, 0.02f, 0});
  // The puck folds back about its foot, on top of the stand.
  Object& puck = AddPoint(root, "Puck", {0, 0.14f, 0.0f});
  const Color face = side == Side::Innocent ? kInnocentBlue : kPuckOrange;
  MeshData disc = Painted(FacingDisc(kPuckRadius, 0.05f), kPuckBlack);
  disc.Append(Painted(FacingDisc(kPuckRadius * 0.78f, 0.012f), face), mk::Pose({0, 0, -0.026f}));
  AddPart(puck, "Face", std::move(disc), Vertex("puck", 0.3f), {0, kPuckRadius, 0});
  AddPart(puck, "Marking",
          side == Side::Innocent
              ? Heart(kPuckRadius * 0.9f)
              : Posed(mk::Torus(kPuckRadius * 0.45f, 0.012f, 24, 6), Vec3(0.0f), {90, 0, 0}, {1, 0.3f, 1}),
          Paint("puck_marking", kMarkWhite), {0, kPuckRadius, -0.034f});
  AddBoxCollider(puck, {kPuckRadius * 2.0f, kPuckRadius * 2.0f, 0.05f}, {0, kPuckRadius, 0});
  AddBody(puck, 1.0f, /*kinematic=*/true);
  puck.AddComponent<engine::Animator>().controller = PuckController();
  return root;
}

Object& BuildPlate(Object& parent, bool red, bool staked) {
  Object& root = parent.CreateChild(red ? "plate_red" : "plate_white");
  const float y = staked ? kPlateStakeHeight : 0.0f;
  if (staked) {
    MeshData stake = mk::BevelBox({0.035f, kPlateStakeHeight, 0.035f}, 0.006f);
    stake.Append(mk::BevelBox({0.18f, 0.03f, 0.03f}, 0.006f),
                 mk::Pose({0, kPlateStakeHeight * 0.5f - 0.04f, 0.02f}));
    AddPart(root, "Stake", std::move(stake), Paint("plate_stake", kStake, 0.05f),
            {0, kPlateStakeHeight * 0.5f, 0.03f});
  }
  Object& plate = AddPoint(root, "Plate", {0, y, 0});
  const Color clay = red ? kClayRed : kClayWhite;
  // A clay plate: a shallow dish with a raised rim and a ring on its face.
  const std::vector<Vec2> profile = {
      {0.0f, 0.0f},           {kPlateRadius * 0.55f, 0.0f},   {kPlateRadius * 0.9f, 0.004f},
      {kPlateRadius, 0.016f}, {kPlateRadius * 0.97f, 0.024f}, {kPlateRadius * 0.6f, 0.02f},
      {0.0f, 0.018f}};
  MeshData dish = Posed(mk::Lathe(profile, 28), {0, 0, 0.012f}, {-90.0f, 0, 0});
  const auto material = Paint(red ? "plate_red" : "plate_white", clay, 0.15f);
  AddPart(plate, "plate", dish, material);
  AddBoxCollider(plate, {kPlateRadius * 2.0f, kPlateRadius * 2.0f, 0.03f});
  // The pieces: the dish cut into wedges about its own axis, turned to face the shooter as the dish does.
  std::vector<Vec3> centres;
  const auto shards = Shards(mk::Lathe(profile, 28), 6, 1, 11.0f, centres);
  const engine::Quat face = engine::QuatFromEuler({-90.0f, 0, 0});
  for (size_t i = 0; i < shards.size(); ++i) {
    MeshData shard = Posed(shards[i], Vec3(0.0f), {-90.0f, 0, 0});
    Object& piece =
        AddPart(plate, "Piece" + std::to_string(i), shard, material, face * centres[i] + Vec3(0, 0, 0.012f));
    piece.SetActive(false);
    AddHullCollider(piece, shard);
    AddBody(piece, kPieceMass);
  }
  return root;
}

std::shared_ptr<engine::Material> DeadRingMaterial() {
  static const auto material = Paint("ring_dead", Color::Hex(0x6a6c70), 0.05f);
  return material;
}

Object& BuildRing(Object& parent) {
  Object& root = parent.CreateChild("ring");
  MeshData stand = mk::BevelBox({0.05f, kRingCentreHeight - kRingRadius + 0.05f, 0.05f}, 0.008f);
  stand.Append(mk::BevelBox({0.5f, 0.04f, 0.3f}, 0.01f),
               mk::Pose({0, -(kRingCentreHeight - kRingRadius) * 0.5f, 0}));
  AddPart(root, "Stand", std::move(stand), Paint("ring_stand", kStandGrey, 0.2f),
          {0, (kRingCentreHeight - kRingRadius) * 0.5f, 0.04f});
  Object& ring = AddPoint(root, "Ring", {0, kRingCentreHeight, 0});
  // Four discs, the middle in front: the zone whose disc a shot meets first is the zone it hits.
  for (int zone = 0; zone < kRingZones; ++zone) {
    const float radius = kRingRadius * float(zone + 1) / float(kRingZones);
    const Color color = zone % 2 == 0 ? kRingRed : kMarkWhite;
    const MeshData disc = FacingDisc(radius, 0.012f);
    Object& z = AddPart(ring, "Zone" + std::to_string(zone), disc,
                        Paint("ring_zone" + std::to_string(zone % 2), color, 0.25f),
                        {0, 0, -0.014f * float(kRingZones - zone)});
    AddHullCollider(z, disc);
    // The zone's pieces: its disc cut into wedges, held still until it breaks.
    std::vector<Vec3> centres;
    const MeshData flat = RoundedCylinder(radius, 0.012f, 0.004f, 32);
    const auto shards = Shards(flat, 4 + zone, 1, 23.0f * float(zone), centres);
    const engine::Quat face = engine::QuatFromEuler({90.0f, 0, 0});
    for (size_t i = 0; i < shards.size(); ++i) {
      MeshData shard = Posed(shards[i], Vec3(0.0f), {90.0f, 0, 0});
      Object& piece = AddPart(z, "Piece" + std::to_string(i), shard,
                              z.GetComponent<engine::MeshRenderer>()->SharedMaterial(), face * centres[i]);
      piece.SetActive(false);
      AddHullCollider(piece, shard);
      AddBody(piece, kPieceMass, /*kinematic=*/true);
    }
  }
  return root;
}

Object& BuildApple(Object& parent) {
  Object& root = parent.CreateChild("apple");
  Object& apple = AddUprightBody(root, "Apple", {0, kAppleRadius * 0.95f, 0});
  // Round with a dimple at the top and the bottom; a blush on one side.
  std::vector<Vec2> profile;
  constexpr int kSteps = 14;
  for (int i = 0; i <= kSteps; ++i) {
    const float a = -0.5f * kPi + kPi * float(i) / float(kSteps);
    const float dimple = 1.0f - 0.25f * std::pow(std::abs(std::sin(a)), 8.0f);
    profile.push_back({kAppleRadius * std::cos(a) * (i == 0 || i == kSteps ? 0.0f : 1.0f),
                       kAppleRadius * std::sin(a) * 0.92f * dimple});
  }
  MeshData fruit = mk::Lathe(profile, 18);
  fruit.colors.assign(fruit.positions.size(), kAppleRed);
  for (size_t i = 0; i < fruit.positions.size(); ++i)
    if (fruit.positions[i].x > kAppleRadius * 0.4f) fruit.colors[i] = kAppleBlush;
  MeshData whole = fruit;
  whole.Append(Painted(mk::Cylinder(0.004f, 0.025f, 6), kStem),
               mk::Pose({0, kAppleRadius * 0.9f, 0}, {0, 0, 12}));
  whole.Append(Painted(mk::Sphere(0.012f, 8, 4), kLeaf),
               mk::Pose({0.012f, kAppleRadius * 0.95f, 0}, {0, 0, -30}, {1.4f, 0.35f, 0.8f}));
  const auto material = Vertex("apple", 0.5f);
  AddPart(apple, "apple", Upright(whole), material);
  AddUprightBox(apple, Vec3(kAppleRadius * 1.8f));
  AddPieces(apple, Upright(fruit), material, 4, 2);
  return root;
}

Object& BuildWatermelon(Object& parent) {
  Object& root = parent.CreateChild("watermelon");
  Object& melon = AddPoint(root, "Watermelon", {0, kMelonRadius * 0.9f, 0});
  // An oval melon with dark stripes from end to end.
  MeshData shell = mk::Sphere(1.0f, 40, 16);
  shell.colors.resize(shell.positions.size());
  for (size_t i = 0; i < shell.positions.size(); ++i) {
    const Vec3 p = shell.positions[i];
    const float around = std::atan2(p.z, p.y);
    const float stripe = std::sin(around * 9.0f + 1.5f * std::sin(p.x * 6.0f));
    shell.colors[i] = stripe > 0.25f ? kMelonDark : kMelonLight;
    shell.positions[i] = p * Vec3(kMelonRadius * 1.2f, kMelonRadius * 0.9f, kMelonRadius * 0.9f);
  }
  mk::ShadeFlat(shell);
  const auto material = Vertex("watermelon", 0.35f);
  AddPart(melon, "watermelon", shell, material);
  auto& sphere = melon.AddComponent<engine::SphereCollider>();
  sphere.radius = kMelonRadius * 0.9f;
  AddBody(melon, kMelonMass);
  // An oval fruit rocks to a stop where a ball would roll on.
  melon.GetComponent<engine::Rigidbody>()->angularDrag = kMelonRollDrag;
  // The pieces show the red flesh inside the rind.
  MeshData flesh = Painted(mk::Sphere(1.0f, 20, 10), kMelonFlesh);
  for (Vec3& p : flesh.positions) p *= Vec3(kMelonRadius * 1.1f, kMelonRadius * 0.8f, kMelonRadius * 0.8f);
  MeshData chunks = shell;
  chunks.Append(flesh);
  AddPieces(melon, chunks, material, 5, 2, 0.2f);
  return root;
}

Object& BuildBasketball(Object& parent) {
  Object& root = parent.CreateChild("basketball");
  Object& ball = AddPoint(root, "Basketball", {0, kBasketballRadius, 0});
  MeshData mesh = Painted(mk::Sphere(kBasketballRadius, 28, 14), kBasketOrange);
  // The seams: one round the middle, one over the top, and two curved ones.
  const float r = kBasketballRadius * 1.002f;
  mesh.Append(Painted(mk::Torus(r, 0.0035f, 36, 4), kSeam));
  mesh.Append(Painted(mk::Torus(r, 0.0035f, 36, 4), kSeam), mk::Pose(Vec3(0.0f), {90, 0, 0}));
  for (float side : {-1.0f, 1.0f})
    mesh.Append(Painted(mk::Torus(r * 0.72f, 0.0035f, 36, 4), kSeam),
                mk::Pose({side * r * 0.69f, 0, 0}, {0, 0, 90}));
  AddPart(ball, "Ball", std::move(mesh), Vertex("basketball", 0.2f));
  auto& sphere = ball.AddComponent<engine::SphereCollider>();
  sphere.radius = kBasketballRadius;
  sphere.material.bounciness = kBallBounce;
  AddBody(ball, kBasketballMass);
  return root;
}

Object& BuildSoccerball(Object& parent) {
  Object& root = parent.CreateChild("soccerball");
  Object& ball = AddPoint(root, "Soccerball", {0, kSoccerballRadius, 0});
  // White hexagons and black pentagons: the vertices nearest the twelve icosahedron corners are black.
  MeshData mesh = mk::IcoSphere(kSoccerballRadius, 3);
  const float g = (1.0f + std::sqrt(5.0f)) * 0.5f;
  std::vector<Vec3> corners;
  for (float a : {-1.0f, 1.0f})
    for (float b : {-g, g}) {
      corners.push_back(glm::normalize(Vec3(0, a, b)));
      corners.push_back(glm::normalize(Vec3(a, b, 0)));
      corners.push_back(glm::normalize(Vec3(b, 0, a)));
    }
  mesh.colors.resize(mesh.positions.size());
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vec3 n = glm::normalize(mesh.positions[i]);
    float best = -1.0f;
    for (const Vec3& c : corners) best = std::max(best, glm::dot(n, c));
    mesh.colors[i] = best > 0.94f ? kSeam : kMarkWhite;
  }
  mk::ShadeFlat(mesh);
  AddPart(ball, "Ball", mesh, Vertex("soccerball", 0.2f));
  // A round collider: a ball turned any way at the start must not roll off on a flat face.
  auto& sphere = ball.AddComponent<engine::SphereCollider>();
  sphere.radius = kSoccerballRadius;
  sphere.material.bounciness = kBallBounce;
  AddBody(ball, kSoccerballMass);
  return root;
}

Object& BuildPlateLauncher(Object& parent) {
  Object& root = parent.CreateChild("plate_launcher");
  // A trap machine: a box on a low frame, the throwing arm cocked over it.
  MeshData trap = mk::BevelBox({0.5f, 0.3f, 0.45f}, 0.03f);
  trap.Append(mk::BevelBox({0.6f, 0.06f, 0.55f}, 0.01f), mk::Pose({0, -0.18f, 0}));
  AddPart(root, "Trap", std::move(trap), Paint("trap", kTrapGreen, 0.15f), {0, 0.24f, 0});
  AddPart(root, "Arm", mk::BevelBox({0.06f, 0.04f, 0.55f}, 0.01f), Paint("trap_arm", kStandGrey, 0.4f),
          {0.1f, 0.43f, 0.05f}, {-20.0f, 15.0f, 0});
  AddPoint(root, "Throw", {0, 0.6f, 0.1f});
  return root;
}

}  // namespace content::models
