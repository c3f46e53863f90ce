#pragma once
// Small widgets of the menus: the blink clock and the loading overlay of the boot scene, and the main
// menu's column of shortcuts to the calendar, the store, the operations, the achievements and the progress
// screen, with their badges.
#include <string_view>

namespace engine {
class Object;
}
namespace game {
class MenuChallenge;
class menuManager;
}  // namespace game

namespace content {

inline constexpr std::string_view kBlinkClockPrefab = "Managers/SynchronizedBlinkController";
inline constexpr std::string_view kLoadingOverlayPrefab = "Managers/LoadingScreenOverlay";
inline constexpr int kLoadingOverlaySortOrder = 90;  // over the store, under the loading screen

// Registers the two prefabs; the boot scene spawns them.
void RegisterBadges();
// The shortcuts column on the right of the main menu; `progress` is the progress screen it opens.
void BuildMenuShortcuts(engine::Object& menuMain, game::menuManager& hub, engine::Object* progress);
// The mode chooser's marks: the challenge tab's while today's challenge can be played, the endurance tab's
// while a run can be started.
void AddModeBadges(engine::Object& challengeTab, engine::Object& enduranceTab,
                   game::MenuChallenge* challenge);

}  // namespace content
