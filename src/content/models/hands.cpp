#include "content/models/hands.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "content/models/model_kit.h"
#include "engine/render/mesh_kit.h"

namespace content::models {
namespace {

using engine::Mat4;

// The glove is leather with darker knuckle pads and seams; the sleeve cloth has a darker cuff band.
constexpr Color kLeather{1.0f, 1.0f, 1.0f};
constexpr Color kPad{0.45f, 0.45f, 0.47f};
constexpr Color kCuff{0.72f, 0.72f, 0.72f};
constexpr Color kCloth{1.0f, 1.0f, 1.0f};
constexpr Color kSleeveBand{0.78f, 0.78f, 0.78f};
// Gloved fingers are drawn a little slimmer than the grip lines they follow, so each reads on its own.
constexpr float kFingerSlimming = 0.86f;

// A finger as its four joints (knuckle to tip) and its thickness.
struct Finger {
  std::array<Vec3, 4> joints;
  float radius;
};

// The grip, finger by finger, in pistol space. The right hand wraps the grip from its right side across
// the front strap; the left hand wraps the right hand's fingers from the left.
constexpr Finger kRightFingers[] = {
    {{{{0.024f, -0.036f, -0.056f},
       {0.019f, -0.039f, -0.027f},
       {0.008f, -0.043f, -0.008f},
       {0.001f, -0.046f, 0.002f}}},
     0.0085f},  // index, on the trigger
    {{{{0.029f, -0.068f, -0.054f},
       {0.024f, -0.070f, -0.026f},
       {-0.004f, -0.072f, -0.017f},
       {-0.027f, -0.072f, -0.034f}}},
     0.0092f},
    {{{{0.028f, -0.087f, -0.060f},
       {0.023f, -0.089f, -0.031f},
       {-0.004f, -0.091f, -0.023f},
       {-0.027f, -0.091f, -0.040f}}},
     0.0088f},
    {{{{0.026f, -0.105f, -0.066f},
       {0.021f, -0.107f, -0.039f},
       {-0.002f, -0.108f, -0.031f},
       {-0.022f, -0.108f, -0.044f}}},
     0.0078f},
};
constexpr Finger kRightThumb = {{{{0.012f, -0.040f, -0.100f},
                                  {-0.016f, -0.028f, -0.080f},
                                  {-0.028f, -0.018f, -0.052f},
                                  {-0.028f, -0.014f, -0.028f}}},
                                0.0105f};
constexpr Finger kLeftFingers[] = {
    {{{{-0.044f, -0.070f, -0.022f},
       {-0.026f, -0.070f, 0.002f},
       {0.006f, -0.072f, 0.004f},
       {0.036f, -0.074f, -0.016f}}},
     0.0092f},
    {{{{-0.045f, -0.088f, -0.028f},
       {-0.027f, -0.089f, -0.004f},
       {0.006f, -0.090f, -0.002f},
       {0.036f, -0.091f, -0.022f}}},
     0.0092f},
    {{{{-0.044f, -0.105f, -0.034f},
       {-0.026f, -0.106f, -0.011f},
       {0.005f, -0.107f, -0.009f},
       {0.033f, -0.108f, -0.028f}}},
     0.0088f},
    {{{{-0.041f, -0.120f, -0.040f},
       {-0.025f, -0.121f, -0.020f},
       {0.002f, -0.122f, -0.018f},
       {0.026f, -0.122f, -0.032f}}},
     0.0078f},
};
constexpr Finger kLeftThumb = {{{{-0.046f, -0.058f, -0.086f},
                                 {-0.036f, -0.036f, -0.060f},
                                 {-0.030f, -0.030f, -0.032f},
                                 {-0.028f, -0.030f, -0.008f}}},
                               0.0105f};

// A placement that carries the kit's y axis onto `direction` at `at`.
Mat4 Along(Vec3 at, Vec3 direction) {
  return glm::translate(Mat4(1.0f), at) *
         glm::mat4_cast(engine::FromToRotation(engine::kUp, glm::normalize(direction)));
}

// A rounded tube through joints: one capsule per bone, so the knuckles read as bends.
void AddChain(MeshData& out, std::span<const Vec3> joints, float radius, float taper) {
  for (size_t i = 0; i + 1 < joints.size(); ++i) {
    const Vec3 a = joints[i], b = joints[i + 1];
    const float r = radius * (1.0f - taper * float(i) / float(joints.size()));
    out.Append(mk::Capsule(r, glm::distance(a, b) + 2.0f * r, 10, 3), Along((a + b) * 0.5f, b - a));
  }
}

void AddFinger(MeshData& out, const Finger& f, float taper) {
  MeshData finger;
  AddChain(finger, f.joints, f.radius * kFingerSlimming, taper);
  out.Append(Painted(std::move(finger), kLeather));
}

// The moulded knuckle guard across the back of a hand: a dark bar through the fingers' first bones.
void AddKnuckleGuard(MeshData& out, std::span<const Finger> fingers, Vec3 backOfHand) {
  const Vec3 out_ = glm::normalize(backOfHand);
  std::vector<Vec3> line;
  for (const Finger& f : fingers)
    line.push_back(glm::mix(f.joints[0], f.joints[1], 0.25f) + out_ * f.radius * 1.25f);
  MeshData guard;
  AddChain(guard, line, fingers[0].radius * 0.62f, 0.0f);
  for (const Vec3& p : line) guard.Append(mk::Sphere(fingers[0].radius * 0.78f, 10, 6), mk::Pose(p));
  out.Append(Painted(std::move(guard), kPad));
}

// The palm as a padded, rounded block between knuckles and heel: a box with deep bevels, so it reads as
// stuffed leather rather than a brick.
void AddPalm(MeshData& out, Vec3 centre, Vec3 size, Vec3 eulerDegrees) {
  const float bevel = std::min({size.x, size.y, size.z}) * 0.45f;
  out.Append(Painted(mk::BevelBox(size, bevel, 3), kLeather), mk::Pose(centre, eulerDegrees));
}

// A cuff at the wrist and the sleeve that runs back to the elbow, out of view.
void AddSleeve(MeshData& glove, MeshData& sleeve, Vec3 wrist, Vec3 elbow) {
  const Vec3 dir = glm::normalize(elbow - wrist);
  glove.Append(Painted(mk::Cylinder(0.034f, 0.03f, 16), kCuff), Along(wrist + dir * 0.01f, dir));
  // The wrist strap and its tab, darker, across the top of the cuff.
  glove.Append(Painted(mk::Torus(0.0345f, 0.004f, 18, 5), kPad), Along(wrist + dir * 0.004f, dir));
  const Vec3 side = glm::normalize(glm::cross(dir, engine::kUp));
  glove.Append(Painted(mk::BevelBox({0.02f, 0.012f, 0.03f}, 0.004f), kPad),
               Along(wrist + dir * 0.006f + glm::normalize(glm::cross(side, dir)) * 0.035f, dir));
  const Vec2 arm[] = {{0.0f, 0.0f},   {0.036f, 0.0f},  {0.039f, 0.012f}, {0.041f, 0.05f},
                      {0.05f, 0.30f}, {0.055f, 0.42f}, {0.0f, 0.42f}};
  sleeve.Append(Painted(mk::Lathe(arm, 16), kCloth), Along(wrist + dir * 0.022f, dir));
  sleeve.Append(Painted(mk::Cylinder(0.0405f, 0.012f, 16), kSleeveBand), Along(wrist + dir * 0.045f, dir));
}

// Builds one hand's meshes in pistol space and hangs them on a pivot at its wrist.
Object& Hand(Object& hands, const char* name, const char* gloveName, const char* clothesName, Vec3 wrist,
             const MeshData& glove, const MeshData& sleeve, const HandMaterials& materials) {
  Object& hand = AddPoint(hands, name, wrist);
  AddPart(hand, gloveName, Posed(glove, -wrist), materials.gloves);
  AddPart(hand, clothesName, Posed(sleeve, -wrist), materials.clothes);
  return hand;
}

}  // namespace

HandMaterials MakeHandMaterials() {
  return {Paint("gloves_skin0", Color::Hex(0x6e5a44), 0.1f),
          Paint("clothes_skin0", Color::Hex(0x5a6447), 0.0f)};
}

Object& BuildHands(Object& parent, const HandMaterials& materials) {
  Object& hands = parent.CreateChild("Hands");

  MeshData rightGlove, rightSleeve;
  for (const Finger& f : kRightFingers) AddFinger(rightGlove, f, 0.3f);
  AddFinger(rightGlove, kRightThumb, 0.2f);
  AddKnuckleGuard(rightGlove, kRightFingers, {1.0f, 0.15f, -0.4f});
  AddPalm(rightGlove, {0.027f, -0.076f, -0.086f}, {0.024f, 0.092f, 0.064f}, {0.0f, 0.0f, 0.0f});
  AddPalm(rightGlove, {0.004f, -0.078f, -0.110f}, {0.044f, 0.090f, 0.026f},
          {0.0f, 0.0f, 0.0f});  // heel, back strap
  AddPalm(rightGlove, {0.004f, -0.046f, -0.096f}, {0.036f, 0.030f, 0.036f}, {0.0f, 0.0f, 0.0f});  // thumb web
  AddSleeve(rightGlove, rightSleeve, kRightWrist, {0.10f, -0.42f, -0.52f});
  Hand(hands, "HandRight", "Gloves", "Clothes", kRightWrist, rightGlove, rightSleeve, materials);

  MeshData leftGlove, leftSleeve;
  for (const Finger& f : kLeftFingers) AddFinger(leftGlove, f, 0.3f);
  AddFinger(leftGlove, kLeftThumb, 0.2f);
  AddKnuckleGuard(leftGlove, kLeftFingers, {-1.0f, 0.0f, 0.25f});
  AddPalm(leftGlove, {-0.048f, -0.094f, -0.052f}, {0.024f, 0.078f, 0.068f}, {0.0f, 0.0f, 0.0f});
  AddPalm(leftGlove, {-0.050f, -0.070f, -0.082f}, {0.030f, 0.040f, 0.036f},
          {0.0f, 0.0f, 0.0f});  // thumb base
  AddSleeve(leftGlove, leftSleeve, kLeftWrist, {-0.26f, -0.40f, -0.44f});
  Hand(hands, "HandLeft", "Gloves_Left", "Clothes_Left", kLeftWrist, leftGlove, leftSleeve, materials);
  return hands;
}

}  // namespace content::models
