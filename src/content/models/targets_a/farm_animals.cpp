/*
 * Models five farm animals by merging painted spheres, boxes, cones and tubes into one mesh per
 * animal, then giving that mesh a collider box and a mass. A builder works in standing
 * coordinates, with y up from the ground, and hands the finished mesh to AnimalBody, the one place
 * here where physics is attached. The box is passed separately from the shapes, so changing a
 * silhouette leaves the collider as it was. The builders return the named root, not the body under
 * it.
 */
#include "content/models/targets_a/farm_animals.h"

#include <cmath>
#include <string>

#include "content/models/targets_a/upright.h"
#include "engine/render/mesh_kit.h"

namespace content::models {
namespace {

constexpr Color kFeatherWhite = Color::Hex(0xf6f2e8);
constexpr Color kCombRed = Color::Hex(0xe3262b);
constexpr Color kBeakYellow = Color::Hex(0xf5b51e);
constexpr Color kEye = Color::Hex(0x141414);
constexpr Color kGoatWhite = Color::Hex(0xe9e3d6);
constexpr Color kHorn = Color::Hex(0x8c7a62);
constexpr Color kHoof = Color::Hex(0x3a3029);
constexpr Color kPigPink = Color::Hex(0xff9db0);
constexpr Color kSnoutPink = Color::Hex(0xf57f97);
constexpr Color kDonkeyGrey = Color::Hex(0x8d7f72);
constexpr Color kDonkeyMuzzle = Color::Hex(0xd9d0c4);
constexpr Color kMane = Color::Hex(0x3d332c);
constexpr Color kTurkeyBrown = Color::Hex(0x6b3f22);
constexpr Color kTurkeyHead = Color::Hex(0x7fb6e6);
// BuildTurkey wraps around this table with a literal 4, so adding or removing a colour means
// changing both of its remainders too.
constexpr Color kFanColors[] = {Color::Hex(0x8a4a1f), Color::Hex(0xd98a2b), Color::Hex(0xf2d16b),
                                Color::Hex(0xa3521e)};

// An ellipsoid of radii `r` at `at`, painted.
MeshData Blob(Vec3 r, Vec3 at, Color c, Vec3 euler = Vec3(0.0f), int segments = 14) {
  // The sphere has radius 1, so the scale `r` is directly the half-size on each axis: {0.16, 0.13,
  // 0.12} gives a body 0.32 long. Small details pass 8 segments instead of 14 to save triangles.
  return Posed(Painted(mk::Sphere(1.0f, segments, segments / 2), c), at, euler, r);
}
// A leg: a tapered post from the ground to `top`, with a hoof or a foot.
void AddLeg(MeshData& m, Vec3 foot, float top, float radius, Color leg, Color hoof) {
  m.Append(Posed(Painted(mk::Cone(radius * 0.8f, radius, top, 8), leg), foot));
  // The hoof is 1.2 radii tall and centred on its own origin, so lifting it 0.6 radii puts its
  // sole at the height of `foot`. A goat's radius of 0.035 gives a hoof 0.042 tall, lifted 0.021.
  m.Append(
      Posed(Painted(mk::Cylinder(radius * 0.95f, radius * 1.2f, 8), hoof), foot + Vec3(0, radius * 0.6f, 0)));
}
// Two eyes on either side of a head at `at`, `apart` across.
void AddEyes(MeshData& m, Vec3 at, float apart, float size) {
  // `apart` is the offset of one eye from the middle, so the centres end up twice that distance
  // from each other: 0.043 for the chicken sets them 0.086 apart. The offset runs along z, which
  // suits only a head that points along x.
  for (float side : {-1.0f, 1.0f})
    m.Append(Blob(Vec3(size), at + Vec3(0, 0, side * apart), kEye, Vec3(0.0f), 8));
}

// The upright body of an animal: the standing mesh drawn and a box from the ground up.
Object& AnimalBody(Object& root, const char* name, MeshData standing, Vec3 box, float boxLift, float mass) {
  Object& body = AddUprightBody(root, name, Vec3(0.0f));
  // The material is white so that the colours painted into the mesh show unchanged. Its name comes
  // from the body's, as in "Goat_paint".
  AddPart(body, "Model", Upright(standing), Paint(std::string(name) + "_paint", Color::Hex(0xffffff), 0.12f));
  // Adding half the height makes `boxLift` the level of the box's underside, not of its centre.
  // With a lift of 0, the chicken's 0.44 box is centred at 0.22 and rests on the ground.
  AddUprightBox(body, box, {0, boxLift + box.y * 0.5f, 0});
  AddBody(body, mass);
  return body;
}

}  // namespace

Object& BuildChicken(Object& parent) {
  Object& root = parent.CreateChild("chicken");
  MeshData m = Blob({0.16f, 0.13f, 0.12f}, {0, 0.24f, 0}, kFeatherWhite);
  m.Append(Blob({0.08f, 0.1f, 0.05f}, {-0.15f, 0.33f, 0}, kFeatherWhite, {0, 0, 35}));  // tail
  for (float side : {-1.0f, 1.0f})
    m.Append(Blob({0.1f, 0.06f, 0.02f}, {-0.01f, 0.25f, side * 0.115f}, kFeatherWhite, {0, 0, 15}));  // wings
  m.Append(Blob({0.055f, 0.06f, 0.05f}, {0.13f, 0.38f, 0}, kFeatherWhite));                           // head
  // Three overlapping beads form the comb. They step forward 0.022 and down 0.004 at a time,
  // starting at the top of the head (0.38 + 0.06 = 0.44), so they follow its curve.
  for (int i = 0; i < 3; ++i)
    m.Append(Blob(Vec3(0.018f), {0.11f + 0.022f * float(i), 0.44f - 0.004f * float(i), 0}, kCombRed));
  // A cone's narrow end points up as built; turning it -90 degrees about z aims it along +x, the
  // way the bird faces.
  m.Append(Posed(Painted(mk::Cone(0.018f, 0.0f, 0.05f, 6), kBeakYellow), {0.2f, 0.375f, 0}, {0, 0, -90}));
  m.Append(Blob({0.012f, 0.022f, 0.01f}, {0.175f, 0.335f, 0}, kCombRed));  // wattle
  AddEyes(m, {0.155f, 0.395f, 0}, 0.043f, 0.009f);
  for (float side : {-1.0f, 1.0f}) {
    // The shank is 0.14 long and centred at 0.07, so it runs from the ground to just inside the
    // body, whose underside is at 0.24 - 0.13 = 0.11.
    m.Append(Posed(Painted(mk::Cylinder(0.01f, 0.14f, 6), kBeakYellow), {0.02f, 0.07f, side * 0.05f}));
    m.Append(
        Posed(Painted(mk::BevelBox({0.07f, 0.01f, 0.035f}), kBeakYellow), {0.04f, 0.005f, side * 0.05f}));
  }
  AnimalBody(root, "Chicken", std::move(m), {0.34f, 0.44f, 0.2f}, 0.0f, kChickenMass);
  return root;
}

Object& BuildGoat(Object& parent) {
  Object& root = parent.CreateChild("goat");
  MeshData m = Posed(Painted(mk::BevelBox({0.62f, 0.3f, 0.28f}, 0.1f, 3), kGoatWhite), {0, 0.52f, 0});
  m.Append(Posed(Painted(mk::BevelBox({0.14f, 0.26f, 0.13f}, 0.05f), kGoatWhite), {0.3f, 0.7f, 0},
                 {0, 0, -25}));  // neck
  m.Append(
      Posed(Painted(mk::BevelBox({0.24f, 0.13f, 0.13f}, 0.05f), kGoatWhite), {0.42f, 0.82f, 0}, {0, 0, -20}));
  // The tilt about x carries the sign of `side`, so horns and ears mirror each other; the tilt
  // about z does not, because both must lean the same way along the body.
  for (float side : {-1.0f, 1.0f}) {
    m.Append(Posed(Painted(mk::Cone(0.022f, 0.004f, 0.18f, 8), kHorn), {0.34f, 0.94f, side * 0.04f},
                   {side * 10, 0, 35}));
    m.Append(Blob({0.06f, 0.018f, 0.03f}, {0.34f, 0.86f, side * 0.085f}, kGoatWhite,
                  {side * 30, 0, -10}));  // ears
  }
  m.Append(Posed(Painted(mk::Cone(0.005f, 0.025f, 0.09f, 6), kGoatWhite), {0.5f, 0.72f, 0}));  // beard
  AddEyes(m, {0.43f, 0.86f, 0}, 0.066f, 0.014f);
  m.Append(Blob({0.03f, 0.02f, 0.03f}, {0.54f, 0.79f, 0}, kHoof));  // nose
  for (float x : {-0.22f, 0.22f})
    for (float z : {-0.09f, 0.09f}) AddLeg(m, {x, 0, z}, 0.4f, 0.035f, kGoatWhite, kHoof);
  m.Append(
      Posed(Painted(mk::Cone(0.035f, 0.01f, 0.1f, 6), kGoatWhite), {-0.33f, 0.66f, 0}, {0, 0, 40}));  // tail
  // The box is centred on the origin and reaches x = 0.36, so the muzzle, drawn out to about 0.54,
  // lies in front of it.
  AnimalBody(root, "Goat", std::move(m), {0.72f, 0.95f, 0.3f}, 0.0f, kGoatMass);
  return root;
}

Object& BuildPig(Object& parent) {
  Object& root = parent.CreateChild("pig");
  MeshData m = Posed(Painted(mk::Capsule(0.2f, 0.72f, 16, 5), kPigPink), {0, 0.34f, 0}, {0, 0, 90});
  m.Append(Blob({0.15f, 0.14f, 0.15f}, {0.33f, 0.38f, 0}, kPigPink));  // head
  m.Append(Posed(Painted(mk::Cylinder(0.07f, 0.07f, 14), kSnoutPink), {0.47f, 0.36f, 0}, {0, 0, 90}));
  for (float side : {-1.0f, 1.0f}) {
    // The snout's disc ends at 0.47 + 0.035 = 0.505, so nostrils centred at 0.506 show as half
    // beads on its face. Move them together with the snout.
    m.Append(Blob(Vec3(0.014f), {0.506f, 0.37f, side * 0.028f}, kHoof, Vec3(0.0f), 8));  // nostrils
    m.Append(Posed(Painted(mk::Cone(0.06f, 0.0f, 0.09f, 4), kSnoutPink), {0.3f, 0.52f, side * 0.09f},
                   {side * 20, 0, 25}));
  }
  AddEyes(m, {0.42f, 0.44f, 0}, 0.1f, 0.014f);
  for (float x : {-0.2f, 0.2f})
    for (float z : {-0.1f, 0.1f}) AddLeg(m, {x, 0, z}, 0.18f, 0.05f, kPigPink, kSnoutPink);
  // Turned 90 degrees about x, the ring stands upright in the x-y plane, and a shooter looking
  // along +z sees the loop instead of its edge.
  m.Append(Posed(Painted(mk::Torus(0.035f, 0.01f, 12, 5), kSnoutPink), {-0.4f, 0.44f, 0},
                 {90, 0, 0}));  // curly tail
  AnimalBody(root, "Pig", std::move(m), {0.98f, 0.56f, 0.4f}, 0.0f, kPigMass);
  return root;
}

Object& BuildDonkey(Object& parent) {
  Object& root = parent.CreateChild("donkey");
  MeshData m = Posed(Painted(mk::BevelBox({0.85f, 0.38f, 0.34f}, 0.14f, 3), kDonkeyGrey), {0, 0.8f, 0});
  m.Append(
      Posed(Painted(mk::BevelBox({0.2f, 0.42f, 0.17f}, 0.07f), kDonkeyGrey), {0.42f, 1.05f, 0}, {0, 0, -30}));
  m.Append(
      Posed(Painted(mk::BevelBox({0.36f, 0.18f, 0.17f}, 0.07f), kDonkeyGrey), {0.6f, 1.22f, 0}, {0, 0, -35}));
  m.Append(Posed(Painted(mk::BevelBox({0.14f, 0.14f, 0.16f}, 0.06f), kDonkeyMuzzle), {0.73f, 1.11f, 0},
                 {0, 0, -35}));
  for (float side : {-1.0f, 1.0f})
    m.Append(
        Blob({0.04f, 0.16f, 0.025f}, {0.5f, 1.45f, side * 0.06f}, kDonkeyGrey, {side * 12, 0, -20}));  // ears
  // The mane shares the neck's -30 degree tilt and sits slightly behind and above it; change both
  // tilts together or the strip will cut through the neck.
  m.Append(Posed(Painted(mk::BevelBox({0.05f, 0.42f, 0.05f}, 0.02f), kMane), {0.38f, 1.15f, 0}, {0, 0, -30}));
  AddEyes(m, {0.6f, 1.28f, 0}, 0.088f, 0.018f);
  for (float x : {-0.3f, 0.3f})
    for (float z : {-0.11f, 0.11f}) AddLeg(m, {x, 0, z}, 0.66f, 0.045f, kDonkeyGrey, kMane);
  m.Append(
      Posed(Painted(mk::Cylinder(0.015f, 0.35f, 6), kDonkeyGrey), {-0.47f, 0.72f, 0}, {0, 0, -12}));  // tail
  // The tuft covers the lower end of the tilted tail, which comes out near x = -0.51, y = 0.55.
  m.Append(Blob({0.03f, 0.07f, 0.03f}, {-0.5f, 0.52f, 0}, kMane));
  AnimalBody(root, "Donkey", std::move(m), {1.0f, 1.5f, 0.36f}, 0.0f, kDonkeyMass);
  return root;
}

Object& BuildTurkey(Object& parent) {
  Object& root = parent.CreateChild("turkey");
  MeshData m = Blob({0.17f, 0.18f, 0.2f}, {0, 0.3f, 0}, kTurkeyBrown);
  // The fan behind it, in bands of colour.
  constexpr int kFeathers = 11;
  for (int i = 0; i < kFeathers; ++i) {
    // Dividing by one less than the count puts a feather on both ends of the arc: 0 gives -75
    // degrees, 5 gives 0 and 10 gives 75, in steps of 15. The count must stay above 1.
    const float a = -75.0f + 150.0f * float(i) / float(kFeathers - 1);
    const Color c = kFanColors[i % 4];
    // This is the +y axis turned by `a` about z, the same turn the feathers get, so each one lies
    // along its own spoke.
    const Vec3 out{-std::sin(glm::radians(a)), std::cos(glm::radians(a)), 0.0f};
    // The offset of 0.18 is half the feather's length, so its inner end stays on the fan's pivot.
    m.Append(Posed(Painted(mk::BevelBox({0.07f, 0.36f, 0.015f}, 0.01f), c),
                   Vec3(0, 0.32f, 0.12f) + out * 0.18f, {0, 0, a}));
    // The band near the tip is slightly thicker and nearer the shooter, so its front stands 0.003
    // proud of the feather and the two surfaces do not flicker. Shifting the index by 2 gives it a
    // colour other than the feather's own.
    m.Append(Posed(Painted(mk::BevelBox({0.075f, 0.05f, 0.017f}, 0.01f), kFanColors[(i + 2) % 4]),
                   Vec3(0, 0.32f, 0.118f) + out * 0.33f, {0, 0, a}));
  }
  m.Append(
      Posed(Painted(mk::Cylinder(0.035f, 0.12f, 8), kTurkeyHead), {0, 0.5f, -0.14f}, {-20, 0, 0}));  // neck
  m.Append(Blob(Vec3(0.05f), {0, 0.57f, -0.17f}, kTurkeyHead));
  m.Append(Posed(Painted(mk::Cone(0.016f, 0.0f, 0.05f, 6), kBeakYellow), {0, 0.57f, -0.235f}, {-90, 0, 0}));
  m.Append(Blob({0.014f, 0.05f, 0.014f}, {0.0f, 0.52f, -0.21f}, kCombRed));  // wattle
  // This head points along -z, so the eyes are spread along x here and AddEyes cannot be used.
  for (float side : {-1.0f, 1.0f})
    m.Append(Blob(Vec3(0.009f), {side * 0.033f, 0.59f, -0.2f}, kEye, Vec3(0.0f), 8));
  for (float side : {-1.0f, 1.0f}) {
    m.Append(Posed(Painted(mk::Cylinder(0.012f, 0.16f, 6), kCombRed), {side * 0.06f, 0.08f, 0}));
    m.Append(Posed(Painted(mk::BevelBox({0.04f, 0.01f, 0.08f}), kCombRed), {side * 0.06f, 0.005f, -0.02f}));
  }
  // The box fits the body and head; the outer feathers, reaching about 0.35 to either side, extend
  // past its half-width of 0.18.
  AnimalBody(root, "Turkey", std::move(m), {0.36f, 0.62f, 0.36f}, 0.0f, kTurkeyMass);
  return root;
}

}  // namespace content::models
