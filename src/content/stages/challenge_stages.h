#pragma once
// The twenty daily challenge stages "sc_Challenge_" + key: each lends its own gun at fixed part levels
// and sets a short trial against the clock; two of them float in a stage without gravity.

namespace content::stages {

// Registers every challenge stage.
void RegisterChallengeStages();

}  // namespace content::stages
