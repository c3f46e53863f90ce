/*
 * Builds an eagle or its boss from lathed, extruded and primitive meshes, together with the
 * animator controller that beats its wings. Each bird holds two sibling trees: Skin, which is
 * drawn and animated, and Pieces, inactive copies of the main parts with bodies of their own. The
 * mesh helpers serve both trees, so a change of shape shows in both. The clips find the wings by
 * object path, so the names under Skin must match those in the controller.
 */
#include "content/models/targets_b/eagle_models.h"

#include <string>
#include <vector>

#include "content/models/model_kit.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_kit.h"

namespace content::models {
namespace {

using engine::Ease;

struct EaglePaint {
  const char* name;
  Color body, wing, tips, head, beak, eye;
};
// BuildEagle picks by position: the plain eagle first, the boss second. The name prefixes the
// material names, which keeps the two sets apart.
constexpr EaglePaint kPaints[] = {
    {"eagle", Color::Hex(0xb8561c), Color::Hex(0x7a3f18), Color::Hex(0x3b2212), Color::Hex(0xf7f4ec),
     Color::Hex(0xffc21f), Color::Hex(0x1b1410)},
    {"eagle_boss", Color::Hex(0x2b2233), Color::Hex(0x1c1622), Color::Hex(0x6b2fa0), Color::Hex(0xf2b22e),
     Color::Hex(0xff9d1a), Color::Hex(0xff2a1a)},
};

// Only the tip vertex and the wing collider follow this; the other outline points are literals and
// must be moved by hand.
constexpr float kWingSpan = 0.72f;   // one wing, shoulder to tip
constexpr float kShoulderX = 0.07f;  // wings hang this far out from the middle
constexpr float kShoulderY = 0.04f;
// The left wing points along -x, so a negative turn about z lifts its tip.
constexpr float kFlapUp = -38.0f;  // degrees about z for the left wing; the right mirrors it
constexpr float kFlapDown = 28.0f;
// Five pieces at 0.2 add up to kEagleMass; the boss's pieces weigh the same although the boss is
// heavier.
constexpr float kPieceMass = 0.2f;

// The body along z: a fat breast narrowing to the tail, lathed about y and laid forward.
MeshData BodyMesh() {
  const Vec2 profile[] = {{0.0f, -0.26f}, {0.05f, -0.22f}, {0.085f, -0.12f}, {0.1f, 0.0f},
                          {0.092f, 0.1f}, {0.07f, 0.17f},  {0.0f, 0.2f}};
  MeshData body = mk::Lathe(profile, 12);
  // The turn about x takes the lathe's +y to +z, so the end at -0.26 becomes the rear and the one
  // at 0.2 the front.
  return Posed(body, Vec3(0.0f), {90.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.8f});
}

// One wing outline in the xz plane (x outwards, z forward), its trailing edge fingered.
MeshData WingMesh(float side) {
  const Vec2 outline[] = {{0.0f, 0.09f},       {0.22f, 0.13f},  {0.46f, 0.11f},  {0.64f, 0.05f},
                          {kWingSpan, -0.02f}, {0.66f, -0.07f}, {0.63f, -0.02f}, {0.58f, -0.11f},
                          {0.54f, -0.05f},     {0.48f, -0.14f}, {0.43f, -0.08f}, {0.34f, -0.15f},
                          {0.2f, -0.13f},      {0.0f, -0.09f}};
  MeshData wing = mk::Extrude(outline, 0.022f, 0.006f);
  mk::ShadeFlat(wing);
  // Mirrored in x rather than turned round, so that the leading edge stays forward on both wings.
  // The root lies at x = 0, where the shoulder pivot is.
  return Posed(wing, Vec3(0.0f), {90.0f, 0.0f, 0.0f}, {side, 1.0f, 1.0f});
}

// Dark tips over the outer third of the wing.
MeshData WingTipMesh(float side) {
  // The notches past x = 0.54 repeat those of WingMesh; edit both outlines together or the fingers
  // no longer line up.
  const Vec2 outline[] = {{0.5f, 0.105f},  {0.64f, 0.052f}, {kWingSpan, -0.02f}, {0.66f, -0.07f},
                          {0.63f, -0.02f}, {0.58f, -0.11f}, {0.54f, -0.05f},     {0.5f, -0.12f}};
  // A little thicker than the wing's 0.022, so that the dark tip is not buried in it.
  MeshData tip = mk::Extrude(outline, 0.026f, 0.006f);
  mk::ShadeFlat(tip);
  return Posed(tip, Vec3(0.0f), {90.0f, 0.0f, 0.0f}, {side, 1.0f, 1.0f});
}

MeshData TailMesh() {
  const Vec2 outline[] = {{-0.04f, 0.0f},  {0.04f, 0.0f},    {0.1f, -0.16f},
                          {0.03f, -0.19f}, {-0.03f, -0.19f}, {-0.1f, -0.16f}};
  MeshData tail = mk::Extrude(outline, 0.016f, 0.004f);
  return Posed(tail, Vec3(0.0f), {90.0f, 0.0f, 0.0f});
}

MeshData HeadMesh(const EaglePaint& p, bool crest) {
  MeshData head = mk::Sphere(0.065f, 12, 8);
  head.Append(Posed(mk::Sphere(0.05f, 10, 6), {0.0f, -0.01f, -0.05f}));  // the neck into the breast
  MeshData beak = mk::Cone(0.028f, 0.0f, 0.085f, 8);
  head.Append(Painted(Posed(beak, {0.0f, -0.005f, 0.05f}, {80.0f, 0.0f, 0.0f}), p.beak));
  for (float x : {-0.04f, 0.04f})
    head.Append(Painted(Posed(mk::Sphere(0.012f, 8, 6), {x, 0.02f, 0.035f}), p.eye));
  // Three spikes, each set 0.03 further back and leaning 12 degrees more than the last: -55, -67,
  // -79.
  if (crest)
    for (int i = 0; i < 3; ++i)
      head.Append(Posed(mk::Cone(0.02f, 0.0f, 0.09f, 6), {0.0f, 0.05f, -0.02f - 0.03f * float(i)},
                        {-55.0f - 12.0f * float(i), 0.0f, 0.0f}));
  return head;
}

MeshData TalonsMesh() {
  MeshData t;
  for (float x : {-0.035f, 0.035f}) {
    // The legs slant so that their lower ends trail back to the feet at z = -0.12.
    t.Append(mk::Cylinder(0.012f, 0.07f, 6), mk::Pose({x, -0.1f, -0.08f}, {60.0f, 0.0f, 0.0f}));
    t.Append(mk::BevelBox({0.04f, 0.015f, 0.04f}, 0.005f), mk::Pose({x, -0.12f, -0.12f}));
  }
  return t;
}

// A piece the bird bursts into: the same mesh, with a body of its own and a box round it.
void AddPiece(Object& pieces, const char* name, MeshData mesh, std::shared_ptr<engine::Material> paint,
              Vec3 at, Vec3 box) {
  Object& piece = AddPart(pieces, name, std::move(mesh), std::move(paint), at);
  AddBoxCollider(piece, box);
  AddBody(piece, kPieceMass);
  // Off from the start, or the loose bodies would take part in physics inside the living bird.
  piece.SetActive(false);
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> EagleController() {
  // Built on the first call and shared by all birds.
  static const auto controller = [] {
    auto flap = std::make_shared<engine::AnimationClip>("FlapWings", 0.42f, false);
    for (const char* path : {"Skin/WingL", "Skin/WingR"}) {
      // Index 9 is the last letter of "Skin/WingL". The right wing gets the opposite sign: +38
      // degrees up, then -28 down.
      const float s = path[9] == 'L' ? 1.0f : -1.0f;
      flap->Track(path).Rotation({{0.0f, Vec3(0.0f)},
                                  {0.12f, {0.0f, 0.0f, s * kFlapUp}, Ease::OutQuad},
                                  {0.3f, {0.0f, 0.0f, s * kFlapDown}, Ease::InOutQuad},
                                  {0.42f, Vec3(0.0f), Ease::InOutQuad}});
    }
    auto glide = std::make_shared<engine::AnimationClip>("glide", 1.0f, true);
    for (const char* path : {"Skin/WingL", "Skin/WingR"}) glide->Track(path).Rotation({{0.0f, Vec3(0.0f)}});
    auto ctl = std::make_shared<engine::AnimatorController>();
    ctl->AddState("glide", glide);
    ctl->AddState("FlapWings", flap);
    // The beat ends level, which is the pose glide holds, so the short blend shows no jump.
    ctl->AddTransition("FlapWings", "glide").ExitTime(1.0f).Duration(0.05f);
    return ctl;
  }();
  return controller;
}

Object& BuildEagle(Object& parent, EagleKind kind) {
  const bool boss = kind == EagleKind::Boss;
  const EaglePaint& p = kPaints[boss ? 1 : 0];
  Object& bird = parent.CreateChild(boss ? "EagleBoss" : "Eagle");
  const std::string n = p.name;
  const auto body = Paint(n + "_body", p.body, 0.15f);
  const auto wing = Paint(n + "_wing", p.wing, 0.1f);
  const auto tips = Paint(n + "_tips", p.tips, 0.1f);
  const auto head = Paint(n + "_head", p.head, 0.25f);
  const auto beak = Paint(n + "_beak", p.beak, 0.3f);

  Object& skin = AddPoint(bird, "Skin", Vec3(0.0f));
  // The scale sits on Skin, not on the bird, so Pieces and the bird's own colliders have to apply
  // it themselves.
  if (boss) skin.GetTransform().SetLocalScale(Vec3(kEagleBossScale));
  AddPart(skin, "Body", BodyMesh(), body);
  AddPart(skin, "Head", HeadMesh(p, boss), head, {0.0f, 0.04f, 0.22f});
  AddPart(skin, "Tail", TailMesh(), head, {0.0f, 0.0f, -0.22f});
  AddPart(skin, "Talons", TalonsMesh(), beak);
  for (const float side : {-1.0f, 1.0f}) {
    // The wing meshes hang below this pivot, so turning it swings them about the shoulder.
    Object& pivot = AddPoint(skin, side < 0 ? "WingL" : "WingR", {side * kShoulderX, kShoulderY, 0.02f});
    AddPart(pivot, "Mesh", WingMesh(side), wing);
    AddPart(pivot, "Tips", WingTipMesh(side), tips);
  }

  // The burst: the same parts loose, switched off until the kill.
  const float s = boss ? kEagleBossScale : 1.0f;
  // Adds five pieces, the number kEaglePieces states; the wing tips and talons have no piece.
  Object& pieces = AddPoint(bird, "Pieces", Vec3(0.0f));
  pieces.GetTransform().SetLocalScale(Vec3(s));
  AddPiece(pieces, "Breast", BodyMesh(), body, Vec3(0.0f), {0.18f, 0.16f, 0.42f});
  AddPiece(pieces, "Head", HeadMesh(p, boss), head, {0.0f, 0.04f, 0.22f}, Vec3(0.12f));
  AddPiece(pieces, "Tail", TailMesh(), head, {0.0f, 0.0f, -0.22f}, {0.2f, 0.03f, 0.2f});
  for (const float side : {-1.0f, 1.0f}) {
    // A piece has no pivot, so the shoulder offset goes into the mesh. The wings burst from the
    // level pose, whatever the beat was doing.
    MeshData w = Posed(WingMesh(side), {side * kShoulderX, kShoulderY, 0.02f});
    AddPiece(pieces, side < 0 ? "WingL" : "WingR", std::move(w), wing, Vec3(0.0f), {0.5f, 0.03f, 0.2f});
  }

  // Shots land on the body and on the spread wings.
  AddBoxCollider(bird, Vec3(0.2f, 0.2f, 0.6f) * s);
  // Spans both wings: 2 * (0.72 + 0.07) = 1.58 wide, or about 3.48 for the boss. It belongs to the
  // bird, not the pivots, so it stays level while the wings beat.
  AddBoxCollider(bird, Vec3(2.0f * (kWingSpan + kShoulderX), 0.06f, 0.22f) * s,
                 Vec3(0.0f, kShoulderY, 0.0f) * s);
  AddBody(bird, kEagleMass * (boss ? 3.0f : 1.0f));
  auto& animator = bird.AddComponent<engine::Animator>();
  animator.controller = EagleController();
  return bird;
}

}  // namespace content::models
