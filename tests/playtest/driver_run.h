#pragma once
// Runs the playtest driver as the program it is and reads back what it printed: its exit status and its
// JSON lines (a line that is not JSON reads as a discarded value).
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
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

// The last line a run printed: a stage's result, a sweep's summary (a discarded value when it printed none).
inline nlohmann::json Last(const ProgramRun& run) {
  return run.lines.empty() ? nlohmann::json(nlohmann::json::value_t::discarded) : run.lines.back();
}

// A data folder of the test's own under the system's temporary folder (`name` and the process id), made
// empty and removed at the end, so that runs of the driver share a save.
struct DataFolder {
  std::filesystem::path dir;
  explicit DataFolder(const std::string& name)
      : dir(std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()))) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  ~DataFolder() { std::filesystem::remove_all(dir); }
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  // Writes a save file that the game merges into a new game's defaults.
  void Save(const nlohmann::json& save) const { std::ofstream(dir / "SaveFile.sgf") << save.dump(); }
};

#ifdef PLAYTEST_SCRIPTS_DIR
// The driver following one of the playtest scripts over the data folder `data`. The stage is drawn in
// software, so the roads are played on the driver's smaller screen.
inline ProgramRun Script(const std::filesystem::path& data, const std::string& file,
                         const std::string& size = "640x360") {
  const auto script = std::filesystem::path(PLAYTEST_SCRIPTS_DIR) / file;
  return Driver("--data " + data.string() + " script " + script.string() + " --size " + size);
}
#endif

// Every value a run printed for a saved key (the script's `state` lines), in order.
inline std::vector<nlohmann::json> States(const ProgramRun& run, const std::string& key) {
  std::vector<nlohmann::json> values;
  for (const nlohmann::json& line : run.lines)
    if (line.is_object() && line.value("state", "") == key) values.push_back(line["value"]);
  return values;
}

}  // namespace playtest::testing
