#pragma once
// Facts fixed when the program was built.
#include <filesystem>
#include <string>

namespace engine {

std::string BuildVersion();              // the project's version, "major.minor.patch"
std::filesystem::path BuildSourceDir();  // the source tree the program was built from
}  // namespace engine
