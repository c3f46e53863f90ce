// Every module at once, through the standard subsystems: crates fall onto a lit, shadowed range while
// sparks fly, and an interface over it takes a tap. One test writes /tmp/polvar_world.png to be judged by
// eye; another runs the same world twice from one seed and expects the same run.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/screen.h"
#include "engine/platform/standard_subsystems.h"
#include "engine/render/camera.h"
#include "engine/render/gl_context.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine_fixture.h"

namespace engine::testing {
namespace {

// Builds a small physics world with a camera, light, particles and an interface, then drives it
// through fed input and checks it in two ways. One test renders offscreen and looks at bodies and
// pixels; the other compares exact positions between runs. BuildWorld hands both tests a World of
// plain pointers into objects the engine holds, so these are good only while that engine lives.
// Crates come from CrateDropper, called directly or through the DROP button, and draw their places
// from the engine's random numbers.
constexpr int kWidth = 960, kHeight = 540;
constexpr Color kPanel = Color::Hex(0x10151c, 0.78f);
constexpr Color kAccent = Color::Hex(0xff8a1f);
constexpr Color kCrate = Color::Hex(0xb8864b);
constexpr int kCrates = 14;

// Drops a crate each time its button is clicked.
class CrateDropper : public Component {
 public:
  // Mesh and material are shared by all crates of this dropper and must be set before the first
  // Drop.
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  int dropped = 0;
  void Drop() {
    ++dropped;
    Random& rng = Engine::Get().Rng();
    Object& o = Object::Create("crate");
    // Braced lists evaluate from left to right, so the random numbers are drawn in a fixed order:
    // x, y, z, then the two angles. The repeatable run rests on this; function-call arguments in
    // parentheses would give no such promise.
    o.GetTransform().SetPosition({rng.Range(-1.5f, 1.5f), rng.Range(3.0f, 6.0f), rng.Range(-0.5f, 2.5f)});
    o.GetTransform().SetEulerAngles({rng.Range(0.0f, 40.0f), rng.Range(0.0f, 360.0f), 0.0f});
    o.AddComponent<BoxCollider>();
    o.AddComponent<Rigidbody>().mass = 4.0f;
    auto& r = o.AddComponent<MeshRenderer>();
    r.mesh = mesh;
    r.SetMaterial(material);
  }
};

// The world: ground, posts, a gong that swings on a tween, falling crates, sparks, and an interface.
struct World {
  Camera* camera = nullptr;
  CrateDropper* dropper = nullptr;
  Button* dropButton = nullptr;
  ParticleSystem* sparks = nullptr;
  std::vector<Rigidbody*> bodies;
};

// Makes a new material for each prop, so changing one prop's colour leaves the others alone. The
// renderer is returned because callers go on from it to the object or its transform.
MeshRenderer& Place(const std::shared_ptr<Mesh>& mesh, Vec3 at, Vec3 euler, Color color) {
  Object& o = Object::Create("prop");
  o.GetTransform().SetPosition(at);
  o.GetTransform().SetEulerAngles(euler);
  auto& r = o.AddComponent<MeshRenderer>();
  r.mesh = mesh;
  r.SetMaterial(Material::Create("prop", color));
  return r;
}

UiRect& Rect(Object& parent, const char* name, Vec2 anchor, Vec2 size, Vec2 at, Vec2 pivot = {0.5f, 0.5f}) {
  Object& o = parent.CreateChild(name);
  auto& r = o.AddComponent<UiRect>();
  // Both anchors are the same point, so the rectangle does not stretch with its parent and
  // sizeDelta is its whole size. With the pivot in the same corner as the anchor, the offset is
  // the margin from that corner.
  r.SetAnchors(anchor, anchor, pivot);
  r.sizeDelta = size;
  r.SetAnchoredPosition(at);
  return r;
}

Text& Label(Object& parent, const char* name, const std::string& s, float size, Vec2 box) {
  auto& t = Rect(parent, name, {0.5f, 0.5f}, box, {0, 0}).GetObject().AddComponent<Text>();
  t.text = s;
  t.fontSize = size;
  // Keeps the text out of hit testing, so a label lying over a button does not take the tap meant
  // for it.
  t.raycastTarget = false;
  return t;
}

Image& Panel(UiRect& rect, Color color, int radius) {
  auto& image = rect.GetObject().AddComponent<Image>();
  image.sprite = SpriteKit::RoundedRect(radius);
  // Slicing keeps the rounded corners in shape while the middle stretches to the size of the
  // rectangle.
  image.type = ImageType::Sliced;
  image.color = color;
  return image;
}

// Needs w.dropper to be set already, because the button's click is bound to that component here.
// Sizes are in units of a 1920 by 1080 screen; at 960 by 540 both axes halve, so the 260 by 110
// DROP button covers about 130 by 55 pixels.
void BuildInterface(World& w) {
  Object& canvas = Object::Create("Canvas");
  canvas.AddComponent<UiRect>();
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<CanvasScaler>().referenceResolution = {1920, 1080};

  UiRect& bar = Rect(canvas, "score", {0.5f, 1}, {720, 90}, {0, -24}, {0.5f, 1});
  Panel(bar, kPanel, 30);
  Label(bar.GetObject(), "text", "Crates <color=#ff8a1f>down</color>: 14   Time 0:42.5", 40, {700, 80});

  UiRect& hint = Rect(canvas, "hint", {0, 0}, {700, 120}, {40, 40}, {0, 0});
  Panel(hint, kPanel, 26);
  Label(hint.GetObject(), "text", "Drag to aim. Tap DROP for another crate; the sparks fly where it lands.",
        30, {660, 110})
      .color = Color(0.9f, 0.92f, 0.95f);

  UiRect& drop = Rect(canvas, "Button_Drop", {1, 0}, {260, 110}, {-40, 40}, {1, 0});
  Panel(drop, kAccent, 28);
  w.dropButton = &drop.GetObject().AddComponent<Button>();
  w.dropButton->pressedColor = Color(0.72f, 0.72f, 0.72f);
  Label(drop.GetObject(), "label", "DROP", 44, {250, 100}).bold = true;
  w.dropButton->onClick.Subscribe<&CrateDropper::Drop>(w.dropper);

  UiRect& pause = Rect(canvas, "Button_Pause", {1, 1}, {96, 96}, {-40, -24}, {1, 1});
  // A radius of 48 is half the 96 side, which makes this panel a circle.
  Panel(pause, kPanel, 48);
  pause.GetObject().AddComponent<Button>();
  Label(pause.GetObject(), "label", "II", 40, {90, 90}).bold = true;
}

World BuildWorld() {
  World w;
  // Starts from default settings, as the current ones are shared and may hold what an earlier
  // world left.
  RenderSettings::Current() = RenderSettings{};
  Object& eye = Object::Create("camera");
  eye.SetLabel("MainCamera");
  eye.GetTransform().SetPosition({-4.5f, 3.2f, -9.5f});
  eye.GetTransform().LookAt({0.3f, 1.0f, 1.5f});
  w.camera = &eye.AddComponent<Camera>();
  w.camera->clear = CameraClear::Sky;

  Object& sun = Object::Create("sun");
  sun.GetTransform().SetForward(glm::normalize(Vec3(0.6f, -0.7f, 0.35f)));
  sun.AddComponent<Light>();

  auto& ground =
      Place(Mesh::Create(meshkit::Plane({300.0f, 300.0f})), Vec3(0.0f), Vec3(0.0f), Color::Hex(0xa2a37c))
          .GetObject()
          .AddComponent<BoxCollider>();
  // The box is 1 thick and centred 0.5 below the origin, so its top lies at height 0, level with
  // the visible plane.
  ground.center = {0.0f, -0.5f, 0.0f};
  ground.size = {300.0f, 1.0f, 300.0f};

  // A gong on a post that a tween keeps swinging.
  const auto post = Mesh::Create(meshkit::Cylinder(0.07f, 2.2f, 12));
  Place(post, {4.2f, 1.1f, 2.0f}, Vec3(0.0f), Color::Hex(0x6f6a60));
  MeshRenderer& gong = Place(Mesh::Create(meshkit::Cylinder(0.55f, 0.06f, 32)), {4.2f, 1.6f, 1.9f},
                             {90, 0, 0}, Color::Hex(0xe8322a));
  // Loops without end, 0.6 s from 0 to 12 degrees and the same back, easing at both ends.
  Tween::Rotate(gong.GetTransform(), {90, 0, 12}, 0.6f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);

  const auto hill = Mesh::Create(meshkit::IcoSphere(1.0f, 2));
  for (int i = 0; i < 6; ++i) {
    // Six hills at x from -60 to 60 in steps of 24, with distances 85, 95 and 105 repeating and
    // heights alternating between 15 and 20. Their centres lie 7 below the ground, so only the
    // upper parts show.
    MeshRenderer& h = Place(hill, {float(i) * 24.0f - 60.0f, -7.0f, 85.0f + float(i % 3) * 10.0f}, Vec3(0.0f),
                            Color::Hex(0x7f8f6a));
    h.GetTransform().SetLocalScale({18.0f, 15.0f + float(i % 2) * 5.0f, 12.0f});
  }

  Object& spawner = Object::Create("spawner");
  w.dropper = &spawner.AddComponent<CrateDropper>();
  w.dropper->mesh = Mesh::Create(meshkit::BevelBox(Vec3(1.0f), 0.07f));
  w.dropper->material = Material::Create("crate", kCrate);
  // These calls count in dropped, so the first click on the button brings it from 14 to 15.
  for (int i = 0; i < kCrates; ++i) w.dropper->Drop();

  Object& burst = Object::Create("sparks");
  burst.GetTransform().SetPosition({4.2f, 1.6f, 1.8f});  // a hit on the gong
  burst.GetTransform().SetForward({-0.4f, 0.5f, -1.0f});
  w.sparks = &burst.AddComponent<ParticleSystem>();
  w.sparks->rate = 60.0f;
  w.sparks->coneAngle = 35.0f;
  w.sparks->startSpeed = {2.0f, 5.0f};
  w.sparks->startSize = {0.05f, 0.12f};
  w.sparks->lifetime = {0.4f, 0.9f};
  w.sparks->gravity = 0.8f;
  w.sparks->startColor = {Color::Hex(0xffd27a), Color::Hex(0xfff2c0)};

  BuildInterface(w);
  return w;
}

class WorldTest : public EngineTest {
 protected:
  void SetUp() override {
    // The screen size is in place before the engine starts. Input is static state, so it is
    // cleared on both sides of a test and no press carries over.
    Screen::SetSize(kWidth, kHeight);
    Input::Reset();
    EngineTest::SetUp();
  }
  void TearDown() override {
    Input::Reset();
    EngineTest::TearDown();
  }
  // Where every body is, read back exactly.
  static std::vector<float> Poses() {
    std::vector<float> out;
    for (Rigidbody* rb : FindAllOfType<Rigidbody>()) {
      const Vec3 p = rb->GetTransform().Position();
      const Quat q = rb->GetTransform().Rotation();
      // Seven numbers per body, in the order the search finds them. Comparing two runs therefore
      // also needs the bodies to be found in the same order.
      out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    }
    return out;
  }
};

TEST_F(WorldTest, ALitShadowedRangeWithFallingCratesSparksTextAndButtons) {
  std::string error;
  auto gl = GlContext::CreateOffscreen(kWidth, kHeight, &error);
  ASSERT_TRUE(gl) << error;
  // Comes after the offscreen context, which the rendering subsystems need to draw into.
  AddStandardSubsystems(*engine, /*headless=*/true);
  Quality::SetLevel(2, true);
  World w = BuildWorld();

  // A click on DROP, as a mouse gives it, adds one crate.
  Run(2);
  const Vec2 dropAt = w.dropButton->GetComponent<UiRect>()->ScreenRect().Center();
  Input::FeedMouseMove(dropAt, Vec2(0.0f));
  Input::FeedMouseButton(MouseButton::Left, true);
  Run(1);
  // Press and release are fed in separate frames, so the interface sees the button go down and
  // then up on the same spot, which makes a click.
  Input::FeedMouseButton(MouseButton::Left, false);
  Run(1);
  EXPECT_EQ(w.dropper->dropped, kCrates + 1);

  // Most crates have landed; the last ones are still in the air when the picture is taken.
  Run(50);
  w.dropper->Drop();
  // Twelve frames are about 0.2 s. Under ordinary gravity a crate falls some 0.2 m in that time,
  // so one released at 3 m or higher is still above the 2.5 m limit used below and counts as
  // falling.
  Run(12);
  const auto frame = gl->ReadPixels();
  ASSERT_TRUE(WritePng("/tmp/polvar_world.png", kWidth, kHeight, frame));

  int resting = 0, falling = 0;
  for (Rigidbody* rb : FindAllOfType<Rigidbody>()) {
    const Vec3 p = rb->GetTransform().Position();
    EXPECT_GT(p.y, 0.3f) << "a crate sank into the ground";
    // Resting means both slow and low; a crate that is slow but high up still counts as falling.
    const float speed = glm::length(rb->Velocity());
    (speed < 0.5f && p.y < 2.5f ? resting : falling)++;
  }
  EXPECT_GE(resting, 1);
  EXPECT_GE(falling, 1);
  EXPECT_GT(w.sparks->ParticleCount(), 10);

  // Rows come top-first; `yUp` counts from the bottom, as screen points do. The sky pales towards the
  // horizon; the DROP button shows the accent colour.
  auto at = [&](int x, int yUp) {
    // Four bytes per pixel. With yUp 0 the row is 539, the last one stored; with yUp 539 it is row
    // 0.
    const size_t i = (size_t(kHeight - 1 - yUp) * kWidth + size_t(x)) * 4;
    return Vec3(frame[i], frame[i + 1], frame[i + 2]) / 255.0f;
  };
  auto brightness = [](Vec3 c) { return c.x + c.y + c.z; };
  EXPECT_GT(brightness(at(760, kHeight - 180)), brightness(at(760, kHeight - 70)));
  const Vec2 button = w.dropButton->GetComponent<UiRect>()->ScreenRect().Center();
  // 55 pixels left of the centre is still inside the button, whose half width is about 65, but
  // clear of the label in the middle, so the plain panel colour is read.
  const Vec3 b = at(int(button.x) - 55, int(button.y));
  EXPECT_NEAR(b.x, kAccent.r, 0.05f);
  EXPECT_NEAR(b.y, kAccent.g, 0.05f);
  EXPECT_TRUE(errors.empty()) << errors.front();
  Quality::SetLevel(1, true);
}

TEST_F(WorldTest, TheSameSeedGivesTheSameRunAndAnotherSeedAnother) {
  auto run = [&](uint64_t seed) {
    // The old engine must be gone before the next is made, since code such as CrateDropper reaches
    // the current one through Engine::Get.
    engine.reset();
    EngineConfig config;
    config.headless = true;
    config.seed = seed;
    engine = std::make_unique<Engine>(config);
    AddStandardSubsystems(*engine, true);
    World w = BuildWorld();
    Run(40);
    Input::FeedTouchDown(3, w.dropButton->GetComponent<UiRect>()->ScreenRect().Center());
    Run(1);
    Input::FeedTouchUp(3, w.dropButton->GetComponent<UiRect>()->ScreenRect().Center());
    Run(80);
    std::vector<float> state = Poses();
    // Particle positions join the body poses, so sparks that drew different random numbers would
    // show as a difference too.
    for (const auto& p : w.sparks->Particles()) state.insert(state.end(), {p.position.x, p.position.y});
    return state;
  };
  const auto first = run(11);
  const auto second = run(11);
  const auto other = run(12);
  // Checked first, so that a differing number of bodies or particles is reported as such and not
  // as a long list of unequal floats.
  ASSERT_EQ(first.size(), second.size());
  EXPECT_EQ(first, second);
  EXPECT_NE(first, other);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace engine::testing
