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

// A one-sided sheet seen from behind is not drawn in the frame, so what lies beyond it shows there too; a
// two-sided one is seen from either side. Both are sheets of one mesh, drawn as one batch each.
TEST_F(ObjectIdPassTest, LeavesOutTheBacksOfOneSidedSurfacesAsTheFrameDoes) {
  AddCamera({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 0.0f}).GetObject().SetLabel("MainCamera");
  const auto sheet = std::shared_ptr<Mesh>(Mesh::Create(meshkit::Plane(Vec2(1.0f))));
  const auto paint = Unlit(Color(0.2f, 0.8f, 0.2f));
  const auto twoSided = Unlit(Color(0.8f, 0.2f, 0.2f));
  twoSided->doubleSided = true;
  auto addSheet = [&](float x, std::shared_ptr<Material> material) -> MeshRenderer& {
    Object& o = Object::Create("sheet");
    o.GetTransform().SetPosition({x, 0.0f, 0.0f});
    o.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});  // its face turned away, to the far side
    MeshRenderer& r = o.AddComponent<MeshRenderer>();
    r.mesh = sheet;
    r.SetMaterial(std::move(material));
    return r;
  };
  MeshRenderer& oneLeft = addSheet(-1.5f, paint);
  MeshRenderer& oneRight = addSheet(1.5f, paint);
  MeshRenderer& both = addSheet(0.0f, twoSided);
  MeshRenderer& beyond = AddBox({0.0f, 0.0f, 3.0f}, Vec3(8.0f, 8.0f, 0.5f), Unlit(Color(0.2f, 0.2f, 0.8f)));
  Draw();

  const auto idOf = [&](const MeshRenderer& r) -> uint32_t {
    if (&r == &oneLeft) return 3;
    if (&r == &oneRight) return 4;
    if (&r == &both) return 5;
    return &r == &beyond ? 6u : IdPicture::kNothing;
  };
  ObjectIdPass pass;
  const IdPicture ids = pass.Draw(idOf);
  ASSERT_FALSE(ids.Empty());
  const auto column = [&](float x) {  // where a sheet at `x` metres across lies on the screen
    return kWidth / 2 + int(std::lround(x / 5.0f * 0.5f * float(kHeight) / std::tan(glm::radians(30.0f))));
  };
  EXPECT_EQ(ids.At(column(0.0f), kHeight / 2), 5u) << "the two-sided sheet";
  EXPECT_TRUE(Near(At(column(0.0f), kHeight / 2), Color(0.8f, 0.2f, 0.2f)));
  for (float x : {-1.5f, 1.5f}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(ids.At(column(x), kHeight / 2), 6u) << "the box beyond a one-sided sheet's back";
    EXPECT_TRUE(Near(At(column(x), kHeight / 2), Color(0.2f, 0.2f, 0.8f)));
  }
}

}  // namespace
}  // namespace engine::testing
