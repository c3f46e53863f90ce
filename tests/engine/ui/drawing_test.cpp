// Drawing through a real off-screen context: masks clip pixels, and a sample screen for looking at.
#include "engine/render/camera.h"
#include "engine/render/gl_context.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_subsystem.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "ui/ui_fixture.h"

namespace engine::testing {
namespace {

constexpr Color kPanel = Color::Hex(0x10151c, 0.82f);
constexpr Color kAccent = Color::Hex(0xff8a1f);
constexpr Color kCash = Color::Hex(0x58d36a);
constexpr Color kGold = Color::Hex(0xf5c542);
constexpr Color kShards = Color::Hex(0xa46cf5);

// Adds a real off-screen context to UiTest, so that frames are drawn and their pixels can be read
// back.
class UiDrawTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    std::string error;
    gl = GlContext::CreateOffscreen(kWidth, kHeight, &error);
    // Skipping inside SetUp keeps the test body from running, so the tests may use gl without
    // checking it for null. TearDown still runs, and resetting an empty pointer does nothing.
    if (!gl) GTEST_SKIP() << "no OpenGL ES: " << error;
    gl->MakeCurrent();
    Screen::SetSize(kWidth, kHeight);
  }
  void TearDown() override {
    gl.reset();
    UiTest::TearDown();
  }
  // Takes y counted upwards, while the buffer starts with the top row and holds four bytes per
  // pixel. For (100, 300) the row is 720 - 1 - 300 = 419 and the index (419 * 1280 + 100) * 4 =
  // 2145680. Nothing checks the range, so x must stay within 0 to 1279 and yUp within 0 to 719.
  Color PixelAt(const std::vector<uint8_t>& px, int x, int yUp) const {
    const size_t i = (size_t(kHeight - 1 - yUp) * kWidth + size_t(x)) * 4;
    return {px[i] / 255.0f, px[i + 1] / 255.0f, px[i + 2] / 255.0f, px[i + 3] / 255.0f};
  }
  // Hands back the image so that a caller can go on to give it a sprite, as the sample screen does
  // for its sky.
  static Image& Fill(Object& parent, const char* name, Color c) {
    Object& o = parent.CreateChild(name);
    o.AddComponent<UiRect>().Stretch();
    auto& image = o.AddComponent<Image>();
    image.color = c;
    return image;
  }
  // The context, the Screen size and the index arithmetic in PixelAt all use these two, and they
  // have to agree for a sampled point to be the intended one.
  static constexpr int kWidth = 1280, kHeight = 720;
  std::unique_ptr<GlContext> gl;
};

TEST_F(UiDrawTest, RectMaskClipsItsChildrenOnScreen) {
  Object& canvas = MakeCanvas();
  Fill(canvas, "background", Color(0, 0, 1));
  UiRect& view = Place(canvas, "view", {0, 0}, {640, 720}, {0, 0}, {0, 0});
  view.GetObject().AddComponent<RectMask>();
  // Twice as wide as the masked view, so without the mask red would cover the blue background
  // across the whole screen.
  UiRect& wide = Place(view.GetObject(), "wide", {0, 0}, {1280, 720}, {0, 0}, {0, 0});
  wide.GetObject().AddComponent<Image>().color = Color(1, 0, 0);
  Run(1);
  const auto px = gl->ReadPixels();
  // The samples at 639 and 641 lie on either side of the mask's edge at 640. Exact comparison
  // works because the channels are 0 or 255, which divide to exactly 0 and 1.
  EXPECT_EQ(PixelAt(px, 100, 300), Color(1, 0, 0));
  EXPECT_EQ(PixelAt(px, 639, 300), Color(1, 0, 0));
  EXPECT_EQ(PixelAt(px, 641, 300), Color(0, 0, 1));  // the red beyond the mask is not drawn
  EXPECT_EQ(PixelAt(px, 1200, 700), Color(0, 0, 1));
}

