#pragma once
// Registers every scene recipe, prefab and resource of the game with the engine, by name.
namespace content {

// Call once before the boot scene loads.
void RegisterAll();

}  // namespace content
