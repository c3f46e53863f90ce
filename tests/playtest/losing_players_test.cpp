// Every scripted stage and every mode against the players who do not play it well, through the real
// driver: where a stage has a rule for losing (a clock, a target to spare, enemies or gunmen that get
// through, a ride that passes), the idle or the reckless player loses it; where it has none, the idle
// player does not win it. The table is checked against the scenes the game registers, so a new scripted
// stage or mode cannot be left out. Minutes long: in the long run only.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <future>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/stages/arena_stages.h"
#include "content/stages/gauntlet_stages.h"
#include "content/stages/opening_stages.h"
#include "content/stages/scripted_stages.h"
#include "driver_run.h"
#include "game/core/global_var.h"
#include "game/data/gun_keys.h"
#include "game/data/stage_orders.h"
#include "game/data/stage_table.h"

namespace playtest::testing {
namespace {

using nlohmann::json;

// Who must lose a stage: the player who never fires, the one who fires at everything, or nobody (the
// stage has no rule for losing, and the idle player must merely not win it).
enum class Loser { Idle, Reckless, Nobody };

struct Row {
  std::string_view scene;
  Loser loser;
};

// clang-format off
constexpr Row kScripted[] = {
    // the clock, a ride that passes, robots or gunmen that get through
    {"sc_usp_j22", Loser::Idle},        {"sc_usp_s16", Loser::Idle},       {"sc_m590_jBOSS3", Loser::Idle},
    {"sc_usp_sBOSS1", Loser::Idle},     {"sc_usp_jBOSS16", Loser::Idle},   {"sc_usp_sBOSS10", Loser::Idle},
    {"sc_usp_jBOSS10", Loser::Idle},
    // a target that must be spared: an innocent, a red plate, a can
    {"sc_m590_j1", Loser::Reckless},    {"sc_usp_s24", Loser::Reckless},   {"sc_m590_s3", Loser::Reckless},
    {"sc_micro_j5", Loser::Reckless},   {"sc_mp5_j19", Loser::Reckless},   {"sc_usp_s15", Loser::Reckless},
    {"sc_usp_s25", Loser::Reckless},    {"sc_glock_s20", Loser::Reckless}, {"sc_m590_s4", Loser::Reckless},
    {"sc_m590_s5", Loser::Reckless},
    // rules that only a player who half plays can break: the walk past holds until two men are down, and
    // the gunman fires only at an alarm raised while he still stands
    {"sc_usp_s3", Loser::Nobody},       {"sc_glock_s17", Loser::Nobody},   {"sc_glock_s22", Loser::Nobody},
    // no rule for losing
    {"sc_m14_j13", Loser::Nobody},
    {"sc_hunter_j14", Loser::Nobody},   {"sc_m4_s4", Loser::Nobody},       {"sc_m4_s5", Loser::Nobody},
    {"sc_micro_j15", Loser::Nobody},    {"sc_micro_j16", Loser::Nobody},   {"sc_usp_j11", Loser::Nobody},
    {"sc_usp_j13", Loser::Nobody},      {"sc_usp_j17", Loser::Nobody},     {"sc_usp_s1", Loser::Nobody},
    {"sc_usp_s10", Loser::Nobody},      {"sc_usp_s5", Loser::Nobody},      {"sc_m590_s2", Loser::Nobody},
    {"sc_usp_s8", Loser::Nobody},       {"sc_usp_s11", Loser::Nobody},     {"sc_usp_s9", Loser::Nobody},
    {"sc_m590_j13", Loser::Nobody},     {"sc_glock_s4", Loser::Nobody},    {"sc_micro_j3", Loser::Nobody},
    {"sc_usp_j12", Loser::Nobody},      {"sc_usp_j9", Loser::Nobody},      {"sc_glock_s15", Loser::Nobody},
    {"sc_usp_j6", Loser::Nobody},       {"sc_usp_s6", Loser::Nobody},      {"sc_usp_s12", Loser::Nobody},
    {"sc_usp_s2", Loser::Nobody},
    // the opening stages: the robots of s51 and the boss stage get through; the guide's lessons wait
    {"sc_usp_j15", Loser::Nobody},      {"sc_usp_s50", Loser::Nobody},     {"sc_usp_s51", Loser::Idle},
    {"sc_usp_sBOSS12", Loser::Nobody},
    // the arena and the gauntlet runs overrun a player who does not shoot
    {"sc_Arena_s1", Loser::Idle},       {"sc_gauntlet_alpha", Loser::Idle}, {"sc_gauntlet_bravo", Loser::Idle},
};
// clang-format on

// The daily challenges whose range holds a target to spare.
constexpr std::string_view kChallengesWithInnocents[] = {"s2", "j3", "j12", "j15"};

struct Case {
  std::string command;  // "stage", or "mode" for the scenes a menu screen starts
  std::string scene;
  Loser loser;
};

// Every case: the scripted stages above, the daily challenges (each on the clock), the endurance run and
// the prize boxes (no rule for losing), and the pip stages of every campaign (the clock; their figures
// mostly wear only marks that may be shot, so the reckless player is not sure to lose them).
std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const Row& row : kScripted) cases.push_back({"stage", std::string(row.scene), row.loser});
  for (std::string_view key : game::challengeStageArray) {
    const std::string scene = "sc_Challenge_" + std::string(key);
    cases.push_back({"mode", scene, Loser::Idle});
    if (std::ranges::find(kChallengesWithInnocents, key) != std::end(kChallengesWithInnocents))
      cases.push_back({"mode", scene, Loser::Reckless});
  }
  cases.push_back({"mode", "sc_Endurance1", Loser::Nobody});
  for (int gun = 0; gun < game::kGunCount; ++gun)
    for (int n = 0; n < game::GlobalVar::bonusStageCount[static_cast<size_t>(gun)]; ++n)
      cases.push_back({"mode", fmt::format("sc_{}_BONUS_{}", game::kGunKeys[static_cast<size_t>(gun)], n),
                       Loser::Nobody});
  for (const game::GunCampaign& campaign : game::Campaigns())
    for (std::string_view key : campaign.stageOrder) {
      const auto record = game::DefaultStageRecord(campaign.gun, key);
      if (!record || record->stageTarget != game::StageTarget::PIP) continue;
      const std::string scene = fmt::format("sc_{}_{}", campaign.gun, key);
      cases.push_back({"stage", scene, Loser::Idle});
    }
  return cases;
}

