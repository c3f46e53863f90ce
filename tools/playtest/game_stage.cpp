#include "game_stage.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <set>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_rect.h"
#include "error_log.h"
#include "game/core/global_game_manager.h"
#include "game/core/global_var.h"
#include "game/core/scene_names.h"
#include "game/data/global_data.h"
#include "game/data/gun_keys.h"
#include "game/data/stage_table.h"
#include "game/economy/loot_chests.h"
#include "game/guns/gun_level.h"
#include "game/presentation/score_menu.h"
#include "game/presentation/score_menu_bonus.h"
#include "game/presentation/stage_menus.h"
#include "game/stage/kill_cam.h"
#include "game/stage/scene_manager.h"
#include "headless_game.h"
#include "players/player.h"
#include "stage_run.h"

namespace playtest {
namespace {

using nlohmann::json;
using enum game::PartUpgradeTypes;

// Stages are played on a smaller screen than the game's default: the frames are drawn in software, and
// a player sees as well at this size.
constexpr int kStageWidth = 640, kStageHeight = 360;
constexpr std::string_view kIdlePlayer = "idle";
constexpr double kBootSeconds = 30.0;       // game seconds the boot may take to reach the menu
constexpr double kSwitchSeconds = 15.0;     // and the switch into the stage
constexpr int kMasteredStars = 3;           // the most a stage record holds
constexpr double kEndScreenSeconds = 12.0;  // after the stage ends, until its result or fail screen

// The parts a player upgrades first, then the ones that come with variants and guns.
constexpr std::array kUpgradeOrder = {BULLET,  MAGAZINE, BARREL, TRIGGER, COMPONENTS,
                                      SHOTNUM, STOCK,    WEIGHT, ACTION};

int VariantBonus(int variant) {
  if (variant == 1) return game::GunLevelChecks::VARIANT_ONE_LEVEL_BONUS;
  if (variant == 2) return game::GunLevelChecks::VARIANT_TWO_LEVEL_BONUS;
  return 0;
}

bool RunUntil(HeadlessGame& game, double seconds, auto done) {
  const double start = game.Seconds();
  while (!done()) {
    if (game.Seconds() - start >= seconds || game.Engine().QuitRequested()) return false;
    game.Frame();
  }
  return true;
}

// Reads the end from the screens the stage shows; the controller only says that it has ended.
class GameReferee : public Referee {
 public:
  explicit GameReferee(StageOfScene stage) : stage_(std::move(stage)) {}

  std::optional<Outcome> Judge() override {
    if (!controller_)
      controller_ = engine::Handle<game::sceneManager>(engine::FindFirstOfType<game::sceneManager>());
    game::sceneManager* sm = controller_.Get();
    if (sm) shots_ = sm->stat_shotFired, hits_ = sm->stat_shotHit, won_ = won_ || sm->stageWon;
    WatchTheEnd();
    if (FailScreenShown()) return Outcome::Failed;
    if (ResultScreenShown()) return Outcome::Won;
    // A stage won with chests ends when their rewards are collected and the stage has gone.
    if (won_ && !sm && everSawController_) return Outcome::Won;
    // A stage that the guide closes is passed and left for the menu: its stars went up.
    if (sm && !everSawController_) starsBefore_ = Stars();
    if (!sm && everSawController_ && Stars() > starsBefore_) return Outcome::Won;
    everSawController_ = everSawController_ || sm;
    if (sm && sm->stageEnded) {
      if (endedAt_ < 0.0 || LootScreenShown()) endedAt_ = engine::Time::RealNow();
      if (engine::Time::RealNow() - endedAt_ > kEndScreenSeconds) {
        NoteError(fmt::format("{} ended {} but showed neither its result nor its fail screen", stage_.scene,
                              sm->stageWon ? "won" : "failed"));
        return sm->stageWon ? Outcome::Won : Outcome::Failed;
      }
    }
    return std::nullopt;
  }
  bool PlayOver() const override {
    const game::sceneManager* sm = controller_.Get();
    return (sm && sm->stageEnded) || (won_ && everSawController_);
  }
  int Shots() const override { return shots_; }
  int Hits() const override { return hits_; }
  // Whether the kill cam's replay ran, and how many chests were opened.
  bool KillCamSeen() const { return killCamSeen_; }
  int ChestsOpened() const { return int(chestsOpened_.size()); }
  int Stars() const override {
    const auto* gun = game::globalVar.stageData.Find(stage_.gunKey);
    const game::StageData* record = gun ? gun->Find(stage_.stageKey) : nullptr;
    return record ? record->starCount : 0;
  }
  // The count-up is over once the result screen offers to collect, or says the stage was not passed.
  bool Settled() const override {
    if (Stars() >= kMasteredStars) return true;
    if (won_ && everSawController_ && !controller_.Get()) return true;  // the chests led back to the menu
    for (game::ScoreMenu* menu : engine::FindAllOfType<game::ScoreMenu>())
      for (engine::Object* done : {menu->button_TapToCollect.Get(), menu->buttons_No_Pass.Get()})
        if (done && done->ActiveInHierarchy()) return true;
    return false;
  }

