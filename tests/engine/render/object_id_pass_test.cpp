// The picture of things: each renderer's pixels in its own id, hidden where something nearer covers it,
// the overlay camera's meshes marked as held, and the same at a smaller drawing size.
#include "engine/render/object_id_pass.h"

#include "render_fixture.h"

namespace engine::testing {
namespace {

using ObjectIdPassTest = RenderTest;

constexpr int kOverlayLayer = 8;

TEST_F(ObjectIdPassTest, GivesEachThingItsIdBehindWhatIsNearerAndMarksWhatTheViewerHolds) {
  Camera& world = AddCamera({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 0.0f});
  world.GetObject().SetLabel("MainCamera");
  world.cullingMask = ~(1u << kOverlayLayer);
  Camera& overlay = AddCamera({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 0.0f}, "overlay");
  overlay.clear = CameraClear::DepthOnly;
  overlay.depth = 1.0f;
  overlay.cullingMask = 1u << kOverlayLayer;

  const auto paint = Unlit(Color(0.5f, 0.5f, 0.5f));
  MeshRenderer& far = AddBox({0.0f, 0.0f, 2.0f}, Vec3(3.0f), paint);   // behind, wide
  MeshRenderer& near = AddBox({0.0f, 0.0f, 0.0f}, Vec3(1.0f), paint);  // in front, in the middle
  MeshRenderer& held = AddBox({2.4f, -1.6f, 0.0f}, Vec3(1.0f), paint, kOverlayLayer);
  MeshRenderer& left = AddBox({-6.0f, 0.0f, 0.0f}, Vec3(1.0f), paint);  // out of view
  Draw();

  const auto idOf = [&](const MeshRenderer& r) -> uint32_t {
    if (&r == &far) return 7;
    if (&r == &near) return 9;
    if (&r == &held) return 11;
    if (&r == &left) return 13;
    return IdPicture::kNothing;
  };
  ObjectIdPass pass;
  for (float scale : {1.0f, 0.5f}) {
    SCOPED_TRACE(scale);
    const IdPicture ids = pass.Draw(idOf, scale);
    ASSERT_EQ(ids.width, kWidth);
    ASSERT_EQ(ids.height, kHeight);
    // Rows count from the bottom, as the screen's do.
    const auto at = [&](int x, int yFromTop) { return ids.At(x, kHeight - 1 - yFromTop); };
    EXPECT_EQ(at(kWidth / 2, kHeight / 2), 9u) << "the near box hides the far one";
    EXPECT_EQ(at(kWidth / 2 - 14, kHeight / 2), 7u);
    EXPECT_EQ(at(2, 2), IdPicture::kNothing);
    uint32_t heldSeen = 0;
    for (uint32_t id : ids.ids)
      if (id & IdPicture::kHeldBit) heldSeen = id;
    EXPECT_EQ(heldSeen, 11u | IdPicture::kHeldBit);
    EXPECT_EQ(std::count(ids.ids.begin(), ids.ids.end(), 13u), 0);
  }
  // A renderer given no id is left out: what lies behind it shows.
  const IdPicture without =
      pass.Draw([&](const MeshRenderer& r) { return &r == &near ? IdPicture::kNothing : idOf(r); });
  EXPECT_EQ(without.At(kWidth / 2, kHeight / 2), 7u);
}

}  // namespace
}  // namespace engine::testing
