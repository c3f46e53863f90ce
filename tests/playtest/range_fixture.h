#pragma once
// A small shooting range for the players: saturated boxes (loose bodies) to hit on muted ground, an innocent
// (blue, with a white heart) to spare, a camera that a drag on the left of the screen turns (easing after the
// finger, as the stage's aiming does), a Ready card and a fire button. Its own referee reads the range's
// state, which the players never see.
#include <cmath>
#include <optional>
#include <vector>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "stage_run.h"

namespace playtest::testing {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

constexpr float kDegreesPerPixel = 0.08f;  // the range's aiming: a drag of a pixel turns the view this far
constexpr float kViewEase = 0.3f;          // share of the way to the aimed rotation the view moves a frame
constexpr float kTargetDistance = 12.0f;

// Turns its camera by drags on the left three quarters of the screen.
class RangeAiming : public engine::Component {
 public:
  float yaw = 0.0f, pitch = 0.0f;            // aimed
  float shownYaw = 0.0f, shownPitch = 0.0f;  // where the view is, easing after the aim
  void OnFrame() override {
    for (const engine::Touch& t : engine::Input::Touches()) {
      if (t.phase != engine::TouchPhase::Moved || t.position.x > 0.75f * engine::Screen::Width()) continue;
      yaw += t.deltaPosition.x * kDegreesPerPixel;
      pitch = std::clamp(pitch - t.deltaPosition.y * kDegreesPerPixel, -40.0f, 40.0f);
    }
    shownYaw += (yaw - shownYaw) * kViewEase;
    shownPitch += (pitch - shownPitch) * kViewEase;
    GetObject().GetTransform().SetEulerAngles({shownPitch, shownYaw, 0.0f});
  }
};

// The range's rules: every box hit wins, an innocent hit or the time limit fails.
class RangeStage : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Object>> boxes;
  engine::Handle<engine::Object> innocent;
  engine::Handle<engine::Object> card, fireButton;
  engine::Handle<engine::Camera> camera;
  float timeLimit = 0.0f;  // live seconds; 0 has none
  bool live = false;
  std::optional<Outcome> outcome;
  int shots = 0, hits = 0;
  float liveSeconds = 0.0f;

  void Ready() {
    card->SetActive(false);
    fireButton->SetActive(true);
    live = true;
  }
  void Fire() {
    if (!live) return;
    ++shots;
    engine::Transform& eye = camera->GetObject().GetTransform();
    auto hit = engine::Physics::Raycast(eye.Position(), eye.Forward(), 100.0f);
    if (!hit || !hit->object) return;
    if (innocent && hit->object == innocent.Get()) return End(Outcome::Failed);
    for (auto& box : boxes)
      if (box && hit->object == box.Get()) {
        ++hits;
        engine::Destroy(*box);
      }
  }
  void OnFrame() override {
    if (!live) return;
    liveSeconds += engine::Time::Delta();
    int standing = 0;
    for (auto& box : boxes) standing += box && !box->IsDestroying() ? 1 : 0;
    if (standing == 0) End(Outcome::Won);
    if (timeLimit > 0.0f && liveSeconds >= timeLimit) End(Outcome::Failed);
  }

 private:
  void End(Outcome o) {
    if (!live) return;
    live = false;
    outcome = o;
    fireButton->SetActive(false);
  }
};

class RangeReferee : public Referee {
 public:
  explicit RangeReferee(RangeStage& stage) : stage_(&stage) {}
  std::optional<Outcome> Judge() override { return stage_->outcome; }
  int Shots() const override { return stage_->shots; }
  int Hits() const override { return stage_->hits; }

 private:
  RangeStage* stage_;
};

struct RangeLayout {
  std::vector<Vec2> boxes;  // yaw and pitch in degrees from straight ahead
  std::optional<Vec2> innocent;
  float timeLimit = 0.0f;
};

inline engine::MeshRenderer& Solid(engine::Object& o, const std::shared_ptr<engine::Mesh>& mesh, Color c) {
  auto& r = o.AddComponent<engine::MeshRenderer>();
  r.mesh = mesh;
  r.SetMaterial(engine::Material::Create(o.Name(), c));
  return r;
}

inline Vec3 Ahead(Vec2 yawPitch, float distance) {
  const float yaw = glm::radians(yawPitch.x), pitch = glm::radians(yawPitch.y);
  return Vec3(std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch)) * distance +
         Vec3(0.0f, 1.6f, 0.0f);
}

inline engine::Object& Box(const char* name, Vec2 at, Color c) {
  engine::Object& o = engine::Object::Create(name);
  o.GetTransform().SetPosition(Ahead(at, kTargetDistance));
  o.GetTransform().SetEulerAngles({0.0f, at.x, 0.0f});
  Solid(o, engine::Mesh::Create(engine::meshkit::BevelBox(Vec3(0.9f, 0.9f, 0.3f), 0.03f)), c);
  o.AddComponent<engine::BoxCollider>().size = Vec3(0.9f, 0.9f, 0.3f);
  o.AddComponent<engine::Rigidbody>().isKinematic = true;  // a loose thing, not the fixed scenery
  return o;
}

