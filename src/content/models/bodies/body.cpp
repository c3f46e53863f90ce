/*
 * Turns a set of body parameters into a jointed ragdoll figure with an animator and visible
 * meshes. BuildBody clamps the parameters, scales a table of standard limbs, has the rig built
 * from them, then hangs one merged mesh on each limb's physics body. The mesh helpers work in
 * metres of the standard figure and multiply by the scales they are handed, so looks and capsules
 * grow together. Limb order is shared by the bone paths, the limb table, the mesh list and the
 * rig's muscles, and has to stay the same in all of them. The presets only fill in parameters and
 * build nothing.
 */
#include "content/models/bodies/body.h"

#include <algorithm>
#include <vector>

#include "content/models/bodies/body_animations.h"
#include "content/models/model_kit.h"
#include "engine/animation/animator.h"
#include "engine/ragdoll/ragdoll.h"
#include "engine/render/mesh_kit.h"

namespace content::models {

using engine::Color;
using engine::Mat4;
using engine::meshkit::Part;
using engine::meshkit::Pose;

// Same order as kStandardLimbs, and each path is the parent row's path plus the limb's own name.
// ForearmL has parent 3, UpperArmL, hence Pelvis/Chest/UpperArmL/ForearmL. Renaming or
// re-parenting a limb means changing both tables.
const std::array<const char*, kLimbCount> kBonePaths = {
    "Pelvis",
    "Pelvis/Chest",
    "Pelvis/Chest/Head",
    "Pelvis/Chest/UpperArmL",
    "Pelvis/Chest/UpperArmL/ForearmL",
    "Pelvis/Chest/UpperArmR",
    "Pelvis/Chest/UpperArmR/ForearmR",
    "Pelvis/ThighL",
    "Pelvis/ThighL/ShinL",
    "Pelvis/ThighR",
    "Pelvis/ThighR/ShinR",
};

namespace {

// The height the limb table is measured at, and so the divisor that gives the scale. The table's
// numbers add up to it: the knee is at 0.95 - 0.05 - 0.44 = 0.46 m and the shin is 0.46 m long, so
// the legs just reach the ground. The masses sum to 68 kg.
constexpr float kStandardHeight = 1.8f;

// The standard figure, 1.8 m tall: bone places, capsules, masses and joint ranges. Angles about x bend a
// limb (positive: a knee folds back, a spine leans forward), about y twist it and about z swing it out.
// clang-format off
constexpr engine::RagdollLimbDesc kStandardLimbs[kLimbCount] = {
  //  name        parent  bone offset               radius length centreY mass  bend low/high  twist swing support
  {"Pelvis",     -1, {0.0f, 0.95f, 0.0f},           0.13f, 0.30f,  0.02f, 12.0f,   0.0f,   0.0f,  0.0f,  0.0f, true},
  {"Chest",       0, {0.0f, 0.12f, 0.0f},           0.14f, 0.44f,  0.20f, 16.0f, -25.0f,  50.0f, 30.0f, 25.0f, false},
  {"Head",        1, {0.0f, 0.45f, 0.0f},           0.12f, 0.26f,  0.13f,  5.0f, -40.0f,  50.0f, 60.0f, 30.0f, false},
  {"UpperArmL",   1, {-0.23f, 0.36f, 0.0f},         0.055f, 0.32f, -0.15f, 2.5f, -160.0f, 50.0f, 60.0f, 85.0f, false},
  {"ForearmL",    3, {0.0f, -0.30f, 0.0f},          0.05f, 0.36f, -0.16f,  2.0f, -140.0f,  0.0f, 60.0f, 10.0f, false},
  {"UpperArmR",   1, {0.23f, 0.36f, 0.0f},          0.055f, 0.32f, -0.15f, 2.5f, -160.0f, 50.0f, 60.0f, 85.0f, false},
  {"ForearmR",    5, {0.0f, -0.30f, 0.0f},          0.05f, 0.36f, -0.16f,  2.0f, -140.0f,  0.0f, 60.0f, 10.0f, false},
  {"ThighL",      0, {-0.10f, -0.05f, 0.0f},        0.08f, 0.46f, -0.21f,  8.0f, -110.0f, 30.0f, 30.0f, 40.0f, true},
  {"ShinL",       7, {0.0f, -0.44f, 0.0f},          0.065f, 0.46f, -0.23f, 5.0f,    0.0f, 145.0f,  5.0f,  5.0f, true},
  {"ThighR",      0, {0.10f, -0.05f, 0.0f},         0.08f, 0.46f, -0.21f,  8.0f, -110.0f, 30.0f, 30.0f, 40.0f, true},
  {"ShinR",       9, {0.0f, -0.44f, 0.0f},          0.065f, 0.46f, -0.23f, 5.0f,    0.0f, 145.0f,  5.0f,  5.0f, true},
};
// clang-format on

Color Darker(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// The meshes of one limb, centred on the limb's centre (the capsule's middle), y along the limb.
struct LimbLook {
  MeshData mesh;
  bool visorGlass = false;
};

MeshData LimbShell(float radius, float length, Color color) {
  // A lathed sleeve with a slight taper and rims, so a limb reads as a made part and not a capsule.
  const float half = length * 0.5f;
  // Points are (distance from the axis, height), bottom to top. The first and last lie on the
  // axis, which closes the ends. For a radius of 0.08 and a length of 0.42 the lower rim is 0.076
  // wide at y = -0.182, the waist 0.072 and the upper rim the full 0.08.
  const Vec2 profile[] = {
      {0.0f, -half},         {radius * 0.75f, -half},         {radius * 0.95f, -half + radius * 0.35f},
      {radius * 0.9f, 0.0f}, {radius, half - radius * 0.35f}, {radius * 0.8f, half},
      {0.0f, half}};
  return Painted(engine::meshkit::Lathe(profile, 10), color);
}

MeshData JointBall(float radius, Color color) {
  return Painted(engine::meshkit::IcoSphere(radius, 1), color);
}

MeshData PelvisMesh(const BodyParams& p, float s) {
  // The belt is 2 cm wider and deeper than the hips, so it stands 1 cm proud all round and their
  // faces don't coincide.
  const MeshData hips =
      Painted(engine::meshkit::BevelBox(Vec3(0.30f, 0.20f, 0.20f) * s, 0.05f * s), p.secondary);
  const MeshData belt =
      Painted(engine::meshkit::BevelBox(Vec3(0.32f, 0.05f, 0.22f) * s, 0.015f * s), p.joints);
  const MeshData buckle =
      Painted(engine::meshkit::BevelBox(Vec3(0.07f, 0.05f, 0.03f) * s, 0.01f * s), p.accent);
  // The balls mark the hip joints. Meshes are centred on the capsule, so a joint's place here is
  // the child's bone offset less this limb's centreY: for the thighs -0.05 - 0.02 = -0.07. Moving
  // a bone in the table means moving its ball too.
  const MeshData ball = JointBall(0.07f * s, p.joints);
  return engine::meshkit::Merge({Part(hips), Part(belt, Pose(Vec3(0.0f, 0.08f, 0.0f) * s)),
                                 Part(buckle, Pose(Vec3(0.0f, 0.08f, 0.115f) * s)),
                                 Part(ball, Pose(Vec3(-0.10f, -0.07f, 0.0f) * s)),
                                 Part(ball, Pose(Vec3(0.10f, -0.07f, 0.0f) * s))});
}

MeshData ChestMesh(const BodyParams& p, float s, float w) {
  // A lathed torso, wide at the shoulders, flattened front to back.
  const Vec2 profile[] = {{0.0f, -0.22f}, {0.12f, -0.22f}, {0.13f, -0.10f}, {0.16f, 0.08f},
                          {0.17f, 0.15f}, {0.12f, 0.22f},  {0.05f, 0.24f},  {0.0f, 0.24f}};
  std::vector<Vec2> scaled;
  for (Vec2 v : profile) scaled.push_back(v * s);
  // Robots wear the secondary colour on torso and head, under primary plates, and the primary on
  // forearms and shins. Other styles do the reverse.
  const MeshData torso =
      Painted(engine::meshkit::Lathe(scaled, 12), p.style == BodyStyle::Robot ? p.secondary : p.primary);
  // The shoulder factor stretches only the width; depth is squeezed to 0.8. At standard size the
  // widest ring, 0.17, becomes about 0.196 to each side and 0.136 front and back.
  std::vector<Part> parts = {Part(torso, Pose(Vec3(0.0f), Vec3(0.0f), Vec3(w * 1.15f, 1.0f, 0.8f)))};
  const MeshData plate =
      Painted(engine::meshkit::BevelBox(Vec3(0.30f * w, 0.28f, 0.08f) * s, 0.03f * s), p.primary);
  const MeshData backPack = Painted(engine::meshkit::BevelBox(Vec3(0.24f * w, 0.26f, 0.10f) * s, 0.03f * s),
                                    Darker(p.primary, 0.8f));
  const MeshData stripe =
      Painted(engine::meshkit::BevelBox(Vec3(0.05f, 0.26f, 0.02f) * s, 0.008f * s), p.accent);
  const MeshData ring = Painted(engine::meshkit::Torus(0.07f * s, 0.018f * s, 16, 6), p.accent);
  const MeshData bull = Painted(engine::meshkit::Cylinder(0.03f * s, 0.02f * s, 12), p.accent);
  const MeshData neck = Painted(engine::meshkit::Cylinder(0.05f * s, 0.08f * s, 8), p.joints);
  const MeshData shoulderBall = JointBall(0.065f * s, p.joints);
  if (p.armour) {
    parts.emplace_back(plate, Pose(Vec3(0.0f, 0.05f, 0.11f) * s, Vec3(-6.0f, 0.0f, 0.0f)));
    parts.emplace_back(backPack, Pose(Vec3(0.0f, 0.06f, -0.12f) * s));
    // The stripe shares the plate's tilt of -6 degrees, so it runs parallel to the plate's face
    // and stays in front of it from top to bottom.
    parts.emplace_back(stripe, Pose(Vec3(0.0f, 0.05f, 0.155f) * s, Vec3(-6.0f, 0.0f, 0.0f)));
  }
  if (p.roundel) {
    // Ring and disc are made lying flat around y; the quarter turn about x makes them face
    // forward.
    parts.emplace_back(ring, Pose(Vec3(0.0f, 0.06f, 0.14f) * s, Vec3(90.0f, 0.0f, 0.0f)));
    parts.emplace_back(bull, Pose(Vec3(0.0f, 0.06f, 0.14f) * s, Vec3(90.0f, 0.0f, 0.0f)));
  }
  parts.emplace_back(neck, Pose(Vec3(0.0f, 0.25f, 0.0f) * s));
  // The shoulder joints: 0.36 - 0.20 = 0.16 up, and 0.23 out times the same width factor BuildBody
  // applies to the upper arms' bone offsets. The two must change together or the arms part from
  // the balls.
  parts.emplace_back(shoulderBall, Pose(Vec3(-0.23f * w, 0.16f, 0.0f) * s));
  parts.emplace_back(shoulderBall, Pose(Vec3(0.23f * w, 0.16f, 0.0f) * s));
  return engine::meshkit::Merge(parts);
}

MeshData HeadMesh(const BodyParams& p, float s) {
  // headSize scales the head's meshes only. The head's capsule in BuildBody follows height and
  // bulk, so a bigger head looks larger but collides the same.
  const float h = s * p.headSize;
  const Vec2 skull[] = {{0.0f, -0.12f}, {0.07f, -0.12f}, {0.10f, -0.06f}, {0.11f, 0.02f},
                        {0.10f, 0.09f}, {0.06f, 0.13f},  {0.0f, 0.14f}};
  std::vector<Vec2> scaled;
  for (Vec2 v : skull) scaled.push_back(v * h);
  std::vector<Part> parts;
  const MeshData head =
      Painted(engine::meshkit::Lathe(scaled, 12), p.style == BodyStyle::Robot ? p.secondary : p.primary);
  parts.emplace_back(head);
  const MeshData dome = Painted(engine::meshkit::Sphere(0.125f * h, 12, 6), p.primary);
  const MeshData brim = Painted(engine::meshkit::Cylinder(0.13f * h, 0.02f * h, 14), Darker(p.primary, 0.8f));
  const MeshData crest =
      Painted(engine::meshkit::BevelBox(Vec3(0.03f, 0.05f, 0.22f) * h, 0.01f * h), p.accent);
  const MeshData peak =
      Painted(engine::meshkit::BevelBox(Vec3(0.18f, 0.02f, 0.09f) * h, 0.008f * h), p.primary);
  // The pieces above are made for every head, but only those added here reach the merged mesh.
  switch (p.helmet) {
    case HelmetKind::None:
      break;
    case HelmetKind::Dome:
      parts.emplace_back(dome, Pose(Vec3(0.0f, 0.03f, -0.005f) * h, Vec3(0.0f), Vec3(1.0f, 0.85f, 1.05f)));
      parts.emplace_back(brim, Pose(Vec3(0.0f, 0.02f, 0.0f) * h));
      break;
    case HelmetKind::Crest:
      parts.emplace_back(dome, Pose(Vec3(0.0f, 0.03f, -0.005f) * h, Vec3(0.0f), Vec3(1.0f, 0.85f, 1.05f)));
      parts.emplace_back(crest, Pose(Vec3(0.0f, 0.13f, 0.0f) * h));
      break;
    case HelmetKind::Cap:
      parts.emplace_back(dome, Pose(Vec3(0.0f, 0.05f, 0.0f) * h, Vec3(0.0f), Vec3(0.95f, 0.6f, 0.95f)));
      parts.emplace_back(peak, Pose(Vec3(0.0f, 0.05f, 0.12f) * h, Vec3(-8.0f, 0.0f, 0.0f)));
      break;
  }
  if (!p.visor) {
    // Two round eyes: a dummy's painted face.
    const MeshData eye = Painted(engine::meshkit::Cylinder(0.018f * h, 0.01f * h, 10), p.joints);
    // At x = 0.04 the skull's surface lies near z = 0.10, and the disc spans 0.098 to 0.108, so it
    // shows just proud of the face.
    parts.emplace_back(eye, Pose(Vec3(-0.04f, 0.0f, 0.103f) * h, Vec3(90.0f, 0.0f, 0.0f)));
    parts.emplace_back(eye, Pose(Vec3(0.04f, 0.0f, 0.103f) * h, Vec3(90.0f, 0.0f, 0.0f)));
  }
  if (p.antenna) {
    const MeshData rod = Painted(engine::meshkit::Cylinder(0.006f * h, 0.12f * h, 6), p.joints);
    const MeshData tip = JointBall(0.018f * h, p.accent);
    // The rod is centred at 0.18 and 0.12 long, so it ends at 0.24, inside the tip's ball at
    // 0.245.
    parts.emplace_back(rod, Pose(Vec3(0.07f, 0.18f, -0.02f) * h));
    parts.emplace_back(tip, Pose(Vec3(0.07f, 0.245f, -0.02f) * h));
  }
  return engine::meshkit::Merge(parts);
}

// `side` is -1 for the left arm and 1 for the right, and pushes the shoulder pad outwards. Bulk
// thickens the parts but leaves the elbow ball's place alone, as bone lengths don't depend on
// bulk.
MeshData UpperArmMesh(const BodyParams& p, float s, float b, float side) {
  const MeshData shell = LimbShell(0.055f * s * b, 0.30f * s, p.secondary);
  const MeshData pad = Painted(engine::meshkit::Sphere(0.085f * s * b, 10, 5), p.primary);
  const MeshData ball = JointBall(0.05f * s * b, p.joints);
  std::vector<Part> parts = {Part(shell), Part(ball, Pose(Vec3(0.0f, -0.15f, 0.0f) * s))};
  if (p.armour)
    parts.emplace_back(pad, Pose(Vec3(side * 0.015f, 0.12f, 0.0f) * s, Vec3(0.0f), Vec3(1.1f, 0.8f, 1.0f)));
  return engine::meshkit::Merge(parts);
}

MeshData ForearmMesh(const BodyParams& p, float s, float b) {
  const MeshData shell =
      LimbShell(0.05f * s * b, 0.26f * s, p.style == BodyStyle::Robot ? p.primary : p.secondary);
  const MeshData hand =
      Painted(engine::meshkit::BevelBox(Vec3(0.06f, 0.10f, 0.08f) * s * b, 0.02f * s), p.joints);
  const MeshData thumb =
      Painted(engine::meshkit::BevelBox(Vec3(0.025f, 0.05f, 0.025f) * s * b, 0.008f * s), p.joints);
  // The shell is shifted up to end at -0.10 and the hand starts at -0.09, so at standard bulk they
  // overlap by 1 cm and no gap shows at the wrist.
  return engine::meshkit::Merge({Part(shell, Pose(Vec3(0.0f, 0.03f, 0.0f) * s)),
                                 Part(hand, Pose(Vec3(0.0f, -0.14f, 0.01f) * s)),
                                 Part(thumb, Pose(Vec3(0.0f, -0.12f, 0.05f) * s, Vec3(20.0f, 0.0f, 0.0f)))});
}

MeshData ThighMesh(const BodyParams& p, float s, float b) {
  const MeshData shell = LimbShell(0.08f * s * b, 0.42f * s, p.secondary);
  const MeshData plate =
      Painted(engine::meshkit::BevelBox(Vec3(0.12f, 0.22f, 0.05f) * s * b, 0.02f * s), p.primary);
  const MeshData ball = JointBall(0.065f * s * b, p.joints);
  std::vector<Part> parts = {Part(shell), Part(ball, Pose(Vec3(0.0f, -0.22f, 0.0f) * s))};
  // The plate's forward offset also grows with bulk, to keep it at the shell's surface: at bulk 2
  // the shell's radius is 0.16 and the plate sits at 0.14.
  if (p.armour) parts.emplace_back(plate, Pose(Vec3(0.0f, 0.02f, 0.07f) * s * Vec3(1.0f, 1.0f, b)));
  return engine::meshkit::Merge(parts);
}

MeshData ShinMesh(const BodyParams& p, float s, float b) {
  const MeshData shell =
      LimbShell(0.065f * s * b, 0.36f * s, p.style == BodyStyle::Robot ? p.primary : p.secondary);
  const MeshData boot =
      Painted(engine::meshkit::BevelBox(Vec3(0.11f, 0.09f, 0.24f) * s * b, 0.03f * s), p.joints);
  const MeshData toe =
      Painted(engine::meshkit::BevelBox(Vec3(0.10f, 0.03f, 0.04f) * s * b, 0.01f * s), p.accent);
  // At standard bulk the sole is at -0.185 - 0.045 = -0.23, the lower end of the shin's capsule,
  // so the boot stands where the physics touches the ground. The toe cap straddles the boot's
  // front face at z = 0.16.
  return engine::meshkit::Merge({Part(shell, Pose(Vec3(0.0f, 0.04f, 0.0f) * s)),
                                 Part(boot, Pose(Vec3(0.0f, -0.185f, 0.04f) * s)),
                                 Part(toe, Pose(Vec3(0.0f, -0.19f, 0.16f) * s))});
}

}  // namespace

// The soldier is the defaults of BodyParams. Changing a default changes him, and also the other
// presets wherever they don't set that field.
BodyParams SoldierBotBody() { return BodyParams{}; }

BodyParams TrainingDummyBody() {
  BodyParams p;
  p.style = BodyStyle::Dummy;
  p.primary = {0.93f, 0.52f, 0.16f};
  p.secondary = {0.82f, 0.70f, 0.50f};
  p.joints = {0.25f, 0.20f, 0.16f};
  p.accent = {0.85f, 0.12f, 0.12f};
  p.armour = false;
  p.helmet = HelmetKind::None;
  p.visor = false;
  p.roundel = true;
  return p;
}

// Starts from the dummy, so style, bare limbs, missing helmet and roundel carry over, and later
// changes to those reach this body too. Only the four colours differ.
BodyParams InnocentBody() {
  BodyParams p = TrainingDummyBody();
  p.primary = {0.96f, 0.96f, 0.94f};
  p.secondary = {0.88f, 0.90f, 0.88f};
  p.accent = {0.15f, 0.80f, 0.30f};
  p.joints = {0.35f, 0.38f, 0.40f};
  return p;
}

// Adds the ragdoll, animator and meshes to `character` and returns the rig. The rig has to come
// first, since the animator goes on its animated root and the meshes on its muscles' bodies.
engine::RagdollRig& BuildBody(engine::Object& character, const BodyParams& params) {
  // A height of 0.9 gives a scale of 0.5. The clamp keeps the scale between about 0.28 and 1.67,
  // so a zero or negative height can't collapse or flip the figure.
  const float s = std::clamp(params.height, 0.5f, 3.0f) / kStandardHeight;
  const float w = std::clamp(params.shoulderWidth, 0.6f, 1.6f);
  const float b = std::clamp(params.bulk, 0.5f, 2.0f);
  std::array<engine::RagdollLimbDesc, kLimbCount> limbs;
  for (int i = 0; i < kLimbCount; ++i) {
    engine::RagdollLimbDesc d = kStandardLimbs[i];
    // The left offset is negative and the right positive, so one factor moves both arms outwards.
    if (i == int(Limb::UpperArmL) || i == int(Limb::UpperArmR)) d.boneOffset.x *= w;
    // Apart from the shoulder width, bone offsets keep their standard values here; the scale is
    // handed to BuildRagdoll along with the limbs.
    d.radius *= s * b;
    d.length *= s;
    d.centreY *= s;
    // Mass follows volume, the cube of the scale: at half height a 16 kg chest weighs 2 kg. Bulk
    // counts once, so bulk 2 doubles the mass.
    d.mass *= s * s * s * b * params.massScale;
    limbs[i] = d;
  }
  engine::RagdollRig& rig = engine::BuildRagdoll(character, limbs, s);
  auto& animator = rig.animatedRoot->AddComponent<engine::Animator>();
  animator.controller = DummyAnimatorController();

  // The base is white because the parts carry their own colours from Painted; one material then
  // serves every limb.
  const auto shell =
      Paint("body_shell", Color(1.0f, 1.0f, 1.0f), params.style == BodyStyle::Robot ? 0.35f : 0.05f);
  // In limb order, left before right. The arms differ only in `side`; forearms, thighs and shins
  // are the same on both sides.
  const MeshData meshes[kLimbCount] = {
      PelvisMesh(params, s),     ChestMesh(params, s, w),
      HeadMesh(params, s),       UpperArmMesh(params, s, b, -1.0f),
      ForearmMesh(params, s, b), UpperArmMesh(params, s, b, 1.0f),
      ForearmMesh(params, s, b), ThighMesh(params, s, b),
      ShinMesh(params, s, b),    ThighMesh(params, s, b),
      ShinMesh(params, s, b),
  };
  for (int i = 0; i < kLimbCount; ++i) {
    // The meshes hang on the physics bodies, not on the animated skeleton, so what is seen is
    // where the ragdoll really is.
    engine::Object& limb = rig.muscles[i].body->GetObject();
    AddPart(limb, "Mesh", meshes[i], shell);
  }
  // The visor is its own part because it needs a glass material, while a merged limb mesh has just
  // one. It uses the same head scale as HeadMesh, so it stays on the face at any headSize.
  if (params.visor) {
    const auto glow = Glass("body_visor", params.visorColor, 0.9f);
    const float h = s * params.headSize;
    const MeshData band = engine::meshkit::BevelBox(Vec3(0.17f, 0.045f, 0.05f) * h, 0.015f * h);
    AddPart(rig.muscles[int(Limb::Head)].body->GetObject(), "Visor", band, glow,
            Vec3(0.0f, 0.01f, 0.085f) * h);
  }
  return rig;
}

}  // namespace content::models
