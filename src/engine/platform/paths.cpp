#include "engine/platform/paths.h"

#include <SDL.h>

#include <system_error>

#include "engine/base/log.h"
#include "engine/platform/build_info.h"

namespace engine {

std::filesystem::path PlatformDataDir() {
  char* pref = SDL_GetPrefPath("Polvar", "Polvar");
  if (!pref) return {};
  std::filesystem::path dir(pref);
  SDL_free(pref);
  return dir;
}

std::filesystem::path ExecutableDir() {
  char* base = SDL_GetBasePath();
  if (base) {
    std::filesystem::path dir(base);
    SDL_free(base);
    // SDL ends the folder with a separator, which would leave the file name empty.
    return dir.has_filename() ? dir : dir.parent_path();
  }
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : self.parent_path();
}

std::vector<std::filesystem::path> AssetsDirCandidates(const std::filesystem::path& executableDir) {
  std::vector<std::filesystem::path> out;
  out.push_back(executableDir / "assets");
  // The build folder sits inside the source tree.
  out.push_back(executableDir.parent_path() / "assets");
  // An installed program reads its installed assets, even while the tree it was built from is still there.
  out.push_back(executableDir.parent_path() / "share" / "polvar" / "assets");
  out.push_back(BuildSourceDir() / "assets");
  return out;
}

std::filesystem::path FindAssetsDir(const std::vector<std::filesystem::path>& candidates) {
  for (const auto& dir : candidates) {
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec)) return dir.lexically_normal();
  }
  std::string tried;
  for (const auto& dir : candidates) tried += (tried.empty() ? "" : ", ") + dir.string();
  LogWarning("no assets folder found (tried {})", tried);
  return {};
}

}  // namespace engine
