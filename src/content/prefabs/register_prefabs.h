#pragma once
// Registers everything a stage spawns by name: its sounds, effect templates, targets and guns.

namespace content::prefabs {

void RegisterPrefabs();

}  // namespace content::prefabs
