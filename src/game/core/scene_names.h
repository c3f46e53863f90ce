#pragma once
// What a scene's name says: stage scenes are "sc_" + gun key + "_" + stage key.
#include <optional>
#include <string_view>

namespace game {

inline constexpr std::string_view kRootScene = "sc_root";
inline constexpr std::string_view kMenuScene = "sc_menuMain";

// The stage index that a scene's name gives: the last part's position in the stage order of the gun that
// the part before it names (-1 when that order lacks it). Nothing when the part before the last is not a
// gun key, so such scenes leave the current index alone.
std::optional<int> StageIndexFromSceneName(std::string_view sceneName);

}  // namespace game
