#include "journey.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <ostream>
#include <string_view>
#include <utility>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "error_log.h"
#include "game/core/global_var.h"
#include "game/data/stage_orders.h"
#include "game_stage.h"
#include "perception.h"
#include "players/aim_player.h"
#include "players/tapper.h"
#include "screen_reader.h"
#include "stage_run.h"

namespace playtest {
namespace {

using nlohmann::json;

constexpr int kJourneyFinger = 3;         // the aiming player's thumb, trigger and card fingers are 0-2
constexpr double kReaction = 0.45;        // seconds from seeing a button to tapping it
constexpr double kStageShotDelay = 6.0;   // seconds into a stage for its picture
constexpr double kBootBeforeTitle = 2.0;  // the loading screen needs nothing
constexpr double kNoteSeconds = 30.0;     // game seconds between the lines that say where the journey is
constexpr size_t kNoteTexts = 6;          // texts a note quotes

// Buttons that move the journey on, most urgent first: the guide's, the lessons', the result and fail
// screens', the rewards the menu opens on (a new gun, operations done), the bonus stage that a full bonus
// meter offers in place of the result screen's ways on and its reward, the way off the upgrade screen
// when no shopping is planned, then the menu's way into the next stage.
constexpr std::string_view kForward[] = {
    "go_TapHoldDeviceContinue",
    "go_TapToContinue",
    "hud_tutorial1",
    "btn_boost2",
    "Button_Begin",
    "Button_GuidePlay",
    "Button_NextStage",
    "Button_GuideMenu",
    "Button_GuideDone",
    "Button_gui_gunUpgradeUnlocked",
    "Button_gui_gunUpgradeUnlocked2",
    "Button_gui_gunUpgradeUnlocked3",
    "Button_gui_gunUpgradeUnlocked4",
    "Button_gui_gunUpgradeUnlocked5",
    "Button_gui_gunVariant",
    "button_TapToCollect",
    "Button_Prompt_ConfirmGunGold",
    "Button_CollectOperation1",
    "Button_CollectOperation2",
    "Button_CollectOperation3",
    "Button_ClaimDailyMastery",
    "Button_Close_Operations",
    "BonusStageButton",
    "collect_reward_button",
    "btn_X",
    "Button_Play_SplashScreen",
    "Button_EnterGun",
    "btn_Play",
    "Button_PlayAnyway",
};
// The upgrade screen's part buttons, A to E, and how long the shopper waits for a button to show.
constexpr std::string_view kParts[] = {"btn_A", "btn_B", "btn_C", "btn_D", "btn_E"};
constexpr double kShopPatience = 2.0;
// The main menu's carousel, as its arrows and its Play button show it.
constexpr std::string_view kCarouselBack = "Nav_Previous";
constexpr std::string_view kCarouselNext = "Nav_Next";
constexpr std::string_view kPlay = "Button_EnterGun";
constexpr std::string_view kBuyGun = "Button_BuyGunWithGold";
// A lesson's hint and the control it points at.
struct Lesson {
  std::string_view hint;
  std::string_view button;
};
constexpr Lesson kLessons[] = {{"TAP TO RELOAD", "Button_Reload"}, {"TAP FOR THE SIGHT", "Button_Iron"}};
// Offers the journey declines on reading them: the boost refill before a stage, for gold or a video.
constexpr Lesson kDeclines[] = {{"BOOST IS LOW", "Button_Close"}};

// The notices of too little money, each closed where it shows.
constexpr std::string_view kShortOf[] = {"NOT ENOUGH CASH", "NOT ENOUGH GOLD"};
// The upgrade screen's part names, each followed on screen by the level the gun has of it.
constexpr std::string_view kPartNames[] = {"BULLET", "MAGAZINE", "BARREL", "TRIGGER", "COMPONENTS"};
// The upgrade screen's way to the variant store, and the store's buy and back.
constexpr std::string_view kVariants = "Buttons_JackItUp";
constexpr std::string_view kVariantBack = "Button_CloseStore";

bool Reads(const Perception& seen, std::string_view text) {
  for (const std::string& t : seen.texts)
    if (t.find(text) != std::string::npos) return true;
  return false;
}

bool ReadsExactly(const Perception& seen, std::string_view text) {
  for (const std::string& t : seen.texts)
    if (t == text) return true;
  return false;
}

// The part levels the upgrade screen shows, added up: each part's name and the number read after it. -1
// when the screen shows no part.
int LevelsShown(const Perception& seen) {
  int total = -1;
  for (std::string_view name : kPartNames) {
    for (size_t i = 0; i + 1 < seen.texts.size(); ++i) {
      if (seen.texts[i] != name) continue;
      const std::string& level = seen.texts[i + 1];
      if (level.empty() || level.find_first_not_of("0123456789") != std::string::npos) break;
      total = std::max(total, 0) + std::stoi(level);
      break;
    }
  }
  return total;
}

// A trip to the upgrade screen after each stage passed, by what the screen shows: each part in turn and
// its cash buy where the screen offers one; a notice of too little money is closed, and the trip goes on.
// A trip after a stage that would not give way also tries the variant store for the gun's next variant.
class Shopper {
 public:
  // Asks for a trip on the next visit of the main menu; `variant` takes it to the variant store too.
  void Plan(bool variant = false) {
    wanted_ = true;
    variant_ = variant_ || variant;
  }
  // Part levels the upgrade screen was seen to gain on the journey's trips.
  int LevelsSeenBought() const { return seenBought_; }
  // Variants the store was seen to sell: its screen closed on the buy, with no notice of too little gold.
  int VariantsSeenBought() const { return variantsBought_; }
  // Acts for the trip; true while the trip holds the finger, so that nothing else leaves the menu.
  bool Act(const Perception& seen, Tapper& finger, std::vector<TouchAction>& out) {
    if (!wanted_) return false;
    for (std::string_view notice : kShortOf) {
      if (!Reads(seen, notice)) continue;
      shortOf_ = true;
      // Too little cash for one part is too little for the others a stage later: the parts are done.
      if (finger.Tap(seen, "Button_Close", out) && step_ == Step::Part) part_ = std::size(kParts);
      return true;
    }
    switch (step_) {
      case Step::Enter:  // the menu may open on the upgrade screen itself after a won stage
        if (seen.Pressable(kParts[0])) {
          Next(Step::Part, seen);
          return true;
        }
        if (!seen.Pressable("Button_Enter_Upgrade")) return false;
        if (finger.Tap(seen, "Button_Enter_Upgrade", out)) Next(Step::Part, seen);
        return true;
      case Step::Part:
        if (levelsAtEntry_ < 0) levelsAtEntry_ = LevelsShown(seen);  // before a selection previews one
        if (part_ >= std::size(kParts)) {
          Next(variant_ ? Step::Variant : Step::Leave, seen);
        } else if (finger.Tap(seen, kParts[part_], out)) {
          Next(Step::Buy, seen);
        } else if (seen.seconds - since_ > kShopPatience) {
          ++part_;
          since_ = seen.seconds;
        }
        return true;
      case Step::Buy:
        if (finger.Tap(seen, "Button_Buy", out) || seen.seconds - since_ > kShopPatience) {
          ++part_;
          Next(Step::Part, seen);
        }
        return true;
      case Step::Variant:
        if (finger.Tap(seen, kVariants, out)) {
          shortOf_ = false;
          Next(Step::VariantBuy, seen);
        } else if (seen.seconds - since_ > kShopPatience) {
          Next(Step::Leave, seen);
        }
        return true;
      case Step::VariantBuy:
        if (finger.Tap(seen, "Button_Buy", out))
          Next(Step::VariantPaid, seen);
        else if (seen.seconds - since_ > kShopPatience)
          Next(Step::VariantBack, seen);
        return true;
      case Step::VariantPaid:  // a sale closes the store; too little gold leaves it open after the notice
        if (seen.seconds - since_ > kShopPatience) {
          if (!shortOf_ && !seen.Pressable(kVariantBack)) ++variantsBought_;
          variant_ = false;
          Next(Step::VariantBack, seen);
        }
        return true;
      case Step::VariantBack:
        if (finger.Tap(seen, kVariantBack, out) || seen.seconds - since_ > kShopPatience)
          Next(Step::Leave, seen);
        return true;
      case Step::Leave:  // the close leaves a selection first, then the screen
        if (const int levels = LevelsShown(seen); levels >= 0 && finger.Tap(seen, "btn_X", out)) {
          levelsAtLeave_ = levels;  // the last close is made with no selection, so no level previewed
          since_ = seen.seconds;
        } else if (seen.seconds - since_ > kShopPatience) {
          Done();
        }
        return true;
    }
    return false;
  }

