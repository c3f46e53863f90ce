// Particles, lines and trails: how they move and live, and that they reach the screen.
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

using RenderEffects = RenderTest;
using ::testing::PrintToString;

// Bright pixels on the last drawn frame.
int LitPixels(const FrameCapture& f) {
  int n = 0;
  for (size_t i = 0; i < f.rgba.size(); i += 4) n += (f.rgba[i] + f.rgba[i + 1] + f.rgba[i + 2]) > 60;
  return n;
}

ParticleSystem& AddSpark(Vec3 at) {
  Object& o = Object::Create("sparks");
  o.GetTransform().SetPosition(at);
  ParticleSystem& ps = o.AddComponent<ParticleSystem>();
  ps.looping = false;
  ps.duration = 0.1f;
  ps.rate = 0.0f;
  ps.bursts = {{0.0f, 20}};
  ps.lifetime = {0.5f, 0.5f};
  ps.startSpeed = {1.0f, 2.0f};
  ps.startSize = {0.5f, 0.5f};
  ps.startColor = {Color(1.0f, 0.8f, 0.3f), Color(1.0f, 0.9f, 0.5f)};
  ps.colorAtEnd = Color(1.0f, 1.0f, 1.0f, 0.5f);
  return ps;
}

// A burst appears on screen at once, and every particle is gone, from the system and the screen, after
// its lifetime.
TEST_F(RenderEffects, ParticlesAppearAndDie) {
  AddCamera({0.0f, 0.0f, -4.0f}, {0.0f, 0.0f, 0.0f});
  ParticleSystem& ps = AddSpark({0.0f, 0.0f, 0.0f});
  Draw();
  EXPECT_EQ(ps.ParticleCount(), 20);
  EXPECT_GT(LitPixels(frame), 30);
  Run(40);  // two thirds of a second
  Draw();
  EXPECT_EQ(ps.ParticleCount(), 0);
  EXPECT_FALSE(ps.IsAlive());
  EXPECT_EQ(LitPixels(frame), 0);
}

// Rate emission follows game time; gravity pulls; Emit adds at once; Stop ends emission and lets the
// living finish unless told to clear.
TEST_F(RenderEffects, ParticlesEmitAtRateFallAndStop) {
  ParticleSystem& ps = AddSpark({0.0f, 0.0f, 0.0f});
  ps.bursts.clear();
  ps.looping = true;
  ps.rate = 30.0f;
  ps.lifetime = {5.0f, 5.0f};
  ps.startSpeed = {0.0f, 0.0f};
  ps.gravity = 1.0f;
  Run(30, 1.0f / 30.0f);  // one second
  EXPECT_NEAR(ps.ParticleCount(), 30, 1);
  EXPECT_LT(ps.Particles().front().position.y, -3.0f) << "a second of gravity drops about 4.9 m";

  ps.Stop();
  const int before = ps.ParticleCount();
  Run(10);
  EXPECT_EQ(ps.ParticleCount(), before);
  ps.Emit(5);
  EXPECT_EQ(ps.ParticleCount(), before + 5);
  ps.Stop(true);
  EXPECT_EQ(ps.ParticleCount(), 0);
  ps.Play();
  Run(3, 0.1f);
  EXPECT_GT(ps.ParticleCount(), 0);
}

// The same seed gives the same particles; simulating locally carries them with their object.
TEST_F(RenderEffects, ParticlesRepeatWithTheSeedAndFollowTheirObjectWhenLocal) {
  const auto run = [&] {
    engine.reset();
    EngineConfig config;
    config.headless = true;
    config.seed = 99;
    engine = std::make_unique<Engine>(config);
    engine->AddSubsystem<RenderSubsystem>();
    ParticleSystem& ps = AddSpark({0.0f, 0.0f, 0.0f});
    Run(3);
    std::vector<Vec3> positions;
    for (const auto& p : ps.Particles()) positions.push_back(p.position);
    return positions;
  };
  const std::vector<Vec3> first = run();
  ASSERT_EQ(first.size(), 20u);
  EXPECT_EQ(first, run());

  ParticleSystem& local = AddSpark({0.0f, 0.0f, 0.0f});
  local.worldSpace = false;
  ParticleSystem& world = AddSpark({0.0f, 0.0f, 0.0f});
  Run(1);
  local.GetTransform().SetPosition({0.0f, 10.0f, 0.0f});
  world.GetTransform().SetPosition({0.0f, 10.0f, 0.0f});
  Run(1);
  EXPECT_LT(std::abs(world.Particles().front().position.y), 1.0f) << "world particles stay where they are";
  EXPECT_LT(std::abs(local.Particles().front().position.y), 1.0f) << "local particles are kept in its space";
  EXPECT_NEAR(local.GetTransform().TransformPoint(local.Particles().front().position).y, 10.0f, 1.0f);
}

// A line draws in its colour between its points; a trail follows a moving object with points that expire
// after its time, and shows on screen while it lives.
TEST_F(RenderEffects, LinesDrawAndTrailsFollowAndFade) {
  AddCamera({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 0.0f});
  Object& lineObject = Object::Create("line");
  LineRenderer& line = lineObject.AddComponent<LineRenderer>();
  line.points = {{-3.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}};
  line.startWidth = line.endWidth = 0.3f;
  line.startColor = line.endColor = Color(0.0f, 1.0f, 0.0f);
  Draw();
  EXPECT_TRUE(Near(Centre(), Color(0.0f, 1.0f, 0.0f))) << PrintToString(Centre());
  EXPECT_TRUE(Near(At(kWidth / 2, 5), Color(0.0f, 0.0f, 0.0f)));
  line.GetObject().SetActive(false);

  Object& bullet = Object::Create("bullet");
  TrailRenderer& trail = bullet.AddComponent<TrailRenderer>();
  trail.time = 0.2f;
  trail.startWidth = trail.endWidth = 0.4f;
  trail.startColor = trail.endColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
  for (int i = 0; i <= 10; ++i) {
    bullet.GetTransform().SetPosition({-2.0f + 0.4f * float(i), 0.0f, 0.0f});
    Draw();
  }
  EXPECT_GT(trail.Points().size(), 3u);
  EXPECT_GT(LitPixels(frame), 40);
  Run(30);  // half a second standing still
  Draw();
  EXPECT_LE(trail.Points().size(), 1u);
  EXPECT_EQ(LitPixels(frame), 0);
}

// Without any drawing context the frame still runs and effects still move, so a run without GL plays
// the same; nothing is drawn and nothing is reported as an error.
TEST(RenderWithoutContext, EffectsMoveAndNothingIsDrawn) {
  ASSERT_EQ(GlContext::Current(), nullptr);
  EngineConfig config;
  config.headless = true;
  Engine engine(config);
  RenderSubsystem& render = engine.AddSubsystem<RenderSubsystem>();
  ResetLogCounts();
  Object::Create("camera").AddComponent<Camera>();
  ParticleSystem& ps = AddSpark({0.0f, 0.0f, 0.0f});
  engine.Frame(1.0f / 60.0f);
  EXPECT_EQ(ps.ParticleCount(), 20);
  EXPECT_EQ(render.LastFrameStats().cameras, 0);
  EXPECT_TRUE(render.CaptureFrame().rgba.empty());
  EXPECT_EQ(LogErrorCount(), 0);
}

}  // namespace
}  // namespace engine::testing
