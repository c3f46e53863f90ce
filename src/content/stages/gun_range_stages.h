#pragma once
// A range stage for every gun and variant, made with the stage kit: pins and a gong on the range, played
// with that gun in that variant. Each is registered as "sc_" + gun key + "_" + stage key.
#include <span>
#include <string>

namespace content::stages {

// One range stage: its scene's gun, stage key and the variant it is played in.
struct GunRangeStage {
  std::string_view gun;
  std::string_view key;
  int gunNum;
  int variant;
};

// Registers every range stage of this file.
void RegisterGunRangeStages();

// The stages registered, gun by gun.
std::span<const GunRangeStage> GunRangeStages();

}  // namespace content::stages