 private:
  enum class Step { Enter, Part, Buy, Variant, VariantBuy, VariantPaid, VariantBack, Leave };
  void Next(Step step, const Perception& seen) {
    step_ = step;
    since_ = seen.seconds;
  }
  // The trip is over: what the screen showed bought on it is added up.
  void Done() {
    if (levelsAtEntry_ >= 0 && levelsAtLeave_ > levelsAtEntry_)
      seenBought_ += levelsAtLeave_ - levelsAtEntry_;
    wanted_ = variant_ = false;
    part_ = 0;
    step_ = Step::Enter;
    levelsAtEntry_ = levelsAtLeave_ = -1;
  }
  bool wanted_ = false;
  bool variant_ = false;
  bool shortOf_ = false;
  Step step_ = Step::Enter;
  size_t part_ = 0;
  double since_ = 0.0;
  int levelsAtEntry_ = -1;  // the part levels the upgrade screen showed as the trip came in, and left
  int levelsAtLeave_ = -1;
  int seenBought_ = 0;
  int variantsBought_ = 0;
};

// The game's quality, set to its lowest once, as a player on a slow machine does: in the first stage
// with the pause button in reach, the pause menu's quality button is pressed until it reads LOW, and
// the stage is resumed.
class QualitySetter {
 public:
  // Whether the pause menu was seen to read LOW.
  bool Lowered() const { return lowered_; }
  // Acts for the setting; true while it holds the finger.
  bool Act(const Perception& seen, Tapper& finger, std::vector<TouchAction>& out) {
    switch (step_) {
      case Step::Pause:
        if (!seen.Pressable(kFireButton) || !finger.Tap(seen, kPauseButton, out)) return false;
        Next(Step::Choose, seen);
        return true;
      case Step::Choose:
        if (ReadsExactly(seen, kLowest) && seen.Pressable(kQualityButton)) {
          lowered_ = true;
          Next(Step::Resume, seen);
        } else if (finger.Tap(seen, kQualityButton, out)) {
          since_ = seen.seconds;
        } else if (seen.seconds - since_ > kShopPatience) {
          Next(Step::Resume, seen);  // no quality control in this pause menu: the game plays on as it is
        }
        return true;
      case Step::Resume:
        if (finger.Tap(seen, kResumeButton, out) || seen.seconds - since_ > kShopPatience) step_ = Step::Done;
        return true;
      case Step::Done:
        return false;
    }
    return false;
  }

