/*
 * Takes one special mode from a boot to a single JSON line. RunModeCommand resets the shared
 * game::globalVar, lets PrepareMode set what the mode reads, saves it, and runs the boot up to the
 * menu. It then puts back the flags the boot dropped, switches into the scene and hands over to
 * PlayStage, with a ModeReferee to tell the outcome from the menus on show. The order matters,
 * because the boot reads the save and overwrites state. Any step that cannot go on returns an
 * ErrorLine instead.
 */
#include "mode_run.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_rect.h"
#include "error_log.h"
#include "game/core/global_game_manager.h"
#include "game/core/global_var.h"
#include "game/core/scene_names.h"
#include "game/data/gun_keys.h"
#include "game/data/stage_orders.h"
#include "game/presentation/endurance_gui.h"
#include "game/presentation/score_menu.h"
#include "game/presentation/score_menu_bonus.h"
#include "game/presentation/stage_menus.h"
#include "game/stage/scene_manager.h"
#include "game/stage/stage_navigation.h"
#include "game_stage.h"
#include "headless_game.h"
#include "players/player.h"
#include "stage_run.h"

namespace playtest {
namespace {

using nlohmann::json;

constexpr int kWidth = 640, kHeight = 360;  // drawn in software: small, and a player sees as well
constexpr int kQuality = 0;
constexpr double kBootSeconds = 30.0;
constexpr std::string_view kChallengePrefix = "sc_Challenge_";
constexpr std::string_view kBonusMark = "_BONUS_";

// Tests `done` before each frame, so a condition that already holds costs no time and wins over a
// quit or the limit. The limit counts from the call: started at 2 s with 30 allowed, it gives up
// at 32.
bool RunUntil(HeadlessGame& game, double seconds, auto done) {
  const double start = game.Seconds();
  while (!done()) {
    if (game.Seconds() - start >= seconds || game.Engine().QuitRequested()) return false;
    game.Frame();
  }
  return true;
}

json ErrorLine(const std::string& scene, const std::string& error) {
  // Noted first, so that the line's own "errors" include it and the command's exit status sees it.
  NoteError(error);
  return {{"scene", scene}, {"error", error}, {"errors", CollectedErrors()}};
}

// Sets the game state the mode reads as its screen would; false with the reason for an unknown scene.
bool PrepareMode(const ModeCommand& command, std::string& why) {
  auto& state = game::globalVar;
  const std::string& scene = command.scene;
  if (scene == game::kEnduranceScene) {
    state.isEnduranceMode = true;
    state.isEnduranceFirstPlay = command.firstRun;
    // RunModeCommand copies this value before the boot and sets it again after it, along with the
    // mode flag.
    state.gunNumResetForMenu = state.gunNum;
    return true;
  }
  if (scene.starts_with(kChallengePrefix)) {
    const std::string key = scene.substr(kChallengePrefix.size());
    const auto& keys = game::challengeStageArray;
    const auto found = std::find(keys.begin(), keys.end(), key);
    if (found == keys.end()) {
      why = fmt::format("\"{}\" is no challenge of the table", key);
      return false;
    }
    state.isChallengeMode = true;
    // The challenge is stored as its position in the table, so the order of challengeStageArray
    // decides the number.
    state.lastChallengeIndex = static_cast<int32_t>(found - keys.begin());
    state.gunNumResetForMenu = state.gunNum;
    return true;
  }
  // For "sc_usp_BONUS_2" the mark is found at 6: the three characters from 3 on give the gun
  // "usp", and the text from 6 + 7 = 13 on gives the number 2.
  if (const size_t mark = scene.find(kBonusMark); scene.starts_with("sc_") && mark != std::string::npos) {
    const int gun = game::GunNumberOf(scene.substr(3, mark - 3));
    const int number = std::atoi(scene.c_str() + mark + kBonusMark.size());
    if (gun < 0) {
      why = fmt::format("\"{}\" names no gun", scene);
      return false;
    }
    // The gun is both chosen and marked as owned. The check above keeps a negative number from
    // being used as an index.
    state.gunNum = gun;
    state.gunsOwned[static_cast<size_t>(gun)] = 1;
    state.bonusStageIndex = number;
    return true;
  }
  why = fmt::format("\"{}\" is no mode scene (sc_Endurance1, sc_Challenge_KEY, sc_GUN_BONUS_N)", scene);
  return false;
}

// Judges a mode from the screens it shows.
class ModeReferee : public Referee {
 public:
  std::optional<Outcome> Judge() override {
    // Looked up again on each call until a controller is found, since the scene may not have one
    // at the first look.
    if (!controller_)
      controller_ = engine::Handle<game::sceneManager>(engine::FindFirstOfType<game::sceneManager>());
    // The counts are copied at every look, so Shots and Hits still answer with the last ones read
    // when the controller is gone.
    if (game::sceneManager* sm = controller_.Get()) shots_ = sm->stat_shotFired, hits_ = sm->stat_shotHit;
    // A menu can exist while hidden, so its content must be active to count. The fail menu comes
    // first and wins if a result shows as well.
    for (game::FailMenu* menu : engine::FindAllOfType<game::FailMenu>())
      if (engine::Object* content = menu->content.Get(); content && content->ActiveInHierarchy())
        return Outcome::Failed;
    for (game::ScoreMenu* menu : engine::FindAllOfType<game::ScoreMenu>())
      if (engine::UiRect* panel = menu->menu_rect.Get(); panel && panel->GetObject().ActiveInHierarchy())
        return Outcome::Won;
    // Here the menu's mere presence is the win; no panel is checked.
    if (!engine::FindAllOfType<game::ScoreMenuBonus>().empty()) return Outcome::Won;
    for (game::EnduranceGUI* panel : engine::FindAllOfType<game::EnduranceGUI>())
      if (engine::Object* gold = panel->Button_CashOut_Gold.Get(); gold && gold->ActiveInHierarchy())
        return Outcome::Won;
    return std::nullopt;
  }
  int Shots() const override { return shots_; }
  int Hits() const override { return hits_; }

