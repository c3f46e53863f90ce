/*
 * Assembles the props of the range from simple shapes, with a named child under the returned root
 * for the piece that is hit or moved. Scenery such as the concrete, sign, tyres and berm gets a
 * collider and no rigidbody; the crate and truck get kinematic bodies; the barrel, fence boards,
 * tower boards and hanging beam get bodies that physics moves. Pieces in several colours are
 * merged into one painted mesh and drawn through Vertex, while single-colour pieces take a Paint
 * of their own. The door alone carries an animator, fed by one controller that its builder shares
 * between doors.
 */
#include "content/models/targets_a/range_props.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/models/palette.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_kit.h"

namespace content::models {
namespace {

constexpr Color kCardboard = Color::Hex(0xc9995e);
constexpr Color kTape = Color::Hex(0xe9d9a0);
constexpr Color kConcrete = Color::Hex(0x9a9994);
constexpr Color kStripeYellow = Color::Hex(0xf2c230);
constexpr Color kSteel = Color::Hex(0x7d8590);
constexpr Color kSignRed = Color::Hex(0xd23a2c);
constexpr Color kBarrelDrab = Color::Hex(0x5f6b45);  // muted: blue is the colour of what to spare
constexpr Color kFrameWood = Color::Hex(0x7a5a3c);
// The fourth component is opacity: at 0.35 the pane lets most of the scene behind it through.
constexpr Color kGlassTint = Color(0.7f, 0.88f, 0.95f, 0.35f);
constexpr Color kRubber = Color::Hex(0x2a2a2c);
constexpr Color kRim = Color::Hex(0xa6a9ad);
constexpr Color kPlank = Color::Hex(0x9b7b58);
constexpr Color kPlankDark = Color::Hex(0x7d6045);
constexpr Color kWindow = Color::Hex(0x27323c);
constexpr Color kChrome = Color::Hex(0xc9ccd0);
constexpr Color kRope = Color::Hex(0xc8ad7a);
constexpr Color kBeam = Color::Hex(0xd8582a);
constexpr Color kDoorGreen = Color::Hex(0x3d7a4a);
constexpr Color kBrass = Color::Hex(0xe1b64a);
constexpr Color kSockOrange = Color::Hex(0xff6a13);
constexpr Color kPortalViolet = Color::Hex(0x9b4dff);
constexpr Color kPortalGlow = Color::Hex(0x58e6ff);
constexpr Color kEarth = Color::Hex(0x7a6248);
constexpr Color kGrass = Color::Hex(0x6f8f3e);

constexpr float kCrateMass = 0.6f;   // an empty box
constexpr float kBarrelMass = 1.5f;  // an empty drum
constexpr float kTruckMass = 1500.0f;
// Shared by the fence and the tower, so a change here alters how both react to a hit.
constexpr float kBoardMass = 3.0f;
constexpr float kSegmentMass = 0.3f;
constexpr float kBeamMass = 8.0f;
// The posts, the crossbar, the rope bases and the beam are all placed from this height, so the
// whole barrier grows or shrinks together.
constexpr float kGallowsHeight = 2.4f;

// A white material for meshes that carry their own painted colours; a tint here would shift every
// colour in the mesh.
std::shared_ptr<engine::Material> Vertex(std::string name, float specular = 0.1f) {
  return Paint(std::move(name), Color::Hex(0xffffff), specular);
}

// Wraps a single rotation track in a clip. The length is given apart from the keys, so the two
// must be kept in step: the door passes 0.55 and its last key is at 0.55.
std::shared_ptr<engine::AnimationClip> DoorClip(const char* name, float seconds,
                                                std::initializer_list<engine::Keyframe<Vec3>> rotation) {
  auto clip = std::make_shared<engine::AnimationClip>(name, seconds, false);
  clip->Track("").Rotation(rotation);
  return clip;
}

}  // namespace

Object& BuildCrate(Object& parent) {
  Object& root = parent.CreateChild("crate");
  constexpr Vec3 kSize{0.6f, 0.45f, 0.45f};
  // The origin is the middle of the box, so half the height (0.225) puts its underside on the
  // ground and the body turns about its centre.
  Object& crate = AddPoint(root, "Crate", {0, kSize.y * 0.5f, 0});
  MeshData m = Painted(mk::BevelBox(kSize, 0.012f), kCardboard);
  // The tape is 0.004 larger than the box in height and depth, so it stands 0.002 out of each face
  // it crosses. At equal size the surfaces would coincide and flicker.
  m.Append(Painted(mk::BevelBox({0.08f, kSize.y + 0.004f, kSize.z + 0.004f}, 0.004f),
                   kTape));  // the tape round it
  m.Append(Painted(mk::BevelBox({kSize.x + 0.004f, 0.004f, 0.08f}), kTape), mk::Pose({0, kSize.y * 0.5f, 0}));
  // "This way up" arrows on the face.
  for (float x : {-0.18f, 0.18f}) {
    // The side at -z is the one the shooter sees, so the arrows are laid on that face.
    m.Append(Painted(mk::BevelBox({0.025f, 0.12f, 0.004f}), kPlankDark),
             mk::Pose({x, -0.02f, -kSize.z * 0.5f - 0.002f}));
    // A three-sided cone squashed to a tenth of its depth makes a flat triangular arrowhead.
    m.Append(Painted(mk::Cone(0.04f, 0.0f, 0.05f, 3), kPlankDark),
             mk::Pose({x, 0.065f, -kSize.z * 0.5f - 0.002f}, Vec3(0.0f), {1, 1, 0.1f}));
  }
  AddPart(crate, "Box", std::move(m), Vertex("crate"));
  AddBoxCollider(crate, kSize);
  // While it is kinematic the crate stays where it is put, and the mass counts only once the body
  // is made dynamic.
  AddBody(crate, kCrateMass, /*kinematic=*/true);
  return root;
}

Object& BuildConcreteBarrier(Object& parent) {
  Object& root = parent.CreateChild("concrete");
  // A road barrier in profile: wide foot, sloped sides, narrow top.
  const std::vector<Vec2> profile = {{-0.3f, 0.0f}, {0.3f, 0.0f},   {0.3f, 0.08f},  {0.12f, 0.3f},
                                     {0.08f, 0.8f}, {-0.08f, 0.8f}, {-0.12f, 0.3f}, {-0.3f, 0.08f}};
  Object& block = AddPoint(root, "Concrete", Vec3(0.0f));
  // The quarter turn about y lays the 2 metre length along x, across the shooter's view, with the
  // sloped profile running along z.
  MeshData m = Painted(Posed(ExtrudeFront(profile, 2.0f, 0.01f), Vec3(0.0f), {0, 90, 0}), kConcrete);
  // At height 0.62 the sloping side is about 0.094 from the middle, so stripes centred at z =
  // -0.095 are half sunk into it. Moving them up or down means working out this depth again.
  for (float x : {-0.6f, 0.0f, 0.6f})
    m.Append(Painted(mk::BevelBox({0.22f, 0.08f, 0.01f}), kStripeYellow),
             mk::Pose({x, 0.62f, -0.095f}, {0, 0, 0}));
  AddPart(block, "Block", std::move(m), Vertex("concrete", 0.02f));
  // The box is 0.26 deep, close to the upper wall; the foot, 0.6 wide at the ground, sticks out of
  // it on both sides.
  AddBoxCollider(block, {2.0f, 0.8f, 0.26f}, {0, 0.4f, 0});
  return root;
}

Object& BuildSteelSign(Object& parent) {
  Object& root = parent.CreateChild("metal");
  MeshData posts;
  for (float x : {-0.42f, 0.42f})
    posts.Append(mk::BevelBox({0.05f, 1.5f, 0.05f}, 0.008f), mk::Pose({x, 0.75f, 0.04f}));
  AddPart(root, "Posts", std::move(posts), Paint("sign_posts", kPostGrey, 0.2f));
  // Only this plate gets a collider; the posts behind it are drawn and nothing more.
  Object& sign = AddPoint(root, "Sign", {0, 1.15f, 0});
  MeshData m = Painted(mk::BevelBox({1.0f, 0.6f, 0.02f}, 0.006f), kSteel);
  // The red panel's back lies on the plate's front face at z = -0.01, and it is small enough to
  // leave a steel margin for the four bolts.
  m.Append(Painted(mk::BevelBox({0.8f, 0.4f, 0.004f}), kSignRed), mk::Pose({0, 0, -0.012f}));
  for (float x : {-0.42f, 0.42f})
    for (float y : {-0.22f, 0.22f})
      m.Append(Painted(mk::Cylinder(0.012f, 0.01f, 8), kChrome), mk::Pose({x, y, -0.012f}, {90, 0, 0}));
  AddPart(sign, "Plate", std::move(m), Vertex("sign", 0.5f));
  AddBoxCollider(sign, {1.0f, 0.6f, 0.02f});
  return root;
}

Object& BuildBarrel(Object& parent) {
  Object& root = parent.CreateChild("barrel");
  Object& barrel = AddPoint(root, "Barrel", {0, 0.45f, 0});
  // Points are radius and height, from the bottom up. The first and last have radius 0, which
  // closes both ends of the drum when the outline is spun.
  std::vector<Vec2> profile = {{0.0f, -0.45f}, {0.27f, -0.45f}, {0.29f, -0.42f}, {0.29f, -0.3f},
                               {0.3f, -0.28f}, {0.3f, 0.28f},   {0.29f, 0.3f},   {0.29f, 0.42f},
                               {0.27f, 0.45f}, {0.0f, 0.45f}};
  MeshData m = Painted(mk::Lathe(profile, 24), kBarrelDrab);
  m.Append(Painted(mk::Cylinder(0.03f, 0.02f, 8), kRubber), mk::Pose({0.15f, 0.455f, 0}));
  AddPart(barrel, "Drum", std::move(m), Vertex("barrel", 0.3f));
  // The width of 0.58 is twice the wall's radius of 0.29; the raised middle band, at 0.3, stands
  // 0.01 outside the box.
  AddBoxCollider(barrel, {0.58f, 0.9f, 0.58f});  // it stands on its flat end
  AddBody(barrel, kBarrelMass);
  return root;
}

Object& BuildGlassPane(Object& parent) {
  Object& root = parent.CreateChild("glass");
  MeshData frame;
  for (float x : {-0.52f, 0.52f})
    frame.Append(mk::BevelBox({0.06f, 1.6f, 0.08f}, 0.01f), mk::Pose({x, 0.8f, 0}));
  for (float y : {0.03f, 1.57f}) frame.Append(mk::BevelBox({1.1f, 0.06f, 0.08f}, 0.01f), mk::Pose({0, y, 0}));
  frame.Append(mk::BevelBox({1.0f, 0.04f, 0.05f}, 0.008f), mk::Pose({0, 0.8f, 0}));
  AddPart(root, "Frame", std::move(frame), Paint("glass_frame", kFrameWood, 0.05f));
  // The pane exactly fills the opening: its edges at x = 0.49 and at y = 0.06 and 1.54 meet the
  // inner edges of the frame. Resize the two together. The collider goes on the pane itself, so
  // the frame has none.
  Object& glass = AddPart(root, "Glass", mk::BevelBox({0.98f, 1.48f, 0.01f}), Glass("glass_pane", kGlassTint),
                          {0, 0.8f, 0});
  AddBoxCollider(glass, {0.98f, 1.48f, 0.01f});
  return root;
}

Object& BuildTyres(Object& parent) {
  Object& root = parent.CreateChild("tyres");
  Object& tyres = AddPoint(root, "Tyres", Vec3(0.0f));
  MeshData m;
  for (int i = 0; i < 3; ++i) {
    // The remainder shifts only the middle tyre, by 0.02, and each is turned 17 degrees more than
    // the one below, so the stack looks piled by hand. The rim below repeats the same position and
    // must follow any change.
    m.Append(
        Painted(mk::Torus(0.26f, 0.1f, 24, 10), kRubber),
        mk::Pose({0.02f * float(i % 2), 0.1f + 0.19f * float(i), 0}, {0, 17.0f * float(i), 0}, {1, 0.9f, 1}));
    m.Append(Painted(mk::Cylinder(0.17f, 0.12f, 16), kRim),
             mk::Pose({0.02f * float(i % 2), 0.1f + 0.19f * float(i), 0}));
  }
  AddPart(tyres, "Stack", std::move(m), Vertex("tyres", 0.15f));
  // The width is twice the tyre's outer radius, 0.26 + 0.1 = 0.36. One box stands for the whole
  // stack, holes included.
  AddBoxCollider(tyres, {0.72f, 0.58f, 0.72f}, {0, 0.29f, 0});
  return root;
}

Object& BuildPlanks(Object& parent) {
  Object& root = parent.CreateChild("planks");
  Object& wall = AddPoint(root, "Planks", Vec3(0.0f));
  MeshData m;
  // Heights cycle through 1.4, 1.36 and 1.32. The centre drops by half of what the height loses,
  // so the feet stay on the ground: for i = 2, 0.66 - 0.66 = 0. A pitch of 0.21 for boards 0.2
  // wide leaves gaps of 0.01.
  for (int i = 0; i < 7; ++i)
    m.Append(
        Painted(mk::BevelBox({0.2f, 1.4f - 0.04f * float(i % 3), 0.04f}, 0.01f), i % 2 ? kPlank : kPlankDark),
        mk::Pose({-0.63f + 0.21f * float(i), 0.7f - 0.02f * float(i % 3), 0}));
  for (float y : {0.35f, 1.05f})
    m.Append(Painted(mk::BevelBox({1.5f, 0.12f, 0.04f}, 0.01f), kPlankDark), mk::Pose({0, y, 0.04f}));
  AddPart(wall, "Boards", std::move(m), Vertex("planks", 0.04f));
  // A single box covers the wall, so the narrow gaps between boards are solid to physics.
  AddBoxCollider(wall, {1.5f, 1.4f, 0.06f}, {0, 0.7f, 0});
  return root;
}

// The paints are made once, on the first call, and then shared, so editing a returned material
// changes it for every truck using it. The index wraps, 3 giving red again, but must not be
// negative: -1 % 3 is -1, which is outside the array.
std::shared_ptr<engine::Material> TruckPaint(int index) {
  static const std::shared_ptr<engine::Material> paints[] = {
      Paint("truck_red", Color::Hex(0xc8322a), 0.5f), Paint("truck_blue", Color::Hex(0x2f62b5), 0.5f),
      Paint("truck_cream", Color::Hex(0xe6d9b5), 0.5f)};
  return paints[index % 3];
}

Object& BuildTruck(Object& parent) {
  Object& root = parent.CreateChild("truck");
  // A pickup truck side-on, its front to the right: the body and bonnet, the cab, the open bed, four wheels.
  // Side profiles are drawn front-forward and turned so that the front points along +x.
  Object& truck = AddPoint(root, "Truck", {0, 0.75f, 0});
  // The quarter turn that takes a profile's forward direction to +x; body, cab and windows all
  // need it to stay aligned.
  const Vec3 sideOn{0.0f, 90.0f, 0.0f};
  const std::vector<Vec2> side = {{-2.4f, -0.35f}, {2.45f, -0.35f}, {2.45f, 0.05f}, {2.3f, 0.3f},
                                  {1.05f, 0.35f},  {1.05f, 0.2f},   {-2.4f, 0.2f}};
  MeshData body = Posed(ExtrudeSide(side, 1.8f, 0.04f), Vec3(0.0f), sideOn);
  const std::vector<Vec2> cab = {{-0.25f, 0.2f}, {1.05f, 0.2f}, {0.75f, 0.95f}, {-0.2f, 0.95f}};
  body.Append(Posed(ExtrudeSide(cab, 1.7f, 0.04f), Vec3(0.0f), sideOn));
  // The bodywork is a part of its own, apart from the trim, so its paint can be exchanged without
  // touching glass, tyres or chrome.
  AddPart(truck, "Body", std::move(body), TruckPaint(0));
  MeshData trim;
  const std::vector<Vec2> windows = {{-0.12f, 0.42f}, {0.9f, 0.42f}, {0.68f, 0.86f}, {-0.1f, 0.86f}};
  // At 1.74 wide against the cab's 1.7, the glass shows 0.02 proud on either side.
  trim.Append(Painted(Posed(ExtrudeSide(windows, 1.74f), Vec3(0.0f), sideOn), kWindow));
  trim.Append(Painted(mk::BevelBox({1.9f, 0.05f, 1.6f}), kRubber), mk::Pose({-1.3f, 0.205f, 0}));  // the bed
  trim.Append(Painted(mk::BevelBox({0.08f, 0.2f, 1.7f}, 0.02f), kChrome), mk::Pose({2.47f, -0.2f, 0}));
  trim.Append(Painted(mk::BevelBox({0.08f, 0.16f, 1.7f}, 0.02f), kChrome), mk::Pose({-2.42f, -0.25f, 0}));
  for (float x : {-1.55f, 1.55f})
    for (float z : {-0.78f, 0.78f}) {
      // The axles are 0.35 below the truck's origin, which is 0.75 up, so wheels of radius 0.4
      // just touch the ground. The rim is 0.02 wider than the tyre, which keeps its faces visible.
      trim.Append(Painted(mk::Cylinder(0.4f, 0.28f, 18), kRubber), mk::Pose({x, -0.35f, z}, {90, 0, 0}));
      trim.Append(Painted(mk::Cylinder(0.2f, 0.3f, 12), kRim), mk::Pose({x, -0.35f, z}, {90, 0, 0}));
    }
  AddPart(truck, "Trim", std::move(trim), Vertex("truck_trim", 0.4f));
  // In height the box runs from 0.35 to 1.55 above the ground. It also fills the space over the
  // open bed, so nothing can physically land inside it.
  AddBoxCollider(truck, {4.9f, 1.2f, 1.8f}, {0, 0.2f, 0});
  AddBody(truck, kTruckMass, /*kinematic=*/true);
  return root;
}

Object& BuildRopeBarrier(Object& parent) {
  Object& root = parent.CreateChild("barrier");
  MeshData frame;
  for (float x : {-0.9f, 0.9f})
    frame.Append(mk::BevelBox({0.1f, kGallowsHeight, 0.1f}, 0.015f),
                 mk::Pose({x, kGallowsHeight * 0.5f, 0.1f}));
  frame.Append(mk::BevelBox({2.0f, 0.12f, 0.12f}, 0.015f), mk::Pose({0, kGallowsHeight, 0.1f}));
  AddPart(root, "Gallows", std::move(frame), Paint("gallows", kFrameWood, 0.05f));
  // Each rope hangs from a base on the crossbar: segments one under the other, the last holding the beam.
  constexpr float kSegment = 0.22f;
  // The beam's height follows from the rope length: one more segment lowers it by 0.22.
  const float beamY = kGallowsHeight - kSegment * float(kRopeSegments) - 0.1f;
  Object& beam = AddPoint(root, "Beam", {0, beamY, 0});
  MeshData beamMesh = Painted(mk::BevelBox({1.4f, 0.2f, 0.12f}, 0.02f), kBeam);
  // With the added 0.1 the white patches sit at -0.4, 0 and 0.4; the 45 degree turn makes them
  // slanted warning stripes.
  for (float x : {-0.5f, -0.1f, 0.3f})
    beamMesh.Append(Painted(mk::BevelBox({0.2f, 0.2f, 0.004f}), Color::Hex(0xf4f1ea)),
                    mk::Pose({x + 0.1f, 0, -0.062f}, {0, 0, 45}, {0.7f, 1.0f, 1.0f}));
  AddPart(beam, "Board", std::move(beamMesh), Vertex("beam", 0.2f));
  AddBoxCollider(beam, {1.4f, 0.2f, 0.12f});
  AddBody(beam, kBeamMass);
  int rope = 0;
  for (float x : {-0.55f, 0.55f}) {
    Object& base = AddPoint(root, "Rope" + std::to_string(rope++), {x, kGallowsHeight - 0.06f, 0});
    // The base is kinematic so that it stays on the crossbar and carries the chain; a dynamic one
    // would fall with everything hung from it.
    AddBody(base, 1.0f, /*kinematic=*/true);
    // `above` is the body that the next link hangs from. It starts as the base and moves down one
    // segment per pass.
    engine::Rigidbody* above = base.GetComponent<engine::Rigidbody>();
    for (int i = 0; i < kRopeSegments; ++i) {
      // Segments are children of the base, not of one another, so their offsets are measured from
      // it: -0.11 for the first, -0.33 for the second. Only the joints link them.
      Object& seg = AddPart(base, "Segment" + std::to_string(i), mk::Cylinder(0.02f, kSegment, 8),
                            Paint("rope", kRope, 0.02f), {0, -kSegment * (float(i) + 0.5f), 0});
      auto& c = seg.AddComponent<engine::CapsuleCollider>();
      // The collider is half as thick again as the drawn rope, which makes so thin a target a
      // little easier to hit.
      c.radius = 0.03f;
      c.height = kSegment;
      AddBody(seg, kSegmentMass);
      auto& joint = seg.AddComponent<engine::HingeJoint>();
      // The anchor is the segment's upper end, so it swings from there, and the hinge along x lets
      // it swing towards and away from the shooter.
      joint.anchor = {0, kSegment * 0.5f, 0};
      joint.axis = engine::kRight;
      joint.connectedBody = above;
      // This needs the rigidbody that AddBody has just added; skipping the step would hang all the
      // segments from the base.
      above = seg.GetComponent<engine::Rigidbody>();
    }
    // The last segment holds the beam.
    auto& hold = beam.AddComponent<engine::HingeJoint>();
    // The beam gets one such joint per rope, anchored on its top edge at that rope's x. `above` is
    // now the rope's last segment.
    hold.anchor = {x, 0.1f, 0};
    hold.axis = engine::kRight;
    hold.connectedBody = above;
  }
  return root;
}

std::shared_ptr<const engine::AnimatorController> DoorController() {
  // The function-local static builds the controller once, on the first call; later doors share it,
  // and it is const so that none can change it for the rest.
  static const auto controller = [] {
    auto ctl = std::make_shared<engine::AnimatorController>();
    // The door swings away from the shooter about its left edge.
    ctl->AddState("open", DoorClip("open", 0.55f,
                                   {{0.0f, Vec3(0.0f)},
                                    {0.4f, {0, -100.0f, 0}, engine::Ease::OutQuad},
                                    {0.55f, {0, -95.0f, 0}, engine::Ease::InOutSine}}));
    return std::shared_ptr<const engine::AnimatorController>(ctl);
  }();
  return controller;
}

Object& BuildDoor(Object& parent) {
  Object& root = parent.CreateChild("door");
  constexpr float kW = 0.9f, kH = 2.0f;
  MeshData frame;
  // The jambs are 0.12 wide and set 0.06 beyond the leaf's edge, so the opening between them is
  // exactly kW.
  for (float x : {-kW * 0.5f - 0.06f, kW * 0.5f + 0.06f})
    frame.Append(mk::BevelBox({0.12f, kH + 0.1f, 0.16f}, 0.01f), mk::Pose({x, (kH + 0.1f) * 0.5f, 0}));
  frame.Append(mk::BevelBox({kW + 0.24f, 0.12f, 0.16f}, 0.01f), mk::Pose({0, kH + 0.1f, 0}));
  for (float x : {-kW * 0.5f - 0.8f, kW * 0.5f + 0.8f})
    frame.Append(mk::BevelBox({1.45f, kH + 0.4f, 0.14f}, 0.01f), mk::Pose({x, (kH + 0.4f) * 0.5f, 0.01f}));
  AddPart(root, "Frame", std::move(frame), Paint("door_frame", Color::Hex(0x8f8a80), 0.03f));
  // The leaf turns about its left edge: its origin is the hinge.
  Object& door = AddPoint(root, "Door", {-kW * 0.5f, 0, 0});
  MeshData leaf = Painted(mk::BevelBox({kW, kH, 0.05f}, 0.01f), kDoorGreen);
  // These heights are measured from the floor, while the leaf mesh is centred on itself; taking
  // off half of kH converts them, so 0.5 becomes -0.5.
  for (float y : {0.5f, 1.45f})
    leaf.Append(Painted(mk::BevelBox({kW * 0.7f, 0.7f, 0.01f}, 0.01f), Color::Hex(0x336a3f)),
                mk::Pose({0, y - kH * 0.5f, -0.028f}));
  leaf.Append(Painted(mk::Sphere(0.035f, 10, 6), kBrass), mk::Pose({kW * 0.38f, -0.02f, -0.05f}));
  // Moving the centred leaf by half its width and height brings its left edge onto the hinge. The
  // collider below uses the same offset, so what is seen and what is hit turn together.
  AddPart(door, "Leaf", std::move(leaf), Vertex("door", 0.15f), {kW * 0.5f, kH * 0.5f, 0});
  AddBoxCollider(door, {kW, kH, 0.05f}, {kW * 0.5f, kH * 0.5f, 0});
  auto& animator = door.AddComponent<engine::Animator>();
  animator.controller = DoorController();
  animator.SetEnabled(false);  // the door opens when its animator is switched on
  return root;
}

Object& BuildFence(Object& parent) {
  Object& root = parent.CreateChild("fence");
  constexpr float kSpan = 1.6f;
  for (int i = 0; i < 2; ++i) {
    Object& post =
        AddPart(root, "Post" + std::to_string(i), mk::BevelBox({0.1f, 1.2f, 0.1f}, 0.015f),
                Paint("fence_post", kPlankDark, 0.03f), {(i ? 1.0f : -1.0f) * kSpan * 0.5f, 0.6f, 0.06f});
    AddBoxCollider(post, {0.1f, 1.2f, 0.1f});
  }
  for (int i = 0; i < kFenceBoards; ++i) {
    // Boards 0.16 tall at a pitch of 0.24 leave gaps of 0.08. The paint's name and colour follow
    // the same odd or even test, so a name keeps to one colour.
    Object& board = AddPart(
        root, "Board" + std::to_string(i), mk::BevelBox({kSpan + 0.1f, 0.16f, 0.035f}, 0.008f),
        Paint(i % 2 ? "fence_board_a" : "fence_board_b", i % 2 ? kPlank : Color::Hex(0xb08a60), 0.03f),
        {0, 0.25f + 0.24f * float(i), 0});
    AddBoxCollider(board, {kSpan + 0.1f, 0.16f, 0.035f});
    AddBody(board, kBoardMass);
    // Nailed to both posts.
    for (int p = 0; p < 2; ++p) {
      // Two joints per board, one at either post's x of 0.8 from the middle. No connected body is
      // set, as the posts have no rigidbody to name.
      auto& nail = board.AddComponent<engine::FixedJoint>();
      nail.anchor = {(p ? 1.0f : -1.0f) * kSpan * 0.5f, 0, 0};
    }
  }
  return root;
}

Object& BuildTower(Object& parent) {
  Object& root = parent.CreateChild("tower");
  // Boards laid crosswise in pairs, log-cabin fashion.
  constexpr float kLong = 1.0f, kThick = 0.14f;
  // Boards 0 and 1 lie along x at z = -0.4 and 0.4, at height 0.07; boards 2 and 3 lie along z at
  // x = -0.4 and 0.4, at 0.21. Courses rise by exactly one thickness, so the boards touch without
  // overlapping; no joints hold them, only their weight.
  for (int i = 0; i < kTowerBoards; ++i) {
    const int course = i / 2;  // boards lie in pairs, each pair a course higher
    const bool across = course % 2 == 0;
    const float side = (i % 2 ? 1.0f : -1.0f) * 0.4f;
    const Vec3 at = across ? Vec3(0, kThick * 0.5f + kThick * float(course), side)
                           : Vec3(side, kThick * 0.5f + kThick * float(course), 0);
    const Vec3 size = across ? Vec3(kLong, kThick, kThick) : Vec3(kThick, kThick, kLong);
    Object& board = AddPart(
        root, "Board" + std::to_string(i), mk::BevelBox(size, 0.01f),
        Paint(i % 2 ? "tower_board_a" : "tower_board_b", i % 2 ? kPlank : Color::Hex(0xb08a60), 0.03f), at);
    AddBoxCollider(board, size);
    AddBody(board, kBoardMass);
  }
  return root;
}

Object& BuildWindsock(Object& parent) {
  Object& root = parent.CreateChild("windsock");
  AddPart(root, "Pole", mk::Cylinder(0.03f, 2.6f, 10), Paint("windsock_pole", kPostGrey, 0.3f), {0, 1.3f, 0});
  // The sock streams along +x, the way the wind blows, in orange and white bands.
  MeshData sock;
  // A band begins with the radius at which the one before it ends (0.2 to 0.175, then 0.175 to
  // 0.15), so the sock tapers without steps. Each band also sits 0.03 lower and tilts 3 degrees
  // more, which gives the droop. Even bands are orange and odd ones yellow.
  for (int i = 0; i < 5; ++i)
    sock.Append(Painted(mk::Cone(0.2f - 0.025f * float(i), 0.2f - 0.025f * float(i + 1), 0.22f, 16),
                        i % 2 ? kStripeYellow : kSockOrange),
                mk::Pose({0.11f + 0.22f * float(i), -0.03f * float(i), 0}, {0, 0, -90.0f - 3.0f * float(i)}));
  AddPart(root, "Sock", std::move(sock), Vertex("windsock", 0.1f), {0.03f, 2.45f, 0});
  return root;
}

Object& BuildBerm(Object& parent) {
  Object& root = parent.CreateChild("berm");
  Object& berm = AddPoint(root, "Berm", Vec3(0.0f));
  // A bank of earth in profile, sloped both ways, with tufts of grass along its top.
  const std::vector<Vec2> profile = {{-1.1f, 0.0f}, {1.1f, 0.0f}, {0.35f, 1.2f}, {-0.35f, 1.2f}};
  MeshData m = Painted(Posed(ExtrudeSide(profile, 4.0f, 0.05f), Vec3(0.0f)), kEarth);
  // Nine tufts run from x = -1.8 to 1.8, and the remainder staggers them over z = -0.1, 0 and 0.1
  // so that they do not form a straight row.
  for (int i = 0; i < 9; ++i)
    m.Append(Painted(mk::Cone(0.07f, 0.0f, 0.16f, 5), kGrass),
             mk::Pose({-1.8f + 0.45f * float(i), 1.19f, 0.1f * float(i % 3 - 1)}));
  AddPart(berm, "Bank", std::move(m), Vertex("berm", 0.02f));
  // The depth of 1.4 is a compromise between the 2.2 of the foot and the 0.7 of the crest: the
  // toes of both slopes lie outside the box.
  AddBoxCollider(berm, {4.0f, 1.2f, 1.4f}, {0, 0.6f, 0});
  return root;
}

Object& BuildWarpPortal(Object& parent) {
  Object& root = parent.CreateChild("warp");
  AddPart(root, "Base", mk::BevelBox({0.8f, 0.1f, 0.4f}, 0.02f), Paint("portal_base", kPostGrey, 0.3f),
          {0, 0.05f, 0});
  AddPart(root, "Stem", mk::BevelBox({0.1f, 0.45f, 0.1f}, 0.015f), Paint("portal_base", kPostGrey, 0.3f),
          {0, 0.3f, 0});
  Object& portal = AddPoint(root, "Portal", {0, 1.0f, 0});
  // A torus lies flat as built; the quarter turn about x stands it up to face the shooter. The
  // glow disc gets the same turn.
  AddPart(portal, "Ring", Posed(mk::Torus(0.5f, 0.08f, 32, 10), Vec3(0.0f), {90, 0, 0}),
          Paint("portal_ring", kPortalViolet, 0.6f));
  // The disc's radius of 0.44 goes just past the ring's inner edge at 0.5 - 0.08 = 0.42, so no gap
  // shows between them.
  AddPart(portal, "Glow", Posed(mk::Cylinder(0.44f, 0.02f, 32), Vec3(0.0f), {90, 0, 0}),
          Glass("portal_glow", Color(kPortalGlow.r, kPortalGlow.g, kPortalGlow.b, 0.6f)));
  // Two lamps either side, whose glow the warp sets by their distance from it.
  for (int i = 0; i < kWarpLamps; ++i) {
    // This test knows only two places, -0.9 for the first lamp and 0.9 for any other, so raising
    // kWarpLamps above 2 needs a new layout here.
    const float x = (i ? 1.0f : -1.0f) * 0.9f;
    AddPart(root, "Post" + std::to_string(i), mk::Cylinder(0.025f, 1.4f, 8),
            Paint("lamp_post", kPostGrey, 0.3f), {x, 0.7f, 0.1f});
    AddPart(root, "Lamp" + std::to_string(i), mk::Sphere(0.07f, 12, 6), Paint("lamp_bulb", kPortalGlow, 0.8f),
            {x, 1.45f, 0.1f});
  }
  // The box belongs to the portal and covers ring and glow together; the base, stem and lamps have
  // no collider.
  AddBoxCollider(portal, {1.1f, 1.1f, 0.1f});
  return root;
}

}  // namespace content::models