 private:
  static constexpr std::string_view kPauseButton = "Button_Pause";
  static constexpr std::string_view kQualityButton = "Button_Quality";
  static constexpr std::string_view kResumeButton = "Button_Resume";
  static constexpr std::string_view kLowest = "LOW";
  enum class Step { Pause, Choose, Resume, Done };
  void Next(Step step, const Perception& seen) {
    step_ = step;
    since_ = seen.seconds;
  }
  Step step_ = Step::Pause;
  double since_ = 0.0;
  bool lowered_ = false;
};

// Tries at a stage that will not give way, as a person makes them: a lost stage is retried from its fail
// or result screen, a stage that has gone on far longer than a stage lasts is paused and restarted, and
// after a few tries in vain the player goes home to spend what they have on the gun before the next try.
class Persistence {
 public:
  // A stage has begun, on the player's watch.
  void Began(double seconds) { since_ = seconds; }
  // Whether the next menu visit is to buy what might get the player through.
  bool WantsShopping() { return std::exchange(wantsShopping_, false); }
  // The stages lost or stuck over the whole journey: each retried, or left for the shops.
  int Retries() const { return retries_; }
  // Acts on a fail screen, a result screen without the pass or a stage gone on too long; true while it
  // holds the finger.
  bool Act(const Perception& seen, Tapper& finger, std::vector<TouchAction>& out) {
    if (Passed(seen)) {
      tries_ = 0;
      return false;
    }
    if (leaving_ && seen.Pressable(kLeaveYes)) {  // the game asks whether to leave the stage: yes
      if (finger.Tap(seen, kLeaveYes, out)) leaving_ = false;
      return true;
    }
    if (paused_) return ChooseInPause(seen, finger, out);
    if (seen.Pressable(kFireButton) && seen.seconds - since_ > kStuckSeconds) {
      if (finger.Tap(seen, "Button_Pause", out)) {
        paused_ = true;
        pausedAt_ = seen.seconds;
      }
      return true;
    }
    for (const Way& way : kFailWays) {
      if (!seen.Pressable(way.retry)) continue;
      if (!way.read.empty() && !Reads(seen, way.read)) continue;
      return GiveUpOrRetry(seen, finger, way.home, way.retry, out);
    }
    return false;
  }
  // The screen shows the stage passed: the result screen's reward to collect or its row of ways on
  // without TRY AGAIN, or, in the robot stages, the loot of the chest that their last wave leaves.
  static bool Passed(const Perception& seen) {
    for (std::string_view grab : kLoot)
      if (seen.Pressable(grab)) return true;
    return Reads(seen, kComplete) && !Reads(seen, kNoPass) &&
           (seen.Pressable(kCollect) || seen.Pressable(kPassMenu));
  }

