#pragma once
// The endurance run's scene "sc_Endurance1": thirteen target groups that come up one after the other, the
// gold section with its chest, gold pins and gold bars, and the endurance panel.

namespace content::stages {

// Registers the endurance scene.
void RegisterEnduranceStages();

}  // namespace content::stages
