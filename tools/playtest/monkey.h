#pragma once
// The monkey run: the real game, from a new save, handed to the monkey player for a number of game minutes.
// After every action it checks that nothing logged an error, that no balance went below zero and that the
// screen still offers a way on (a button to press) within a while; a game that quits is started again on
// the same data folder, as a player would. Prints a JSON line per failure, with the texts then on the
// screen, and one summary line.
#include <cstdint>
#include <filesystem>
#include <iosfwd>

namespace playtest {

struct MonkeyOptions {
  uint64_t seed = 1;
  double minutes = 1.0;           // of game time
  std::filesystem::path dataDir;  // empty: a fresh temporary folder, removed afterwards
  int width = 640;
  int height = 360;
};

// The exit status: 0 when every check held.
int RunMonkey(const MonkeyOptions& options, std::ostream& out);

}  // namespace playtest