 private:
  static constexpr double kStuckSeconds = 240.0;  // longer than the longest stage's clock and its ending
  static constexpr int kTriesBeforeShopping = 3;
  static constexpr std::string_view kComplete = "STAGE COMPLETE", kNoPass = "TRY AGAIN";
  static constexpr std::string_view kPassMenu = "Button_Menu", kCollect = "button_TapToCollect";
  static constexpr std::string_view kLoot[] = {"Button_GrabMoney", "Button_GrabGold", "Button_Grab_Gun",
                                               "Button_Grab_Keycard"};
  // The screens of a lost stage: the fail screen, and the result screen's row without the pass.
  struct Way {
    std::string_view retry, home;
    std::string_view read;  // what the screen also shows, when the buttons alone do not tell
  };
  static constexpr Way kFailWays[] = {{"button_RETRY", "Button_Home", {}},
                                      {"Button_Retry", "Button_Menu", kNoPass}};

  bool ChooseInPause(const Perception& seen, Tapper& finger, std::vector<TouchAction>& out) {
    if (seen.Pressable(kFireButton) && seen.seconds - pausedAt_ > kPausePatience) {
      paused_ = false;  // the pause did not take: the stage is watched afresh
      since_ = seen.seconds;
      return false;
    }
    if (!seen.Pressable("resetButton") && !seen.Pressable("Button_ReturnToMenu")) return true;
    const std::string_view restart = seen.Pressable("resetButton") ? "resetButton" : "Button_ReturnToMenu";
    if (GiveUpOrRetry(seen, finger, "Button_ReturnToMenu", restart, out)) paused_ = false;
    return true;
  }
  // One more try, or home after too many: true when the finger went down.
  bool GiveUpOrRetry(const Perception& seen, Tapper& finger, std::string_view home, std::string_view retry,
                     std::vector<TouchAction>& out) {
    const bool giveUp = tries_ + 1 >= kTriesBeforeShopping && seen.Pressable(home);
    if (!finger.Tap(seen, giveUp ? home : retry, out)) return false;
    ++retries_;
    since_ = seen.seconds;
    if (giveUp) {
      tries_ = 0;
      wantsShopping_ = leaving_ = true;
    } else {
      ++tries_;
    }
    return true;
  }

  static constexpr double kPausePatience = 3.0;
  static constexpr std::string_view kLeaveYes = "Button_Yes";
  double since_ = 0.0;
  double pausedAt_ = 0.0;
  bool paused_ = false;
  bool wantsShopping_ = false;
  bool leaving_ = false;  // gone home: the question whether to leave is answered yes
  int tries_ = 0;
  int retries_ = 0;
};

// After the campaign, the next gun: the carousel steps on past the guns owned to the first locked one,
// whose Buy opens the gold prompt, which is confirmed. With too little gold the notice is closed and the
// journey has nothing left to do.
class GunBuyer {
 public:
  // Asks for the next gun on the next visit of the main menu.
  void Plan() { state_ = State::Stepping; }
  bool GaveUp() const { return state_ == State::GaveUp; }
  bool Planned() const { return state_ != State::Idle; }
  // Acts for the purchase; true while it holds the finger.
  bool Act(const Perception& seen, Tapper& finger, std::vector<TouchAction>& out) {
    if (state_ != State::Stepping) return false;
    if (Reads(seen, "NOT ENOUGH GOLD")) {
      if (finger.Tap(seen, "Button_Close", out)) state_ = State::GaveUp;
      return true;
    }
    if (!seen.Pressable(kCarouselNext)) return false;  // not on the main menu
    if (!seen.Pressable(kPlay) && Reads(seen, "LOCKED")) {
      finger.Tap(seen, kBuyGun, out);
    } else if (steps_ < kCarouselGuns && finger.Tap(seen, kCarouselNext, out)) {
      ++steps_;
    } else if (steps_ >= kCarouselGuns) {
      state_ = State::GaveUp;  // every gun is owned
    }
    return true;
  }