 private:
  static bool ResultScreenShown() {
    for (game::ScoreMenu* menu : engine::FindAllOfType<game::ScoreMenu>()) {
      engine::UiRect* panel = menu->menu_rect.Get();
      if (!panel || panel->GetObject().ActiveInHierarchy()) return true;
    }
    return !engine::FindAllOfType<game::ScoreMenuBonus>().empty();
  }
  void WatchTheEnd() {
    for (game::DeathCam* cam : engine::FindAllOfType<game::DeathCam>())
      killCamSeen_ = killCamSeen_ || cam->deathCamActive;
    for (game::LootBox* chest : engine::FindAllOfType<game::LootBox>())
      if (chest->isOpened) chestsOpened_.insert(chest->GetObject().InstanceId());
  }
  // The kill cam's replay or a chest being opened and emptied: the end is still being shown.
  static bool LootScreenShown() {
    for (game::DeathCam* cam : engine::FindAllOfType<game::DeathCam>())
      if (cam->deathCamActive) return true;
    for (game::LootBox* chest : engine::FindAllOfType<game::LootBox>())
      if (chest->isOpened) return true;
    return false;
  }
  static bool FailScreenShown() {
    for (game::FailMenu* menu : engine::FindAllOfType<game::FailMenu>()) {
      engine::Object* content = menu->content.Get();
      if (!content || content->ActiveInHierarchy()) return true;
    }
    return false;
  }

