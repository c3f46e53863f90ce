#pragma once
// Values that differ between builds and deployments (keys, addresses, links), read from the environment so
// that none of them is built into the program. POLVAR_SUPPORT_ADDRESS=... ./play.sh sets one.
#include <string>
#include <string_view>

namespace engine {

// The setting's value, or `fallback` when it is unset or empty.
std::string Setting(std::string_view name, std::string_view fallback);

}  // namespace engine
