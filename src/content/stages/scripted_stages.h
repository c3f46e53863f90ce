#pragma once
// The scripted stages: pop-up waves, animated stages, simple quota rules and boss phases, each scene
// carrying the script of its gun and stage key and registered as "sc_" + gun key + "_" + stage key.
#include <span>
#include <string_view>

namespace content::stages {

// Registers every scripted stage of this file.
void RegisterScriptedStages();

// The scene names registered.
std::span<const std::string_view> ScriptedStageScenes();

}  // namespace content::stages
