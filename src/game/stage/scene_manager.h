#pragma once
// sceneManager: the one stage controller of a stage scene (label "sceneManager"). It holds the stage's
// settings as the scene gives them, the live state and clock, one hit counter per target kind, the
// statistics, the references to the stage's screens and four events. Targets, enemies, zones and stage
// scripts count into it and read its flags; the briefing begins the stage; whoever decides ends it through
// stageEnd(win), which acts once while the stage is live and then runs the stage's ending.
//
//   sm->targetHit_gong += 1;                       // a target counts its own kind first,
//   sm->IncrementUniversalHitAndCheckCompletion();  // then the universal hit and the quota check
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace engine {
class AudioClip;
class AudioSource;
class Object;
}  // namespace engine

namespace game {

class DeathCam;
class FailMenu;
class GlobalGameManager;
class Gun;
class HUD;
class LootBox;
class MusicManager;
class ScoreMenu;
class ScoreMenuBonus;
class TweenObject;
class stage_base;
class stage_Endurance1;
class stage_Gauntlet_Abstract;
class touchMove;

class sceneManager final : public engine::Component {
 public:
  // ---- waits of the endings, in game seconds ----
  static constexpr float kFailGunWait = 1.0f;         // failing: from the gun ending to the fail routine
  static constexpr float kFailMenuWait = 1.0f;        // failing: from time scale 1 to the fail menu
  static constexpr float kBulletLimitWait = 1.0f;     // after the last allowed shot, before failing
  static constexpr float kSlowEndingWait = 1.0f;      // endurance and bonus: music fades first
  static constexpr float kQuickEndingWait = 0.5f;     // ordinary and pip stages
  static constexpr float kResultScreenWait = 1.5f;    // ordinary stages: gun ending to result screen
  static constexpr float kLootBoxDelay = 1.0f;        // pip stages: chest after the gun is lowered
  static constexpr float kEndurancePayDelay = 0.1f;   // leaving the endurance run: pay-out
  static constexpr float kEnduranceExitDelay = 2.5f;  // leaving the endurance run: scene switch
  static constexpr int kSkipPoints = 5000;            // the developer skip's points
  static constexpr float kSkipLengthFactor = 10.0f;   // the developer skip's par time stretch
  static constexpr int kGauntletWinGun = 4;           // the gun a won gauntlet hands the menu
  static constexpr int kGauntletMenuGun = 3;          // the gun a gauntlet left for the menu hands it

  // ---- events (each starts with no handler; raising one without subscribers is harmless) ----
  engine::Event<> OnStageEndEvent;  // once when the live stage ends; not after a hostage failure
  engine::Event<> OnPauseEvent;     // on pause, before the time scale drops to 0
  engine::Event<> OnResumeEvent;    // on resume, after the time scale is back at 1

  // ---- settings a scene gives ----
  float ShadowDistance = 50.0f;               // shadow distance of the quality settings while the stage runs
  bool gameIsPaused = false;                  // the stage is paused
  float lengthSeconds = 10.0f;                // par time of the result screen's speed score
  int32_t scoreStar1 = 600;                   // pass score of the result screen
  int32_t scoreStar3 = 2600;                  // master score; points reaching it win a live stage
  bool isPlayBossMusicOnStart = true;         // the briefing starts boss music in boss and gauntlet stages
  bool useAccuracy = true;                    // the result screen scores accuracy
  bool useSpeed = true;                       // the result screen scores speed
  bool usePoints = false;                     // targets add points and the result screen scores them
  bool useLimitBullets = false;               // the stage has a bullet limit of bulletsLeft shots
  bool useWaves = false;                      // waves stage: kill-cam ending, "_WAVES" scene name
  bool useBonus = false;                      // bonus stage: bonus result and bonus cash
  bool usePips = false;                       // pip stage: loot-chest ending
  float timer = 0.0f;                         // game seconds the stage has been live
  bool showTimerCountdown = false;            // report the countdown every frame (the HUD sets it)
  float secondsLeft = 0.0f;                   // last countdown value reported
  int32_t bulletsLeft = 0;                    // the bullet limit
  engine::Event<float> OnSecondsLeftChanged;  // the countdown changed while live; the seconds left
  float TimeToWin = 0.0f;                     // live seconds after which the stage is won; 0 none
  float TimeToFail = 0.0f;                    // live seconds after which the stage fails; 0 none
  engine::Handle<stage_Gauntlet_Abstract> gauntlet_Abstract;  // the gauntlet's run script, or none
  bool isGauntlet = false;                                    // stage kinds: choose ending and scenes
  bool isBoss = false;
  bool isForceShowFail = false;  // boss and gauntlet stages show the fail menu without the cinematic
  bool isEndurance = false;
  bool isChallenge = false;
  std::string string_Briefing;  // briefing text; the stage scene's localized text replaces it
  std::string string_Fail;      // text of the fail screen

