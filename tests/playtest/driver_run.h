#pragma once
// Runs the playtest driver as the program it is and reads back what it printed: its exit status and its
// JSON lines (a line that is not JSON reads as a discarded value).
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/paths.h"

namespace playtest::testing {

struct ProgramRun {
  int status = -1;                    // -1 when the driver could not be started or did not exit
  std::string out;                    // everything it wrote to standard output
  std::vector<nlohmann::json> lines;  // the same, a JSON value a line
};

// `args` follow the program's name on a shell line; standard error is dropped.
inline ProgramRun Driver(const std::string& args) {
  const auto program = engine::ExecutableDir().parent_path() / "polvar-playtest";
  ProgramRun run;
  FILE* pipe = ::popen((program.string() + " " + args + " 2>/dev/null").c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  const int raw = ::pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::istringstream in(run.out);
  for (std::string line; std::getline(in, line);)
    run.lines.push_back(nlohmann::json::parse(line, nullptr, false));
  return run;
}

// Every value a run printed for a saved key (the script's `state` lines), in order.
inline std::vector<nlohmann::json> States(const ProgramRun& run, const std::string& key) {
  std::vector<nlohmann::json> values;
  for (const nlohmann::json& line : run.lines)
    if (line.is_object() && line.value("state", "") == key) values.push_back(line["value"]);
  return values;
}

}  // namespace playtest::testing
