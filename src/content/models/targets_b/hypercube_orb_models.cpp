#include "content/models/targets_b/hypercube_orb_models.h"

#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "content/models/model_kit.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/mesh_kit.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace content::models {
namespace {

constexpr Color kFrame = Color::Hex(0x25282e);
constexpr Color kGlowGreen = Color::Hex(0x21ff5a);
constexpr Color kPanel = Color::Hex(0x7b3cff);
constexpr Color kPanelEdge = Color::Hex(0xc9b6ff);
constexpr Color kCore = Color::Hex(0xff3dd2);
constexpr Color kBolt = Color::Hex(0xd7dbe0);
constexpr float kCubeMass = 4.0f;
constexpr float kOrbMass = 6.0f;
constexpr float kPanelThickness = 0.06f;
constexpr float kPanelMass = 0.4f;
constexpr float kPanelGap = 0.9f;  // panels shrunk about their middles: the core glows through the seams
constexpr float kNumbersUnits = 100.0f;  // canvas units across a face's numbers

// A face of numbers on a world canvas, facing out of the cube along `outward` (-z: the shooter's side).
engine::Text& Numbers(Object& parent, const char* name, float z, float yaw) {
  Object& face = parent.CreateChild(name);
  face.GetTransform().SetLocalPosition({0.0f, 0.0f, z});
  face.GetTransform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
  face.GetTransform().SetLocalScale(Vec3(kHypercubeSize * 0.5f / kNumbersUnits));
  auto& canvas = face.AddComponent<engine::Canvas>();
  canvas.mode = engine::CanvasMode::World;
  canvas.pixelsPerUnit = 2.0f;
  face.AddComponent<engine::UiRect>().sizeDelta = {kNumbersUnits, kNumbersUnits};
  Object& label = face.CreateChild("Text");
  label.AddComponent<engine::UiRect>().Stretch();
  auto& text = label.AddComponent<engine::Text>();
  text.fontSize = 80.0f;
  text.text = "0";
  text.color = kGlowGreen;
  // A dark rim keeps the number readable over the glowing core, whose colour it shares.
  text.effect = engine::TextEffect::Outline;
  text.effectColor = engine::Color::Hex(0x101214, 0.95f);
  text.effectDistance = {5.0f, -5.0f};
  return text;
}
}  // namespace

HypercubeParts BuildHypercube(Object& parent) {
  Object& cube = parent.CreateChild("Cube");
  const float s = kHypercubeSize, h = s * 0.5f, strut = 0.07f;
  MeshData frame;
  for (int axis = 0; axis < 3; ++axis)
    for (float a : {-h, h})
      for (float b : {-h, h}) {
        Vec3 size(strut), at(0.0f);
        size[axis] = s + strut;
        at[(axis + 1) % 3] = a;
        at[(axis + 2) % 3] = b;
        frame.Append(mk::BevelBox(size, 0.012f), mk::Pose(at));
      }
  // The inner cube's corners braced to the outer ones: the shape reads as a cube within a cube.
  for (float x : {-1.0f, 1.0f})
    for (float y : {-1.0f, 1.0f})
      for (float z : {-1.0f, 1.0f}) {
        const Vec3 corner(x * h, y * h, z * h);
        const Vec3 inner = corner * 0.45f;
        const Vec3 mid = (corner + inner) * 0.5f;
        const Vec3 dir = glm::normalize(corner - inner);
        const float length = glm::distance(corner, inner);
        const engine::Quat turn = engine::LookRotation(dir);
        frame.Append(mk::BevelBox({0.03f, 0.03f, length}, 0.006f),
                     glm::translate(engine::Mat4(1.0f), mid) * glm::mat4_cast(turn));
      }
  AddPart(cube, "Frame", std::move(frame), Paint("hypercube_frame", kFrame, 0.6f));
  auto core = Paint("hypercube_core", kGlowGreen, 0.2f);
  core->emissive = kGlowGreen;
  Object& middle = AddPart(cube, "Middle", mk::BevelBox(Vec3(s * 0.45f), 0.02f), core);
  Object& numbers = AddPoint(cube, "Numbers", Vec3(0.0f));
  HypercubeParts parts{&cube, &middle, {}};
  parts.numbers.push_back(&Numbers(numbers, "Front", -h - strut * 0.6f, 0.0f));
  Object& lightPoint = AddPoint(cube, "Light", Vec3(0.0f));
  auto& light = lightPoint.AddComponent<engine::Light>();
  light.type = engine::LightType::Point;
  light.range = 3.0f;
  light.shadows = false;
  AddBoxCollider(cube, Vec3(s + strut));
  AddBody(cube, kCubeMass, /*kinematic=*/true);
  auto* body = cube.GetComponent<engine::Rigidbody>();
  body->useGravity = false;
  body->constraints = engine::kFreezeRotation;
  return parts;
}

