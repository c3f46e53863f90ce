#pragma once
// The prize-box bonus stages "sc_" + gun key + "_BONUS_" + 0 to 3 of every gun with bonus stages: four
// boxes with cash amounts behind four stands, shuffled at every start; whatever is shot off a stand into
// a box wins that box's cash once.

namespace content::stages {

// Registers every gun's prize-box stages.
void RegisterBonusStages();

}  // namespace content::stages
