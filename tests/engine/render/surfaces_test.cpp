// Meshes, materials, lights, shadows, haze and cameras, judged by the pixels they leave on the screen.
#include <GLES3/gl3.h>

#include <filesystem>

#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "render_fixture.h"

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace engine::testing {
namespace {

using RenderSurfaces = RenderTest;
using ::testing::PrintToString;

constexpr Color kRed{1.0f, 0.0f, 0.0f};
constexpr Color kGreen{0.0f, 1.0f, 0.0f};
constexpr Color kBlack{0.0f, 0.0f, 0.0f};

// A white cube lit from above and from beyond it: the top face, turned to the sun, is brighter than the front
// one in shade, which the sky's light keeps from black; an unlit cube shows its material colour exactly.
TEST_F(RenderSurfaces, LitCubeIsShadedAndUnlitCubeShowsItsColour) {
  AddCamera({0.0f, 3.0f, -3.0f}, {0.0f, 0.0f, 0.0f});
  AddSun({0.2f, -1.0f, -0.9f});
  MeshRenderer& cube =
      AddBox({0.0f, 0.0f, 0.0f}, Vec3(2.0f), Material::Create("white", Color(0.8f, 0.8f, 0.8f)));
  Draw();
  const Rgb top = At(kWidth / 2, kHeight / 2 - 9);
  const Rgb front = At(kWidth / 2, kHeight / 2 + 9);
  EXPECT_GT(top.Sum(), front.Sum() + 90) << PrintToString(top) << PrintToString(front);
  EXPECT_GT(front.Sum(), 90) << PrintToString(front);
  EXPECT_GT(top.r - top.b, front.r - front.b) << "the sun is warm, the shade lit by a blue sky";
  EXPECT_GT(front.b, front.r) << PrintToString(front);

  cube.SetMaterial(Unlit(Color(0.2f, 0.6f, 0.4f)));
  Draw();
  EXPECT_TRUE(Near(At(kWidth / 2, kHeight / 2 - 9), Color(0.2f, 0.6f, 0.4f)));
  EXPECT_TRUE(Near(At(kWidth / 2, kHeight / 2 + 9), Color(0.2f, 0.6f, 0.4f)));
}

// A renderer's own colour tints it alone, holds while it is switched off, and leaves the shared material
// as it was; dropping the colour shows the material's again.
TEST_F(RenderSurfaces, TintBelongsToOneRendererAndHoldsWhileSwitchedOff) {
  AddCamera({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 0.0f});
  auto shared = Unlit(Color(1.0f, 1.0f, 1.0f));
  MeshRenderer& left = AddBox({-1.0f, 0.0f, 0.0f}, Vec3(1.0f), shared);
  AddBox({1.0f, 0.0f, 0.0f}, Vec3(1.0f), shared);
  left.GetObject().SetActive(false);
  left.SetColor(kRed);
  left.SetEnabled(false);
  left.GetObject().SetActive(true);
  left.SetEnabled(true);
  Draw();
  const int leftX = kWidth / 2 - 11, rightX = kWidth / 2 + 11;
  EXPECT_TRUE(Near(At(leftX, kHeight / 2), kRed)) << PrintToString(At(leftX, kHeight / 2));
  EXPECT_TRUE(Near(At(rightX, kHeight / 2), Color(1.0f, 1.0f, 1.0f)));
  EXPECT_EQ(shared->color, Color(1.0f, 1.0f, 1.0f));

  left.ResetColor();
  Draw();
  EXPECT_TRUE(Near(At(leftX, kHeight / 2), Color(1.0f, 1.0f, 1.0f)));
}

// The world camera draws layer 0, the gun camera layer 8 over it with its depth cleared, so the gun shows
// although it stands behind the wall; cameras draw in order of depth, and a layer outside every mask is
// never drawn.
TEST_F(RenderSurfaces, LayerMasksAndDepthOrderDecideWhatEachCameraDraws) {
  AddBox({0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 0.2f}, Unlit(kRed), 0);
  MeshRenderer& gun = AddBox({0.0f, 0.0f, 4.0f}, Vec3(1.5f), Unlit(kGreen), 8);
  Camera& world = AddCamera({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 0.0f}, "world");
  world.GetObject().SetLabel("MainCamera");
  world.cullingMask = 1u << 0;
  Camera& gunCamera = AddCamera({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 0.0f}, "gun");
  gunCamera.cullingMask = 1u << 8;
  gunCamera.depth = 1.0f;
  gunCamera.clear = CameraClear::DepthOnly;
  Draw();
  const int wallX = kWidth / 2 + 8;
  EXPECT_TRUE(Near(Centre(), kGreen)) << PrintToString(Centre());
  EXPECT_TRUE(Near(At(wallX, kHeight / 2), kRed));
  EXPECT_EQ(render->LastFrameStats().cameras, 2);

  gunCamera.depth = -1.0f;  // now drawn first, and the world camera's clear covers it
  Draw();
  EXPECT_TRUE(Near(Centre(), kRed)) << PrintToString(Centre());

  gunCamera.SetEnabled(false);
  for (MeshRenderer* r : FindAllOfType<MeshRenderer>())
    if (r != &gun) r->GetObject().SetActive(false);
  Draw();
  EXPECT_TRUE(Near(Centre(), kBlack)) << "layer 8 is outside the world camera's mask";
  world.cullingMask = ~0u;
  Draw();
  EXPECT_TRUE(Near(Centre(), kGreen));
}

// A box over lit ground throws a shadow that darkens the ground; the same box set not to cast leaves the
// ground as bright there as anywhere.
TEST_F(RenderSurfaces, ShadowDarkensGroundUnderABox) {
  Camera& camera = AddCamera({4.0f, 8.0f, -4.0f}, {0.0f, 0.0f, 1.5f});
  camera.GetObject().SetLabel("MainCamera");
  AddSun({0.0f, -1.0f, 1.0f});
  Object& ground = Object::Create("ground");
  MeshRenderer& g = ground.AddComponent<MeshRenderer>();
  g.mesh = Mesh::Create(meshkit::Plane({30.0f, 30.0f}));
  g.SetMaterial(Material::Create("ground", Color(0.7f, 0.7f, 0.7f)));
  MeshRenderer& box =
      AddBox({0.0f, 1.5f, 0.0f}, Vec3(1.0f), Material::Create("box", Color(0.7f, 0.2f, 0.2f)));

  const auto pixel = [&](Vec3 world) {
    const Vec3 p = camera.WorldToScreenPoint(world);
    return At(int(p.x), kHeight - 1 - int(p.y));
  };
  const Vec3 shaded{0.0f, 0.0f, 1.5f}, open{3.0f, 0.0f, 1.5f};
  Draw();
  EXPECT_LT(pixel(shaded).Sum() + 120, pixel(open).Sum())
      << PrintToString(pixel(shaded)) << PrintToString(pixel(open));

  // The map is kept while nothing in it changes, and drawn again when a caster moves or changes shape.
  Draw();
  EXPECT_LT(pixel(shaded).Sum() + 120, pixel(open).Sum()) << "a kept map still holds the shadow";
  box.GetTransform().SetPosition({3.0f, 1.5f, 0.0f});
  Draw();
  EXPECT_LT(pixel(open).Sum() + 120, pixel(shaded).Sum()) << "the shadow moves with its box";
  box.mesh = Mesh::Create(meshkit::BevelBox(Vec3(1.0f)));
  Draw();
  EXPECT_LT(pixel(open).Sum() + 120, pixel(shaded).Sum()) << "a box of its own throws the same shadow";
  const int inShadow = pixel(open).Sum();
  box.mesh->SetData(meshkit::BevelBox(Vec3(0.05f)));
  Draw();
  EXPECT_GT(pixel(open).Sum(), inShadow + 100) << "a box shrunk to a speck throws almost none";
  box.GetTransform().SetPosition({0.0f, 1.5f, 0.0f});

  box.castShadows = false;
  Draw();
  EXPECT_NEAR(pixel(shaded).Sum(), pixel(open).Sum(), 12);
}

// What keeps still is drawn into the map once and what moves over a copy of it: a box walking past a
// standing one leaves its shadow behind at no point, the standing one's shadow stays while the other moves
// and the camera turns, and goes when its box does.
TEST_F(RenderSurfaces, ShadowsOfStillAndMovingCastersStayTrue) {
  // From high above, so that no box stands between the camera and the ground it is judged by.
  Camera& camera = AddCamera({1.0f, 12.0f, 1.5f}, {1.0f, 0.0f, 1.6f});
  camera.GetObject().SetLabel("MainCamera");
  AddSun({0.0f, -1.0f, 1.0f});
  MeshRenderer& g = Object::Create("ground").AddComponent<MeshRenderer>();
  g.mesh = Mesh::Create(meshkit::Plane({30.0f, 30.0f}));
  g.SetMaterial(Material::Create("ground", Color(0.7f, 0.7f, 0.7f)));
  const auto red = Material::Create("box", Color(0.7f, 0.2f, 0.2f));
  MeshRenderer& still = AddBox({0.0f, 1.5f, 0.0f}, Vec3(1.0f), red);
  MeshRenderer& walker = AddBox({2.0f, 1.5f, 0.0f}, Vec3(1.0f), red);

  const auto pixel = [&](Vec3 world) {
    const Vec3 p = camera.WorldToScreenPoint(world);
    return At(int(p.x), kHeight - 1 - int(p.y));
  };
  const auto shadowed = [&](float x) {
    return pixel({x, 0.0f, 1.5f}).Sum() + 120 < pixel({-3.0f, 0.0f, 1.5f}).Sum();
  };
  Draw();
  ASSERT_TRUE(shadowed(0.0f) && shadowed(2.0f));
  for (float x : {2.5f, 3.0f, 3.5f}) {
    walker.GetTransform().SetPosition({x, 1.5f, 0.0f});
    Draw();
    EXPECT_TRUE(shadowed(0.0f)) << "the standing box's shadow, with the other at " << x;
    EXPECT_TRUE(shadowed(x)) << "the walking box's shadow at " << x;
    EXPECT_FALSE(shadowed(x - 0.9f)) << "no shadow left behind at " << x - 0.9f;
  }
  camera.GetTransform().LookAt({1.5f, 0.0f, 1.6f});
  Draw();
  EXPECT_TRUE(shadowed(0.0f) && shadowed(3.5f)) << "the camera turned";
  still.GetObject().SetActive(false);
  walker.GetTransform().SetPosition({3.0f, 1.5f, 0.0f});
  Draw();
  EXPECT_FALSE(shadowed(0.0f)) << "the standing box has gone";
  EXPECT_TRUE(shadowed(3.0f));
}

// Haze blends a surface towards the haze colour with distance: none near, all of it beyond its end.
TEST_F(RenderSurfaces, HazeBlendsDistantSurfacesIntoTheHazeColour) {
  RenderSettings& s = RenderSettings::Current();
  s.haze = true;
  s.hazeColor = Color(0.9f, 0.5f, 0.2f);
  s.hazeStart = 10.0f;
  s.hazeEnd = 60.0f;
  AddCamera({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
  AddSun({0.0f, -0.5f, 1.0f});
  MeshRenderer& box =
      AddBox({0.0f, 0.0f, 5.0f}, Vec3(2.0f), Material::Create("grey", Color(0.3f, 0.3f, 0.8f)));
  Draw();
  EXPECT_FALSE(Near(Centre(), s.hazeColor, 40)) << PrintToString(Centre());

  box.GetTransform().SetPosition({0.0f, 0.0f, 100.0f});
  box.GetTransform().SetLocalScale(Vec3(40.0f));
  Draw();
  EXPECT_TRUE(Near(Centre(), s.hazeColor)) << PrintToString(Centre());
}

// A half-transparent surface in front of an opaque one mixes with it, whatever order they were made in.
TEST_F(RenderSurfaces, TransparentSurfacesBlendOverOpaqueOnes) {
  AddCamera({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 0.0f});
  auto glass = Unlit(Color(0.0f, 0.0f, 1.0f, 0.5f));
  glass->transparent = true;
  AddBox({0.0f, 0.0f, -2.0f}, Vec3(1.0f), glass);
  AddBox({0.0f, 0.0f, 1.0f}, {20.0f, 20.0f, 0.1f}, Unlit(kRed));
  Draw();
  EXPECT_TRUE(Near(Centre(), Color(0.5f, 0.0f, 0.5f), 4)) << PrintToString(Centre());
  EXPECT_TRUE(Near(At(4, 4), kRed));
}

// Meshes whose bounds lie outside the view are not drawn at all.
TEST_F(RenderSurfaces, CullingSkipsMeshesOutsideTheView) {
  AddCamera({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
  auto m = Unlit(kRed);
  for (int i = 0; i < 10; ++i) {
    AddBox({float(i) - 4.5f, 0.0f, 8.0f}, Vec3(0.5f), m);          // ahead
    AddBox({float(i) - 4.5f, 0.0f, -8.0f}, Vec3(0.5f), m);         // behind
    AddBox({float(i) * 3.0f + 40.0f, 0.0f, 8.0f}, Vec3(0.5f), m);  // far to the right
  }
  Draw();
  EXPECT_EQ(render->LastFrameStats().itemsDrawn, 10);
}

// Identical mesh and material draw in one instanced call, each instance with its own tint; a second
// material makes a second call.
TEST_F(RenderSurfaces, IdenticalMeshAndMaterialDrawInOneCall) {
  AddCamera({0.0f, 0.0f, -12.0f}, {0.0f, 0.0f, 0.0f});
  auto white = Unlit(Color(1.0f, 1.0f, 1.0f));
  constexpr int kBoxes = 30, kAcross = 6;
  std::vector<MeshRenderer*> boxes;
  boxes.reserve(kBoxes);
  for (int i = 0; i < kBoxes; ++i) {
    const int column = i % kAcross, row = i / kAcross;
    boxes.push_back(
        &AddBox({float(column) * 1.5f - 3.75f, float(row) * 1.5f - 3.0f, 0.0f}, Vec3(1.0f), white));
  }
  boxes[0]->SetColor(kRed);
  Draw();
  EXPECT_EQ(render->LastFrameStats().itemsDrawn, 30);
  EXPECT_EQ(render->LastFrameStats().drawCalls, 1);

  auto other = Unlit(kGreen);
  for (int i = 1; i < 30; i += 2) boxes[size_t(i)]->SetMaterial(other);
  Draw();
  EXPECT_EQ(render->LastFrameStats().drawCalls, 2);
}

// A camera with a target texture draws into it, top row first like every other texture, and leaves the
// screen alone.
TEST_F(RenderSurfaces, CameraDrawsIntoItsTargetTextureTopRowFirst) {
  AddBox({0.0f, 1.0f, 0.0f}, {4.0f, 2.0f, 0.1f}, Unlit(kRed));
  AddBox({0.0f, -1.0f, 0.0f}, {4.0f, 2.0f, 0.1f}, Unlit(kGreen));
  Camera& scope = AddCamera({0.0f, 0.0f, -2.0f}, {0.0f, 0.0f, 0.0f});
  scope.targetTexture = Texture::FromPixels(32, 32, nullptr);
  Draw();
  EXPECT_TRUE(Near(Centre(), kBlack)) << "no camera draws on the screen";

  GLuint fb = 0;
  glGenFramebuffers(1, &fb);
  glBindFramebuffer(GL_FRAMEBUFFER, fb);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, scope.targetTexture->Bind(), 0);
  ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));
  uint8_t first[4] = {}, last[4] = {};
  glReadPixels(16, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, first);  // texture row 1: near the top
  glReadPixels(16, 30, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, last);
  glDeleteFramebuffers(1, &fb);
  EXPECT_EQ(first[0], 255);
  EXPECT_EQ(first[1], 0);
  EXPECT_EQ(last[0], 0);
  EXPECT_EQ(last[1], 255);
}

// With multisampling a slanted edge gets in-between shades; the picture is resolved before it is read.
TEST_F(RenderSurfaces, EdgesAreAntiAliased) {
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  ASSERT_GE(maxSamples, 4) << "the device offers no 4x multisampling";
  AddCamera({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 0.0f});
  MeshRenderer& box = AddBox({0.0f, 0.0f, 0.0f}, Vec3(2.0f), Unlit(Color(1.0f, 1.0f, 1.0f)));
  box.GetTransform().SetEulerAngles({0.0f, 0.0f, 27.0f});
  Draw();
  int between = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (At(x, y).r > 30 && At(x, y).r < 225) ++between;
  EXPECT_GT(between, 40);
}

// The captured screen written as a PNG reads back as the same pixels, top row first.
TEST_F(RenderSurfaces, CapturedFrameRoundTripsThroughPng) {
  AddBox({0.0f, 2.0f, 0.0f}, {8.0f, 4.0f, 0.1f}, Unlit(kRed));
  AddBox({0.0f, -2.0f, 0.0f}, {8.0f, 4.0f, 0.1f}, Unlit(kGreen));
  AddCamera({0.0f, 0.0f, -3.0f}, {0.0f, 0.0f, 0.0f});
  Draw();
  ASSERT_EQ(frame.width, kWidth);
  ASSERT_EQ(frame.height, kHeight);
  EXPECT_TRUE(Near(At(10, 2), kRed));
  EXPECT_TRUE(Near(At(10, kHeight - 3), kGreen));

  const std::string path = (std::filesystem::temp_directory_path() / "polvar_capture_test.png").string();
  ASSERT_TRUE(WritePng(path, frame.width, frame.height, frame.rgba));
  int w = 0, h = 0, channels = 0;
  uint8_t* png = stbi_load(path.c_str(), &w, &h, &channels, 4);
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(w, kWidth);
  EXPECT_EQ(h, kHeight);
  EXPECT_TRUE(std::equal(frame.rgba.begin(), frame.rgba.end(), png));
  stbi_image_free(png);
  std::filesystem::remove(path);
}

// A scene's surfaces are readied while it loads: the first frame drawn after its load and its objects'
// start compiles nothing, nor do plain surfaces and effects that appear later; a surface of a kind it did
// not hold is compiled when first drawn, and counted.
TEST_F(RenderSurfaces, ALoadedSceneIsReadiedBeforeItsFirstFrame) {
  Scenes::Register("sc_prepared", [this](Scene&) {
    Camera& camera = AddCamera({4.0f, 6.0f, -4.0f}, {0.0f, 0.0f, 0.0f});
    camera.GetObject().SetLabel("MainCamera");
    AddSun({0.0f, -1.0f, 1.0f});
    AddBox({0.0f, -0.5f, 0.0f}, {8.0f, 1.0f, 8.0f}, Material::Create("ground", Color(0.6f, 0.6f, 0.6f)));
    auto metal = Material::Create("metal", Color(0.5f, 0.5f, 0.6f));
    metal->specular = 0.8f;
    AddBox({0.0f, 1.0f, 0.0f}, Vec3(1.0f), metal);
    auto glass = Material::Create("glass", Color(0.4f, 0.7f, 1.0f, 0.5f));
    glass->transparent = true;
    AddBox({1.5f, 1.0f, 0.0f}, Vec3(1.0f), glass);
  });
  ASSERT_NE(Scenes::LoadNow("sc_prepared"), nullptr);
  for (int i = 0; i < 2; ++i) engine->Step(1.0f / 60.0f);  // the loading frame and the one that starts it
  Draw();
  EXPECT_GT(render->LastFrameStats().drawCalls, 0);
  EXPECT_EQ(render->LastFrameStats().firstDraws, 0);
  AddBox({-1.5f, 1.0f, 0.0f}, Vec3(1.0f), Unlit(kRed));  // a flash, say
  Draw();
  EXPECT_EQ(render->LastFrameStats().firstDraws, 0);

  auto cloth = Material::Create("cloth", Color(0.8f, 0.3f, 0.3f));
  cloth->doubleSided = true;
  cloth->specular = 0.2f;
  AddBox({0.0f, 1.0f, 1.5f}, Vec3(1.0f), cloth);
  Draw();
  EXPECT_EQ(render->LastFrameStats().firstDraws, 1);
  Draw();
  EXPECT_EQ(render->LastFrameStats().firstDraws, 0);
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace engine::testing
