#pragma once
// The performance figures, measured on the real game without a window: simulation and drawing in the
// heaviest stage, launch, stage builds and memory over many scene switches. Each figure is one JSON line
// with its target and whether it is met.
#include <cstdint>
#include <ostream>
#include <string>

namespace playtest {

struct BenchCommand {
  std::string scene;          // the stage to load for simulation and drawing; empty: the one with most robots
  double simSeconds = 40.0;   // game seconds of that stage at low quality
  double highSeconds = 10.0;  // and at high quality
  int every = 6;              // stage builds are timed on every Nth stage in name order
  int switches = 200;         // scene switches over which resident memory is watched
  uint64_t seed = 1;
  std::string shots;  // a folder for the pictures the drawing figures were taken on; empty: none
};

// Prints the figures, a line each, and a last line naming those that fall short. 0 when every figure
// could be measured, whether or not it meets its target.
int RunBench(const BenchCommand& command, std::ostream& out);

}  // namespace playtest
