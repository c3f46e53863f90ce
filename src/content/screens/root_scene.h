#pragma once
// The boot scene "sc_root": the long-lived managers, the loading screen (splash, bar and one line of text)
// and the full-screen fade of scene switches. It is loaded first and never unloaded.
namespace content {

inline constexpr const char* kRootSceneName = "sc_root";

// Registers the "sc_root" recipe.
void RegisterRootScene();

}  // namespace content
