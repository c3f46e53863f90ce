#pragma once
// Registers what stage scenes need and the stages themselves: the prefabs they spawn, then every stage.

namespace content::stages {

void RegisterStages();

}  // namespace content::stages
