#pragma once
// The game's main loop on a real window: opens it, boots the engine, runs paced frames until the window
// closes or the game quits.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/engine.h"

namespace engine {

struct AppOptions {
  std::filesystem::path dataDir;  // empty: the platform's own data folder
  std::optional<uint64_t> seed;   // from the time when unset
  int width = 1280;               // window pixels
  int height = 720;
  bool fullscreen = false;
  PlatformKind platform = PlatformKind::Desktop;
  std::string firstScene = "sc_root";  // loaded once the engine runs
};

// "desktop", "android" or "iphone"; false for anything else.
bool ParsePlatformKind(std::string_view text, PlatformKind& out);
// "WIDTHxHEIGHT" with both from 1 to 16384; false for anything else.
bool ParseSize(std::string_view text, int& width, int& height);
// A seed taken from the time, for runs that are not asked to repeat.
uint64_t SeedFromTime();
// The data folder to use: the given one (made if missing) or the platform's. Empty, with the reason in
// `error`, when it cannot be made.
std::filesystem::path ResolveDataDir(const std::filesystem::path& requested, std::string* error);

// Runs the game and returns the process's exit status. Bad conditions print one line to standard error:
// "polvar: cannot open a window: ..." or "polvar: no OpenGL ES 3.0: ...".
int RunApp(const AppOptions& options);

}  // namespace engine
