#pragma once
// The sounds of balloons, goats, eagles, launchers, rockets, hypercubes and orbs, registered under "SFX/"
// beside the stage's own and loaded with StageSound.
namespace content::prefabs {

void RegisterTargetSoundsB();

}  // namespace content::prefabs
