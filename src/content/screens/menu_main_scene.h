#pragma once
// The menu scene "sc_menuMain" that the boot ends in: the title card on the game's backdrop, until the
// menu hub with its armoury is built.
namespace content {

// Registers the "sc_menuMain" recipe.
void RegisterMenuMainScene();

}  // namespace content
