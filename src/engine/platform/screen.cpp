/*
 * Holds the screen's size, density and frame-rate target as process-wide values that the static
 * accessors share.
 */
#include "engine/platform/screen.h"

namespace engine {
namespace {
int gWidth = 1280;
int gHeight = 720;
float gDpi = 96.0f;
int gTargetFps = 60;
}  // namespace

int Screen::Width() { return gWidth; }
int Screen::Height() { return gHeight; }
float Screen::Dpi() { return gDpi; }
int Screen::TargetFrameRate() { return gTargetFps; }
void Screen::SetTargetFrameRate(int fps) { gTargetFps = fps; }
void Screen::SetSize(int width, int height, float dpi) {
  // A size of zero or less becomes 1, keeping both dimensions positive.
  gWidth = width > 0 ? width : 1;
  gHeight = height > 0 ? height : 1;
  gDpi = dpi > 0.0f ? dpi : 96.0f;
}

}  // namespace engine
