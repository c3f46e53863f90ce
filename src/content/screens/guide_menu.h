#pragma once
// The menu scene's tutorial: the MenuTutorial component with the guide's appearances in the menu (the
// first-play welcome, the upgrade, boss and variant guides) and the upgrade guide's five panels.
namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace game {
class MenuTutorial;
class menuManager;
}  // namespace game

namespace content {

// Builds the menu tutorial over the menu's canvas; it runs its steps when the menu scene starts.
game::MenuTutorial& BuildMenuTutorial(engine::Scene& scene, game::menuManager& hub);

}  // namespace content
