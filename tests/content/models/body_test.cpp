// The enemies' body under real physics: it stands still without jitter or stretch at the normal step and
// at the slow-motion step, walks after its animated body, staggers from a shoulder hit, trips from a leg
// hit and gets up, and crumples and stays down when it dies. Picture strips of each go to
// /tmp/polvar_models/body_*.png to be judged by eye.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "content/models/bodies/body.h"
#include "content/models/bodies/body_animations.h"
#include "content/models/model_kit.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/screen.h"
#include "engine/platform/standard_subsystems.h"
#include "engine/ragdoll/ragdoll.h"
#include "engine/render/camera.h"
#include "engine/render/gl_context.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/render_settings.h"
#include "engine/scene/engine.h"
#include "engine_fixture.h"

namespace content::models::testing {
namespace {

using engine::Object;
using engine::RagdollBalance;
using engine::RagdollRig;
using engine::Vec3;

// Walks the animated body forward at a steady speed, as the navigation would.
class TestWalker : public engine::Component {
 public:
  // Units a second; at 0 the body just stands, as in the tests that never set it.
  float speed = 0.0f;
  // Set by Spawn; while it is empty the body counts as not standing.
  engine::Handle<engine::RagdollBalance> balance;
  void OnFrame() override {
    Object* animated = GetObject().FindChild("Animated");
    auto* anim = animated->GetComponent<engine::Animator>();
    // The step animation and the movement stop together while the body is off balance. Otherwise
    // the animated body would walk away from the one lying on the floor.
    const bool standing = balance && balance->IsBalanced();
    anim->SetFloat("VelocityZ", standing ? speed : 0.0f);
    if (standing) animated->GetTransform().Translate(engine::kForward * speed * engine::Time::Delta());
  }
  // The navigation's get-up handlers.
  void Prone() { Animator().SetBool("KnockedDownFront", true); }
  void Supine() { Animator().SetBool("KnockedDownBack", true); }
  // Both flags are cleared, so it does not matter which way the body lay.
  void GotUp() {
    Animator().SetBool("KnockedDownFront", false);
    Animator().SetBool("KnockedDownBack", false);
  }
  engine::Animator& Animator() {
    return *GetObject().FindChild("Animated")->GetComponent<engine::Animator>();
  }
};

// Bodies are built directly here, without a prefab or a stage, and are judged by the transforms
// and velocities of their limbs' physics bodies. Pictures are optional: a test that never calls
// StartStrip has no context, and Shoot and WriteStrip then do nothing.
class BodyPhysics : public engine::testing::EngineTest {
 protected:
  static constexpr int kFrameW = 240, kFrameH = 320;

  void SetUp() override {
    EngineTest::SetUp();
    engine::AddStandardSubsystems(*engine, /*headless=*/true);
    Object& ground = Object::Create("ground");
    AddBoxCollider(ground, {200.0f, 1.0f, 200.0f}, {0, -0.5f, 0});
  }
  void TearDown() override {
    // The time scale and the fixed step are global, so a test in slow motion must not leave them
    // to the next one.
    engine::Time::SetScale(1.0f);
    engine::Time::SetFixedDelta(0.02f);
    EngineTest::TearDown();
    // StartStrip puts a mesh and a material into the scene, so the context goes only after the
    // scene has been torn down.
    gl.reset();
  }

