#include "journey.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <ostream>
#include <string_view>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "error_log.h"
#include "game/core/global_var.h"
#include "game_stage.h"
#include "perception.h"
#include "players/aim_player.h"
#include "players/tapper.h"
#include "stage_run.h"

namespace playtest {
namespace {

using nlohmann::json;

constexpr int kLookFrames = 3;
constexpr int kJourneyFinger = 3;         // the aiming player's thumb, trigger and card fingers are 0-2
constexpr double kReaction = 0.45;        // seconds from seeing a button to tapping it
constexpr double kStageShotDelay = 6.0;   // seconds into a stage for its picture
constexpr double kBootBeforeTitle = 2.0;  // the loading screen needs nothing

// Buttons that move the journey on, most urgent first: the guide's, the lessons', the result and fail
// screens', then the menu's way into the next stage.
constexpr std::string_view kForward[] = {
    "go_TapHoldDeviceContinue", "go_TapToContinue", "hud_tutorial1",    "btn_boost2",          "Button_Begin",
    "Button_GuidePlay",         "Button_NextStage", "Button_GuideMenu", "button_TapToCollect", "button_RETRY",
    "Button_Play_SplashScreen", "Button_EnterGun",  "btn_Play",
};
// A lesson's hint and the control it points at.
struct Lesson {
  std::string_view hint;
  std::string_view button;
};
constexpr Lesson kLessons[] = {{"TAP TO RELOAD", "Button_Reload"}, {"TAP FOR THE SIGHT", "Button_Iron"}};

bool Reads(const Perception& seen, std::string_view text) {
  for (const std::string& t : seen.texts)
    if (t.find(text) != std::string::npos) return true;
  return false;
}

// The journey's own finger for what moves it on, and the aiming player for the shooting.
class JourneyPlayer {
 public:
  explicit JourneyPlayer(uint64_t seed)
      : aim_(AimStyle{.sparesInnocents = true}, seed), finger_(kJourneyFinger, kReaction) {}

  std::vector<TouchAction> Act(const Perception& seen) {
    std::vector<TouchAction> out;
    finger_.Look(seen, out);
    if (!finger_.Busy()) {
      for (const Lesson& lesson : kLessons)
        if (Reads(seen, lesson.hint) && finger_.Tap(seen, lesson.button, out)) return out;
      for (std::string_view name : kForward)
        if (finger_.Tap(seen, name, out)) return out;
      // The result screen: on to the menu after a win, again after a failure.
      if (finger_.Tap(seen, Reads(seen, "STAGE COMPLETE") ? "Button_Menu" : "Button_Retry", out)) return out;
    }
    for (const TouchAction& a : aim_.Act(seen)) out.push_back(a);
    return out;
  }

 private:
  AimPlayer aim_;
  Tapper finger_;
};

// The stars the game holds for a stage scene's stage: what the referee, never the player, reads.
int StarsOf(const std::string& scene) {
  std::string why;
  auto stage = FindStage(scene, &why);
  if (!stage) return 0;
  const auto* gun = game::globalVar.stageData.Find(stage->gunKey);
  const game::StageData* record = gun ? gun->Find(stage->stageKey) : nullptr;
  return record ? record->starCount : 0;
}

}  // namespace

int RunJourney(HeadlessGame& game, const JourneyCommand& command, std::ostream& out) {
  const auto print = [&](json j) {
    j["seconds"] = game.Seconds();
    out << j.dump() << '\n' << std::flush;
  };
  engine::Scenes::LoadAsync("sc_root");
  game.RunFor(kBootBeforeTitle);

  JourneyPlayer player(command.seed);
  std::string stage;  // the stage scene being played, or empty in the menu
  std::string seenScene;
  bool isStage = false;  // whether seenScene is a stage
  double stageSince = 0.0;
  bool shot = false;
  bool reached = false;
  int attempts = 0;
  for (long frame = 0; !game.Engine().QuitRequested() && game.Seconds() < command.limitSeconds; ++frame) {
    game.Frame();
    const engine::Scene* active = engine::Scenes::Active();
    const std::string now = active ? active->Name() : std::string();
    if (now != seenScene) {  // what a scene name says is looked up once, not every frame
      std::string why;
      seenScene = now;
      isStage = FindStage(now, &why).has_value();
    }
    if (now != stage && (isStage || (!stage.empty() && now == "sc_menuMain"))) {
      if (!stage.empty()) {
        const int stars = StarsOf(stage);
        print({{"left", stage}, {"stars", stars}, {"after", game.Seconds() - stageSince}});
        if (stage == command.until && stars > 0) {
          reached = true;
          break;
        }
      }
      stage = isStage ? now : std::string();
      stageSince = game.Seconds();
      shot = false;
      if (isStage) {
        ++attempts;
        print({{"entered", stage}});
      }
    }
    if (isStage && !shot && !command.shotDir.empty() && game.Seconds() - stageSince >= kStageShotDelay) {
      shot = game.Capture(command.shotDir / (stage + ".png"));
    }
    if (frame % kLookFrames == 0)
      for (const TouchAction& a : player.Act(Perceive(game, game.Seconds()))) Feed(a);
  }
  engine::Input::CancelAll();
  const bool ok = reached && CollectedErrors().empty();
  print({{"journey", command.until},
         {"outcome", ok ? "passed" : "failed"},
         {"stagesEntered", attempts},
         {"errors", CollectedErrors()}});
  return ok ? 0 : 1;
}

}  // namespace playtest