  // ---- references (scene-set, or found at start) ----
  engine::Handle<engine::Object> gui;   // the stage's interface root; its children found by name
  engine::Handle<Gun> gun;              // the stage gun, which registers itself when it starts
  engine::Handle<LootBox> lootbox;      // the chest opened after a won pip stage
  engine::Handle<touchMove> touchmove;  // the aiming; its gameIsPaused follows the controller's
  engine::Handle<HUD> hud;              // "HUD" under gui
  engine::Handle<ScoreMenu> scoreMenu;  // "--SCORE_MENU--" under gui
  engine::Handle<ScoreMenuBonus> bonusScoreMenuScript;  // "--BONUS_SCORE_MENU--" under gui
  engine::Handle<engine::Object> pauseMenu;             // "---MenuPause" under gui
  engine::Handle<engine::Object> MenuUpgrade;           // the in-stage upgrade view
  engine::Handle<stage_base> StageBase;                 // the scene's quota checker, or none
  engine::Handle<DeathCam> deathCam;                    // the kill cam of boss, gauntlet and waves stages
  engine::Handle<engine::Object> hitMarker;             // the object labelled "hitmarker", or none

  // ---- live state ----
  bool live = false;           // from stageBegin until the first stageEnd that acts
  bool stageEnded = false;     // set by every stageEnd that is not a refused failure; never cleared
  bool stageWon = false;       // the stage ended as won
  bool isStageFailed = false;  // the stage ended as failed; stageBegin clears it

  // ---- sounds ----
  std::shared_ptr<engine::AudioClip> sfx_shotTimer;   // start signal
  std::shared_ptr<engine::AudioClip> sfx_ui_clicker;  // ending click
  std::shared_ptr<engine::AudioClip> sfx_money;       // cash sound
  engine::Handle<engine::AudioSource> audioSrc;       // the controller's own sound source

  // ---- hit counters: each target kind raises its own; the quota checker and stage scripts read them ----
  int32_t targetHit_universal = 0;  // every counted hit; stage scripts with phases reset it
  int32_t targetHit_gong = 0;
  int32_t targetHit_innocentGong = 0;
  int32_t targetHit_puck = 0;
  int32_t targetHit_innocentPuck = 0;
  int32_t targetHit_pin = 0;
  int32_t targetHit_innocentPin = 0;
  int32_t targetHit_ragdollDummy = 0;
  int32_t targetHit_ragdollWalker = 0;
  int32_t targetHit_dummy = 0;
  int32_t targetHit_dummy_boss = 0;
  int32_t targetHit_innocentDummy = 0;  // innocent dummies and hostages hit
  int32_t targetHit_pips = 0;
  int32_t targetHit_man = 0;
  int32_t targetHit_man_knockdown = 0;
  int32_t targetHit_dummyAttacker_knockdown = 0;
  int32_t targetHit_innocentMan = 0;
  int32_t targetHit_can = 0;
  int32_t targetHit_balloon = 0;
  int32_t targetHit_popup = 0;
  int32_t targetHit_bottle = 0;
  int32_t targetHit_dynamite = 0;
  int32_t targetHit_glass_circle1 = 0;
  int32_t targetHit_chicken = 0;
  int32_t targetHit_chicken_knockdown = 0;
  int32_t targetHit_turkey = 0;
  int32_t targetHit_turkey_knockdown = 0;
  int32_t targetHit_goat = 0;
  int32_t targetHit_goat_knockdown = 0;
  int32_t targetHit_pig = 0;
  int32_t targetHit_pig_knockdown = 0;
  int32_t targetHit_donkey = 0;
  int32_t targetHit_donkey_knockdown = 0;
  int32_t targetHit_eagle = 0;
  int32_t targetHit_eagleBoss = 0;
  int32_t targetHit_plate_white = 0;
  int32_t targetHit_plate_red = 0;  // a red plate is a wrong target
  int32_t targetHit_popper = 0;
  int32_t targetHit_innocentPopper = 0;
  int32_t targetHit_clayPigeon = 0;
  int32_t targetHit_watermelon = 0;
  int32_t targetHit_apple = 0;
  int32_t targetHit_redring = 0;
  int32_t targetHit_hyperCube = 0;
  int32_t targetHit_colliderTrigger = 0;  // counting trigger zones
  int32_t targetHit_projectileEnemy = 0;
  int32_t targetHit_basketball = 0;
  int32_t targetHit_soccerball = 0;
  int32_t targetHit_bowlingPin = 0;
  int32_t targetHit_bowlingPin_knockdown = 0;
  int32_t targetHit_button = 0;  // toggle buttons: +1 on, -1 off
  int32_t targetHit_orb = 0;
  int32_t targetHit_whiskey = 0;  // nothing raises it: a whiskey bottle counts as a bottle
  int32_t targetDestroyed = 0;    // destroy zones

  // ---- statistics ----
  int32_t stat_shotFired = 0;    // shots fired (a shot of several pellets counts once)
  int32_t stat_shotHit = 0;      // counted hits
  int32_t stat_points = 0;       // points of targets and zones
  int32_t stat_bonus_money = 0;  // bonus cash, never below 0
  int32_t stat_bonus_gold = 0;   // bonus gold of the endurance run's gold pins

