/*
 * Copies the name to get the null-terminated string getenv needs; nothing is cached between calls.
 */
#include "engine/base/settings.h"

#include <cstdlib>

namespace engine {

std::string Setting(std::string_view name, std::string_view fallback) {
  const char* value = std::getenv(std::string(name).c_str());
  return value && *value ? std::string(value) : std::string(fallback);
}

}  // namespace engine
