#include "engine/render/quality.h"

#include <algorithm>
#include <array>

#include "engine/base/log.h"

namespace engine {

namespace {
constexpr std::array<QualityLevel, 3> kLevels{{
    // On a software rasteriser every sample of every pixel is paid for: multisampling would cost as much as
    // the rest of the picture, while one pass that smooths the edges of the finished world costs a tenth.
    //   name     smooth  resolution  shadow map  distance  soft
    {"Low", false, 0.75f, 1024, 15.0f, false},
    {"Medium", true, 1.0f, 2048, 25.0f, true},
    {"High", true, 1.0f, 2048, 40.0f, true},
}};
constexpr int kDefaultLevel = 1;

int gLevel = kDefaultLevel;
int gApplied = kDefaultLevel;
float gShadowDistance = kLevels[kDefaultLevel].shadowDistance;
}  // namespace

int Quality::LevelCount() { return static_cast<int>(kLevels.size()); }
int Quality::Level() { return gLevel; }
const QualityLevel& Quality::Current() { return kLevels[size_t(gLevel)]; }
const QualityLevel& Quality::Applied() { return kLevels[size_t(gApplied)]; }

std::vector<std::string> Quality::Names() {
  std::vector<std::string> names;
  for (const QualityLevel& l : kLevels) names.emplace_back(l.name);
  return names;
}

void Quality::SetLevel(int level, bool applyExpensiveChanges) {
  if (level < 0 || level >= LevelCount()) {
    LogError("Quality::SetLevel({}): there are levels 0 to {}; the level stays {}", level, LevelCount() - 1,
             gLevel);
    return;
  }
  gLevel = level;
  gShadowDistance = kLevels[size_t(level)].shadowDistance;
  if (applyExpensiveChanges) gApplied = level;
}

float Quality::ShadowDistance() { return gShadowDistance; }
void Quality::SetShadowDistance(float metres) { gShadowDistance = std::max(metres, 0.0f); }
void Quality::ApplyPending() { gApplied = gLevel; }

}  // namespace engine
