#pragma once
// The pip stages of every gun's campaign (the stages whose targets are pips): pip figures in the range,
// each wearing a mark (a cowboy hat, a watermelon, pliers or a medal), the marks the stage lets be shot,
// the clock, and the reward chest behind the player. The pip figure is a prefab of its own.

namespace content::stages {

// The pip figure's prefab name.
inline constexpr const char* kPipFigure = "Targets/pip_figure";

// Registers the pip figure and every pip stage that no other recipe has registered yet.
void RegisterPipStages();

}  // namespace content::stages
