#pragma once
// Where a stage leads: the scene names of the current gun's stages and modes, and the sector step of a
// win, read from the game state (the current gun, stage index, bonus index and challenge index).
#include <string>

namespace game {

inline constexpr const char* kEnduranceScene = "sc_Endurance1";
inline constexpr const char* kGauntletAlphaScene = "sc_gauntlet_alpha";
inline constexpr const char* kGauntletBravoScene = "sc_gauntlet_bravo";

// The current gun's key; empty, with a logged error, when the gun number names no gun.
std::string CurrentGunKey();
// "sc_" + gun key + "_" + the stage key at the current stage index.
std::string OrdinarySceneName();
// "sc_" + gun key + "_BONUS_" + the current bonus scene number.
std::string BonusSceneName();
// "sc_" + gun key + "_WAVES".
std::string WavesSceneName();
// The second run once the first is completed, else the first.
std::string GauntletSceneName();
// "sc_Challenge_" + the key of the current daily challenge.
std::string ChallengeSceneName();

// The number of stages in the current gun's order.
int CurrentGunStageCount();
// The sector step of a won stage at `stageIndex` of gun `gunNum`: when it closes a sector, the next
// sector's stages become NEW (only the next stage after the usp's first sector). Gives the number of the
// sector unlocked, or -1 when the win closes no sector or no sector follows.
int MarkNextSectorAsNew(int gunNum, int stageIndex);
// A pass of the stage at `stageIndex` of gun `gunNum` opens the next stage of the order (a locked one
// becomes NEW) and moves the gun's optimal next stage on to it. The result screen's pass star does this
// for the stages that reach it unpassed; boss, waves and pip stages are marked passed before it.
bool OpenNextStage(int gunNum, int stageIndex);  // false when no stage follows

}  // namespace game