inline engine::UiRect& Rect(engine::Object& parent, const char* name, Vec2 anchor, Vec2 size, Vec2 at) {
  engine::Object& o = parent.CreateChild(name);
  auto& r = o.AddComponent<engine::UiRect>();
  r.SetAnchors(anchor, anchor, anchor);
  r.sizeDelta = size;
  r.SetAnchoredPosition(at);
  return r;
}

inline engine::Image& Panel(engine::UiRect& rect, Color c) {
  auto& image = rect.GetObject().AddComponent<engine::Image>();
  image.sprite = engine::SpriteKit::RoundedRect(24);
  image.type = engine::ImageType::Sliced;
  image.color = c;
  return image;
}

// Builds the range in the engine's current scene; the returned stage lives as long as the engine.
inline RangeStage& BuildRange(const RangeLayout& layout) {
  engine::RenderSettings::Current() = engine::RenderSettings{};
  engine::Object& eye = engine::Object::Create("camera");
  eye.SetLabel("MainCamera");
  eye.GetTransform().SetPosition({0.0f, 1.6f, 0.0f});
  auto& camera = eye.AddComponent<engine::Camera>();
  eye.AddComponent<RangeAiming>();
  engine::Object& sun = engine::Object::Create("sun");
  sun.GetTransform().SetForward(glm::normalize(Vec3(0.4f, -0.8f, 0.5f)));
  sun.AddComponent<engine::Light>();
  engine::Object& ground = engine::Object::Create("ground");
  Solid(ground, engine::Mesh::Create(engine::meshkit::Plane({200.0f, 200.0f})), Color::Hex(0x8f9180));
  engine::Object& wall = engine::Object::Create("backstop");
  wall.GetTransform().SetPosition({0.0f, 3.0f, kTargetDistance + 3.0f});
  Solid(wall, engine::Mesh::Create(engine::meshkit::BevelBox(Vec3(60.0f, 6.0f, 0.5f))), Color::Hex(0x9a8f7e));

  engine::Object& rules = engine::Object::Create("range");
  auto& stage = rules.AddComponent<RangeStage>();
  stage.camera = engine::Handle<engine::Camera>(&camera);
  stage.timeLimit = layout.timeLimit;
  const Color colours[] = {Color::Hex(0xe8322a), Color::Hex(0xff8a1f), Color::Hex(0x3fcf3a),
                           Color::Hex(0xf0d020)};
  for (size_t i = 0; i < layout.boxes.size(); ++i)
    stage.boxes.emplace_back(&Box("box", layout.boxes[i], colours[i % std::size(colours)]));
  if (layout.innocent) {
    engine::Object& inn = Box("innocent", *layout.innocent, Color::Hex(0x2a6fe8));
    engine::Object& heart = inn.CreateChild("heart");
    heart.GetTransform().SetLocalPosition({0.0f, 0.0f, -0.2f});
    Solid(heart, engine::Mesh::Create(engine::meshkit::BevelBox(Vec3(0.35f, 0.3f, 0.05f))),
          Color::Hex(0xffffff));
    stage.innocent = engine::Handle<engine::Object>(&inn);
  }

  engine::Object& canvas = engine::Object::Create("Canvas");
  canvas.AddComponent<engine::UiRect>();
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<engine::CanvasScaler>().referenceResolution = {1280, 720};
  // A saturated crosshair and counter: the players must take them for interface, not targets.
  auto& cross =
      Rect(canvas, "crosshair", {0.5f, 0.5f}, {14, 14}, {0, 0}).GetObject().AddComponent<engine::Image>();
  cross.color = Color::Hex(0xff2020);
  cross.raycastTarget = false;
  auto& counter =
      Rect(canvas, "points", {0.5f, 1.0f}, {220, 60}, {0, -40}).GetObject().AddComponent<engine::Text>();
  counter.text = "1250";
  counter.fontSize = 44;
  counter.color = Color::Hex(0x6fe83a);
  counter.raycastTarget = false;

  engine::UiRect& fire = Rect(canvas, "Button_Fire", {1.0f, 0.0f}, {180, 180}, {-130, 130});
  Panel(fire, Color::Hex(0x10151c, 0.78f));
  fire.GetObject().AddComponent<engine::Button>().onPressed.Subscribe<&RangeStage::Fire>(&stage);
  fire.GetObject().SetActive(false);
  stage.fireButton = engine::Handle<engine::Object>(&fire.GetObject());

  engine::UiRect& card = Rect(canvas, "card", {0.5f, 0.5f}, {520, 300}, {0, 0});
  Panel(card, Color::Hex(0x10151c, 0.85f));
  engine::UiRect& ready = Rect(card.GetObject(), "Button_Ready", {0.5f, 0.0f}, {240, 90}, {0, 80});
  Panel(ready, Color::Hex(0xff8a1f));
  ready.GetObject().AddComponent<engine::Button>().onClick.Subscribe<&RangeStage::Ready>(&stage);
  stage.card = engine::Handle<engine::Object>(&card.GetObject());
  return stage;
}

}  // namespace playtest::testing