  StageOfScene stage_;
  engine::Handle<game::sceneManager> controller_;
  int shots_ = 0, hits_ = 0;
  double endedAt_ = -1.0;
  bool won_ = false;
  bool everSawController_ = false;
  int starsBefore_ = 0;  // the stage's stars when its controller was first seen
  bool killCamSeen_ = false;
  std::set<int> chestsOpened_;  // by instance id
};

json ErrorLine(const std::string& scene, const std::string& error) {
  NoteError(error);
  return {{"scene", scene}, {"error", error}, {"errors", CollectedErrors()}};
}

}  // namespace

constexpr std::string_view kGauntletScenePrefix = "sc_gauntlet_";
constexpr const char* kGauntletGun = "hunter";
constexpr const char* kGauntletStage = "gauntlet_alpha";
constexpr std::string_view kArenaScene = "sc_Arena_s1";
constexpr const char* kArenaGun = "usp";
constexpr const char* kArenaStage = "jBOSS3";
// A gun's range stages are named "range" and the variant they hand it; no stage order holds them.
constexpr std::string_view kRangeStagePrefix = "range";
// A stage that has not ended after this long times out, and longer for each robot its record sends,
// since the waves bring them on a few seconds apart.
constexpr double kStageTimeoutSeconds = 90.0;
constexpr double kTimeoutPerEnemySeconds = 4.0;
constexpr double kClockEndingSeconds = 10.0;  // after a stage's own clock runs out, for its fail screen

std::optional<StageOfScene> FindStage(const std::string& scene, std::string* why) {
  const size_t last = scene.rfind('_');
  const size_t before =
      last == std::string::npos || last == 0 ? std::string::npos : scene.rfind('_', last - 1);
  if (scene.rfind("sc_", 0) != 0 || before == std::string::npos) {
    *why = fmt::format("\"{}\" is not a stage scene (sc_GUN_STAGE)", scene);
    return std::nullopt;
  }
  StageOfScene stage;
  stage.scene = scene;
  stage.gunKey = scene.substr(before + 1, last - before - 1);
  stage.stageKey = scene.substr(last + 1);
  // Both gauntlet runs are the hunter's gauntlet stage, whose scene is named after the run alone; the
  // arena is played as the usp's boss stage it stands in for.
  if (scene.rfind(kGauntletScenePrefix, 0) == 0) {
    stage.gunKey = kGauntletGun;
    stage.stageKey = kGauntletStage;
  } else if (scene == kArenaScene) {
    stage.gunKey = kArenaGun;
    stage.stageKey = kArenaStage;
  }
  stage.gunNum = game::GunNumberOf(stage.gunKey);
  auto record = game::DefaultStageRecord(stage.gunKey, stage.stageKey);
  if (!record && stage.stageKey.rfind(kRangeStagePrefix, 0) == 0 &&
      stage.stageKey.size() == kRangeStagePrefix.size() + 1 && std::isdigit(stage.stageKey.back())) {
    record = game::StageData{};
    record->stageAccess = game::StageAccess::UNLOCKED;
    record->stageVariantRequired = stage.stageKey.back() - '0';
  }
  if (stage.gunNum < 0 || !record) {
    *why = fmt::format("\"{}\" names no stage of a gun (gun \"{}\", stage \"{}\")", scene, stage.gunKey,
                       stage.stageKey);
    return std::nullopt;
  }
  if (!engine::Scenes::IsRegistered(scene)) {
    *why = fmt::format("no scene \"{}\" is registered (the list command names them)", scene);
    return std::nullopt;
  }
  stage.record = *record;
  return stage;
}

double StageTimeout(const StageOfScene& stage) {
  return kStageTimeoutSeconds + kTimeoutPerEnemySeconds * std::max(0, stage.record.dummiesInStage);
}

std::vector<std::string> StageScenes(const std::string& gunKey) {
  std::vector<std::string> scenes;
  std::string why;
  for (const std::string& name : engine::Scenes::RegisteredNames()) {
    auto stage = FindStage(name, &why);
    if (stage && (gunKey.empty() || stage->gunKey == gunKey)) scenes.push_back(name);
  }
  return scenes;
}

void SetRecommendedLevels(const StageOfScene& stage) {
  auto& levels = game::globalVar.partUpgradeLevels;
  auto setLevel = [&](game::PartUpgradeTypes kind, int level) {
    if (!levels.Find(kind)) levels.Set(kind, {});
    levels.At(kind)[stage.gunNum] = level;
  };
  const int variant = std::clamp(stage.record.stageVariantRequired, 0, 2);
  setLevel(VARIANT, variant);
  for (game::PartUpgradeTypes kind : kUpgradeOrder) setLevel(kind, 0);
  int toGo = stage.record.gunLevelRecommendation - 1 - VariantBonus(variant);
  // One level at a time round the parts, as a player spreads upgrades, while any part can still rise.
  for (bool rose = true; toGo > 0 && rose;) {
    rose = false;
    for (game::PartUpgradeTypes kind : kUpgradeOrder) {
      const int next = levels.At(kind)[stage.gunNum] + 1;
      if (toGo <= 0 || !game::globalData::FindPartCodeStats(stage.gunKey, kind, next)) continue;
      setLevel(kind, next);
      --toGo, rose = true;
    }
  }
  game::globalVar.partUpgradeLevelsUnsaved = levels;
  game::globalVar.gunNum = stage.gunNum;
  game::globalVar.gunsOwned[size_t(stage.gunNum)] = 1;
  if (auto* gun = game::globalVar.stageData.Find(stage.gunKey))
    if (auto* record = gun->Find(stage.stageKey)) record->stageAccess = game::StageAccess::UNLOCKED;
}

std::unique_ptr<Referee> MakeStageReferee(const StageOfScene& stage) {
  return std::make_unique<GameReferee>(stage);
}

std::optional<std::string> BootForStage(HeadlessGame& game, const StageOfScene& stage, int quality) {
  // The save is in place before the boot reads it.
  game::globalVar.SetDefaults();
  SetRecommendedLevels(stage);
  game::globalVar.qualitySetting = quality;
  if (!game::globalVar.SaveGameAll()) return "cannot write the prepared save";
  engine::Scenes::LoadAsync(game::kRootScene);
  if (!RunUntil(game, kBootSeconds, [] { return engine::Scenes::Find(game::kMenuScene) != nullptr; }))
    return "the boot did not reach the menu";
  if (!game::GlobalGameManager::Instance()) return "no GlobalGameManager after the boot";
  return std::nullopt;
}

std::optional<std::string> SwitchIntoStage(HeadlessGame& game, const std::string& scene) {
  auto manager = game::GlobalGameManager::Instance();
  if (!manager) return "no GlobalGameManager to switch into " + scene;
  manager->StartRoutine(manager->LoadLevel(scene));
  if (!RunUntil(game, kSwitchSeconds, [&] {
        engine::Scene* s = engine::Scenes::Find(scene);
        return s && engine::Scenes::Active() == s && !engine::Scenes::Find(game::kMenuScene);
      }))
    return "the switch into the stage did not finish";
  return std::nullopt;
}

namespace {

// A loaded stage on a clock of its own is given all of it, and its ending; 0 for a stage on none.
double OwnClockTimeout() {
  const game::sceneManager* sm = engine::FindFirstOfType<game::sceneManager>();
  const float clock = sm ? std::max(sm->TimeToFail, sm->TimeToWin) : 0.0f;
  return clock > 0.0f ? double(clock) + kClockEndingSeconds : 0.0;
}

}  // namespace

json RunStageCommand(const StageCommand& command) {
  std::string why;
  auto stage = FindStage(command.scene, &why);
  if (!stage) return ErrorLine(command.scene, why);
  auto player = MakePlayer(command.player, command.seed);
  if (!player) return ErrorLine(command.scene, "no player \"" + command.player + "\"");

  HeadlessOptions options;
  options.seed = command.seed;
  options.dataDir = command.dataDir;
  options.width = kStageWidth;
  options.height = kStageHeight;
  // The idle player reads buttons, never pixels: unless a picture is asked for, nothing need be drawn.
  options.draw = command.player != kIdlePlayer || !command.shot.empty() || !command.framesPrefix.empty();
  auto game = HeadlessGame::Boot(options, &why);
  if (!game) return ErrorLine(command.scene, why);
  if (auto failed = BootForStage(*game, *stage, kStageQuality)) return ErrorLine(command.scene, *failed);
  if (auto failed = SwitchIntoStage(*game, command.scene)) return ErrorLine(command.scene, *failed);

  GameReferee referee(*stage);
  StageRunOptions run;
  run.timeoutSeconds = std::max(StageTimeout(*stage), OwnClockTimeout());
  run.shot = command.shot;
  run.shotAt = command.shotAt;
  run.keepFrames = !command.framesPrefix.empty();
  StageResult result = PlayStage(*game, *player, referee, run);
  if (!command.shot.empty() && !result.shotWritten) NoteError("cannot write " + command.shot.string());
  if (run.keepFrames) {
    const std::string prefix = command.framesPrefix.string();
    if (!WritePicture(result.startFrame, prefix + "_start.png") ||
        !WritePicture(result.endFrame, prefix + "_end.png"))
      NoteError("cannot write the frames " + prefix + "_start.png and _end.png");
  }
  // What the stage paid, as the save file holds it: read back over the state in memory.
  json line = StageLine(command.scene, result);
  line["killCam"] = referee.KillCamSeen();
  line["chestsOpened"] = referee.ChestsOpened();
  if (game::globalVar.LoadGame())
    line["saved"] = {{"cash", game::globalVar.money}, {"gold", game::globalVar.gold}};
  return line;
}

json StageLine(const std::string& scene, const StageResult& result) {
  return {{"scene", scene},
          {"outcome", OutcomeName(result.outcome)},
          {"seconds", result.seconds},
          {"shots", result.shots},
          {"hits", result.hits},
          {"stars", result.stars},
          {"normalTime", result.normalTime},
          {"errors", CollectedErrors()}};
}

}  // namespace playtest