 private:
  engine::Handle<game::sceneManager> controller_;
  int shots_ = 0, hits_ = 0;
};

}  // namespace

json RunModeCommand(const ModeCommand& command) {
  std::string why;
  // The player and the scene are checked before the boot, so a wrong name costs no start.
  auto player = MakePlayer(command.player, command.seed);
  if (!player) return ErrorLine(command.scene, "no player \"" + command.player + "\"");
  if (!engine::Scenes::IsRegistered(command.scene))
    return ErrorLine(command.scene, "no scene \"" + command.scene + "\" is registered");

  HeadlessOptions options;
  options.seed = command.seed;
  options.dataDir = command.dataDir;
  options.width = kWidth;
  options.height = kHeight;
  auto game = HeadlessGame::Boot(options, &why);
  if (!game) return ErrorLine(command.scene, why);

  // Discards whatever the boot brought in, so the mode starts from the defaults even in a data
  // folder that already holds a save.
  game::globalVar.SetDefaults();
  game::globalVar.qualitySetting = kQuality;
  if (!PrepareMode(command, why)) return ErrorLine(command.scene, why);
  if (!game::globalVar.SaveGameAll()) return ErrorLine(command.scene, "cannot write the prepared save");
  const bool endurance = game::globalVar.isEnduranceMode, challenge = game::globalVar.isChallengeMode;
  const int32_t menuGun = game::globalVar.gunNumResetForMenu;

  engine::Scenes::LoadAsync(game::kRootScene);
  if (!RunUntil(*game, kBootSeconds, [] { return engine::Scenes::Find(game::kMenuScene) != nullptr; }))
    return ErrorLine(command.scene, "the boot did not reach the menu");
  // The mode flags are not saved: the boot leaves them at their defaults, and the screen sets them.
  game::globalVar.isEnduranceMode = endurance;
  game::globalVar.isChallengeMode = challenge;
  game::globalVar.gunNumResetForMenu = menuGun;
  if (auto failed = SwitchIntoStage(*game, command.scene)) return ErrorLine(command.scene, *failed);

  ModeReferee referee;
  StageRunOptions run;
  run.timeoutSeconds = command.timeoutSeconds;
  run.shot = command.shot;
  run.shotAt = command.shotAt;
  StageResult result = PlayStage(*game, *player, referee, run);
  // Noted before the line is built, so that a missing picture appears in its "errors".
  if (!command.shot.empty() && !result.shotWritten) NoteError("cannot write " + command.shot.string());
  json line = {{"scene", command.scene},    {"outcome", OutcomeName(result.outcome)},
               {"seconds", result.seconds}, {"shots", result.shots},
               {"hits", result.hits},       {"errors", CollectedErrors()}};
  // Reads the save back, so the figures are what the mode really stored, not what was in memory.
  // If it cannot be loaded, the line has no "saved".
  if (game::globalVar.LoadGame())
    line["saved"] = {{"cash", game::globalVar.money}, {"gold", game::globalVar.gold}};
  return line;
}

}  // namespace playtest
