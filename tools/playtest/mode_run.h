#pragma once
// The special modes played whole: the endurance run, a daily challenge, a prize-box stage. Each is
// started as its menu screen starts it (the game state the mode reads is set first), played by one
// simulated player, and judged from the screens it shows: a result, a bonus result or the endurance
// run's gold cash-out is a win, the fail screen a loss.
#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace playtest {

struct ModeCommand {
  std::string scene;  // "sc_Endurance1", "sc_Challenge_" + key, "sc_" + gun + "_BONUS_" + number
  std::string player = "aim";
  uint64_t seed = 1;
  bool firstRun = true;  // the endurance run as a first run: three groups
  std::filesystem::path shot;
  double shotAt = 0.0;
  double timeoutSeconds = 300.0;  // game seconds; the later endurance run takes minutes
  std::filesystem::path dataDir;
};

// Plays the mode and returns its JSON line: scene, outcome, seconds, shots, hits, errors, and the cash
// and gold in the save afterwards.
nlohmann::json RunModeCommand(const ModeCommand& command);

}  // namespace playtest
