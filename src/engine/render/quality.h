#pragma once
// Named display quality levels: anti-aliasing, shadow detail and shadow distance.
#include <string>
#include <vector>

namespace engine {

struct QualityLevel {
  const char* name;
  int msaaSamples;       // 0 for none
  int shadowMapSize;     // texels on a side; 0 switches shadows off
  float shadowDistance;  // metres from the camera within which shadows are drawn
  bool softShadows;      // filtered over several taps
};

class Quality {
 public:
  static int LevelCount();
  static int Level();
  static const QualityLevel& Current();
  static std::vector<std::string> Names();
  // Switches level and resets the shadow distance to the level's. Without `applyExpensiveChanges` the
  // anti-aliasing waits until the frame target is next made (a resize), so the switch costs no stall.
  static void SetLevel(int level, bool applyExpensiveChanges = true);

  static float ShadowDistance();
  static void SetShadowDistance(float metres);
  // Samples the frame target should have now; the drawing subsystem follows it.
  static int MsaaSamples();
  // The frame target is being made anew: pending costly changes take effect.
  static void ApplyPending();
};

}  // namespace engine