Object& BuildOrb(Object& parent) {
  Object& orb = parent.CreateChild("Orb");
  const float r = kOrbRadius;
  orb.GetTransform().SetLocalPosition({0.0f, r, 0.0f});  // it rests on the ground
  auto glow = Paint("orb_core", kCore, 0.3f);
  glow->emissive = Color(kCore.r * 0.8f, kCore.g * 0.8f, kCore.b * 0.8f);
  AddPart(orb, "Core", mk::IcoSphere(r * 0.62f, 2), glow);
  // The armour: a thick spherical shell cut into eight panels, four round and two high.
  std::vector<Vec2> profile;
  constexpr int kSteps = 10;
  for (int i = 0; i <= kSteps; ++i) {
    const float a = glm::radians(-90.0f + 180.0f * float(i) / kSteps);
    profile.push_back({r * std::cos(a), r * std::sin(a)});
  }
  for (int i = kSteps; i >= 0; --i) {
    const float a = glm::radians(-90.0f + 180.0f * float(i) / kSteps);
    profile.push_back({(r - kPanelThickness) * std::cos(a), (r - kPanelThickness) * std::sin(a)});
  }
  // The core's sphere rests the orb on the ground; its body comes first, for the panels to be tied to.
  auto& c = orb.AddComponent<engine::SphereCollider>();
  c.radius = r * kPanelGap;
  AddBody(orb, kOrbMass);
  std::vector<Vec3> centres;
  std::vector<MeshData> panels = Shards(mk::Lathe(profile, 24, 50.0f), 4, 2, 0.0f, centres);
  const auto panelPaint = Paint("orb_panel", kPanel, 0.5f);
  const auto boltPaint = Paint("orb_bolt", kBolt, 0.8f);
  for (size_t i = 0; i < panels.size() && i < size_t(kOrbParts); ++i) {
    // Each panel turned to face outwards from the core.
    const Vec3 out = glm::normalize(centres[i]);
    const engine::Quat facing =
        engine::LookRotation(out, std::abs(out.y) > 0.99f ? Vec3(1, 0, 0) : Vec3(0, 1, 0));
    const Vec3 at = out * (r - kPanelThickness * 0.5f);
    const engine::Mat4 toPart =
        glm::mat4_cast(glm::inverse(facing)) * glm::translate(engine::Mat4(1.0f), -at) *
        glm::translate(engine::Mat4(1.0f), centres[i]) * glm::scale(engine::Mat4(1.0f), Vec3(kPanelGap));
    MeshData panel;
    panel.Append(panels[i], toPart);
    const MeshData hull = panel;
    panel.Append(Painted(Posed(mk::Sphere(0.03f, 8, 6), {0.0f, 0.0f, kPanelThickness * 0.5f}), kPanelEdge));
    Object& part = AddPart(orb, "Part" + std::to_string(i), std::move(panel), panelPaint, at);
    part.GetTransform().SetLocalRotation(facing);
    AddHullCollider(part, hull);
    AddBody(part, kPanelMass, /*kinematic=*/true);
    // The panel rides on the core and reaches into it: a slack tie between them keeps the two from colliding,
    // so the panel never shoves the body it rides on.
    auto& tie = part.AddComponent<engine::SpringJoint>();
    tie.spring = 0.0f;
    tie.damper = 0.0f;
    tie.enableCollision = false;
    tie.connectedBody = orb.GetComponent<engine::Rigidbody>();
    for (int b = 0; b < kOrbBoltsPerPart; ++b) {
      const Vec3 offset{0.04f * float(b - 1), 0.03f * float(b % 2), 0.0f};
      Object& bolt =
          AddPart(part, "Bolt" + std::to_string(b), mk::BevelBox(Vec3(0.035f), 0.008f), boltPaint, offset);
      AddBoxCollider(bolt, Vec3(0.035f));
      bolt.SetActive(false);
    }
  }
  return orb;
}

}  // namespace content::models