 private:
  static constexpr int kCarouselGuns = 7;
  enum class State { Idle, Stepping, GaveUp };
  State state_ = State::Idle;
  int steps_ = 0;
};

// The journey's own finger for what moves it on, and the aiming player for the shooting.
class JourneyPlayer {
 public:
  explicit JourneyPlayer(uint64_t seed)
      : aim_(AimStyle{.sparesInnocents = true}, seed), finger_(kJourneyFinger, kReaction) {}

  std::vector<TouchAction> Act(const Perception& seen) {
    std::vector<TouchAction> out;
    finger_.Look(seen, out);
    if (!finger_.Busy() && Answer(seen, out)) return out;
    for (const TouchAction& a : aim_.Act(seen)) out.push_back(a);
    return out;
  }
  // A stage has begun: the player's watch for it starts.
  void BeganStage(double seconds) { persistence_.Began(seconds); }
  // What the journey has seen of its own doing: the upgrades and variants the screens showed bought, and
  // the tries it made again.
  int LevelsSeenBought() const { return shopper_.LevelsSeenBought(); }
  int VariantsSeenBought() const { return shopper_.VariantsSeenBought(); }
  int Retries() const { return persistence_.Retries(); }
  bool QualityLowered() const { return quality_.Lowered(); }
  // Whether the screen shows a stage passed.
  static bool Passes(const Perception& seen) { return Persistence::Passed(seen); }
  // Plans a trip to the upgrade screen on the next visit of the menu.
  void PlanShopping() { shopper_.Plan(); }
  // Plans the purchase of the next gun, once the campaign is through.
  void PlanNextGun() { buyer_.Plan(); }
  bool GaveUpOnNextGun() const { return buyer_.GaveUp(); }

 private:
  // Everything but the shooting, in order of urgency; true when the finger went down or is held.
  bool Answer(const Perception& seen, std::vector<TouchAction>& out) {
    for (const Lesson& lesson : kLessons)
      if (Reads(seen, lesson.hint) && finger_.Tap(seen, lesson.button, out)) return true;
    for (const Lesson& offer : kDeclines)
      if (Reads(seen, offer.hint) && finger_.Tap(seen, offer.button, out)) return true;
    if (!GuideSpeaks(seen)) {
      if (quality_.Act(seen, finger_, out) || persistence_.Act(seen, finger_, out)) return true;
      if (persistence_.WantsShopping()) shopper_.Plan(/*variant=*/true);
      if (shopper_.Act(seen, finger_, out) || buyer_.Act(seen, finger_, out)) return true;
      if (BackToFirstGun(seen, out)) return true;
    }
    for (std::string_view name : kForward)
      if (finger_.Tap(seen, name, out)) return true;
    // The result screen with the pass: on to the menu.
    return Persistence::Passed(seen) && finger_.Tap(seen, "Button_Menu", out);
  }
  // The carousel shows a locked gun: the journey plays the first gun, so it steps back toward it, and
  // buys it when it is the first gun itself (the tutorial hands over the usp that way, with its price).
  bool BackToFirstGun(const Perception& seen, std::vector<TouchAction>& out) {
    if (buyer_.Planned()) return false;
    if (seen.Pressable(kPlay) || !seen.Pressable(kCarouselNext) || !Reads(seen, "LOCKED")) return false;
    return finger_.Tap(seen, seen.Pressable(kCarouselBack) ? kCarouselBack : kBuyGun, out);
  }
  // A guide's speech or panel is up: it is answered before anything else.
  static bool GuideSpeaks(const Perception& seen) {
    for (std::string_view name : kForward) {
      if (name == "button_TapToCollect") break;  // the guide's buttons come first in the list
      if (seen.Pressable(name)) return true;
    }
    return false;
  }

