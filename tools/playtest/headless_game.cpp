/*
 * Builds an engine on a hand-moved clock, steps it at a fixed rate and draws a frame only on
 * request. Boot readies the data folder, drawing context, clock and services first, because the
 * engine's configuration takes them. Frame then steps the engine, moves the clock by the same
 * amount and clears drawn_, which lets Draw skip a frame it has already drawn. Without a context,
 * drawing does nothing and pictures come back empty.
 */
#include "headless_game.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <system_error>

#include "engine/platform/app_runner.h"
#include "engine/platform/build_info.h"
#include "engine/platform/paths.h"
#include "engine/platform/screen.h"
#include "engine/platform/standard_subsystems.h"
#include "engine/render/gl_context.h"

namespace playtest {
namespace {

// Every run starts on the same day, so that runs with one seed repeat exactly.
constexpr int kStartYear = 2025, kStartMonth = 3, kStartDay = 14, kStartHour = 10;

std::filesystem::path MakeTempDir(uint64_t seed) {
  std::error_code ec;
  auto base = std::filesystem::temp_directory_path(ec);
  if (ec) base = "/tmp";
  for (int attempt = 0; attempt < 1000; ++attempt) {
    // An existing folder makes create_directory return false, and the next number is tried. Only a
    // folder made by this call is returned, which matters because the destructor deletes it with
    // all its contents.
    auto dir = base / fmt::format("polvar-playtest-{}-{}-{}", ::getpid(), seed, attempt);
    if (std::filesystem::create_directory(dir, ec)) return dir;
  }
  return {};
}

double WallMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Counts the calling thread alone, so work done on other threads shows in the wall time but not
// here.
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

}  // namespace

std::unique_ptr<HeadlessGame> HeadlessGame::Boot(const HeadlessOptions& options, std::string* error) {
  std::unique_ptr<HeadlessGame> game(new HeadlessGame());
  std::filesystem::path dataDir = options.dataDir;
  if (dataDir.empty()) {
    // Set only for a folder made here; a folder named by the caller leaves tempDir_ empty and so
    // survives the destructor.
    game->tempDir_ = MakeTempDir(options.seed);
    dataDir = game->tempDir_;
    if (dataDir.empty()) {
      *error = "cannot make a temporary data folder";
      return nullptr;
    }
  } else if (engine::ResolveDataDir(dataDir, error).empty()) {
    return nullptr;
  }

  if (options.draw) {
    std::string glError;
    game->gl_ = engine::GlContext::CreateOffscreen(options.width, options.height, &glError);
    if (!game->gl_) {
      *error = "no OpenGL ES 3.0: " + glError;
      return nullptr;
    }
    game->gl_->MakeCurrent();
  }
  engine::Screen::SetSize(options.width, options.height);

  game->clock_ = std::make_shared<engine::ManualClock>(
      engine::DateTime::FromCivil(kStartYear, kStartMonth, kStartDay, kStartHour));
  game->services_ = std::make_shared<engine::RecordingServices>();
  game->services_->version = engine::BuildVersion();

  engine::EngineConfig config;
  config.seed = options.seed;
  config.clock = game->clock_;
  config.dataDir = dataDir;
  config.assetsDir = engine::FindAssetsDir(engine::AssetsDirCandidates(engine::ExecutableDir()));
  config.platform = options.platform;
  config.services = game->services_;
  config.headless = true;
  game->engine_ = std::make_unique<engine::Engine>(config);
  engine::AddStandardSubsystems(*game->engine_, true);
  return game;
}

HeadlessGame::~HeadlessGame() {
  engine_.reset();  // while the drawing context still exists
  // The id pass was made under the context, so it goes before gl_ does.
  things_.reset();
  gl_.reset();
  if (!tempDir_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(tempDir_, ec);
  }
}

void HeadlessGame::Frame() {
  const double wall = WallMs(), cpu = ThreadCpuMs();
  engine_->Step(kFrameSeconds);
  costs_.lastStepMs = WallMs() - wall;
  costs_.lastStepCpuMs = ThreadCpuMs() - cpu;
  costs_.stepMs += costs_.lastStepMs;
  costs_.stepCpuMs += costs_.lastStepCpuMs;
  // The clock moves after the step, so during a step it still shows the time at which that frame
  // began.
  clock_->Advance(kFrameSeconds);
  ++frames_;
  drawn_ = false;
}

void HeadlessGame::Draw() {
  if (!gl_ || drawn_) return;
  gl_->MakeCurrent();
  const double wall = WallMs();
  engine_->Draw();
  glFinish();  // the software rasteriser works behind the calls
  costs_.lastDrawMs = WallMs() - wall;
  costs_.drawMs += costs_.lastDrawMs;
  ++costs_.framesDrawn;
  drawn_ = true;
}

void HeadlessGame::RunFor(double seconds) {
  // Rounded to the nearest frame: 0.5 seconds is 30 frames, 0.01 is one and 0.005 is none. A quit
  // request ends the run early.
  long frames = std::lround(seconds / double(kFrameSeconds));
  for (long i = 0; i < frames && !engine_->QuitRequested(); ++i) Frame();
}

bool HeadlessGame::Capture(const std::filesystem::path& file) { return WritePicture(LastFrame(), file); }

Picture HeadlessGame::LastFrame() {
  if (!gl_) return {};
  Draw();
  return {gl_->Width(), gl_->Height(), gl_->ReadPixels()};
}

engine::IdPicture HeadlessGame::ThingsInView(const engine::ObjectIdPass::ThingOf& thingOf, float scale) {
  if (!gl_) return {};
  gl_->MakeCurrent();
  // Made on first use, once the context is current, so runs that never ask for ids don't pay for
  // it.
  if (!things_) things_ = std::make_unique<engine::ObjectIdPass>();
  return things_->Draw(thingOf, scale);
}

}  // namespace playtest
