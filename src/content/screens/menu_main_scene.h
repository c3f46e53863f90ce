#pragma once
// The menu scene "sc_menuMain": the range with the current gun on its stand behind the menu hub's screens
// (the title, the main menu, the stage map and the gun-level prompts).
namespace content {

// Registers the "sc_menuMain" recipe.
void RegisterMenuMainScene();

}  // namespace content
