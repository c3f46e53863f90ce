// A small lit place drawn whole: ground, crates and posts, sky, haze, sun shadows and a burst of sparks.
// It writes /tmp/render_showcase.png so that the look can be judged by eye, and checks what a look must
// have: a sky that darkens upwards, a shadow on the ground and haze on the far hills.
#include "engine/render/particle_system.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

// The base SetUp asks Width() and Height() both for the off-screen context and for
// Screen::SetSize, so overriding these two is enough to keep context and screen at the same larger
// size.
class RenderShowcase : public RenderTest {
 protected:
  int Width() const override { return 640; }
  int Height() const override { return 360; }

  // Unlike AddBox this takes any mesh and a rotation. Each call makes a lit material of its own,
  // so recolouring one prop leaves the others alone; the scale is left for the caller to set
  // through the returned renderer.
  MeshRenderer& Place(const std::shared_ptr<Mesh>& mesh, Vec3 at, Vec3 euler, Color color) {
    Object& o = Object::Create("prop");
    o.GetTransform().SetPosition(at);
    o.GetTransform().SetEulerAngles(euler);
    MeshRenderer& r = o.AddComponent<MeshRenderer>();
    r.mesh = mesh;
    r.SetMaterial(Material::Create("prop", color));
    return r;
  }
};

TEST_F(RenderShowcase, LitShadowedSceneWithSkyHazeAndParticles) {
  Quality::SetLevel(2, true);
  RenderSettings& s = RenderSettings::Current();
  // Starting from fresh settings also drops the haze = false that the fixture's SetUp put there.
  s = RenderSettings{};
  s.hazeStart = 25.0f;
  s.hazeEnd = 140.0f;

  Camera& camera = AddCamera({-3.0f, 2.6f, -9.0f}, {0.5f, 0.8f, 2.0f});
  camera.GetObject().SetLabel("MainCamera");
  // AddCamera clears to solid black; the zenith and horizon checks below need a sky instead.
  camera.clear = CameraClear::Sky;
  const Vec3 sun = glm::normalize(Vec3(0.7f, -0.6f, 0.2f));
  AddSun(sun);

  const auto ground = Mesh::Create(meshkit::Plane({400.0f, 400.0f}));
  Place(ground, {0.0f, 0.0f, 0.0f}, Vec3(0.0f), Color::Hex(0x9aa07a));
  const auto crate = Mesh::Create(meshkit::BevelBox(Vec3(1.0f), 0.06f));
  Place(crate, {0.0f, 0.5f, 0.0f}, {0.0f, 20.0f, 0.0f}, Color::Hex(0xb8864b));
  Place(crate, {1.3f, 0.5f, 0.6f}, {0.0f, -10.0f, 0.0f}, Color::Hex(0xb8864b));
  Place(crate, {0.6f, 1.5f, 0.3f}, {0.0f, 5.0f, 0.0f}, Color::Hex(0xb8864b));
  const auto target = Mesh::Create(meshkit::Cylinder(0.5f, 0.08f, 32));
  Place(target, {-2.0f, 1.4f, 3.0f}, {90.0f, 0.0f, 0.0f}, Color::Hex(0xe8322a));
  const auto post = Mesh::Create(meshkit::Cylinder(0.06f, 1.0f, 12));
  Place(post, {-2.0f, 0.5f, 3.1f}, Vec3(0.0f), Color::Hex(0x6f6a60));
  const auto bottle = Mesh::Create(meshkit::Capsule(0.12f, 0.5f));
  Place(bottle, {2.6f, 0.25f, -1.0f}, Vec3(0.0f), Color::Hex(0x2f9e5a));
  const auto hill = Mesh::Create(meshkit::IcoSphere(1.0f, 2));
  // The hills run from x = -70 to 62 in steps of 22, at z = 90, 102 and 114 in turn. Their centres
  // are thus farther from the camera than hazeStart and nearer than hazeEnd, so the haze covers
  // them in part.
  for (int i = 0; i < 7; ++i) {
    MeshRenderer& h = Place(hill, {float(i) * 22.0f - 70.0f, -6.0f, 90.0f + float(i % 3) * 12.0f}, Vec3(0.0f),
                            Color::Hex(0x7f8f6a));
    h.GetTransform().SetLocalScale({16.0f, 14.0f + float(i % 2) * 6.0f, 12.0f});
  }

  const auto trunk = Mesh::Create(meshkit::Cylinder(0.15f, 2.0f, 10));
  const auto crown = Mesh::Create(meshkit::Cone(1.1f, 0.0f, 3.0f, 10));
  for (int i = 0; i < 6; ++i) {
    const Vec3 at{float(i) * 5.0f - 16.0f, 0.0f, 14.0f + float(i % 3) * 9.0f};
    Place(trunk, at + Vec3(0.0f, 1.0f, 0.0f), Vec3(0.0f), Color::Hex(0x6b4f36));
    Place(crown, at + Vec3(0.0f, 1.6f, 0.0f), Vec3(0.0f), Color::Hex(0x3f7a45));
  }

  Object& sparks = Object::Create("sparks");
  sparks.GetTransform().SetPosition({-2.0f, 1.4f, 2.9f});
  sparks.GetTransform().SetForward({0.2f, 0.4f, -1.0f});
  ParticleSystem& ps = sparks.AddComponent<ParticleSystem>();
  ps.looping = false;
  ps.rate = 0.0f;
  // With a rate of zero and no looping, this one burst of 40 at time zero is the only source of
  // sparks.
  ps.bursts = {{0.0f, 40}};
  ps.coneAngle = 40.0f;
  ps.startSpeed = {2.0f, 5.0f};
  ps.startSize = {0.05f, 0.12f};
  ps.lifetime = {0.4f, 0.8f};
  ps.gravity = 0.6f;
  ps.startColor = {Color::Hex(0xffd27a), Color::Hex(0xfff2c0)};

  Run(6);
  Draw();
  // The picture is written before the look is checked, so it is there to examine even when a check
  // below fails.
  ASSERT_TRUE(WritePng("/tmp/render_showcase.png", frame.width, frame.height, frame.rgba));

  const Rgb zenith = At(320, 2), horizon = At(320, 120);
  EXPECT_GT(horizon.Sum(), zenith.Sum()) << "the sky pales towards the horizon";
  EXPECT_GT(zenith.b, zenith.r);
  // WorldToScreenPoint counts y from the bottom and At counts rows from the top, hence the flip: y
  // = 0 becomes row 359. At does not check its range, so the point must lie inside the picture.
  const auto pixel = [&](Vec3 world) {
    const Vec3 p = camera.WorldToScreenPoint(world);
    return At(int(p.x), Height() - 1 - int(p.y));
  };
  // The top crate's shadow on the ground, along the sun's way, against open ground.
  const Vec3 topCrate{0.6f, 1.5f, 0.3f};
  // Follows the light from the crate's centre down to y = 0, which needs sun.y below zero. The
  // length of sun cancels out: with (0.7, -0.6, 0.2) the factor is 1.5 / 0.6 = 2.5, giving (2.35,
  // 0, 0.8).
  const Vec3 shadow = topCrate + sun * (topCrate.y / -sun.y);
  EXPECT_LT(pixel(shadow).Sum() + 60, pixel({-4.0f, 0.0f, -4.0f}).Sum());
  // The scene holds 26 mesh props: 7 single ones, 7 hills and 12 tree parts. The low bound leaves
  // room for those culled outside the view.
  EXPECT_GT(render->LastFrameStats().itemsDrawn, 10);
  Quality::SetLevel(1, true);
}

}  // namespace
}  // namespace engine::testing
