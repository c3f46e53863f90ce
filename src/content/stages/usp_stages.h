#pragma once
// The usp's quota stages made with the stage kit, each registered as "sc_usp_" + its stage key.
#include <span>
#include <string_view>

namespace content::stages {

// Registers every usp stage of this file.
void RegisterUspStages();

// The stage keys registered, in the gun's stage order.
std::span<const std::string_view> UspStageKeys();

}  // namespace content::stages
