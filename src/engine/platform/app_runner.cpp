/*
 * Turns the launch options into a running game. RunApp settles the data folder, opens the window,
 * builds the engine and then drives one engine frame per pass until the window closes or the game
 * quits. If the folder or the window fails, it prints the reason and returns 1 before any engine
 * exists. ParsePlatformKind and ParseSize write their results only on success, so a caller's
 * defaults survive bad text.
 */
#include "engine/platform/app_runner.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <system_error>
#include <thread>

#include "engine/base/log.h"
#include "engine/platform/build_info.h"
#include "engine/platform/paths.h"
#include "engine/platform/screen.h"
#include "engine/platform/sdl_services.h"
#include "engine/platform/standard_subsystems.h"
#include "engine/platform/window.h"
#include "engine/render/gl_context.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kMaxWindowSide = 16384;
// How long a minimised window sleeps between looks at its events.
constexpr auto kMinimisedNap = std::chrono::milliseconds(50);
// A frame that took longer than this (a debugger stop, a dragged window) counts as this long.
constexpr float kLongestFrame = 0.25f;

bool ParseInt(std::string_view text, int& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole text must be used up: "12px" fails although 12 was read. By then `out` may already
  // have changed, which is why ParseSize parses into locals.
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

bool ParsePlatformKind(std::string_view text, PlatformKind& out) {
  if (text == "desktop")
    out = PlatformKind::Desktop;
  else if (text == "android")
    out = PlatformKind::Android;
  else if (text == "iphone")
    out = PlatformKind::IPhone;
  else
    return false;
  return true;
}

bool ParseSize(std::string_view text, int& width, int& height) {
  // Splits at the first x, so "1280x720x2" fails on its second part, "720x2", and "x720" on its
  // empty first part.
  size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  int w = 0, h = 0;
  if (!ParseInt(text.substr(0, x), w) || !ParseInt(text.substr(x + 1), h)) return false;
  if (w < 1 || h < 1 || w > kMaxWindowSide || h > kMaxWindowSide) return false;
  width = w;
  height = h;
  return true;
}

uint64_t SeedFromTime() {
  auto t = std::chrono::system_clock::now().time_since_epoch();
  return uint64_t(std::chrono::duration_cast<std::chrono::microseconds>(t).count());
}

std::filesystem::path ResolveDataDir(const std::filesystem::path& requested, std::string* error) {
  std::filesystem::path dir = requested.empty() ? PlatformDataDir() : requested;
  if (dir.empty()) {
    if (error) *error = "the system gives no data folder; pass --data DIR";
    return {};
  }
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // A folder that already exists is no error, so the error code is tested and not the call's
  // result. The second test catches a path that is something other than a folder.
  if (ec || !std::filesystem::is_directory(dir)) {
    if (error)
      *error = fmt::format("cannot use the data folder {}: {}; let this user make it, or pass --data DIR",
                           dir.string(), ec ? ec.message() : "it is not a folder");
    return {};
  }
  return dir;
}

int RunApp(const AppOptions& options) {
  std::string error;
  std::filesystem::path dataDir = ResolveDataDir(options.dataDir, &error);
  if (dataDir.empty()) {
    fmt::print(stderr, "polvar: {}\n", error);
    return 1;
  }

  WindowOptions windowOptions;
  windowOptions.width = options.width;
  windowOptions.height = options.height;
  windowOptions.fullscreen = options.fullscreen;
  std::unique_ptr<Window> window = Window::Open(windowOptions, &error);
  if (!window) {
    fmt::print(stderr, "polvar: {}\n", error);
    return 1;
  }

  EngineConfig config;
  config.seed = options.seed ? *options.seed : SeedFromTime();
  config.clock = std::make_shared<SystemClock>();
  config.dataDir = dataDir;
  config.assetsDir = FindAssetsDir(AssetsDirCandidates(ExecutableDir()));
  config.platform = options.platform;
  config.services = std::make_shared<SdlServices>(BuildVersion());
  config.headless = false;
  // Logging the seed lets a later run be given the same one.
  Log("polvar {} seed {} data {}", BuildVersion(), config.seed, dataDir.string());

  // Declared after the window, so it is destroyed first, while its drawing context still exists.
  Engine engine(config);
  AddStandardSubsystems(engine, false);
  Scenes::LoadAsync(options.firstScene);

  auto last = SteadyClock::now();
  while (window->PumpEvents(&engine) && !engine.QuitRequested()) {
    if (window->IsMinimised()) {
      // Events are still looked at about 20 times a second, but no engine frame runs while
      // minimised.
      std::this_thread::sleep_for(kMinimisedNap);
      last = SteadyClock::now();  // the time away is not one long frame
      continue;
    }
    auto start = SteadyClock::now();
    float delta = std::chrono::duration<float>(start - last).count();
    last = start;
    // A pause of 3 s reaches the engine as 0.25 s, so game time falls behind real time instead of
    // jumping.
    engine.Frame(delta < kLongestFrame ? delta : kLongestFrame);

    int fps = Screen::TargetFrameRate();
    // The deadline counts from the start of the frame, so work is included: at 60 frames a second,
    // 10 ms of work leaves about 6.7 ms of sleep, and a late frame does not wait. A rate of 0 or
    // less adds no wait here.
    if (fps > 0) std::this_thread::sleep_until(start + std::chrono::duration<double>(1.0 / fps));
  }
  return 0;
}

}  // namespace engine