Text& Label(Object& parent, const char* name, const std::string& s, float size, Vec2 anchor, Vec2 box,
            Vec2 at, TextAnchor align = TextAnchor::MiddleCenter) {
  UiRect& r = UiTest::Place(parent, name, anchor, box, at);
  auto& t = r.GetObject().AddComponent<Text>();
  t.text = s;
  t.fontSize = size;
  t.alignment = align;
  // A label lies over its button, so it is kept from taking the pointer in the button's place.
  t.raycastTarget = false;
  return t;
}

// Anchored to the middle of the parent's bottom edge, so at.y counts up from there.
Button& ThemedButton(Object& parent, const char* name, const char* label, Vec2 at) {
  UiRect& r = UiTest::Place(parent, name, {0.5f, 0}, {250, 84}, at);
  auto& image = r.GetObject().AddComponent<Image>();
  image.sprite = SpriteKit::RoundedRect(22);
  image.type = ImageType::Sliced;
  image.color = kAccent;
  auto& b = r.GetObject().AddComponent<Button>();
  b.pressedColor = Color(0.72f, 0.72f, 0.72f);
  // Unlike the pressed colour, this one is also partly transparent, so what lies behind the button
  // affects the shade that is drawn.
  b.disabledColor = Color(0.45f, 0.45f, 0.45f, 0.6f);
  Label(r.GetObject(), "label", label, 32, {0.5f, 0.5f}, {240, 80}, {0, 0}).bold = true;
  return b;
}

// The pill hangs from its left edge, so x is the distance from the bar's left end. Pills are 220
// wide and the callers place them 240 apart, which leaves gaps of 20.
Object& Counter(Object& bar, const char* name, const std::string& amount, Color c, float x) {
  UiRect& pill = UiTest::Place(bar, name, {0, 0.5f}, {220, 64}, {x, 0}, {0, 0.5f});
  auto& back = pill.GetObject().AddComponent<Image>();
  // A radius of 32 is half the pill's height of 64, which makes its ends full half circles.
  back.sprite = SpriteKit::RoundedRect(32);
  back.type = ImageType::Sliced;
  back.color = kPanel;
  UiRect& icon = UiTest::Place(pill.GetObject(), "icon", {0, 0.5f}, {44, 44}, {12, 0}, {0, 0.5f});
  auto& dot = icon.GetObject().AddComponent<Image>();
  dot.sprite = SpriteKit::Circle(64);
  dot.color = c;
  Label(pill.GetObject(), "amount", amount, 30, {0, 0.5f}, {150, 60}, {140, 0}, TextAnchor::MiddleLeft)
      .color = c;
  return pill.GetObject();
}

