// The playtest driver: runs the real game without a window, acts only through touch input, and reports
// in JSON lines. The exit status is non-zero on any logged error or failed expectation.
#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "bench.h"
#include "engine/base/log.h"
#include "engine/platform/app_runner.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "error_log.h"
#include "game_stage.h"
#include "headless_game.h"
#include "journey.h"
#include "mode_run.h"
#include "monkey.h"
#include "script.h"
#include "sweep.h"

#include "content/register.h"

namespace {

using nlohmann::json;

// Exit statuses.
constexpr int kPassed = 0;
// CLI11 has its own codes for a bad command line; this one covers a run that could not start, a
// failed check or a logged error.
constexpr int kFailed = 1;
// Equal to kJourneyQuit in journey.h, but the two cannot be mixed up: Journey below sets no
// `quit`, so RunJourney answers it with 0 or 1.
constexpr int kNotBuilt = 2;

constexpr const char* kBootScene = "sc_root";

// Flushes after each line, so that a program reading the pipe gets it at once and a later crash
// loses nothing already reported.
void PrintLine(const json& j) { std::cout << j.dump() << '\n' << std::flush; }

int NotBuilt(const std::string& command) {
  PrintLine({{"command", command}, {"error", "not built yet"}});
  return kNotBuilt;
}

// Needs content::RegisterAll to have run. An error logged while registering fails even this
// command, after the names are printed.
int List() {
  for (const std::string& name : engine::Scenes::RegisteredNames()) std::cout << name << '\n';
  return engine::LogErrorCount() > 0 ? kFailed : kPassed;
}

// Reads and parses the whole script before booting, so a bad file fails at once, with all the
// messages the parser collected in one line. `options` arrives with --seed, --size and --data
// already applied.
int Script(const std::string& file, playtest::HeadlessOptions options) {
  std::ifstream in(file);
  if (!in) {
    PrintLine({{"script", file}, {"error", "cannot read the file"}});
    return kFailed;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::vector<std::string> parseErrors;
  auto lines = playtest::ParseScript(text.str(), parseErrors);
  if (!parseErrors.empty()) {
    PrintLine({{"script", file}, {"error", parseErrors}});
    return kFailed;
  }

  std::string error;
  auto game = playtest::HeadlessGame::Boot(options, &error);
  if (!game) {
    PrintLine({{"script", file}, {"error", error}});
    return kFailed;
  }
  // The load is only asked for here; the one frame gives the engine a turn before the first script
  // line is followed.
  engine::Scenes::LoadAsync(kBootScene);
  game->Frame();
  int failed = playtest::RunScript(*game, lines, std::cout, options.seed);
  // Both counts must be zero. With every line passed but one error logged, the outcome is "failed"
  // with failedLines 0, and the cause stands under "errors".
  bool ok = failed == 0 && engine::LogErrorCount() == 0;
  PrintLine({{"script", file},
             {"outcome", ok ? "passed" : "failed"},
             {"failedLines", failed},
             {"seconds", game->Seconds()},
             {"errors", playtest::CollectedErrors()}});
  return ok ? kPassed : kFailed;
}

// An empty `until` means the whole campaign, so only a given name is looked up, and that before
// the boot, so that a mistyped scene is reported at once.
int Journey(const std::string& until, const std::string& shots, playtest::HeadlessOptions options) {
  if (!until.empty() && !engine::Scenes::IsRegistered(until)) {
    PrintLine({{"journey", until}, {"error", "no such scene; `list` prints them"}});
    return kFailed;
  }
  std::string error;
  auto game = playtest::HeadlessGame::Boot(options, &error);
  if (!game) {
    PrintLine({{"journey", until}, {"error", error}});
    return kFailed;
  }
  playtest::JourneyCommand command{.until = until, .seed = options.seed, .shotDir = shots};
  // With a stage named, limitSeconds stays 0 and RunJourney allows 240 s a stage: 720 s if `until`
  // is the third in the order. The campaign has no last stage to count up to, so it gets its fixed
  // 21600 s.
  if (until.empty()) command.limitSeconds = playtest::kCampaignSeconds;
  return playtest::RunJourney(*game, command, std::cout);
}

// The status follows the collected errors, not the outcome in the printed line. The command has to
// run first, since it may add to those errors.
int Stage(const playtest::StageCommand& command) {
  PrintLine(playtest::RunStageCommand(command));
  return playtest::CollectedErrors().empty() ? kPassed : kFailed;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Plays Polvar without a window, by touch alone, and reports in JSON lines"};
  // Exactly one subcommand must be given; the front() further down relies on it.
  cli.require_subcommand(1);
  playtest::HeadlessOptions options;
  std::string size;
  // Belongs to the program rather than to a subcommand, so it is written before the subcommand's
  // name: --data DIR script FILE.
  cli.add_option("--data", options.dataDir, "Data folder (default: a fresh temporary one)");

  cli.add_subcommand("list", "Print every registered scene name, one a line");

  // Several subcommands bind their options to these same variables. That works because one
  // subcommand runs at a time, but a default changed here changes for all that share it.
  std::string scene, player = "aim", shot, gun, sheet, until;
  // The seed of stage, sweep, mode and monkey. Script and journey write theirs straight into
  // options.seed, and bench keeps its own in benchCommand.
  uint64_t seed = 1;
  float at = 0.0f, minutes = 1.0f;
  int jobs = 1;
  // Checked while parsing, so an unknown player name is refused before anything boots.
  auto players = CLI::IsMember({"aim", "idle", "reckless"});
  auto* stage = cli.add_subcommand("stage", "Play one stage with the gun level it recommends");
  stage->add_option("SCENE", scene)->required();
  stage->add_option("--player", player)->check(players);
  stage->add_option("--seed", seed);
  stage->add_option("--shot", shot, "Save a picture of the screen");
  stage->add_option("--at", at, "Seconds into the stage for --shot");
  std::string frames;
  // The empty group name below keeps this option out of the help text; it still works when given.
  stage->add_option("--frames", frames, "PREFIX: save the start and end frames for a contact sheet")
      ->group("");

  auto* sweep = cli.add_subcommand("sweep", "Play many stages, a line each");
  sweep->add_option("--gun", gun);
  sweep->add_option("--player", player)->check(players);
  sweep->add_option("--seed", seed);
  sweep->add_option("--jobs", jobs)->check(CLI::PositiveNumber);
  sweep->add_option("--sheet", sheet, "Folder for labelled contact sheets");
  int every = 1;
  std::string expect;
  sweep->add_option("--every", every, "Play a sample: every Nth stage in name order")
      ->check(CLI::PositiveNumber);
  sweep->add_option("--expect", expect, "Fail unless every stage is won (win) or none is (lose)")
      ->check(CLI::IsMember({"win", "lose"}));

  std::string file;
  auto* script = cli.add_subcommand("script", "Boot the game and follow a script of taps, waits and checks");
  script->add_option("FILE", file)->required()->check(CLI::ExistingFile);
  // default_str changes only what the help shows. Without --size the variable stays empty, and the
  // width and height of HeadlessOptions stand.
  script->add_option("--size", size, "Screen size in pixels, WIDTHxHEIGHT")->default_str("1280x720");
  script->add_option("--seed", options.seed);

  auto* journey = cli.add_subcommand("journey", "Play from a new save through tutorial and campaign");
  std::string journeyShots;
  journey->add_option("--until", until,
                      "The last stage scene to pass (default: the first gun's campaign, "
                      "then the next gun)");
  journey->add_option("--seed", options.seed);
  journey->add_option("--size", size, "Screen size in pixels, WIDTHxHEIGHT")->default_str("1280x720");
  journey->add_option("--shots", journeyShots, "Folder for a picture of each stage");
  auto* monkey = cli.add_subcommand("monkey", "Random touches, pauses and clock jumps");
  monkey->add_option("--seed", seed);
  monkey->add_option("--minutes", minutes)->check(CLI::PositiveNumber);
  auto* bench = cli.add_subcommand("bench", "Print the performance figures");
  playtest::BenchCommand benchCommand;
  bench->add_option("--scene", benchCommand.scene, "Stage for simulation and drawing (default: most robots)");
  bench->add_option("--sim-seconds", benchCommand.simSeconds, "Game seconds of it at low quality");
  bench->add_option("--high-seconds", benchCommand.highSeconds, "Game seconds of it at high quality");
  bench->add_option("--every", benchCommand.every, "Time the build of every Nth stage")
      ->check(CLI::PositiveNumber);
  bench->add_option("--switches", benchCommand.switches, "Scene switches to watch memory over");
  bench->add_option("--seed", benchCommand.seed);
  bench->add_option("--shots", benchCommand.shots,
                    "Folder for pictures of the title and the stage at each quality");
  bool later = false;
  auto* mode = cli.add_subcommand("mode", "Play the endurance run, a daily challenge or a prize-box stage");
  mode->add_option("SCENE", scene)->required();
  mode->add_option("--player", player)->check(players);
  mode->add_option("--seed", seed);
  mode->add_option("--shot", shot, "Save a picture of the screen");
  mode->add_option("--at", at, "Seconds into the mode for --shot");
  mode->add_flag("--later", later, "The endurance run as a later run: ten groups");

  // Returns from main on a parsing error and also on --help, with CLI11's own status.
  CLI11_PARSE(cli, argc, argv);
  // ParseSize fills both numbers: 1280x720 gives width 1280 and height 720. An empty string means
  // the option was not given, which is no error.
  if (!size.empty() && !engine::ParseSize(size, options.width, options.height)) {
    PrintLine({{"error", fmt::format("--size wants WIDTHxHEIGHT, such as 1280x720, not \"{}\"", size)}});
    return kFailed;
  }

  // Comes before the registration, so that errors logged while registering are collected too.
  playtest::CollectErrors();
  // Fills the scene table that `list` prints and that the checks for a known scene consult, so it
  // must precede every command.
  content::RegisterAll();
  const std::string command = cli.get_subcommands().front()->get_name();
  if (command == "list") return List();
  if (command == "script") return Script(file, options);
  if (command == "stage")
    return Stage({.scene = scene,
                  .player = player,
                  .seed = seed,
                  .shot = shot,
                  .shotAt = at,
                  .framesPrefix = frames,
                  .dataDir = options.dataDir});
  if (command == "mode") {
    PrintLine(playtest::RunModeCommand({.scene = scene,
                                        .player = player,
                                        .seed = seed,
                                        .firstRun = !later,
                                        .shot = shot,
                                        .shotAt = at,
                                        .dataDir = options.dataDir}));
    // As with `stage`, a lost mode alone does not fail the command; a collected error does, and
    // ErrorLine in mode_run.cpp collects one for each refusal.
    return playtest::CollectedErrors().empty() ? kPassed : kFailed;
  }
  if (command == "journey") return Journey(until, journeyShots, options);
  if (command == "sweep") {
    int status = playtest::RunSweep({.gunKey = gun,
                                     .player = player,
                                     .seed = seed,
                                     .jobs = jobs,
                                     .sheetDir = sheet,
                                     .every = every,
                                     .expect = expect},
                                    std::cout);
    // Either cause is enough to fail: the sweep's own status or an error collected in this
    // process.
    return status == 0 && playtest::CollectedErrors().empty() ? kPassed : kFailed;
  }
  if (command == "monkey")
    return playtest::RunMonkey({.seed = seed, .minutes = minutes, .dataDir = options.dataDir}, std::cout);
  if (command == "bench") return playtest::RunBench(benchCommand, std::cout);
  // Reached only by a subcommand that is declared above but has no branch here. A new one needs
  // both.
  return NotBuilt(command);
}
