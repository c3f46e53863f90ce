#pragma once
// Named display quality levels: edge smoothing, resolution, shadow detail and shadow distance.
#include <string>
#include <vector>

namespace engine {

struct QualityLevel {
  const char* name;
  bool smoothEdges;       // a pass over the finished world smooths its stair-stepped edges
  float resolutionScale;  // of the screen's pixels that the world is drawn at (the interface stays sharp)
  int shadowMapSize;      // texels on a side; 0 switches shadows off
  float shadowDistance;   // metres from the camera within which shadows are drawn
  bool softShadows;       // filtered over several taps
};

class Quality {
 public:
  static int LevelCount();
  static int Level();
  // The chosen level. Its costly parts (anti-aliasing, resolution, shadow map size) may still be pending.
  static const QualityLevel& Current();
  // The level whose costly parts are in force.
  static const QualityLevel& Applied();
  static std::vector<std::string> Names();
  // Switches level and resets the shadow distance to the level's. Without `applyExpensiveChanges` the
  // costly parts wait until the frame target is next made (the screen changes size), so the switch
  // costs no stall in the middle of play.
  static void SetLevel(int level, bool applyExpensiveChanges = true);

  static float ShadowDistance();
  static void SetShadowDistance(float metres);
  // The frame target is being made anew: pending costly changes take effect.
  static void ApplyPending();
};

}  // namespace engine
