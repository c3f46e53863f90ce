// The campaign's places as the players see them: under every lighting no part of a place is coloured like
// a target, so that what a player picks out of the picture is only ever what the stage put there.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "content/models/places.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "headless_game.h"
#include "perception.h"
#include "players/vision.h"

namespace playtest::testing {
namespace {

constexpr float kEyeHeight = 1.6f;
constexpr float kLooks[] = {-40.0f, 0.0f, 40.0f};  // degrees: the view ahead and a scan to either side

TEST(CampaignPlaces, NoPlaceShowsATargetColourUnderAnyLighting) {
  HeadlessOptions options;
  options.width = 480;
  options.height = 270;
  std::string why;
  auto game = HeadlessGame::Boot(options, &why);
  ASSERT_TRUE(game) << why;
  for (std::string_view layout : content::models::PlaceLayouts())
    for (std::string_view lighting : content::models::PlaceLightings()) {
      const std::string name = fmt::format("{}_{}", layout, lighting);
      engine::Object& root = engine::Object::Create("root");
      content::models::BuildPlace(root, name);
      engine::Object& eye = engine::Object::Create("eye");
      eye.GetTransform().SetPosition({0.0f, kEyeHeight, 0.0f});
      auto& camera = eye.AddComponent<engine::Camera>();
      camera.farClip = 900.0f;
      for (float yaw : kLooks) {
        eye.GetTransform().SetEulerAngles({0.0f, yaw, 0.0f});
        game->Frame();
        const Perception view = Perceive(*game, 0.0);
        if (yaw == 0.0f)
          WritePicture(view.picture, "/tmp/polvar_places_" + name + ".png");  // to judge by eye
        const std::vector<Blob> blobs = FindBlobs(view);
        std::string seen;
        for (const Blob& b : blobs)
          seen += fmt::format(" hue {:.0f} at ({:.0f}, {:.0f}) of {} pixels;", b.hue, b.center.x, b.center.y,
                              b.pixels);
        EXPECT_TRUE(blobs.empty()) << name << " looking " << yaw << " degrees shows" << seen;
      }
      engine::Destroy(eye);
      engine::Destroy(root);
      game->Frame();
    }
}

}  // namespace
}  // namespace playtest::testing
