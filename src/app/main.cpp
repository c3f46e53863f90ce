// The game: a window, the engine and the boot scene.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <string>

#include "engine/platform/app_runner.h"

#include "content/register.h"

// Turns the command line into options, registers the content and hands over to the app runner,
// whose result becomes the exit code.
int main(int argc, char** argv) {
  engine::AppOptions options;
  std::string size, platform = "desktop";
  uint64_t seed = 0;

  CLI::App cli{"Polvar: a shooting game with touch aiming"};
  cli.add_option("--data", options.dataDir, "Folder for the save file (default: the system's data folder)");
  auto* seedOption = cli.add_option("--seed", seed, "Seed of the random numbers, to repeat a run");
  cli.add_option("--size", size, "Window size in pixels, WIDTHxHEIGHT")->default_str("1280x720");
  cli.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  cli.add_option("--platform", platform, "Behave as on this platform")
      ->check(CLI::IsMember({"desktop", "android", "iphone"}));
  CLI11_PARSE(cli, argc, argv);

  // The option itself is tested, not the number, so a given seed of 0 still counts.
  if (*seedOption) options.seed = seed;
  // The default above is only help text: without --size the string stays empty and the options
  // keep their own width and height.
  if (!size.empty() && !engine::ParseSize(size, options.width, options.height)) {
    fmt::print(stderr, "polvar: --size wants WIDTHxHEIGHT, such as 1280x720, not \"{}\"\n", size);
    return 2;
  }
  // The parser has already refused other names, so the result is not checked.
  engine::ParsePlatformKind(platform, options.platform);
  content::RegisterAll();
  return engine::RunApp(options);
}