  AimPlayer aim_;
  Tapper finger_;
  QualitySetter quality_;
  Persistence persistence_;
  Shopper shopper_;
  GunBuyer buyer_;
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

// A line that says where the journey is: the scene, the buttons in reach and the first texts on screen.
json Note(const std::string& scene, const Perception& seen) {
  json buttons = json::array(), texts = json::array();
  for (const SeenButton& b : seen.buttons) buttons.push_back(b.name);
  for (size_t i = 0; i < seen.texts.size() && i < kNoteTexts; ++i) texts.push_back(seen.texts[i]);
  return {{"at", scene}, {"buttons", buttons}, {"texts", texts}};
}

// Whether the journey has come to where it is to stop: in the stage being played, or after leaving it.
bool QuitsHere(const JourneyQuit& at, const std::string& stage, double stageSince,
               const std::string& lastLeft, double leftAt, double now) {
  if (at.scene.empty()) return now >= at.seconds;
  // After leaving, wherever the journey went: the menu, or the next stage when a guide leads straight on.
  if (at.afterLeaving) return lastLeft == at.scene && now - leftAt >= at.seconds;
  return stage == at.scene && now - stageSince >= at.seconds;
}

// The guns the save owns: the referee's.
int GunsOwned() {
  int owned = 0;
  for (int32_t g : game::globalVar.gunsOwned) owned += g == 1;
  return owned;
}

// The last stage scene of the first gun's campaign, which the whole journey plays through.
std::string CampaignEnd() {
  const game::GunCampaign& first = game::Campaigns().front();
  return "sc_" + std::string(first.gun) + "_" + std::string(first.stageOrder.back());
}

// How many stages the journey plays up to and including a stage scene of the first gun: the gun's order
// from its start; the whole order when the scene is not in it.
double StagesUpTo(const std::string& scene) {
  const game::GunCampaign& first = game::Campaigns().front();
  double count = 0.0;
  for (std::string_view key : first.stageOrder) {
    ++count;
    if (scene == "sc_" + std::string(first.gun) + "_" + std::string(key)) break;
  }
  return count;
}

// What the journey has cost the machine so far, for the end line: the wall clock, the processor and
// the share of both that went into stepping and drawing the game.
class CostMeter {
 public:
  CostMeter() : wall_(std::chrono::steady_clock::now()), cpu_(std::clock()) {}
  double WallSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_).count();
  }
  json Report(HeadlessGame& game) const {
    const HeadlessGame::Costs& c = game.Cost();
    const double wall = WallSeconds();
    const double cpu = double(std::clock() - cpu_) / CLOCKS_PER_SEC;
    const double played = std::max(game.Seconds(), double(HeadlessGame::kFrameSeconds));
    return {{"wallSeconds", wall},
            {"cpuSeconds", cpu},
            {"wallPerGameSecond", wall / played},
            {"cpuPerGameSecond", cpu / played},
            {"stepSeconds", c.stepMs / 1000.0},
            {"drawSeconds", c.drawMs / 1000.0},
            {"framesDrawn", c.framesDrawn}};
  }

 private:
  std::chrono::steady_clock::time_point wall_;
  std::clock_t cpu_;
};

// The part levels the player has bought for every gun together, as the save holds them: the referee's.
int PartLevelsBought() {
  int total = 0;
  for (const auto& [part, levels] : game::globalVar.partUpgradeLevels)
    for (int32_t level : levels) total += level;
  return total;
}

}  // namespace