  RagdollRig& Spawn(const BodyParams& params, Vec3 at = Vec3(0.0f)) {
    Object& dummy = Object::Create("dummy");
    dummy.GetTransform().SetPosition(at);
    RagdollRig& rig = BuildBody(dummy, params);
    // As a shot leaves it: three passes, and limbs that collide with each other.
    rig.SetSolverIterations(3);
    rig.SetInternalCollisions(true);
    auto& walker = dummy.AddComponent<TestWalker>();
    auto* balance = &dummy.AddComponent<RagdollBalance>();
    // The two components work in a circle: the balance tells the walker whether it may walk, and
    // its get-up events set the flags on the walker's animator. Both sit on the rig's object,
    // where the tests look them up.
    balance->rig = rig;
    walker.balance = balance;
    balance->onGetUpProne.Subscribe<&TestWalker::Prone>(&walker);
    balance->onGetUpSupine.Subscribe<&TestWalker::Supine>(&walker);
    balance->onGetUp.Subscribe<&TestWalker::GotUp>(&walker);
    return rig;
  }
  // Game seconds, at the present time scale.
  void Seconds(float s) {
    // Slow motion runs several steps a frame, so that a test of it does not take minutes.
    const float frame = std::max(1.0f / 60.0f, 0.002f / engine::Time::Scale());
    // At normal speed a frame is 1/60 s, so 1 game second takes 60 frames. At a scale of 0.01 a
    // frame grows to 0.2 s, which is 0.002 game seconds or ten steps of 0.0002, and 1 game second
    // takes 500 frames instead of 6000.
    const int frames = static_cast<int>(std::lround(s / (frame * engine::Time::Scale())));
    Run(frames, frame);
  }
  // The muscles are indexed in the order of Limb; index 0 is the root, which the tests read as the
  // pelvis.
  static Vec3 At(const RagdollRig& rig, int limb) {
    return rig.muscles[limb].body->GetTransform().Position();
  }
  static engine::Rigidbody& Body(const RagdollRig& rig, Limb limb) { return *rig.muscles[int(limb)].body; }
  // The largest gap between a limb's joint and its parent's side of it: stretch.
  static float WorstStretch(const RagdollRig& rig) {
    float worst = 0.0f;
    for (const auto& m : rig.muscles) {
      // The root hangs from nothing, so it has no joint to measure.
      if (m.parent < 0) continue;
      const auto& self = m.body->GetTransform();
      const auto& parent = rig.muscles[m.parent].body->GetTransform();
      // The body sits at the limb's centre and the joint at the bone's origin, so the way back is
      // the negated offset. An unrotated body at (0, 1.1, 0) with an offset of (0, -0.2, 0) has
      // its joint at (0, 1.3, 0).
      const Vec3 joint = self.Position() + self.Rotation() * -m.centreInBone;
      // The same joint seen from the parent: the child's bone place in the parent's bone frame.
      const auto& bone = m.bone->GetTransform();
      const auto& parentBone = rig.muscles[m.parent].bone->GetTransform();
      // The animated bones serve as the reference for where the joint belongs. Undoing the parent
      // bone's rotation makes the offset hold for whatever way the parent's physics body is
      // turned.
      const Vec3 inParentBone =
          glm::inverse(parentBone.Rotation()) * (bone.Position() - parentBone.Position());
      // With the child's bone 0.3 above the parent's, a parent offset of (0, 0.1, 0) and an
      // unrotated parent body at (0, 1.1, 0), the joint belongs at 1.1 + 0.3 - 0.1 = 1.3. A child
      // whose joint is at 1.32 is stretched by 0.02.
      const Vec3 fromParent =
          parent.Position() + parent.Rotation() * (inParentBone - rig.muscles[m.parent].centreInBone);
      worst = std::max(worst, glm::length(joint - fromParent));
    }
    return worst;
  }
  static float LowestLimb(const RagdollRig& rig) {
    // The start value lies above any limb, so the first one replaces it. The heights are those of
    // limb centres, so a result below zero means a centre has sunk under the floor's top.
    float low = 1e9f;
    for (const auto& m : rig.muscles) low = std::min(low, m.body->GetTransform().Position().y);
    return low;
  }

