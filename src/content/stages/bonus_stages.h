#pragma once
// The prize-box bonus stages "sc_" + gun key + "_BONUS_" + 0 to 3 of every gun with bonus stages: four
// boxes with cash amounts, shuffled at every start, each with a figure in front of it; the first box that
// the parts of a shot figure fly into wins its cash once.

namespace content::stages {

// Registers every gun's prize-box stages.
void RegisterBonusStages();

}  // namespace content::stages
