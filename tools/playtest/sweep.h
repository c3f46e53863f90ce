#pragma once
// Many stages, each played by its own run of the driver (so that no state carries over), several at a
// time. A JSON line for each stage in name order, then a summary line.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

namespace playtest {

struct SweepCommand {
  std::string gunKey;  // empty: the stages of every gun
  std::string player = "aim";
  uint64_t seed = 1;
  int jobs = 1;
  std::filesystem::path sheetDir;  // empty: no contact sheets
  int every = 1;                   // a sample: the middle stage of every run of this many, in name order
  std::string expect;              // "win" or "lose": any other outcome fails the sweep; empty: any
};

// Returns the exit status: non-zero when any stage run logged an error or could not run, or ended other
// than the command expects (the summary names those stages).
int RunSweep(const SweepCommand& command, std::ostream& out);

}  // namespace playtest
