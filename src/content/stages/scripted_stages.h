#pragma once
// The scripted stages: pop-up waves, animated stages, simple quota rules and boss phases, each scene
// carrying the script of its gun and stage key and registered as "sc_" + gun key + "_" + stage key.
#include <span>
#include <string_view>

namespace content::stages {

// Registers every scripted stage: those of this family's own file, the rides (scripted_rides.h) and the
// phase stages (scripted_phases.h).
void RegisterScriptedStages();

// The scene names registered.
std::span<const std::string_view> ScriptedStageScenes();

// The gun number of a scene name "sc_" + gun key + "_" + stage key.
int GunOfScene(std::string_view scene);

}  // namespace content::stages