  engine::Handle<stage_Endurance1> endurance1;  // the endurance run's script, or none
  bool isFailFromHostageDeath = false;          // the failure came from hitting an innocent
  bool isCannotFail = false;                    // failure calls of stageEnd are ignored
  engine::Handle<TweenObject> tweenObject1;     // up to three movers that stageEnd stops
  engine::Handle<TweenObject> tweenObject2;
  engine::Handle<TweenObject> tweenObject3;

  // ---- hooks ----
  void OnCreate() override;  // briefing text and the attempt count, before any start step
  void OnStart() override;   // finds the screens and the quota checker, counts the attempt
  void OnFrame() override;   // the clock, the countdown and the win on points

  // ---- counting (targets, enemies, zones) ----
  // Adds to the bonus cash; the total never goes below 0.
  void IncreaseStatBonusMoney(int32_t amount);
  // Runs the quota checker's check now, if the scene has one; counts nothing.
  void CallIsStageComplete();
  // One universal hit, then the quota check, then the endurance run's hit.
  void IncrementUniversalHitAndCheckCompletion();

  // ---- the stage's life ----
  // Makes the stage live: start signal, time limits, the HUD and gun drawn. The briefing calls it.
  void stageBegin();
  // Ends the stage once while it is live and runs its ending; later calls only stop the gun and movers.
  void stageEnd(bool win);
  // Delayed calls of the time limits: end the stage if it is still live.
  void TimeToWinEnded();
  void TimeToFailEnded();
  // Pause and resume; a pause while paused and a resume while running are ignored.
  void pauseGame();
  void resumeGame();
  // The bullet limit: a routine the gun starts on itself after the last allowed shot.
  engine::Routine delayedFailIfLive();

  // ---- endings ----
  // The endurance panel's cash-out: the winning ending without ending the stage.
  void BeginEndGun();
  // Delayed call: opens the chest of a won pip stage.
  void BeginLootBox();
  // The kill cam's end when no chest waits: the result screen.
  void FinishScene();
  // The fail menu, as the stage kind has it (boss and gauntlet stages wait for their cinematic, where
  // one runs for this failure).
  void ShowFailMenus();
  bool OfferVariant();         // shows the post-fail variant offer when there is one; false otherwise
  void ForceShowFailMenus();   // the fail menu now
  void ForceShowRetryEarly();  // the fail menu's retry button only
  // The sector step of a win: a won stage that closes a sector marks the next sector's stages NEW.
  void TryMarkStagesInNextSectorAsNew();

  // ---- navigation ----
  void returnToMenu();          // saves and switches back to the menu
  void playNextStage();         // the next stage of the gun's order
  void goToBonusStage();        // the gun's next bonus stage
  void resetGame();             // retry
  void replayGame();            // reloads the stage scene directly, without a fade
  void skipLevel();             // developer skip: wins with 5000 points
  void AddTopBarRewards();      // delayed call: the endurance run's pay-out
  void UnloadEnduranceStage();  // delayed call: leaves the endurance run for the menu

  // ---- gun and HUD pass-throughs for scene bindings and tutorial scripts ----
  void HolsterGun();
  void IronOffGun();
  void GoToUpgrade();
  void CloseUpgrade();
  void ChangeBonusMoney();

 private:
  // How a won stage of this kind ends.
  enum class WinEnding { KillCam, Endurance, Bonus, LootBox, Result };
  WinEnding WinningEnding() const;
  engine::Routine endGun();      // the winning ending of the stage kind
  engine::Routine endGunFail();  // the failing ending
  engine::Routine showFail();    // the fail menu or the gauntlet's continue offer
  void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip);
  void SetPaused(bool paused);  // the controller's and the aiming's pause flags
  void PauseAiming();
  void EndGun();          // the gun's ending animation
  void HideHudButtons();  // the endings take the HUD's buttons away
  // Marks the stage passed ahead of its result screen and opens the next stage.
  void MarkPassedBeforeResult(ScoreMenu& result);
  // The fail screen: the stage's interface holds one (the result screen's fail menu).
  FailMenu* FailScreen() const;
  // True when the stage's fail cinematic will show the fail screen: it is in the scene and the failure
  // raised the stage-end event it waits for.
  bool FailCinematicShowsFail() const;
  // The boot scene's scene switcher; a logged error when the game was not started from the boot scene.
  GlobalGameManager* Switcher() const;
  // Leaves `current` for `next` behind the fade, on this controller.
  void SwitchScenes(const std::string& current, const std::string& next);
  // The scene to leave or restart for an ordinary stage: `named`, unless this controller stands in another
  // stage scene (a stage outside the gun's order, such as the arena, is not the scene its keys name).
  std::string OwnSceneFor(const std::string& named) const;
  // Loads a scene in place of every loaded one, without a fade (a direct restart).
  static void LoadAsOnlyScene(const std::string& scene);
  // The boot scene's music manager; a stage started without the boot scene (a developer run) has none.
  static MusicManager* Music();  // the endings that take the view away stop the aiming
};

}  // namespace game
