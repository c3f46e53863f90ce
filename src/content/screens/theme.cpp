#include "content/screens/theme.h"

#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_rect.h"

namespace content::theme {

void ConfigureScaler(engine::CanvasScaler& scaler) {
  scaler.scaleMode = engine::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = kReferenceResolution;
  scaler.matchWidthOrHeight = kMatchHeight;
}

void ApplySafeFrame(engine::UiRect& rect) {
  rect.SetAnchors(kSafeFraction, Vec2(1.0f) - kSafeFraction, {0.5f, 0.5f});
  rect.sizeDelta = Vec2(-2.0f * kSafeMargin);
  rect.SetAnchoredPosition({0.0f, 0.0f});
}

void AnchorAt(engine::UiRect& rect, Vec2 point, Vec2 offset) {
  rect.SetAnchors(point, point, point);
  rect.SetAnchoredPosition(offset);
}

float PixelsToPoints(float pixels, float screenHeight) {
  // The canvas follows the screen's height, so a length's share of the height is the same on every
  // device; on the smallest phone that share of its short side is the length in points.
  return screenHeight > 0.0f ? pixels / screenHeight * kShortSidePoints : 0.0f;
}

}  // namespace content::theme
