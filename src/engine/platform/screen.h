#pragma once
// The screen (window or off-screen target) in pixels, and the frame-rate target.
namespace engine {

class Screen {
 public:
  static int Width();
  static int Height();
  static float Dpi();  // dots per inch; 96 on a desktop window
  static float Aspect() { return Height() > 0 ? float(Width()) / float(Height()) : 1.0f; }
  static int TargetFrameRate();  // frames a second the main loop aims at; -1 means as fast as it can
  static void SetTargetFrameRate(int fps);
  // Set by the platform layer when the window or off-screen target changes size.
  static void SetSize(int width, int height, float dpi = 96.0f);
};

}  // namespace engine
