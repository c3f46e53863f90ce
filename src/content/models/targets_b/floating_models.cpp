/*
 * Assembles balloons and a goat as scene objects from lathed, extruded and bevelled meshes. The
 * plain and the bonus balloon share the same shell, knot and physics helper, so they have one
 * shape and one collider and differ in paint, star and prize. In the builders, meshes go on named
 * children while the rigidbody and collider go on the root, so hiding a visual part leaves the
 * physics as it was. Heights are measured from the root's origin, which is the knot of a balloon
 * and the ground under the goat's hooves.
 */
#include "content/models/targets_b/floating_models.h"

#include <string>

#include "content/models/model_kit.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_kit.h"

namespace content::models {
namespace {

constexpr Color kLatex[] = {Color::Hex(0xf2302c), Color::Hex(0xffc81e), Color::Hex(0x2f7dff),
                            Color::Hex(0x34c759), Color::Hex(0xff5fa8)};
// Runs parallel to kLatex and to the order of BalloonColour: index 2 is Blue, 0x2f7dff and "blue".
// Reordering one means reordering all three.
constexpr const char* kLatexNames[] = {"red", "yellow", "blue", "green", "pink"};
constexpr Color kCoin = Color::Hex(0xffd54a);
constexpr Color kGoatWhite = Color::Hex(0xf1ebe0);
constexpr Color kGoatPatch = Color::Hex(0x8a5a3a);
constexpr Color kHoof = Color::Hex(0x3a302a);
constexpr Color kHorn = Color::Hex(0xb9a78c);
constexpr Color kHarness = Color::Hex(0xd93a2b);
constexpr Color kEye = Color::Hex(0x1d1a18);

// The balloon's outline from the knot up: a short neck that swells into a round, slightly egg-shaped body.
MeshData LatexShell() {
  const float r = kBalloonRadius, h = kBalloonHeight;
  // Pairs of radius and height, starting and ending at radius 0 so that the turned shell is
  // closed. It is widest at y 0.25, where the radius equals kBalloonRadius.
  const Vec2 profile[] = {{0.0f, 0.022f},     {0.012f, 0.026f},    {0.03f, 0.05f}, {0.07f, 0.085f},
                          {0.12f, 0.13f},     {r * 0.98f, 0.19f},  {r, 0.25f},     {r * 0.95f, 0.31f},
                          {r * 0.78f, 0.37f}, {r * 0.45f, 0.405f}, {0.0f, h}};
  return mk::Lathe(profile, 18, 70.0f);
}

MeshData Knot() {
  const Vec2 profile[] = {{0.0f, 0.0f}, {0.014f, 0.004f}, {0.016f, 0.014f}, {0.008f, 0.024f}, {0.0f, 0.026f}};
  return mk::Lathe(profile, 10);
}

// The sphere spans y 0.07 to 0.41 (0.24 plus or minus 0.17), so it fits the round body and leaves
// the knot and narrow neck outside.
void AddBalloonBody(Object& o) {
  AddBody(o, kBalloonMass);
  auto& c = o.AddComponent<engine::SphereCollider>();
  c.radius = kBalloonRadius;
  c.center = {0.0f, 0.24f, 0.0f};
}

// A five-pointed star outline, facing the shooter.
MeshData Star(float outer, float inner, float depth) {
  std::vector<Vec2> outline;
  for (int i = 0; i < 10; ++i) {
    // Starts at 90 degrees so that the first point is straight up, then alternates tips and
    // notches every 36 degrees: i = 0 gives (0, outer), i = 1 lies on the inner radius at 126
    // degrees.
    const float a = glm::radians(90.0f + 36.0f * float(i));
    const float r = i % 2 ? inner : outer;
    outline.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return mk::Extrude(outline, depth, depth * 0.3f);
}

}  // namespace

Object& BuildBalloon(Object& parent, BalloonColour colour) {
  // The enum value indexes both colour arrays without a range check, so a new colour needs an
  // entry in each.
  const int i = static_cast<int>(colour);
  Object& b = parent.CreateChild("Balloon");
  const auto latex = Paint(std::string("balloon_") + kLatexNames[i], kLatex[i], 0.55f);
  AddPart(b, "Latex", LatexShell(), latex);
  AddPart(b, "Knot", Knot(), latex);
  AddBalloonBody(b);
  return b;
}

Object& BuildBonusBalloon(Object& parent, Color colour) {
  Object& b = parent.CreateChild("Balloon");
  // The visible balloon hangs under Look and the coin under Reward, so one can be switched off and
  // the other on while the body stays on the root.
  Object& look = AddPoint(b, "Look", Vec3(0.0f));
  const auto gold = Paint("balloon_bonus", colour, 0.8f);
  AddPart(look, "Latex", LatexShell(), gold);
  AddPart(look, "Knot", Knot(), gold);
  AddPart(look, "Star", Star(0.07f, 0.03f, 0.02f), Paint("balloon_star", Color::Hex(0xffffff), 0.3f),
          {0.0f, 0.25f, -kBalloonRadius - 0.004f});
  // The prize: a coin that turns up where the balloon was.
  Object& reward = AddPoint(b, "Reward", {0.0f, 0.25f, 0.0f});
  // The inner disc is 0.004 thicker than the coin, so its faces don't coincide with the coin's and
  // flicker.
  MeshData coin = RoundedCylinder(0.07f, 0.018f, 0.005f, 20);
  coin.Append(Painted(RoundedCylinder(0.05f, 0.022f, 0.003f, 20), Color::Hex(0xf0b020)));
  AddPart(reward, "Coin", std::move(coin), Paint("bonus_coin", kCoin, 0.9f), Vec3(0.0f), {90.0f, 0.0f, 0.0f});
  reward.SetActive(false);
  AddBalloonBody(b);
  return b;
}

Object& BuildHarnessedGoat(Object& parent) {
  Object& goat = parent.CreateChild("Goat");
  const auto coat = Paint("goat_coat", kGoatWhite, 0.05f);
  // Side-on to the shooter: the body runs along x, the head to the left (-x).
  MeshData body = mk::BevelBox({0.56f, 0.26f, 0.24f}, 0.07f, 3);
  // The patch is 0.245 deep against the body's 0.24, so it stands 0.0025 proud on both flanks and
  // shows from either side.
  body.Append(Painted(mk::BevelBox({0.2f, 0.14f, 0.245f}, 0.05f), kGoatPatch),
              mk::Pose({0.12f, 0.05f, 0.0f}));
  AddPart(goat, "Body", std::move(body), coat, {0.02f, 0.36f, 0.0f});
  MeshData legs;
  for (float x : {-0.2f, 0.22f})
    for (float z : {-0.08f, 0.08f}) {
      // The legs reach from y 0.02 to 0.28 and the body starts at 0.23, so their tops are buried
      // in it. The hooves are slightly wider than the legs and cover their lower ends down to y 0.
      legs.Append(mk::BevelBox({0.06f, 0.26f, 0.06f}, 0.015f), mk::Pose({x, 0.15f, z}));
      legs.Append(Painted(mk::BevelBox({0.065f, 0.05f, 0.065f}, 0.012f), kHoof), mk::Pose({x, 0.025f, z}));
    }
  AddPart(goat, "Legs", std::move(legs), coat);
  // The neck rises forward into a long head with a dark eye, ears out to the sides and a beard.
  Object& head = AddPoint(goat, "Head", {-0.3f, 0.52f, 0.0f});
  AddPart(head, "Neck", mk::BevelBox({0.11f, 0.2f, 0.12f}, 0.035f), coat, {0.04f, -0.05f, 0.0f},
          {0, 0, -25.0f});
  AddPart(head, "Skull", mk::BevelBox({0.2f, 0.11f, 0.11f}, 0.035f), coat, {-0.06f, 0.05f, 0.0f},
          {0, 0, 20.0f});
  AddPart(head, "Eyes", mk::Sphere(0.014f, 8, 6), Paint("goat_eye", kEye, 0.6f), {-0.04f, 0.09f, -0.058f});
  MeshData ears;
  for (float z : {-1.0f, 1.0f})
    ears.Append(mk::BevelBox({0.05f, 0.02f, 0.09f}, 0.008f),
                mk::Pose({0.02f, 0.08f, z * 0.09f}, {0, 0, z * 15.0f}));
  AddPart(head, "Ears", std::move(ears), Paint("goat_ears", kGoatPatch, 0.05f));
  // Two horns that sweep back over the neck, one either side of the crown.
  MeshData horns;
  for (float z : {-0.04f, 0.04f}) {
    // The first cone narrows to 0.012, the radius at which the second begins, so the two read as
    // one bent horn.
    horns.Append(mk::Cone(0.022f, 0.012f, 0.07f, 8), mk::Pose({0.0f, 0.09f, z}, {0, 0, -30.0f}));
    horns.Append(mk::Cone(0.012f, 0.0f, 0.07f, 8), mk::Pose({0.035f, 0.15f, z}, {0, 0, -75.0f}));
  }
  AddPart(head, "Horns", std::move(horns), Paint("goat_horn", kHorn, 0.2f));
  AddPart(head, "Beard", mk::Cone(0.022f, 0.0f, 0.08f, 6), Paint("goat_beard", Color::Hex(0xd9d0c2)),
          {-0.13f, -0.01f, 0.0f}, {180.0f, 0, 0});
  AddPart(goat, "Tail", mk::BevelBox({0.04f, 0.08f, 0.04f}, 0.012f), coat, {0.31f, 0.5f, 0.0f},
          {0, 0, -30.0f});
  // The harness the balloons are tied to: a red girth and a ring on its back.
  MeshData harness = mk::BevelBox({0.06f, 0.28f, 0.26f}, 0.01f);
  harness.Append(mk::Torus(0.03f, 0.008f, 12, 6), mk::Pose({0.0f, 0.15f, 0.0f}));
  AddPart(goat, "Harness", std::move(harness), Paint("goat_harness", kHarness, 0.3f), {0.0f, 0.36f, 0.0f});
  // The box spans x -0.33 to 0.29 and y 0.03 to 0.53. It takes in the body and most of the legs,
  // while the skull and horns reach beyond it.
  AddBoxCollider(goat, {0.62f, 0.5f, 0.26f}, {-0.02f, 0.28f, 0.0f});
  AddBody(goat, kGoatMass);
  return goat;
}

}  // namespace content::models
