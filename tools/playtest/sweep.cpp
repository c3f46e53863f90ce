#include "sweep.h"

#include <fmt/format.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <ostream>
#include <thread>
#include <vector>

#include "contact_sheet.h"
#include "error_log.h"
#include "game_stage.h"

namespace playtest {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

struct StageRun {
  std::string scene;
  json line;
  int status = 0;
};

// The child's stdout, and its exit status (-1 when it did not exit normally).
std::string RunChild(const std::string& commandLine, int* status) {
  std::string out;
  FILE* pipe = ::popen(commandLine.c_str(), "r");
  if (!pipe) {
    *status = -1;
    return out;
  }
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  const int raw = ::pclose(pipe);
  *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return out;
}

// Scene names are registered names: letters, digits and underscores, safe on a command line. Anything
// else is quoted for the shell all the same.
std::string Quoted(const std::string& word) {
  std::string q = "'";
  for (char c : word) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

StageRun PlayOne(const std::string& self, const std::string& scene, const SweepCommand& command,
                 const fs::path& framesDir) {
  std::string line = fmt::format("{} stage {} --player {} --seed {}", Quoted(self), Quoted(scene),
                                 Quoted(command.player), command.seed);
  if (!framesDir.empty()) line += " --frames " + Quoted((framesDir / scene).string());
  StageRun run{scene, {}, 0};
  const std::string out = RunChild(line, &run.status);
  const size_t start = out.rfind('\n', out.size() >= 2 ? out.size() - 2 : 0);
  const std::string last = out.substr(start == std::string::npos ? 0 : start + 1);
  run.line = json::parse(last, nullptr, false);
  if (run.line.is_discarded() || !run.line.is_object()) {
    run.line = {{"scene", scene},
                {"error", fmt::format("the stage run ended with status {} and no result line", run.status)},
                {"errors", json::array()}};
    if (run.status == 0) run.status = 1;
  }
  return run;
}

// The stages' indices, those that may run longest first, so that the last to finish are short ones and
// the cores stay busy to the end; in name order among equals.
std::vector<size_t> LongestFirst(const std::vector<std::string>& scenes) {
  std::vector<double> timeout(scenes.size(), 0.0);
  std::string why;
  for (size_t i = 0; i < scenes.size(); ++i)
    if (auto stage = FindStage(scenes[i], &why)) timeout[i] = StageTimeout(*stage);
  std::vector<size_t> order(scenes.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return timeout[a] > timeout[b]; });
  return order;
}

}  // namespace

int RunSweep(const SweepCommand& command, std::ostream& out) {
  std::vector<std::string> scenes;
  const std::vector<std::string> all = StageScenes(command.gunKey);
  // A sample takes the middle stage of each run of `every`, so that it is not led by one gun's first stages.
  const size_t every = size_t(std::max(1, command.every));
  for (size_t i = every / 2; i < all.size(); i += every) scenes.push_back(all[i]);
  if (scenes.empty()) {
    const std::string why =
        command.gunKey.empty()
            ? std::string("no stage scenes are registered")
            : fmt::format("no stage scenes of the gun \"{}\" are registered", command.gunKey);
    out << json{{"sweep", command.gunKey}, {"error", why}}.dump() << '\n';
    return 1;
  }
  std::error_code ec;
  const std::string self = fs::read_symlink("/proc/self/exe", ec).string();
  fs::path framesDir;
  if (!command.sheetDir.empty()) {
    framesDir = command.sheetDir / "frames";
    fs::create_directories(framesDir, ec);
  }

  // Children that run side by side already share out the machine's cores: each draws in software on its
  // own thread, which costs less processor time than the rasteriser's threads handing work about. A number
  // the caller set stands.
  if (command.jobs > 1) setenv("LP_NUM_THREADS", "0", 0);

  const std::vector<size_t> order = LongestFirst(scenes);
  std::vector<StageRun> runs(scenes.size());
  std::vector<bool> done(scenes.size(), false);
  size_t next = 0, printed = 0;
  std::mutex mutex;
  auto worker = [&] {
    for (;;) {
      size_t index;
      {
        std::lock_guard lock(mutex);
        if (next >= order.size()) return;
        index = order[next++];
      }
      StageRun run = PlayOne(self, scenes[index], command, framesDir);
      std::lock_guard lock(mutex);
      runs[index] = std::move(run);
      done[index] = true;
      // Lines come out in name order, each as soon as those before it are in.
      for (; printed < scenes.size() && done[printed]; ++printed)
        out << runs[printed].line.dump() << '\n' << std::flush;
    }
  };
  std::vector<std::thread> workers;
  for (int i = 0; i < std::max(1, command.jobs); ++i) workers.emplace_back(worker);
  for (std::thread& t : workers) t.join();

  std::map<std::string, int> outcomes;
  int failedRuns = 0;
  json unexpected = json::array();
  for (const StageRun& run : runs) {
    const std::string outcome = run.line.value("outcome", std::string("error"));
    ++outcomes[outcome];
    failedRuns += run.status != 0 ? 1 : 0;
    const bool won = outcome == "won";
    if ((command.expect == "win" && !won) || (command.expect == "lose" && won))
      unexpected.push_back(run.scene);
  }
  json summary = {{"sweep", command.gunKey.empty() ? "all" : command.gunKey},
                  {"player", command.player},
                  {"stages", scenes.size()},
                  {"outcomes", outcomes},
                  {"failedRuns", failedRuns}};
  if (!command.expect.empty()) summary["unexpected"] = unexpected;
  if (!command.sheetDir.empty()) {
    std::vector<SheetEntry> entries;
    for (const StageRun& run : runs)
      entries.push_back({run.scene, run.line.value("outcome", std::string("error")),
                         ReadPicture(framesDir / (run.scene + "_start.png")),
                         ReadPicture(framesDir / (run.scene + "_end.png"))});
    json sheets = json::array();
    for (const fs::path& f : WriteContactSheets(entries, command.sheetDir)) sheets.push_back(f.string());
    summary["sheets"] = sheets;
    fs::remove_all(framesDir, ec);
  }
  out << summary.dump() << '\n';
  return failedRuns > 0 || !unexpected.empty() || !CollectedErrors().empty() ? 1 : 0;
}

}  // namespace playtest
