/*
 * Builds the bar as three stacked images on a world-space canvas laid out in canvas units and
 * scaled down to metres. The caller gets the root and the fill image, whose filled amount can then
 * change without touching the layout.
 */
#include "content/models/targets_b/health_bar_model.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace content::models {
namespace {
constexpr float kCanvasWidth = 120.0f, kCanvasHeight = 20.0f;  // canvas units
constexpr float kFrame = 3.0f;
constexpr engine::Color kFrameColour = engine::Color::Hex(0x15171b, 0.85f);
constexpr engine::Color kTrackColour = engine::Color::Hex(0x3a3f47, 0.9f);
constexpr engine::Color kFullColour = engine::Color::Hex(0x4ee05a);

engine::Image& Layer(engine::Object& parent, const char* name, engine::Color colour, float inset) {
  engine::Object& o = parent.CreateChild(name);
  auto& r = o.AddComponent<engine::UiRect>();
  r.Stretch();
  // Stretch ties the size to the parent, so a negative delta shrinks it on both sides: an inset of
  // 3 turns 120 by 20 into 114 by 14.
  r.sizeDelta = {-2.0f * inset, -2.0f * inset};
  auto& image = o.AddComponent<engine::Image>();
  image.color = colour;
  return image;
}
}  // namespace

HealthBarParts BuildHealthBar(engine::Object& parent, engine::Vec3 localPosition, float width) {
  engine::Object& bar = parent.CreateChild("HealthBar");
  bar.GetTransform().SetLocalPosition(localPosition);
  // A width of 0.6 gives 0.005 metres per unit, so the 20 units of height become 0.1 metres.
  const float metresPerUnit = width / kCanvasWidth;
  bar.GetTransform().SetLocalScale(engine::Vec3(metresPerUnit));
  auto& canvas = bar.AddComponent<engine::Canvas>();
  canvas.mode = engine::CanvasMode::World;
  canvas.pixelsPerUnit = 4.0f;
  auto& rect = bar.AddComponent<engine::UiRect>();
  rect.sizeDelta = {kCanvasWidth, kCanvasHeight};
  Layer(bar, "Frame", kFrameColour, 0.0f);
  Layer(bar, "Track", kTrackColour, kFrame);
  engine::Image& fill = Layer(bar, "Fill", kFullColour, kFrame);
  // With its origin on the left, a partial fill keeps its left end and uncovers the track from the
  // right.
  fill.type = engine::ImageType::Filled;
  fill.fillMethod = engine::FillMethod::Horizontal;
  fill.fillOrigin = engine::FillOrigin::kLeft;
  return {&bar, &fill};
}

}  // namespace content::models
