// The places: each builds its marks, ground and layers and sets its own light; the ground is flat and the
// view open from the firing spot to every target area; pictures from the player's eye and from above.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/models/places.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "model_sheet.h"

namespace content::models::testing {
namespace {

class PlacesTest : public engine::testing::EngineTest {};

constexpr float kOverhead = 6.0f;  // metres: beams this high leave the view to the targets open

TEST_F(PlacesTest, EachPlaceHasItsMarksLayersAndLight) {
  for (std::string_view name : PlaceLayouts()) {
    engine::RenderSettings::Current() = engine::RenderSettings{};
    Object& stage = Object::Create("stage");
    Object& place = BuildPlace(stage, name);
    EXPECT_EQ(place.Name(), name);
    for (const char* part :
         {"Ground", "Skyline", "Sun", "PlayerSpot", "Targets_Near", "Targets_Mid", "Targets_Far"})
      EXPECT_NE(place.FindChild(part), nullptr) << name << " " << part;
    if (name == "range" || name == "farm") {
      EXPECT_NE(place.FindChild("Trees"), nullptr) << name;
    }
    EXPECT_NE(place.FindChild("Ground")->GetComponent<engine::BoxCollider>(), nullptr) << name;
    EXPECT_NEAR(place.FindChild("Targets_Far")->GetTransform().Position().z, kTargetsFar, 1e-4f);
    // The skyline reaches hundreds of metres out; the haze is the place's own.
    EXPECT_GT(WorldBounds(*place.FindChild("Skyline")).max.z, 400.0f) << name;
    EXPECT_GT(engine::RenderSettings::Current().hazeEnd, 250.0f) << name;

    // Nothing stands in the corridor from the firing spot to the farthest target area: no vertex of the
    // place rises above the grass there, short of a hall's roof beams overhead.
    std::vector<engine::MeshRenderer*> renderers;
    place.GetComponentsInChildren(renderers);
    int blocking = 0;
    for (engine::MeshRenderer* r : renderers) {
      const engine::Mat4 toWorld = r->GetTransform().LocalToWorld();
      for (const Vec3& v : r->mesh->Data().positions) {
        const Vec3 w = Vec3(toWorld * engine::Vec4(v, 1.0f));
        blocking += std::abs(w.x) < 1.2f && w.z > 2.5f && w.z < kTargetsFar && w.y > 0.35f && w.y < kOverhead;
      }
    }
    EXPECT_EQ(blocking, 0) << name;
    Destroy(stage);
    Run(1);
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PlacesTest, AnUnknownNameSaysWhichPlacesThereAreAndBuildsTheRange) {
  Object& stage = Object::Create("stage");
  EXPECT_EQ(BuildPlace(stage, "moon").Name(), "range");
  EXPECT_TRUE(LoggedErrorContaining("range, farm, quarry"));
  EXPECT_EQ(BuildPlace(stage, "farm_noon").Name(), "farm");
  EXPECT_TRUE(LoggedErrorContaining("day, dusk, overcast and night"));
}

class PlacesSheet : public ModelSheetTest {
 protected:
  // Views of one place: from the firing spot at eye height, along the ground, and from above behind.
  void Views(const char* name) {
    Object& stage = Object::Create("stage");
    BuildPlace(stage, name);
    struct View {
      Vec3 at, lookAt;
      float fov;
    } kViews[] = {{{0, 1.6f, 0}, {0, 1.0f, 30.0f}, 60.0f},
                  {{-3.0f, 1.7f, -1.0f}, {-6.0f, 0.5f, 14.0f}, 50.0f},
                  {{0, 24.0f, -24.0f}, {0, 0, 50.0f}, 60.0f},
                  {{6.0f, 1.6f, 2.0f}, {30.0f, 4.0f, 80.0f}, 45.0f}};
    for (int i = 0; i < 4; ++i) {
      Object& eye = Object::Create("camera");
      eye.GetTransform().SetPosition(kViews[i].at);
      eye.GetTransform().LookAt(kViews[i].lookAt);
      auto& cam = eye.AddComponent<engine::Camera>();
      cam.fieldOfView = kViews[i].fov;
      cam.viewport = {float(i % 2) * 0.5f, i < 2 ? 0.5f : 0.0f, 0.5f, 0.5f};
    }
    Run(3);
    const auto frame = gl->ReadPixels();
    std::filesystem::create_directories("/tmp/polvar_models");
    ASSERT_TRUE(
        engine::WritePng(std::string("/tmp/polvar_models/place_") + name + ".png", kWidth, kHeight, frame));
    // The eye view shows ground below the horizon and sky above it, and the two differ.
    auto at = [&](int x, int y) {
      const size_t p = (size_t(y) * kWidth + size_t(x)) * 4;
      return Vec3(frame[p], frame[p + 1], frame[p + 2]);
    };
    EXPECT_GT(glm::distance(at(kWidth / 4, 20), at(kWidth / 4, kHeight / 2 - 20)), 30.0f) << name;
    EXPECT_TRUE(errors.empty()) << errors.front();
  }
};

TEST_F(PlacesSheet, Range) { Views("range"); }
TEST_F(PlacesSheet, Farm) { Views("farm"); }
TEST_F(PlacesSheet, QuarryAtDusk) { Views("quarry_dusk"); }
TEST_F(PlacesSheet, DesertOvercast) { Views("desert_overcast"); }
TEST_F(PlacesSheet, Snowfield) { Views("snowfield"); }
TEST_F(PlacesSheet, ForestAtNight) { Views("forest_night"); }
TEST_F(PlacesSheet, WarehouseAtNight) { Views("warehouse_night"); }
TEST_F(PlacesSheet, Dockyard) { Views("dockyard"); }

}  // namespace
}  // namespace content::models::testing