  // ---- picture strips ----
  void StartStrip() {
    engine::Screen::SetSize(kFrameW, kFrameH);
    std::string error;
    // The context must be there before the mesh and the material below are made.
    gl = engine::GlContext::CreateOffscreen(kFrameW, kFrameH, &error);
    // A failed assertion leaves this helper but not the test that called it. The test goes on
    // without pictures and is still reported as failed.
    ASSERT_TRUE(gl) << error;
    engine::Quality::SetLevel(2, true);
    engine::RenderSettings::Current() = engine::RenderSettings{};
    Object& sun = Object::Create("sun");
    sun.GetTransform().SetForward(glm::normalize(Vec3(0.45f, -0.75f, 0.5f)));
    sun.AddComponent<engine::Light>();
    // This is only for the eye; the collider the body stands on belongs to the ground object.
    Object& floor = Object::Create("floor look");
    auto& r = floor.AddComponent<engine::MeshRenderer>();
    r.mesh = engine::Mesh::Create(engine::meshkit::Plane({200.0f, 200.0f}, 20, 20));
    r.SetMaterial(Paint("ground", engine::Color::Hex(0x9a9c86)));
    Object& eye = Object::Create("camera");
    camera = &eye;
    eye.AddComponent<engine::Camera>().fieldOfView = 40.0f;
    eye.SetActive(false);  // drawn only for the pictures, so the frames between cost no drawing
  }
  // Frames the pelvis from the side and keeps the picture.
  void Shoot(const RagdollRig& rig) {
    if (!gl) return;
    Vec3 focus = At(rig, 0);
    // The camera follows the pelvis sideways but keeps a fixed height, so that a fall is seen as a
    // fall in the strip.
    focus.y = 0.9f;
    camera->GetTransform().SetPosition(focus + Vec3(-3.4f, 0.6f, 2.6f));
    camera->GetTransform().LookAt(focus);
    camera->SetActive(true);
    // The picture needs a frame of its own, so a test with pictures runs slightly longer than its
    // calls to Seconds add up to.
    Run(1);
    frames.push_back(gl->ReadPixels());
    camera->SetActive(false);
  }
  void WriteStrip(const std::string& name) {
    if (!gl || frames.empty()) return;
    const int n = int(frames.size());
    // The pictures stand side by side with four bytes a pixel, so each row of the strip holds one
    // row of every picture. With 8 pictures, row 1 of picture 2 is read from byte 240 * 4 = 960
    // and written to byte (1 * 240 * 8 + 2 * 240) * 4 = 9600.
    std::vector<uint8_t> strip(size_t(kFrameW) * n * kFrameH * 4);
    for (int f = 0; f < n; ++f)
      for (int y = 0; y < kFrameH; ++y)
        std::copy_n(&frames[f][size_t(y) * kFrameW * 4], kFrameW * 4,
                    &strip[(size_t(y) * kFrameW * n + size_t(f) * kFrameW) * 4]);
    std::filesystem::create_directories("/tmp/polvar_models");
    EXPECT_TRUE(engine::WritePng("/tmp/polvar_models/body_" + name + ".png", kFrameW * n, kFrameH, strip));
    frames.clear();
  }