// What one case printed, and what was wrong with it ("" when nothing).
std::string Judge(const Case& c) {
  const char* player = c.loser == Loser::Reckless ? "reckless" : "idle";
  const ProgramRun run = Driver(fmt::format("{} {} --player {}", c.command, c.scene, player));
  const json line = run.lines.empty() ? json() : run.lines.back();
  const std::string label = fmt::format("{} {}: {}", c.scene, player, line.dump());
  if (!line.is_object()) return label + ": no result";
  if (!line.value("errors", json::array()).empty()) return label + ": errors logged";
  const std::string outcome = line.value("outcome", "");
  if (c.loser == Loser::Nobody) return outcome == "won" ? label + ": the idle player won" : "";
  return outcome == "failed" ? "" : label + ": the stage was not lost";
}

constexpr size_t kParallel = 3;  // driver runs at once, as the checks' job cap allows

TEST(LosingPlayersTable, NamesEveryScriptedStageAndMode) {
  std::set<std::string> named;
  for (const Case& c : Cases()) named.insert(c.scene);
  std::vector<std::string_view> registered(content::stages::ScriptedStageScenes().begin(),
                                           content::stages::ScriptedStageScenes().end());
  registered.insert(registered.end(), content::stages::kOpeningScenes.begin(),
                    content::stages::kOpeningScenes.end());
  for (std::string_view scene : content::stages::GauntletStageScenes()) registered.push_back(scene);
  for (std::string_view scene : content::stages::ArenaStageScenes()) registered.push_back(scene);
  for (std::string_view scene : registered)
    EXPECT_TRUE(named.contains(std::string(scene))) << "\"" << scene << "\"";
}

TEST(LosingPlayers, TheIdleOrRecklessPlayerLosesEveryStageWithARuleForLosingAndWinsNoOther) {
  const std::vector<Case> cases = Cases();
  std::vector<std::string> faults;
  for (size_t first = 0; first < cases.size(); first += kParallel) {
    std::vector<std::future<std::string>> runs;
    for (size_t i = first; i < std::min(first + kParallel, cases.size()); ++i)
      runs.push_back(std::async(std::launch::async, Judge, cases[i]));
    for (auto& run : runs)
      if (std::string fault = run.get(); !fault.empty()) faults.push_back(fault);
  }
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace playtest::testing
