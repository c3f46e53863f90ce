#pragma once
// The four opening stages of the usp, a new player's first minutes: the training stage "j15", where the
// guide teaches aiming, firing, reloading and the sight on steel pins; the SoldierBot introduction "s50",
// led by the guide through standing, head-shot, walking and running robots; "s51", the first stage on
// the player's own, which the robots win if they reach the line; and the boss stage "sBOSS12", where the
// guide teaches the slow-motion boost and a helicopter ending closes the tutorial stretch.
#include <array>
#include <string_view>

namespace content::stages {

// Registers "sc_usp_j15", "sc_usp_s50", "sc_usp_s51" and "sc_usp_sBOSS12".
void RegisterOpeningStages();

// The scene names registered, in the order a new player meets them.
inline constexpr std::array<std::string_view, 4> kOpeningScenes = {"sc_usp_j15", "sc_usp_s50", "sc_usp_s51",
                                                                   "sc_usp_sBOSS12"};

}  // namespace content::stages