  std::unique_ptr<engine::GlContext> gl;
  // Belongs to the scene; set by StartStrip and used only while gl is set.
  Object* camera = nullptr;
  std::vector<std::vector<uint8_t>> frames;
};

// Standing still at the normal step and at the slowest slow-motion step: no drift, stretch or jitter.
TEST_F(BodyPhysics, ItStandsStillAndWholeAtEveryStep) {
  struct Case {
    float scale, step;
  };
  // The step shrinks with the time scale, 0.02 * 0.5 = 0.01 and 0.02 * 0.01 = 0.0002, so the
  // number of steps in a real second stays the same.
  for (const Case c : {Case{1.0f, 0.02f}, Case{0.5f, 0.01f}, Case{0.01f, 0.0002f}}) {
    SCOPED_TRACE(::testing::Message() << "step " << c.step);
    engine::Time::SetScale(c.scale);
    engine::Time::SetFixedDelta(c.step);
    // The bodies stand at x = 20, 10 and 0.2, each on its own spot and well inside the floor,
    // which reaches 100 to each side.
    RagdollRig& rig = Spawn(SoldierBotBody(), Vec3(c.step * 1000.0f, 0.0f, 0.0f));
    // The first second lets the body settle, so that only drift after that is measured.
    Seconds(1.0f);
    const Vec3 before = At(rig, 0);
    Seconds(0.5f);
    EXPECT_LT(glm::length(At(rig, 0) - before), 0.02f) << "the pelvis holds still";
    EXPECT_NEAR(At(rig, 0).y, 0.97f, 0.06f) << "at hip height";
    float fastest = 0.0f;
    for (const auto& m : rig.muscles) fastest = std::max(fastest, glm::length(m.body->Velocity()));
    EXPECT_LT(fastest, 0.1f) << "no limb jitters";
    EXPECT_LT(WorstStretch(rig), 0.02f);
    EXPECT_TRUE(rig.GetObject().GetComponent<RagdollBalance>()->IsBalanced());
    engine::Destroy(rig.GetObject());
    // One frame lets the removal take effect before the next body is spawned.
    Run(1);
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(BodyPhysics, ItWalksAfterItsAnimatedBody) {
  StartStrip();
  RagdollRig& rig = Spawn(SoldierBotBody());
  rig.GetObject().GetComponent<TestWalker>()->speed = 1.4f;
  Seconds(0.5f);
  for (int i = 0; i < 8; ++i) {
    Seconds(0.15f);
    Shoot(rig);
  }
  Seconds(2.0f);
  WriteStrip("walk");
  // About 3.7 s at 1.4 units a second would make some 5.2 units, so 3 leaves room for a slow start
  // and for the body trailing its animation.
  EXPECT_GT(At(rig, 0).z, 3.0f) << "it went forward";
  EXPECT_NEAR(At(rig, 0).y, 0.97f, 0.1f) << "upright";
  EXPECT_TRUE(rig.GetObject().GetComponent<RagdollBalance>()->IsBalanced()) << "a walk does not trip it";
  EXPECT_LT(WorstStretch(rig), 0.03f);
}

TEST_F(BodyPhysics, AShoulderHitTwistsItAndItStaysOnItsFeet) {
  StartStrip();
  RagdollRig& rig = Spawn(SoldierBotBody());
  Seconds(1.0f);
  Shoot(rig);
  const auto chest = Body(rig, Limb::Chest).GetTransform().Rotation();
  auto& shoulder = Body(rig, Limb::UpperArmR);
  // A shot from the front into the right shoulder.
  shoulder.GetObject().GetComponent<engine::MuscleHitReceiver>()->Hit(
      85.0f, Vec3(0, 0, -2400.0f), shoulder.GetTransform().Position() + Vec3(0, 0.1f, 0));
  float twist = 0.0f;
  for (int i = 0; i < 6; ++i) {
    Seconds(0.1f);
    // The largest angle of the six samples is kept, because the chest swings back and a single
    // late sample could miss the twist.
    twist = std::max(twist, engine::AngleBetween(chest, Body(rig, Limb::Chest).GetTransform().Rotation()));
    Shoot(rig);
  }
  Seconds(1.5f);
  Shoot(rig);
  WriteStrip("shoulder_hit");
  EXPECT_GT(twist, 8.0f) << "the body gives";
  EXPECT_TRUE(rig.GetObject().GetComponent<RagdollBalance>()->IsBalanced()) << "and keeps its feet";
  // The same angle that had to pass 8 must now be under 6, so the body has to give and then
  // recover.
  EXPECT_LT(engine::AngleBetween(chest, Body(rig, Limb::Chest).GetTransform().Rotation()), 6.0f)
      << "and comes back";
}

TEST_F(BodyPhysics, ALegHitTripsItAndItGetsUpFaceDownOrUp) {
  StartStrip();
  RagdollRig& rig = Spawn(SoldierBotBody());
  auto* balance = rig.GetObject().GetComponent<RagdollBalance>();
  int fell = 0, gotUp = 0, startedUp = 0;
  balance->onLoseBalance.Subscribe([&] { ++fell; });
  balance->onGetUp.Subscribe([&] { ++gotUp; });
  // Which way it lands is left open, so both starts feed one counter.
  balance->onGetUpProne.Subscribe([&] { ++startedUp; });
  balance->onGetUpSupine.Subscribe([&] { ++startedUp; });
  Seconds(1.0f);
  auto& shin = Body(rig, Limb::ShinL);
  shin.GetObject().GetComponent<engine::MuscleHitReceiver>()->Hit(85.0f, Vec3(0, 0, -3000.0f),
                                                                  shin.GetTransform().Position());
  // Above standing height, so the first sample replaces it.
  float lowest = 2.0f;
  // Forty rounds of 0.2 s give the body 8 s to fall and get up, and the floor and the joints are
  // checked all the way through. A picture every third round makes 14.
  for (int i = 0; i < 40; ++i) {
    Seconds(0.2f);
    lowest = std::min(lowest, At(rig, 0).y);
    if (i % 3 == 0) Shoot(rig);
    EXPECT_GT(LowestLimb(rig), -0.05f) << "never through the floor";
    EXPECT_LT(WorstStretch(rig), 0.06f) << "never stretched";
  }
  WriteStrip("leg_hit_get_up");
  // Exactly one: a body that fell again while getting up would count two.
  EXPECT_EQ(fell, 1);
  EXPECT_LT(lowest, 0.45f) << "it went down";
  EXPECT_EQ(startedUp, 1);
  EXPECT_EQ(gotUp, 1);
  EXPECT_TRUE(balance->IsBalanced());
  EXPECT_NEAR(At(rig, 0).y, 0.97f, 0.1f) << "standing again";
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(BodyPhysics, ADeadBodyCrumplesAndStaysDownAtAnyStep) {
  for (const float step : {0.0002f, 0.02f}) {  // the slow one first: it draws no pictures
    SCOPED_TRACE(::testing::Message() << "step " << step);
    // The exact comparison works because step holds the same literal.
    if (step == 0.02f) StartStrip();
    engine::Time::SetScale(step / 0.02f);
    engine::Time::SetFixedDelta(step);
    RagdollRig& rig = Spawn(TrainingDummyBody(), Vec3(step * 1000.0f, 0, 0));
    Seconds(0.5f);
    auto* balance = rig.GetObject().GetComponent<RagdollBalance>();
    auto& chest = Body(rig, Limb::Chest);
    // Force times step is kept equal, so the blow is as hard at either step: -800 * 0.02 and
    // -80000 * 0.0002 are both -16. The first argument grows in the same way, from 85 to 8500.
    chest.GetObject().GetComponent<engine::MuscleHitReceiver>()->Hit(
        85.0f * 0.02f / step, Vec3(0, 0, -800.0f * 0.02f / step), chest.GetTransform().Position());
    balance->KillStart();
    for (int i = 0; i < 12; ++i) {
      Seconds(0.25f);
      if (step == 0.02f && i % 2 == 0) Shoot(rig);
      EXPECT_GT(LowestLimb(rig), -0.05f) << "never through the floor";
      EXPECT_LT(WorstStretch(rig), 0.06f) << "never stretched";
    }
    // In the slow pass there is no context yet, so this writes nothing.
    WriteStrip("death");
    EXPECT_LT(At(rig, 0).y, 0.4f) << "it lies on the ground";
    EXPECT_FALSE(balance->IsBalanced()) << "and never gets up";
    float fastest = 0.0f;
    for (const auto& m : rig.muscles) fastest = std::max(fastest, glm::length(m.body->Velocity()));
    // Three game seconds after the kill the limbs must have come to rest; this would catch a body
    // that lies down but keeps shaking.
    EXPECT_LT(fastest, 0.3f) << "at rest, not twitching";
    engine::Destroy(rig.GetObject());
    Run(1);
  }
}

// The kill cam slows time to a hundredth in the middle of a fall and brings it back: the body stays whole.
TEST_F(BodyPhysics, AFallingBodyStaysWholeWhileTheStepChangesUnderIt) {
  RagdollRig& rig = Spawn(SoldierBotBody());
  Seconds(0.5f);
  auto& head = Body(rig, Limb::Head);
  head.GetObject().GetComponent<engine::MuscleHitReceiver>()->Hit(85.0f, Vec3(0, 0, -3000.0f),
                                                                  head.GetTransform().Position());
  // No time runs between the hit and the kill, so the body starts to fall with the blow still in
  // it.
  rig.GetObject().GetComponent<RagdollBalance>()->KillStart();
  struct Phase {
    float scale, step, seconds;
  };
  // The lengths are game seconds: the slowest phase covers only 0.1 of them, which is 10 real
  // seconds. The last phase gives the body 1.5 s at normal speed to reach the ground.
  for (const Phase p : {Phase{1.0f, 0.02f, 0.3f}, Phase{0.01f, 0.0002f, 0.1f}, Phase{0.5f, 0.01f, 0.3f},
                        Phase{1.0f, 0.02f, 1.5f}}) {
    engine::Time::SetScale(p.scale);
    engine::Time::SetFixedDelta(p.step);
    // The checks come every 0.05 game seconds, in the slow phases too, so a stretch that appears
    // just after a change of step is not missed.
    for (float t = 0.0f; t < p.seconds; t += 0.05f) {
      Seconds(0.05f);
      EXPECT_GT(LowestLimb(rig), -0.05f) << "never through the floor, step " << p.step;
      EXPECT_LT(WorstStretch(rig), 0.06f) << "never stretched, step " << p.step;
    }
  }
  EXPECT_LT(At(rig, 0).y, 0.4f) << "it lies on the ground";
}

}  // namespace
}  // namespace content::models::testing