int RunJourney(HeadlessGame& game, const JourneyCommand& command, std::ostream& out) {
  const auto print = [&](json j) {
    j["seconds"] = game.Seconds();
    out << j.dump() << '\n' << std::flush;
  };
  const CostMeter meter;
  if (!command.shotDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(command.shotDir, ec);
  }
  engine::Scenes::LoadAsync("sc_root");
  game.RunFor(kBootBeforeTitle);

  JourneyPlayer player(command.seed);
  const int levelsAtStart = PartLevelsBought();
  // Without a stage to stop at, the journey plays the first gun's campaign through and opens the next gun.
  const bool wholeCampaign = command.until.empty();
  const std::string until = wholeCampaign ? CampaignEnd() : command.until;
  int gunsBefore = 0;  // the guns owned when the campaign was through
  bool campaignDone = false;
  std::string stage;  // the stage scene being played, or empty in the menu
  std::string seenScene;
  bool isStage = false;  // whether seenScene is a stage
  double stageSince = 0.0;
  bool shot = false;
  bool qualityNoted = false;
  bool passSeen = false;  // the result screen was seen to show the pass in this stage
  bool reached = false;
  bool quit = false;
  double nextNote = kNoteSeconds;
  int attempts = 0;
  std::string lastLeft;  // the stage last left, and when
  double leftAt = 0.0;
  const double limit =
      command.limitSeconds > 0.0 ? command.limitSeconds : StagesUpTo(until) * kSecondsPerStage;
  for (long frame = 0; !game.Engine().QuitRequested() && game.Seconds() < limit; ++frame) {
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
        print({{"left", stage},
               {"stars", stars},
               {"passSeen", passSeen},
               {"after", game.Seconds() - stageSince},
               {"bought", PartLevelsBought() - levelsAtStart},
               {"boughtSeen", player.LevelsSeenBought()},
               {"variantsSeen", player.VariantsSeenBought()},
               {"retries", player.Retries()},
               {"wallSeconds", meter.WallSeconds()}});
        lastLeft = stage;
        leftAt = game.Seconds();
        if (stars > 0) player.PlanShopping();
        if (stage == until && stars > 0 && !campaignDone) {
          if (!wholeCampaign) {
            reached = true;
            break;
          }
          campaignDone = true;
          gunsBefore = GunsOwned();
          player.PlanNextGun();
        }
      }
      stage = isStage ? now : std::string();
      stageSince = game.Seconds();
      shot = false;
      passSeen = false;
      if (isStage) {
        ++attempts;
        player.BeganStage(game.Seconds());
        print({{"entered", stage}});
      }
    }
    if (isStage && !shot && !command.shotDir.empty() && game.Seconds() - stageSince >= kStageShotDelay) {
      // One try a stage: a picture that cannot be written is not drawn again every frame.
      shot = true;
      if (!game.Capture(command.shotDir / (stage + ".png"))) print({{"shotFailed", stage}});
    }
    if (command.quit && QuitsHere(*command.quit, stage, stageSince, lastLeft, leftAt, game.Seconds())) {
      quit = true;
      break;
    }
    if (frame % kLookFrames == 0) {
      // A glance first; the whole picture only while a stage is in play.
      Perception seen = Glance(game.Seconds());
      const bool inPlay = seen.Pressable(kFireButton) != nullptr;
      if (inPlay) seen = Complete(game, std::move(seen));
      passSeen = passSeen || JourneyPlayer::Passes(seen);
      if (game.Seconds() >= nextNote) {  // where the journey is, for a reader of a long run's log
        nextNote += kNoteSeconds;
        print(Note(now, seen));
      }
      for (const TouchAction& a : player.Act(seen)) Feed(a);
      if (!qualityNoted && player.QualityLowered()) {
        qualityNoted = true;
        print({{"quality", "LOW"}});
      }
    }
    if (campaignDone && (GunsOwned() > gunsBefore || player.GaveUpOnNextGun())) {
      reached = GunsOwned() > gunsBefore;
      print({{"nextGun", reached ? "opened" : "not opened"}});
      break;
    }
  }
  engine::Input::CancelAll();
  const bool clean = CollectedErrors().empty();
  const bool ok = reached && clean;
  print({{"journey", wholeCampaign ? "campaign" : until},
         {"outcome", ok              ? "passed"
                     : quit && clean ? "quit"
                                     : "failed"},
         {"stagesEntered", attempts},
         {"retries", player.Retries()},
         {"boughtSeen", player.LevelsSeenBought()},
         {"variantsSeen", player.VariantsSeenBought()},
         {"cost", meter.Report(game)},
         {"errors", CollectedErrors()}});
  if (quit && clean) return kJourneyQuit;
  return ok ? 0 : 1;
}

}  // namespace playtest
