#pragma once
// The currency bar of the boot scene: cash, gold and shards with their store buttons and pop-up adders,
// the energy slot, the boost meter with its refill panel, all on a canvas of their own over every menu.
#include <memory>
#include <string_view>

namespace engine {
class AnimatorController;
}

namespace content {

inline constexpr std::string_view kTopBarPrefab = "Managers/TopBar";
inline constexpr int kTopBarSortOrder = 60;  // over the menus and result screens, under popups and fades

// Registers the prefab; the boot scene spawns it.
void RegisterTopBar();
// An adder's animator: the trigger pops its label up beside the counter, holds it and lets it go.
std::shared_ptr<engine::AnimatorController> AdderController(std::string_view trigger);

}  // namespace content
