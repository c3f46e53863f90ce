/*
 * Splits a scene name at its underscores and looks up the last two parts as gun key and stage key,
 * whatever stands before them.
 */
#include "game/core/scene_names.h"

#include <string>
#include <vector>

#include "game/data/stage_orders.h"

namespace game {

std::optional<int> StageIndexFromSceneName(std::string_view sceneName) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t i = 0; i <= sceneName.size(); ++i) {
    // The extra pass at the end closes the last part: "sc_root" gives "sc" and "root".
    if (i == sceneName.size() || sceneName[i] == '_') {
      parts.push_back(sceneName.substr(start, i - start));
      start = i + 1;
    }
  }
  if (parts.size() < 2) return std::nullopt;
  const std::string_view gunKey = parts[parts.size() - 2];
  if (!FindCampaign(gunKey)) return std::nullopt;
  return StageIndexOf(gunKey, parts.back());
}

}  // namespace game
