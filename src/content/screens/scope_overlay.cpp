#include "content/screens/scope_overlay.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "content/screens/theme.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_rect.h"

namespace content::screens {
namespace {

using engine::Bitmap;
using engine::Color;
using engine::Object;
using engine::Vec2;

constexpr int kScopeSortOrder = -10;  // under the stage's interface, over the world and the gun
constexpr int kLensPixels = 1024;     // the lens picture's side; it spans the screen's height
constexpr float kLensRadius = 0.47f;  // the clear lens, as a share of the picture's side
constexpr float kRimWidth = 0.022f;   // the blued steel ring around it
constexpr float kVignette = 0.10f;    // the lens darkens towards its edge over this share
constexpr float kVignetteDark = 0.55f;
constexpr float kBarOverlap = 4.0f;  // canvas units the side bars reach under the lens picture
constexpr Color kTube = Color::Hex(0x050607);
constexpr Color kRim = Color::Hex(0x23282d);
constexpr Color kLensTint{0.55f, 0.75f, 0.95f, 0.06f};  // coated glass over the view
constexpr Color kReticleBlack = Color::Hex(0x0b0c0d);
constexpr Color kReticleRed = Color::Hex(0xe8322a);

// Coverage of a distance-field shape at one pixel: 1 inside, 0 outside, a pixel of soft edge between.
float Cover(float distancePixels) { return std::clamp(0.5f - distancePixels, 0.0f, 1.0f); }

// Paints a square bitmap from a function of the point (-0.5..0.5, y up) that gives straight colour.
Bitmap Paint(int pixels, const std::function<Color(Vec2 p, float pixel)>& shade) {
  Bitmap b{pixels, pixels, std::vector<uint8_t>(size_t(pixels) * pixels * 4)};
  const float pixel = 1.0f / static_cast<float>(pixels);
  for (int y = 0; y < pixels; ++y)
    for (int x = 0; x < pixels; ++x) {
      const Vec2 p{(x + 0.5f) * pixel - 0.5f, 0.5f - (y + 0.5f) * pixel};
      const Color c = shade(p, pixel);
      uint8_t* out = &b.rgba[(size_t(y) * pixels + x) * 4];
      out[0] = static_cast<uint8_t>(std::lround(std::clamp(c.r, 0.0f, 1.0f) * 255.0f));
      out[1] = static_cast<uint8_t>(std::lround(std::clamp(c.g, 0.0f, 1.0f) * 255.0f));
      out[2] = static_cast<uint8_t>(std::lround(std::clamp(c.b, 0.0f, 1.0f) * 255.0f));
      out[3] = static_cast<uint8_t>(std::lround(std::clamp(c.a, 0.0f, 1.0f) * 255.0f));
    }
  return b;
}

// Source-over of `top` (straight alpha) on `under`.
Color Over(Color top, Color under) {
  const float a = top.a + under.a * (1.0f - top.a);
  if (a <= 0.0f) return Color(0.0f, 0.0f, 0.0f, 0.0f);
  auto mix = [&](float t, float u) { return (t * top.a + u * under.a * (1.0f - top.a)) / a; };
  return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }

// The tube, its steel rim and the lens's darkening edge: everything but a reticle.
Color LensMask(Vec2 p, float pixel) {
  const float r = std::sqrt(p.x * p.x + p.y * p.y);
  // Distances are signed, positive outside the shape they are measured for.
  Color c = WithAlpha(kTube, Cover((kLensRadius + kRimWidth - r) / pixel));
  const float inRim = Cover((r - kLensRadius - kRimWidth) / pixel) * Cover((kLensRadius - r) / pixel);
  c = Over(WithAlpha(kRim, inRim), c);
  const float edge = std::clamp((r - (kLensRadius - kVignette)) / kVignette, 0.0f, 1.0f);
  const float inLens = Cover((r - kLensRadius) / pixel);
  c = Over(WithAlpha(Color(0.0f, 0.0f, 0.0f, 1.0f), inLens * kVignetteDark * edge * edge), c);
  return Over(WithAlpha(kLensTint, inLens), c);
}

// Distance in pixels from p to a bar from a to b of half-width w (all in picture units).
float BarDistance(Vec2 p, Vec2 a, Vec2 b, float w, float pixel) {
  const Vec2 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return (glm::length(p - (a + ab * t)) - w) / pixel;
}

// The sniper's duplex: thick posts from the rim, fine wires in the middle, range dots and a red centre.
Color SniperReticle(Vec2 p, float pixel) {
  constexpr float kPost = 0.0075f, kWire = 0.0012f, kPostStart = 0.11f, kDot = 0.0042f, kDotStep = 0.022f;
  float d = 1e9f;
  for (Vec2 dir : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
    d = std::min(d, BarDistance(p, dir * kPostStart, dir * kLensRadius, kPost, pixel));
    d = std::min(d, BarDistance(p, Vec2(0.0f), dir * kPostStart, kWire, pixel));
    for (int i = 1; i * kDotStep < kPostStart - kDotStep * 0.5f; ++i)
      d = std::min(d, (glm::length(p - dir * (i * kDotStep)) - kDot) / pixel);
  }
  Color c = WithAlpha(kReticleBlack, Cover(d));
  const float centre = (glm::length(p) - kWire * 1.8f) / pixel;
  return Over(WithAlpha(kReticleRed, Cover(centre)), c);
}

// The battle rifle's base reticle: a lit chevron over a bullet-drop post with three stadia lines.
Color ChevronReticle(Vec2 p, float pixel) {
  constexpr float kW = 0.0028f, kArm = 0.028f;
  float d = std::min(BarDistance(p, Vec2(0.0f), Vec2(-kArm, -kArm), kW, pixel),
                     BarDistance(p, Vec2(0.0f), Vec2(kArm, -kArm), kW, pixel));
  Color c = WithAlpha(kReticleRed, Cover(d));
  float post = BarDistance(p, Vec2(0.0f, -kArm * 1.6f), Vec2(0.0f, -kLensRadius), kW * 0.6f, pixel);
  for (int i = 1; i <= 3; ++i) {
    const float y = -kArm * 1.6f - i * 0.045f, half = 0.03f - i * 0.006f;
    post = std::min(post, BarDistance(p, Vec2(-half, y), Vec2(half, y), kW * 0.45f, pixel));
  }
  return Over(c, WithAlpha(kReticleBlack, Cover(post)));
}

// The first variant's reticle: a fine cross inside a lit ring, with a centre dot.
Color RingReticle(Vec2 p, float pixel) {
  constexpr float kRing = 0.06f, kW = 0.0022f, kGap = 0.012f;
  float d = std::abs(glm::length(p) - kRing) / pixel - kW / pixel;
  Color c = WithAlpha(kReticleRed, Cover(d));
  float cross = 1e9f;
  for (Vec2 dir : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)})
    cross = std::min(cross, BarDistance(p, dir * kGap, dir * kLensRadius, kW * 0.6f, pixel));
  c = Over(c, WithAlpha(kReticleBlack, Cover(cross)));
  return Over(WithAlpha(kReticleRed, Cover((glm::length(p) - kW * 1.5f) / pixel)), c);
}

