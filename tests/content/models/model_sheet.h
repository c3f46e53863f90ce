#pragma once
// Contact sheets of models: each model in a cell of its own, framed by its own camera under one sun,
// drawn off-screen and written to /tmp/polvar_models/<sheet>.png to be judged by eye. The check that
// comes with a sheet is that every cell shows its model: the cell changes when the model is switched off.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/models/model_kit.h"
#include "engine/platform/screen.h"
#include "engine/platform/standard_subsystems.h"
#include "engine/render/camera.h"
#include "engine/render/gl_context.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/render_settings.h"
#include "engine/scene/object.h"
#include "engine_fixture.h"

namespace content::models::testing {

using engine::Object;
using engine::Vec3;

// One cell: what to build under a parent that stands on the ground, and where the camera looks from
// (a direction from the model's centre; its length scales the framing distance).
struct SheetEntry {
  std::string name;
  std::function<void(Object& parent)> build;
  Vec3 viewFrom{-0.6f, 0.35f, -1.0f};
  float fieldOfView = 30.0f;
  // A fixed camera place relative to the parent (position, Euler degrees) in place of the framing.
  std::optional<std::pair<Vec3, Vec3>> place = std::nullopt;
};

class ModelSheetTest : public engine::testing::EngineTest {
 protected:
  static constexpr float kSpacing = 60.0f;  // between cells' models, so no cell sees its neighbour

  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetSize(kWidth, kHeight);
    std::string error;
    gl = engine::GlContext::CreateOffscreen(kWidth, kHeight, &error);
    ASSERT_TRUE(gl) << error;
    engine::AddStandardSubsystems(*engine, /*headless=*/true);
    engine::Quality::SetLevel(2, true);
    engine::RenderSettings::Current() = engine::RenderSettings{};
  }
  void TearDown() override {
    engine::Quality::SetLevel(1, true);
    EngineTest::TearDown();
    gl.reset();
  }

  // Lays the entries out in a grid, draws them, writes the sheet and checks that every cell shows its model.
  void Sheet(const std::string& file, const std::vector<SheetEntry>& entries, int columns,
             bool ground = true) {
    const int rows = int((entries.size() + size_t(columns) - 1) / size_t(columns));
    Object& sun = Object::Create("sun");
    sun.GetTransform().SetForward(glm::normalize(Vec3(0.45f, -0.75f, 0.5f)));
    sun.AddComponent<engine::Light>();
    if (ground) {
      Object& floor = Object::Create("ground");
      auto& r = floor.AddComponent<engine::MeshRenderer>();
      r.mesh = engine::Mesh::Create(engine::meshkit::Plane({2000.0f, 400.0f}));
      r.SetMaterial(Paint("ground", engine::Color::Hex(0x9a9c86)));
    }
    std::vector<Object*> models;
    for (size_t i = 0; i < entries.size(); ++i) {
      Object& holder = Object::Create(entries[i].name);
      holder.GetTransform().SetPosition({float(i) * kSpacing, 0.0f, 0.0f});
      entries[i].build(holder);
      models.push_back(&holder);
      const engine::Bounds b = WorldBounds(holder);
      const float radius = glm::length(b.Size()) * 0.5f;
      const float fov = entries[i].fieldOfView;
      const float distance = radius / std::sin(glm::radians(fov * 0.5f)) * glm::length(entries[i].viewFrom);
      Object& eye = Object::Create("camera " + entries[i].name);
      if (entries[i].place) {
        eye.GetTransform().SetPosition(holder.GetTransform().Position() + entries[i].place->first);
        eye.GetTransform().SetEulerAngles(entries[i].place->second);
      } else {
        eye.GetTransform().SetPosition(b.Center() + glm::normalize(entries[i].viewFrom) * distance);
        eye.GetTransform().LookAt(b.Center());
      }
      auto& cam = eye.AddComponent<engine::Camera>();
      cam.fieldOfView = fov;
      cam.nearClip = 0.01f;
      const int col = int(i) % columns, row = int(i) / columns;
      cam.viewport = {float(col) / float(columns), 1.0f - float(row + 1) / float(rows), 1.0f / float(columns),
                      1.0f / float(rows)};
    }
    Run(3);
    const auto shown = gl->ReadPixels();
    std::filesystem::create_directories("/tmp/polvar_models");
    ASSERT_TRUE(engine::WritePng("/tmp/polvar_models/" + file, kWidth, kHeight, shown));

    for (Object* m : models) m->SetActive(false);
    Run(1);
    const auto empty = gl->ReadPixels();
    for (size_t i = 0; i < entries.size(); ++i) {
      const int col = int(i) % columns, row = int(i) / columns;
      const int w = kWidth / columns, h = kHeight / rows;
      int changed = 0;
      for (int y = row * h; y < (row + 1) * h; ++y)
        for (int x = col * w; x < (col + 1) * w; ++x) {
          const size_t p = (size_t(y) * kWidth + size_t(x)) * 4;
          const int d = std::abs(shown[p] - empty[p]) + std::abs(shown[p + 1] - empty[p + 1]) +
                        std::abs(shown[p + 2] - empty[p + 2]);
          changed += d > 24;
        }
      EXPECT_GT(changed, w * h / 50) << entries[i].name << " does not show in its cell";
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
  }

  static constexpr int kWidth = 1280, kHeight = 800;
  std::unique_ptr<engine::GlContext> gl;
};

}  // namespace content::models::testing
