#pragma once
// An engine drawing into a small off-screen context, with helpers to build a scene and read its pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gl_context.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_subsystem.h"
#include "engine/scene/object.h"
#include "engine_fixture.h"

namespace engine::testing {

struct Rgb {
  int r = 0, g = 0, b = 0;
  int Sum() const { return r + g + b; }
};

inline void PrintTo(const Rgb& c, std::ostream* os) {
  *os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// True when every channel is within `tolerance` of the colour's (0..1 channels).
inline bool Near(Rgb pixel, Color c, int tolerance = 3) {
  return std::abs(pixel.r - int(std::lround(c.r * 255.0f))) <= tolerance &&
         std::abs(pixel.g - int(std::lround(c.g * 255.0f))) <= tolerance &&
         std::abs(pixel.b - int(std::lround(c.b * 255.0f))) <= tolerance;
}

class RenderTest : public EngineTest {
 protected:
  static constexpr int kWidth = 96;
  static constexpr int kHeight = 64;

  void SetUp() override {
    std::string error;
    context = GlContext::CreateOffscreen(Width(), Height(), &error);
    ASSERT_TRUE(context) << error;
    Screen::SetSize(Width(), Height());
    EngineTest::SetUp();
    render = &engine->AddSubsystem<RenderSubsystem>();
    RenderSettings::Current() = RenderSettings{};
    RenderSettings::Current().haze = false;
    Quality::SetLevel(1, true);  // full resolution, edges smoothed
    cube = Mesh::Create(meshkit::BevelBox(Vec3(1.0f)));
  }
  void TearDown() override {
    EngineTest::TearDown();
    context.reset();
  }
  virtual int Width() const { return kWidth; }
  virtual int Height() const { return kHeight; }

  // A camera at `position` looking at `target`, drawing every layer over a solid black background.
  Camera& AddCamera(Vec3 position, Vec3 target, const char* name = "camera") {
    Object& o = Object::Create(name);
    o.GetTransform().SetPosition(position);
    o.GetTransform().LookAt(target);
    Camera& c = o.AddComponent<Camera>();
    c.clear = CameraClear::SolidColor;
    c.background = Color(0.0f, 0.0f, 0.0f);
    return c;
  }
  // A sun whose light travels along `direction`.
  Light& AddSun(Vec3 direction, float intensity = 1.0f) {
    Object& o = Object::Create("sun");
    o.GetTransform().SetForward(glm::normalize(direction));
    Light& l = o.AddComponent<Light>();
    l.intensity = intensity;
    return l;
  }
  MeshRenderer& AddBox(Vec3 position, Vec3 size, std::shared_ptr<Material> material, int layer = 0) {
    Object& o = Object::Create("box");
    o.SetLayer(layer);
    o.GetTransform().SetPosition(position);
    o.GetTransform().SetLocalScale(size);
    MeshRenderer& r = o.AddComponent<MeshRenderer>();
    r.mesh = cube;
    r.SetMaterial(std::move(material));
    return r;
  }
  static std::shared_ptr<Material> Unlit(Color c) {
    auto m = Material::Create("unlit", c);
    m->unlit = true;
    return m;
  }

  // Draws one frame and reads the screen.
  void Draw() {
    Run(1);
    frame = render->CaptureFrame();
  }
  // The pixel at x from the left, y from the top, of the last Draw.
  Rgb At(int x, int y) const {
    const uint8_t* p = &frame.rgba[(size_t(y) * size_t(frame.width) + size_t(x)) * 4];
    return {p[0], p[1], p[2]};
  }
  Rgb Centre() const { return At(frame.width / 2, frame.height / 2); }

  std::unique_ptr<GlContext> context;
  RenderSubsystem* render = nullptr;
  std::shared_ptr<Mesh> cube;
  FrameCapture frame;
};

}  // namespace engine::testing
