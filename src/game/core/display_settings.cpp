/*
 * Passes scene values on to the engine's quality settings and fits a canvas scaler's reference
 * size to the screen's shape at start.
 */
#include "game/core/display_settings.h"

#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "engine/render/quality.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_scaler.h"

namespace game {

void SetQuality::SetQualityDropdown(int index) { engine::Quality::SetLevel(index, false); }

void ShadowDistance::OnStart() { engine::Quality::SetShadowDistance(shadowDistance); }

void CanvasResolutionSetter::OnStart() {
  const float width = static_cast<float>(engine::Screen::Width());
  AspectRatio = width > 0.0f ? static_cast<float>(engine::Screen::Height()) / width : 0.0f;
  // 1080 / 1920 = 0.5625 stops here; 1536 / 2048 = 0.75 goes on. A screen width of 0 gives 0 and
  // leaves the scaler alone.
  if (AspectRatio <= kTallAspect) return;
  auto* scaler = GetComponent<engine::CanvasScaler>();
  if (!scaler) {
    engine::LogError("CanvasResolutionSetter on \"{}\" needs a CanvasScaler on the same object; add one.",
                     GetObject().Name());
    return;
  }
  scaler->referenceResolution = {kTallWidth, kTallHeight};
}

}  // namespace game
