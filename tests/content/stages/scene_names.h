#pragma once
// The scene names the game forms: every key of the orders of the nine guns a player can hold, the bonus
// stages, the challenges and the modes' own scenes. The colt is no such gun: it has no statistics, prices or
// place among the guns, so its order's scenes are never formed.
#include <string>
#include <string_view>
#include <vector>

#include "game/core/global_var.h"
#include "game/data/gun_keys.h"
#include "game/data/stage_orders.h"

namespace content::stages::testing {

inline constexpr std::string_view kUnheldGun = "colt";

inline std::vector<std::string> SceneNamesTheGameForms() {
  std::vector<std::string> names;
  for (const game::GunCampaign& c : game::Campaigns()) {
    if (c.gun == kUnheldGun) continue;
    for (std::string_view key : c.stageOrder)
      names.push_back(key.find("gauntlet") != std::string_view::npos
                          ? "sc_" + std::string(key)
                          : "sc_" + std::string(c.gun) + "_" + std::string(key));
  }
  for (int gun = 0; gun < game::kGunCount; ++gun)
    for (int b = 0; b < game::GlobalVar::bonusStageCount[size_t(gun)]; ++b)
      names.push_back("sc_" + std::string(game::kGunKeys[size_t(gun)]) + "_BONUS_" + std::to_string(b));
  for (std::string_view key : game::challengeStageArray) names.push_back("sc_Challenge_" + std::string(key));
  for (const char* mode : {"sc_Endurance1", "sc_Arena_s1", "sc_gauntlet_alpha", "sc_gauntlet_bravo"})
    names.emplace_back(mode);
  return names;
}

}  // namespace content::stages::testing
