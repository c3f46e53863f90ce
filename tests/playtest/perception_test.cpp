// How the perception parts the world into things, on the players' small range drawn off-screen: a loose
// body, small solids that ride on no body (a pin that its own animation swings, a plate on its stake, a
// pane whose collider is its mesh's hull) and the fixed scenery.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "headless_game.h"
#include "perception.h"
#include "range_fixture.h"

namespace playtest::testing {
namespace {

// A plate `width` metres wide at `yawPitch` with a collider of its own; `animated` gives it an animator too,
// `hull` makes its collider the hull of its mesh (as a glass pane's is).
engine::Object& Plate(const char* name, Vec2 yawPitch, float width, bool animated, bool hull = false) {
  engine::Object& o = engine::Object::Create(name);
  o.GetTransform().SetPosition(Ahead(yawPitch, kTargetDistance));
  o.GetTransform().SetEulerAngles({0.0f, yawPitch.x, 0.0f});
  engine::Object& face = o.CreateChild("face");  // drawn by a child, as a model's parts are
  Solid(face, engine::Mesh::Create(engine::meshkit::BevelBox(Vec3(width, 1.2f, 0.2f), 0.03f)),
        Color::Hex(0xe8322a));
  if (hull) {
    auto& c = o.AddComponent<engine::MeshCollider>();
    c.mesh =
        std::make_shared<const engine::MeshData>(engine::meshkit::BevelBox(Vec3(width, 1.2f, 0.2f), 0.03f));
    c.convex = true;
  } else {
    o.AddComponent<engine::BoxCollider>().size = Vec3(width, 1.2f, 0.2f);
  }
  if (animated) o.AddComponent<engine::Animator>();
  return o;
}

TEST(Perception, TellsLooseBodiesAndSmallSolidsFromTheFixedScenery) {
  engine::Input::Reset();
  std::string why;
  HeadlessOptions options;
  options.width = 480;
  options.height = 270;
  auto game = HeadlessGame::Boot(options, &why);
  ASSERT_TRUE(game) << why;
  BuildRange({{{-16.0f, 0.0f}}, std::nullopt, 0.0f});  // a loose box on the left
  Plate("pin", {-5.0f, 0.0f}, 0.8f, true);
  Plate("plate", {5.0f, 0.0f}, 0.8f, false);
  Plate("pane", {12.0f, 0.0f}, 0.8f, false, true);
  Plate("wall", {22.0f, 0.0f}, 2.0f, false);  // as wide as a concrete block
  game->Frame();
  const Perception seen = Perceive(*game, 0.0);
  ASSERT_FALSE(seen.things.Empty());

  // Where a point straight ahead at `yaw` degrees falls on the screen (the view is level).
  auto at = [&](float yaw) {
    const float h = float(seen.things.height), w = float(seen.things.width);
    const float half = glm::radians(0.5f * engine::Camera::Main()->fieldOfView);
    return seen.things.At(int(0.5f * w + 0.5f * h * std::tan(glm::radians(yaw)) / std::tan(half)),
                          int(0.5f * h));
  };
  const uint32_t box = at(-16.0f), pin = at(-5.0f), plate = at(5.0f), pane = at(12.0f), wall = at(22.0f);
  for (uint32_t thing : {box, pin, plate, pane}) {
    EXPECT_NE(thing, kGround);
    EXPECT_NE(thing, engine::IdPicture::kNothing);
  }
  EXPECT_NE(pin, box);
  EXPECT_NE(pin, plate);
  EXPECT_NE(pane, plate);
  EXPECT_EQ(wall, kGround);
  game.reset();
  engine::Input::Reset();
}

}  // namespace
}  // namespace playtest::testing
