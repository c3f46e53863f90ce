#include "bench.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/input/input.h"
#include "engine/render/quality.h"
#include "engine/render/render_subsystem.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "error_log.h"
#include "game/core/global_game_manager.h"
#include "game/core/global_var.h"
#include "game/core/scene_names.h"
#include "game/services/music_manager.h"
#include "game/stage/scene_manager.h"
#include "game_stage.h"
#include "headless_game.h"
#include "perception.h"
#include "players/player.h"
#include "screen_reader.h"
#include "stage_run.h"

namespace playtest {
namespace {

using nlohmann::json;

// The targets the figures are held to.
constexpr double kSimP99TargetMs = 4.0;
constexpr int kDrawCallTarget = 200;
constexpr double kLowFpsTarget = 60.0, kHighFpsTarget = 30.0;
constexpr double kLaunchTargetMs = 1000.0;
constexpr double kStageBuildTargetMs = 250.0;
constexpr double kResidentTargetMb = 300.0;
// Resident memory wanders by a few pages from one switch to the next (allocator caches, the glyph atlas);
// more than this over the switches is growth.
constexpr double kGrowthToleranceMb = 4.0;

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kLowQuality = 0, kHighQuality = 2;
constexpr std::string_view kPlayer = "aim";
constexpr int kWarmSwitches = 20;        // switches before resident memory is taken as the base
constexpr double kSwitchSeconds = 15.0;  // game seconds a scene switch may take
constexpr double kSettleSeconds = 1.0;   // in a stage before leaving it

double WallMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

double ProcessCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) * 1e-3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"), as MB.
double StatusMb(const std::string& field) {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(field + ":", 0) == 0)
      return std::strtod(line.c_str() + field.size() + 1, nullptr) / 1024.0;
  return 0.0;
}

std::string CpuModel() {
  std::ifstream in("/proc/cpuinfo");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("model name", 0) == 0) {
      const size_t colon = line.find(':');
      return colon == std::string::npos ? line : line.substr(line.find_first_not_of(' ', colon + 1));
    }
  return "unknown";
}

std::string GlString(GLenum name) {
  const auto* s = reinterpret_cast<const char*>(glGetString(name));
  return s ? s : "none";
}

double Percentile(std::vector<double> values, double q) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, size_t(q * double(values.size() - 1) + 0.5))];
}

