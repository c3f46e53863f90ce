#pragma once
// The message centre of the boot scene: the one-line popup, the sliding banner, the shortage popups with
// their store buttons, the keycard popup and the celebrations, on a canvas over every screen.
#include <memory>
#include <string_view>

namespace engine {
class Sprite;
}

namespace content {

inline constexpr std::string_view kMessageCenterPrefab = "Managers/MessageCenter";
inline constexpr int kMessageSortOrder = 150;  // over menus, the bar and the loading screen; under fades

// Registers the prefab; the boot scene spawns it.
void RegisterMessageCentre();
// The picture of a keycard grade: 1 basic, 2 advanced, 3 all access.
std::shared_ptr<engine::Sprite> KeycardSprite(int grade);

}  // namespace content
