#pragma once
// The targets and props only the scripted stages use, whole and ready to shoot: a glass circle on a post
// that shatters in place, a button on a post that switches on at a hit (and off at the next), and a loose
// wooden pallet for animals and cans to stand on. Each stands on its origin and faces a shooter who looks
// along +z.
#include <string_view>

namespace content::prefabs {

inline constexpr std::string_view kGlassCircle = "Targets/glass_circle";
inline constexpr std::string_view kButton = "Targets/button";
inline constexpr std::string_view kPallet = "Props/pallet";  // its body is on the child "Pallet"

// Registers the prefabs of this file.
void RegisterScriptedTargetPrefabs();

}  // namespace content::prefabs
