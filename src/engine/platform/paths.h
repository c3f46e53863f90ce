#pragma once
// Where the game keeps its data and finds its packaged assets.
#include <filesystem>
#include <vector>

namespace engine {

// The user's persistent data folder for the game, made if missing; empty when the system has none.
std::filesystem::path PlatformDataDir();
// The folder that holds the running program.
std::filesystem::path ExecutableDir();
// The places where packaged assets may be, in the order they are tried: next to the program, around its
// build folder, in the install prefix's share folder, and in the source tree the program was built from.
std::vector<std::filesystem::path> AssetsDirCandidates(const std::filesystem::path& executableDir);
// The first of the candidates that exists; empty (and a logged warning) when none does.
std::filesystem::path FindAssetsDir(const std::vector<std::filesystem::path>& candidates);

}  // namespace engine