TEST_F(UiDrawTest, SampleScreenRendersWithPanelsTextAndButtonStates) {
  Object& canvas = MakeCanvas();
  auto& scaler = canvas.AddComponent<CanvasScaler>();
  // Layout figures below are in 1920 x 1080 units, while the screen is 1280 x 720. Both axes
  // shrink by 2/3, so a button 250 wide covers about 167 pixels.
  scaler.referenceResolution = {1920, 1080};
  // A stand-in for the world behind the interface: a bright sky over a sandy range.
  auto& sky = Fill(canvas, "world", Color());
  sky.sprite = SpriteKit::Gradient(Color::Hex(0xd9c7a0), Color::Hex(0x7fb6e8));

  UiRect& bar = Place(canvas, "top bar", {0.5f, 1}, {0, 96}, {0, -20}, {0.5f, 1});
  // The anchors are spread over the full width after Place, so the width in sizeDelta becomes
  // relative to the canvas: 1920 - 40 = 1880, a margin of 20 on each side.
  bar.anchorMin = {0, 1};
  bar.anchorMax = {1, 1};
  bar.sizeDelta = {-40, 96};
  Counter(bar.GetObject(), "cash", "12,450", kCash, 0);
  Counter(bar.GetObject(), "gold", "380", kGold, 240);
  Counter(bar.GetObject(), "shards", "27", kShards, 480);

  UiRect& panel = Place(canvas, "panel", {0.5f, 0.5f}, {960, 600}, {0, -30});
  auto& back = panel.GetObject().AddComponent<Image>();
  back.sprite = SpriteKit::RoundedRect(28);
  back.type = ImageType::Sliced;
  back.color = kPanel;
  Object& p = panel.GetObject();
  Label(p, "title", "STAGE COMPLETE", 56, {0.5f, 1}, {900, 80}, {0, -70}).bold = true;
  Label(p, "body",
        "Hit every <color=#ff8a1f>steel plate</color> before the clock runs out. Reward: "
        "<color=#58d36a>1,200</color> cash and <color=#f5c542>15</color> gold.",
        30, {0.5f, 1}, {820, 110}, {0, -180})
      .color = Color(0.9f, 0.92f, 0.95f);

  UiRect& track = Place(p, "meter", {0.5f, 1}, {760, 22}, {0, -290});
  auto& trackImage = track.GetObject().AddComponent<Image>();
  trackImage.sprite = SpriteKit::RoundedRect(11);
  trackImage.type = ImageType::Sliced;
  trackImage.color = Color(1, 1, 1, 0.15f);
  // Placed without a size of its own: its extent is left to the slider, which is given this
  // rectangle as its fillRect.
  UiRect& fill = Place(track.GetObject(), "fill", {0, 0}, {0, 0}, {0, 0}, {0, 0});
  auto& fillImage = fill.GetObject().AddComponent<Image>();
  fillImage.sprite = SpriteKit::RoundedRect(11);
  fillImage.type = ImageType::Sliced;
  fillImage.color = kAccent;
  auto& slider = track.GetObject().AddComponent<Slider>();
  slider.fillRect = &fill;
  slider.SetValue(0.68f);

  UiRect& timer = Place(p, "timer", {0, 1}, {90, 90}, {90, -60});
  auto& ring = timer.GetObject().AddComponent<Image>();
  ring.sprite = SpriteKit::Ring(128, 14);
  ring.color = Color(1, 1, 1, 0.15f);
  // Same size and sprite as the faint ring under it, so the two line up. An amount of 0.7 sweeps
  // 252 of 360 degrees, starting from the top.
  auto& arc =
      Place(timer.GetObject(), "arc", {0.5f, 0.5f}, {90, 90}, {0, 0}).GetObject().AddComponent<Image>();
  arc.sprite = SpriteKit::Ring(128, 14);
  arc.type = ImageType::Filled;
  arc.fillMethod = FillMethod::Radial360;
  arc.fillOrigin = FillOrigin::kRadialTop;
  arc.fillAmount = 0.7f;
  arc.color = kGold;

  // Centres are 300 apart and buttons 250 wide, which leaves 50 between neighbours.
  Button& normal = ThemedButton(p, "Button_Next", "NEXT", {-300, 90});
  Button& pressed = ThemedButton(p, "Button_Retry", "RETRY", {0, 90});
  Button& disabled = ThemedButton(p, "Button_Upgrade", "UPGRADE", {300, 90});
  disabled.interactable = false;
  (void)normal;
  // A frame runs before the button's screen rectangle is read for the press, and another after it,
  // so that the pixels read below show the button held down.
  Run(1);
  Down(1, pressed.GetComponent<UiRect>()->ScreenRect().Center());  // held while the frame draws
  Run(1);

  const auto px = gl->ReadPixels();
  // The picture is for viewing by eye, but a failed write ends the test here, before the shades
  // are compared.
  ASSERT_TRUE(WritePng("/tmp/ui_showcase.png", kWidth, kHeight, px));
  // The three states draw three different shades of the accent colour.
  auto centreOf = [&](Button& b) {
    const Rect r = b.GetComponent<UiRect>()->ScreenRect();
    return PixelAt(px, int(r.x + 8), int(r.Center().y));
  };
  const Color n = centreOf(normal), pr = centreOf(pressed), d = centreOf(disabled);
  EXPECT_NEAR(n.r, kAccent.r, 0.02f);
  // The accent's red is 1.0 and the pressed colour's 0.72, so the drop of about 0.28 clears the
  // margin of 0.1 easily.
  EXPECT_LT(pr.r, n.r - 0.1f);
  EXPECT_NE(d, pr);
  EXPECT_NE(d, n);
  Up(1, pressed.GetComponent<UiRect>()->ScreenRect().Center());
}

