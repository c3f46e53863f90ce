#pragma once
// A stage of the real game made ready and judged: a save whose gun has the level the stage recommends,
// the boot to the menu, the switch into the stage, and a referee that reads the end from the screens the
// stage shows and the stars from the saved state.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/records.h"
#include "stage_run.h"

namespace playtest {

// What a stage scene's name says: "sc_" + gun key + "_" + stage key, and the stage's default record.
struct StageOfScene {
  std::string scene;
  std::string gunKey;
  int gunNum = -1;
  std::string stageKey;
  game::StageData record;
};

// The stage a scene name names, or nothing (with the reason in `why`) when it names none.
std::optional<StageOfScene> FindStage(const std::string& scene, std::string* why);
// The registered stage scenes, in name order; of one gun when `gunKey` is not empty.
std::vector<std::string> StageScenes(const std::string& gunKey);

// Part levels (and the variant the stage requires) that give the stage's recommended gun level, for the
// stage's gun in the game state; the rest of the state stays at its defaults. The caller saves it.
void SetRecommendedLevels(const StageOfScene& stage);

struct StageCommand {
  std::string scene;
  std::string player = "aim";
  uint64_t seed = 1;
  std::filesystem::path shot;
  double shotAt = 0.0;
  std::filesystem::path framesPrefix;  // for contact sheets: PREFIX_start.png and PREFIX_end.png
  std::filesystem::path dataDir;
};

// The display quality of played stages: the lowest (no anti-aliasing, a smaller world picture), since
// frames are drawn in software and a player sees as well at it.
inline constexpr int kStageQuality = 0;
class HeadlessGame;
// Writes a save for the stage (the levels it recommends, the display `quality`) and boots `game` to the
// menu; the reason when it does not get there.
std::optional<std::string> BootForStage(HeadlessGame& game, const StageOfScene& stage, int quality);
// Switches from the menu into a stage scene and waits until it is the active scene; the reason when the
// switch does not finish.
std::optional<std::string> SwitchIntoStage(HeadlessGame& game, const std::string& scene);

// A referee for the stage, reading its end from the screens it shows and its stars from the saved state.
std::unique_ptr<Referee> MakeStageReferee(const StageOfScene& stage);

// The JSON line of a played stage, with the errors logged so far.
nlohmann::json StageLine(const std::string& scene, const StageResult& result);

// Plays the stage and returns its JSON line: scene, outcome, seconds, shots, hits, stars, errors. The
// errors hold every error logged in the run.
nlohmann::json RunStageCommand(const StageCommand& command);

}  // namespace playtest
