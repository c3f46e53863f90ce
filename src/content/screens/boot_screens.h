#pragma once
// The boot scene "sc_root" (the long-lived managers and the loading screen) and, until the real menu is
// built, a plain "sc_menuMain" that the boot ends in.
namespace content {

void RegisterBootScreens();
void RegisterRootScene();             // "sc_root"
void RegisterMenuPlaceholderScene();  // "sc_menuMain", to be replaced by the menu hub

}  // namespace content
