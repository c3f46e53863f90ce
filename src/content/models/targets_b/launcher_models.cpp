/*
 * Assembles a static launcher and a kinematic rocket from primitive meshes. The launcher stands on
 * its origin and gets a collider but no rigidbody. The rocket is centred on its origin along z, so
 * the lengths of its hull, nose, fins and exhaust derive from or are placed by kRocketLength and
 * must keep meeting when that changes.
 */
#include "content/models/targets_b/launcher_models.h"

#include "content/models/model_kit.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_kit.h"

namespace content::models {
namespace {

constexpr Color kOlive = Color::Hex(0x5f6646);
constexpr Color kDarkSteel = Color::Hex(0x3d4147);
constexpr Color kSpring = Color::Hex(0xb9bec4);
constexpr Color kWarning = Color::Hex(0xe8b02a);
constexpr Color kRocketRed = Color::Hex(0xe8262a);
constexpr Color kRocketWhite = Color::Hex(0xf4f4f0);
constexpr Color kExhaust = Color::Hex(0xffa126);
constexpr float kRocketMass = 1.0f;
}  // namespace

Object& BuildLauncher(Object& parent) {
  Object& root = parent.CreateChild("launcher");
  const auto olive = Paint("launcher_olive", kOlive, 0.15f);
  const auto steel = Paint("launcher_steel", kDarkSteel, 0.4f);
  MeshData base = mk::BevelBox({0.7f, 0.3f, 0.5f}, 0.03f);
  // The stripe is wider than the base and centred on its -z face, so it stands out from that face
  // and pokes past both ends.
  base.Append(Painted(mk::BevelBox({0.72f, 0.05f, 0.04f}, 0.01f), kWarning), mk::Pose({0.0f, 0.05f, -0.25f}));
  AddPart(root, "Base", std::move(base), olive, {0.0f, 0.15f, 0.0f});
  AddPart(root, "Turntable", RoundedCylinder(0.2f, 0.06f, 0.01f, 18), steel, {0.0f, 0.33f, 0.0f});
  // The throwing arm, cocked up towards the range, and the coil spring that drives it.
  MeshData arm = mk::BevelBox({0.06f, 0.04f, 0.55f}, 0.01f);
  arm.Append(mk::BevelBox({0.2f, 0.015f, 0.18f}, 0.005f), mk::Pose({0.0f, 0.02f, 0.22f}));
  // A negative turn about x lifts the +z end, where the throwing plate sits.
  AddPart(root, "Arm", std::move(arm), steel, {0.0f, 0.42f, 0.05f}, {-18.0f, 0.0f, 0.0f});
  AddPart(root, "Spring", mk::Torus(0.045f, 0.01f, 12, 6), Paint("launcher_spring", kSpring, 0.6f),
          {0.0f, 0.4f, -0.15f}, {0.0f, 0.0f, 90.0f}, {1.0f, 2.2f, 1.0f});
  AddPoint(root, "Mouth", {0.0f, kLauncherMouthHeight, 0.35f});
  // Covers y 0 to 0.36, the base and turntable; the arm and spring above it don't collide.
  AddBoxCollider(root, {0.7f, 0.36f, 0.5f}, {0.0f, 0.18f, 0.0f});
  return root;
}

Object& BuildRocket(Object& parent) {
  Object& rocket = parent.CreateChild("Rocket");
  const float L = kRocketLength;
  // Lathes turn about y, so the 90 degree pitch below lays the hull along z. With L = 0.5 it is
  // 0.35 long and runs from z -0.25 to 0.1.
  const Vec2 hull[] = {{0.0f, 0.0f}, {0.05f, 0.0f}, {0.055f, 0.04f}, {0.055f, L * 0.7f}, {0.0f, L * 0.7f}};
  AddPart(rocket, "Hull", Posed(mk::Lathe(hull, 14), {0.0f, 0.0f, -L * 0.5f}, {90.0f, 0.0f, 0.0f}),
          Paint("rocket_red", kRocketRed, 0.35f));
  const Vec2 nose[] = {{0.0f, 0.0f}, {0.055f, 0.0f}, {0.045f, 0.08f}, {0.02f, 0.14f}, {0.0f, L * 0.3f}};
  // Starts at z 0.1, where the hull ends, and is 0.15 long, so the tip lands at 0.25, half of L.
  AddPart(rocket, "Nose", Posed(mk::Lathe(nose, 14), {0.0f, 0.0f, L * 0.2f}, {90.0f, 0.0f, 0.0f}),
          Paint("rocket_white", kRocketWhite, 0.4f));
  MeshData fins;
  // Turned upright, the outline's x runs forward along the rocket and its y points outwards: the
  // fin is 0.12 tall at the tail and slopes down to 0.02 at the front.
  const Vec2 fin[] = {{0.0f, 0.0f}, {0.1f, -0.04f}, {0.1f, 0.02f}, {0.0f, 0.12f}};
  // Each fin stands up from the hull along its length, then turns a quarter round the rocket's axis.
  const engine::Mat4 upright = mk::Pose(Vec3(0.0f), {0.0f, -90.0f, 0.0f});
  // The matrices apply from right to left: stand the fin up, lift it 0.05 to the hull's skin, then
  // turn it to 45, 135, 225 or 315 degrees and slide it to the tail. Turning before lifting would
  // shift all four the same way.
  for (int i = 0; i < 4; ++i)
    fins.Append(mk::Extrude(fin, 0.012f, 0.003f),
                mk::Pose({0.0f, 0.0f, -L * 0.46f}, {0.0f, 0.0f, 45.0f + 90.0f * float(i)}) *
                    mk::Pose({0.0f, 0.05f, 0.0f}) * upright);
  AddPart(rocket, "Fins", std::move(fins), Paint("rocket_fins", kRocketWhite, 0.3f));
  auto glow = Paint("rocket_exhaust", kExhaust);
  glow->emissive = kExhaust;
  AddPart(rocket, "Exhaust",
          Posed(mk::Cone(0.045f, 0.0f, 0.12f, 10), {0.0f, 0.0f, -L * 0.5f}, {-90.0f, 0.0f, 0.0f}), glow);
  AddPoint(rocket, "Flash", {0.0f, 0.0f, -L * 0.55f});
  // The box reaches 0.08 from the axis, enough for the hull but short of the fin tips.
  AddBoxCollider(rocket, {0.16f, 0.16f, L});
  AddBody(rocket, kRocketMass, /*kinematic=*/true);
  rocket.GetComponent<engine::Rigidbody>()->useGravity = false;
  return rocket;
}

}  // namespace content::models