std::shared_ptr<engine::Sprite> Painted(Color (*shade)(Vec2, float), int pixels = kLensPixels) {
  return engine::Sprite::FromBitmap(Paint(pixels, shade));
}

// A full-height square picture in the middle of the screen.
engine::Image& CentredSquare(Object& parent, const char* name, std::shared_ptr<engine::Sprite> sprite) {
  Object& o = parent.CreateChild(name);
  auto& rect = o.AddComponent<engine::UiRect>();
  rect.SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f}, {0.5f, 0.5f});
  rect.sizeDelta = {theme::kReferenceResolution.y, 0.0f};
  rect.SetAnchoredPosition({0.0f, 0.0f});
  auto& image = o.AddComponent<engine::Image>();
  image.sprite = std::move(sprite);
  image.raycastTarget = false;
  return image;
}

// The tube beside the square lens, out to the screen's sides.
void SideBars(Object& parent) {
  const float half = theme::kReferenceResolution.y * 0.5f;
  for (const float side : {0.0f, 1.0f}) {
    Object& o = parent.CreateChild(side == 0.0f ? "TubeLeft" : "TubeRight");
    auto& rect = o.AddComponent<engine::UiRect>();
    rect.SetAnchors({side * 0.5f, 0.0f}, {0.5f + side * 0.5f, 1.0f}, {side, 0.5f});
    rect.sizeDelta = {-half + kBarOverlap, 0.0f};  // a little under the lens, so no seam shows
    rect.SetAnchoredPosition({0.0f, 0.0f});
    auto& image = o.AddComponent<engine::Image>();
    image.color = kTube;
    image.raycastTarget = false;
  }
}

Object& OverlayCanvas(Object& parent, const char* name) {
  Object& root = parent.CreateChild(name);
  root.AddComponent<engine::UiRect>();
  root.AddComponent<engine::Canvas>().sortOrder = kScopeSortOrder;
  theme::ConfigureScaler(root.AddComponent<engine::CanvasScaler>());
  return root;
}

}  // namespace

Object& BuildSniperScopeView(Object& parent) {
  Object& root = OverlayCanvas(parent, "ScopeView");
  SideBars(root);
  CentredSquare(root, "Lens", Painted(LensMask));
  CentredSquare(root, "Reticle", Painted(SniperReticle));
  root.SetActive(false);
  return root;
}

BattleRifleScope BuildBattleRifleScope(Object& parent) {
  Object& root = OverlayCanvas(parent, "GunScope");
  SideBars(root);
  CentredSquare(root, "Lens", Painted(LensMask));
  Object& chevron = CentredSquare(root, "reticle_var0", Painted(ChevronReticle)).GetObject();
  Object& ring = CentredSquare(root, "reticle_var1", Painted(RingReticle)).GetObject();
  ring.SetActive(false);
  root.SetActive(false);
  return {root, chevron, ring};
}

}  // namespace content::screens