double Mean(const std::vector<double>& values) {
  return values.empty() ? 0.0 : std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

// The picture last drawn, as `name`.png in the bench's picture folder, when it has one.
void Shoot(HeadlessGame& game, const BenchCommand& command, const std::string& name) {
  if (command.shots.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(command.shots, ec);
  if (!game.Capture(std::filesystem::path(command.shots) / (name + ".png")))
    NoteError("the picture " + name + " could not be written into " + command.shots);
}

double Round(double value) { return std::round(value * 100.0) / 100.0; }

json Figure(const char* name, json fields, bool met) {
  json line = {{"bench", name}};
  line.update(fields);
  line["met"] = met;
  return line;
}

// The stage that sends the most robots.
std::string HeaviestStage() {
  std::string heaviest, why;
  int most = -1;
  for (const std::string& scene : StageScenes("")) {
    auto stage = FindStage(scene, &why);
    if (stage && stage->record.dummiesInStage > most) most = stage->record.dummiesInStage, heaviest = scene;
  }
  return heaviest;
}

bool RunUntil(HeadlessGame& game, auto done) {
  const double start = game.Seconds();
  while (!done()) {
    if (game.Seconds() - start >= kSwitchSeconds || game.Engine().QuitRequested()) return false;
    game.Frame();
  }
  return true;
}

// What building a stage cost: the frame that built it and the next, whose first steps start its objects,
// on the wall and in processor time (the steps run on one thread). Negative when the switch did not finish.
struct BuildCost {
  double wallMs = -1.0;
  double cpuMs = -1.0;
  bool Finished() const { return wallMs >= 0.0; }
};

// Waits for the switch into `scene` that has begun.
BuildCost TimeBuild(HeadlessGame& game, const std::string& scene) {
  if (!RunUntil(game, [&] { return engine::Scenes::Find(scene) != nullptr; })) return {};
  BuildCost built{game.Cost().lastStepMs, game.Cost().lastStepCpuMs};
  game.Frame();
  built.wallMs += game.Cost().lastStepMs;
  built.cpuMs += game.Cost().lastStepCpuMs;
  if (!RunUntil(game, [&] { return engine::Scenes::Active() == engine::Scenes::Find(scene); })) return {};
  return built;
}

// From the menu into a stage.
BuildCost TimedSwitchInto(HeadlessGame& game, const std::string& scene) {
  auto manager = game::GlobalGameManager::Instance();
  if (!manager) return {};
  manager->StartRoutine(manager->LoadLevel(scene));
  return TimeBuild(game, scene);
}

// The stage again from its start.
bool Restart(HeadlessGame& game, const std::string& scene) {
  auto manager = game::GlobalGameManager::Instance();
  if (!manager) return false;
  // The stage's controller of the run before goes with its scene; a new one comes with the new scene.
  const engine::Handle<game::sceneManager> before(engine::FindFirstOfType<game::sceneManager>());
  manager->StartRoutine(manager->ResetCurrent(scene));
  return RunUntil(game, [&] {
    return !before.Get() && engine::FindFirstOfType<game::sceneManager>() &&
           engine::Scenes::Active() == engine::Scenes::Find(scene);
  });
}

// From one stage to another.
BuildCost TimedSwitch(HeadlessGame& game, const std::string& from, const std::string& to) {
  auto manager = game::GlobalGameManager::Instance();
  if (!manager) return {};
  manager->StartRoutine(manager->UnloadAndLoadNext(from, to));
  return TimeBuild(game, to);
}

struct StageSample {
  // Drawing in processor time: of the whole process (this thread and the rasteriser's), and of this thread,
  // which prepares every draw and waits for the rest; they hold on a busy machine where the wall does not.
  std::vector<double> stepMs, stepCpuMs, drawMs, drawCpuMs, drawMainCpuMs, drawCalls;
  int firstDraws = 0;  // surface states the driver compiled in play, each a stall
  double seconds = 0.0;
  std::string outcome = "running";
};

// The stage played by a player of `kind`. Every frame is stepped and timed; a frame in three is drawn, as
// a player looks, unless `blind` (for the idle player, who reads buttons only).
StageSample Play(HeadlessGame& game, const StageOfScene& stage, std::string_view kind, double seconds,
                 uint64_t seed, bool blind = false) {
  auto player = MakePlayer(kind, seed);
  auto referee = MakeStageReferee(stage);
  const engine::RenderSubsystem* render = game.Engine().GetSubsystem<engine::RenderSubsystem>();
  StageSample sample;
  const double start = game.Seconds();
  for (long frame = 0; game.Seconds() - start < seconds && !game.Engine().QuitRequested(); ++frame) {
    game.Frame();
    sample.stepMs.push_back(game.Cost().lastStepMs);
    sample.stepCpuMs.push_back(game.Cost().lastStepCpuMs);
    if (auto outcome = referee->Judge()) {
      sample.outcome = std::string(OutcomeName(*outcome));
      break;
    }
    if (frame % kLookFrames != 0) continue;
    const double now = game.Seconds() - start;
    const double cpu = ProcessCpuMs(), mainCpu = ThreadCpuMs();
    if (!blind) game.Draw();  // on its own, so that the costs below are the drawing's alone
    const double drawnCpu = ProcessCpuMs() - cpu, drawnMainCpu = ThreadCpuMs() - mainCpu;
    const Perception seen =
        blind ? Perception{.seconds = now, .buttons = VisibleButtons()} : Perceive(game, now);
    for (const TouchAction& a : player->Act(seen)) Feed(a);
    if (blind) continue;
    sample.drawMs.push_back(game.Cost().lastDrawMs);
    sample.drawCpuMs.push_back(drawnCpu);
    sample.drawMainCpuMs.push_back(drawnMainCpu);
    if (render) sample.drawCalls.push_back(render->LastFrameStats().drawCalls);
    if (render) sample.firstDraws += render->LastFrameStats().firstDraws;
  }
  engine::Input::CancelAll();
  sample.seconds = game.Seconds() - start;
  return sample;
}

json FpsFigure(const char* quality, const StageSample& s, double target) {
  const double frameMs = Mean(s.stepMs) + Mean(s.drawMs);
  const double fps = frameMs > 0.0 ? 1000.0 / frameMs : 0.0;
  return Figure("fps",
                {{"quality", quality},
                 {"width", kWidth},
                 {"height", kHeight},
                 {"fps", Round(fps)},
                 {"stepMs", Round(Mean(s.stepMs))},
                 {"drawMs", Round(Mean(s.drawMs))},
                 {"drawMsP99", Round(Percentile(s.drawMs, 0.99))},
                 {"firstFrameDrawMs", Round(s.drawMs.empty() ? 0.0 : s.drawMs.front())},
                 {"statesCompiledInPlay", s.firstDraws},
                 {"drawCpuMs", Round(Mean(s.drawCpuMs))},
                 {"drawMainCpuMs", Round(Mean(s.drawMainCpuMs))},
                 {"framesDrawn", s.drawMs.size()},
                 {"target", target}},
                fps >= target);
}

}  // namespace

int RunBench(const BenchCommand& command, std::ostream& out) {
  std::vector<std::string> shortOf;
  const auto print = [&](const json& line) {
    if (line.contains("met") && !line["met"].get<bool>()) shortOf.push_back(line["bench"].get<std::string>());
    out << line.dump() << '\n' << std::flush;
  };
  const auto fail = [&](const std::string& what) {
    NoteError(what);
    out << json{{"bench", "error"}, {"error", what}, {"errors", CollectedErrors()}}.dump() << '\n';
    return 1;
  };
  // Everything the program did before the bench began: loading, registering the content.
  const double startupMs = ProcessCpuMs();
  // The game in its window draws with a rasteriser thread for each core, as Mesa's software driver does
  // by default; off-screen contexts are capped lower for the tests' sake, so the bench asks for the cores.
  // A number the caller set stands.
  setenv("LP_NUM_THREADS", std::to_string(std::max(1u, std::thread::hardware_concurrency())).c_str(), 0);

  const std::string scene = command.scene.empty() ? HeaviestStage() : command.scene;
  std::string why;
  const auto heavy = FindStage(scene, &why);
  if (!heavy) return fail(why);

  // Launch: the engine and drawing context, the boot up to the menu and the menu's first picture. The
  // boot's fixed waits (the loading screen's) pass as game time and cost only their frames' steps.
  HeadlessOptions options;
  options.seed = command.seed;
  options.width = kWidth;
  options.height = kHeight;
  const double bootStart = WallMs();
  auto game = HeadlessGame::Boot(options, &why);
  if (!game) return fail(why);
  const double engineMs = WallMs() - bootStart;
  if (auto failed = BootForStage(*game, *heavy, kLowQuality)) return fail(*failed);
  game->Draw();
  // Without a sound device no song is ever made; with one, the title's music starts being made as it
  // starts, as the device does it: a song on a worker thread, which the title does not wait for.
  const double soundStart = WallMs();
  std::shared_ptr<const engine::AudioClip> titleMusic;
  if (game::MusicManager* music = game::MusicManager::Instance().Get()) titleMusic = music->music_loop1;
  if (titleMusic && titleMusic->Length() > engine::AudioDevice::kMakeAheadSeconds)  // it loops
    titleMusic->MakeAhead();
  else if (titleMusic)
    titleMusic->Samples();
  const double soundMs = WallMs() - soundStart;
  // The steps in processor time: they run on this thread alone, and the machine may be shared.
  Shoot(*game, command, "title_low");
  const double launchMs = startupMs + engineMs + game->Cost().stepCpuMs + game->Cost().lastDrawMs + soundMs;
  // When the music is heard: the worker's time from the music's start.
  if (titleMusic) titleMusic->Samples();
  const double musicHeardMs = WallMs() - soundStart;
  print({{"bench", "machine"},
         {"cpu", CpuModel()},
         {"cores", std::thread::hardware_concurrency()},
         {"renderer", GlString(GL_RENDERER)},
         {"glVersion", GlString(GL_VERSION)},
         {"rasterThreads", std::getenv("LP_NUM_THREADS")}});
  print(Figure("launch",
               {{"ms", Round(launchMs)},
                {"startupMs", Round(startupMs)},
                {"engineMs", Round(engineMs)},
                {"bootStepsMs", Round(game->Cost().stepCpuMs)},
                {"bootStepsWallMs", Round(game->Cost().stepMs)},
                {"firstDrawMs", Round(game->Cost().lastDrawMs)},
                {"titleSoundMs", Round(soundMs)},
                {"titleMusicHeardAfterMs", Round(musicHeardMs)},
                {"fixedWaitSeconds", Round(game->Seconds())},
                {"target", kLaunchTargetMs}},
               launchMs <= kLaunchTargetMs));

  // The heaviest stage at low quality, then at high.
  const BuildCost heavyBuild = TimedSwitchInto(*game, scene);
  if (!heavyBuild.Finished()) return fail("the switch into " + scene + " did not finish");
  // The aiming player, so that robots fall, break and tumble as in play.
  const StageSample low = Play(*game, *heavy, kPlayer, command.simSeconds, command.seed);
  Shoot(*game, command, "stage_low");
  // Again from its start, at high quality.
  game::globalVar.qualitySetting = kHighQuality;
  engine::Quality::SetLevel(kHighQuality, true);
  if (!Restart(*game, scene)) return fail("the restart of " + scene + " did not finish");
  const StageSample high = Play(*game, *heavy, kPlayer, command.highSeconds, command.seed);
  Shoot(*game, command, "stage_high");
  game::globalVar.qualitySetting = kLowQuality;
  engine::Quality::SetLevel(kLowQuality, true);

  const double simP99 = Percentile(low.stepCpuMs, 0.99);
  print(Figure("simulation",
               {{"scene", scene},
                {"robots", heavy->record.dummiesInStage},
                {"seconds", Round(low.seconds)},
                {"outcome", low.outcome},
                {"frames", low.stepCpuMs.size()},
                {"p50Ms", Round(Percentile(low.stepCpuMs, 0.5))},
                {"p99Ms", Round(simP99)},
                {"maxMs", Round(Percentile(low.stepCpuMs, 1.0))},
                {"p99WallMs", Round(Percentile(low.stepMs, 0.99))},
                {"target", kSimP99TargetMs}},
               simP99 <= kSimP99TargetMs));
  std::vector<double> calls = low.drawCalls;
  calls.insert(calls.end(), high.drawCalls.begin(), high.drawCalls.end());
  const double mostCalls = Percentile(calls, 1.0);
  print(Figure("drawCalls",
               {{"scene", scene},
                {"mean", Round(Mean(calls))},
                {"p99", Percentile(calls, 0.99)},
                {"max", mostCalls},
                {"target", kDrawCallTarget}},
               mostCalls <= kDrawCallTarget));
  print(FpsFigure("low", low, kLowFpsTarget));
  print(FpsFigure("high", high, kHighFpsTarget));

  // Resident memory over many switches from stage to stage, as the next-stage button goes.
  const std::vector<std::string> round = StageScenes(heavy->gunKey);
  double baseMb = StatusMb("VmRSS");
  std::string current = scene;
  int switches = 0;
  Play(*game, *heavy, "idle", kSettleSeconds, command.seed, true);  // past a briefing card still shown
  for (size_t i = 0; switches < command.switches && round.size() > 1; ++i) {
    const std::string& name = round[i % round.size()];
    if (name == current) continue;
    if (!TimedSwitch(*game, current, name).Finished())
      return fail("the switch into " + name + " did not finish");
    current = name;
    // Past the briefing card, which holds time still, so that the next switch's fade can run.
    if (auto stage = FindStage(name, &why)) Play(*game, *stage, "idle", kSettleSeconds, command.seed, true);
    if (++switches == kWarmSwitches) baseMb = StatusMb("VmRSS");
  }
  const double residentMb = StatusMb("VmRSS");
  game.reset();

  // Stage builds over a sample, each in a game booted for it as the stage command boots.
  const std::vector<std::string> all = StageScenes("");
  std::vector<double> builds, buildsCpu;
  std::string slowest, slowestCpu;
  double slowestMs = -1.0, slowestCpuMs = -1.0;
  const size_t every = size_t(std::max(1, command.every));
  for (size_t i = every / 2; i < all.size(); i += every) {
    auto stage = FindStage(all[i], &why);
    if (!stage) return fail(why);
    auto fresh = HeadlessGame::Boot(options, &why);
    if (!fresh) return fail(why);
    if (auto failed = BootForStage(*fresh, *stage, kLowQuality)) return fail(*failed);
    const BuildCost built = TimedSwitchInto(*fresh, all[i]);
    if (!built.Finished()) return fail("the switch into " + all[i] + " did not finish");
    builds.push_back(built.wallMs);
    buildsCpu.push_back(built.cpuMs);
    if (built.wallMs > slowestMs) slowestMs = built.wallMs, slowest = all[i];
    if (built.cpuMs > slowestCpuMs) slowestCpuMs = built.cpuMs, slowestCpu = all[i];
  }
  print(Figure("stageBuild",
               {{"stages", builds.size()},
                {"every", every},
                {"slowestScene", slowest},
                {"slowestMs", Round(slowestMs)},
                {"p50Ms", Round(Percentile(builds, 0.5))},
                {"slowestCpuScene", slowestCpu},
                {"slowestCpuMs", Round(slowestCpuMs)},
                {"p50CpuMs", Round(Percentile(buildsCpu, 0.5))},
                {"heaviestSceneMs", Round(heavyBuild.wallMs)},
                {"target", kStageBuildTargetMs}},
               slowestMs <= kStageBuildTargetMs));
  const double peakMb = StatusMb("VmHWM");
  const double growthMb = residentMb - baseMb;
  print(Figure("memory",
               {{"residentMb", Round(residentMb)},
                {"peakMb", Round(peakMb)},
                {"switches", switches},
                {"growthMb", Round(growthMb)},
                {"growthAfterSwitch", kWarmSwitches},
                {"gun", heavy->gunKey},
                {"targetMb", kResidentTargetMb},
                {"growthToleranceMb", kGrowthToleranceMb}},
               peakMb <= kResidentTargetMb && growthMb <= kGrowthToleranceMb));
  print({{"bench", "summary"}, {"shortOf", shortOf}, {"errors", CollectedErrors()}});
  return 0;
}

}  // namespace playtest