// A world canvas is drawn into the world's picture against its camera's depth: a wall nearer than the
// canvas hides it, and a canvas nearer than the wall shows over it.
TEST_F(UiDrawTest, AWorldCanvasHidesBehindWhatStandsNearer) {
  engine->AddSubsystem<RenderSubsystem>();
  Object& eye = Object::Create("eye");
  eye.SetLabel("MainCamera");
  auto& camera = eye.AddComponent<Camera>();
  camera.clear = CameraClear::SolidColor;
  camera.background = Color(0, 0, 0);
  // A wall over the left half of the view, 5 m ahead.
  Object& wall = Object::Create("wall");
  // 10 m wide and centred on x = -5, the wall reaches from -10 to 0, so its right edge falls on
  // the middle of the view.
  wall.GetTransform().SetPosition({-5.0f, 0.0f, 5.0f});
  auto& mesh = wall.AddComponent<MeshRenderer>();
  mesh.mesh = Mesh::Create(meshkit::BevelBox({10.0f, 10.0f, 0.1f}));
  mesh.SetMaterial(Material::Create("wall", Color(0, 0, 1)));
  // Canvases 4 m wide across the middle: a red one behind the wall, a green one before it, lower down.
  const auto worldCanvas = [](const char* name, Vec3 at, Color color) {
    Object& o = Object::Create(name);
    o.GetTransform().SetPosition(at);
    // One canvas unit becomes a centimetre, so 400 x 100 units measure 4 m x 1 m.
    o.GetTransform().SetLocalScale(Vec3(0.01f));
    o.AddComponent<UiRect>().sizeDelta = {400.0f, 100.0f};
    o.AddComponent<Canvas>().mode = CanvasMode::World;
    o.AddComponent<Image>().color = color;
  };
  // Red spans y from 0 to 1 and green from -1 to 0, so they stay apart on screen and neither can
  // hide the other.
  worldCanvas("behind", {0.0f, 0.5f, 10.0f}, Color(1, 0, 0));
  worldCanvas("before", {0.0f, -0.5f, 3.0f}, Color(0, 1, 0));
  Run(2);
  const auto px = gl->ReadPixels();
  const auto reddish = [](Color c) { return c.r > 0.8f && c.g < 0.2f && c.b < 0.2f; };
  const auto greenish = [](Color c) { return c.g > 0.8f && c.r < 0.2f && c.b < 0.2f; };
  // Both canvases are centred on x = 0, in line with the wall's edge, so 40 pixels to the left
  // samples the wall's side and 40 to the right the open side.
  const Vec3 behind = camera.WorldToScreenPoint({0.0f, 0.5f, 10.0f});
  const Vec3 before = camera.WorldToScreenPoint({0.0f, -0.5f, 3.0f});
  EXPECT_TRUE(reddish(PixelAt(px, int(behind.x) + 40, int(behind.y)))) << "the uncovered half shows";
  EXPECT_FALSE(reddish(PixelAt(px, int(behind.x) - 40, int(behind.y)))) << "the wall hides the rest";
  // Here the wall stands behind the sampled point, so green shows only if the canvas is drawn over
  // it; the sample on the right has just the black background behind it.
  EXPECT_TRUE(greenish(PixelAt(px, int(before.x) - 40, int(before.y)))) << "nearer than the wall, it shows";
  EXPECT_TRUE(greenish(PixelAt(px, int(before.x) + 40, int(before.y))));
}

}  // namespace
}  // namespace engine::testing
