#include "engine/platform/build_info.h"

// The build passes both; the fallbacks keep a build without them working.
#ifndef POLVAR_VERSION
#define POLVAR_VERSION "0.0.0"
#endif
#ifndef POLVAR_SOURCE_DIR
#define POLVAR_SOURCE_DIR "."
#endif

namespace engine {

std::string BuildVersion() { return POLVAR_VERSION; }
std::filesystem::path BuildSourceDir() { return POLVAR_SOURCE_DIR; }

}  // namespace engine
