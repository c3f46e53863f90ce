#pragma once
// ScoreMenu: the result screen of a won stage, on the stage interface's child "--SCORE_MENU--". It scores
// the stage from speed, accuracy and points, keeps the best score in the stage's record, counts the rows
// and the total up against the master score and gives the stars: the pass star at scoreStar1 and the
// master star at scoreStar3, or in a daily challenge the challenge star at scoreStar3. A star earned for
// the first time updates the record, earns its reward, celebrates and holds the count for 1.5 s. Then the
// player taps to collect what the stars earned (sometimes offered double for a rewarded video), the bonus
// meter grows a step, and the navigation buttons come up.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace engine {
class AudioSource;
class CanvasGroup;
class Object;
class Slider;
class Text;
class UiRect;
}  // namespace engine

namespace game {

class FailMenu;
class sceneManager;
struct StageData;

// Which reward the collect button pays next.
enum class CollectionType : int32_t {
  NOTHING = 0,
  ONLY_PASSED = 1,
  PASSED_AND_MASTERED = 2,
  ONLY_MASTERED = 3,
  CHALLENGE_REWARD = 4,
};

// The three parts of a stage's score and their total, as the result screen computes them.
struct ResultScore {
  float time = 0.0f;           // the clock rounded to hundredths
  float scoreSpeed = 0.0f;     // hundred points per second under par; not rounded
  float accuracy = 0.0f;       // hit percentage with two decimals, at most 100
  float scoreAccuracy = 0.0f;  // ten points per percent; a stage without shots counts as full accuracy
  float scorePoints = 0.0f;    // the targets' points
  int32_t scoreTotal = 0;      // whole speed points, plus accuracy and points
};

// Scores a stage: par time, clock, hits, shots and points, with each part in use or not.
ResultScore ScoreStage(float lengthSeconds, float timer, int32_t hits, int32_t shots, int32_t points,
                       bool useSpeed, bool useAccuracy, bool usePoints);

class ScoreMenu final : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  static constexpr int SHARD_REWARD = 1;         // shards of a first mastery
  static constexpr int kChallengeReward = 2000;  // cash of a challenge's first completion
  static constexpr float kPanelShift = 100.0f;   // the panel waits this far left of its place
  static constexpr float kOpenScaleSeconds = 0.25f;
  static constexpr float kPanelSlideSeconds = 1.0f;
  static constexpr float kActivateDelay = 0.1f;
  static constexpr float kCountDelay = 1.0f;        // from opening to the count-up
  static constexpr float kRowSeconds = 1.5f;        // each row counts this long
  static constexpr float kRowLead = 0.5f;           // before the first row
  static constexpr float kStarPauseSeconds = 1.5f;  // a new star holds the count this long
  static constexpr float kBadgePopSeconds = 1.5f;
  static constexpr float kFaintBadgeAlpha = 0.05f;  // badges show faint until earned
  static constexpr int kShakeReach = 15;            // the panel's shake reaches this far each way
  static constexpr float kShakeSeconds = 0.5f;
  static constexpr float kBarShakeSeconds = 0.5f;
  static constexpr float kBarShakeStrength = 5.0f;
  static constexpr int kDoublingOfferDraw = 3;  // the offer comes when a draw below this is 0
  static constexpr float kOfferSlide = 500.0f;
  static constexpr float kOfferSlideSeconds = 0.5f;
  static constexpr float kOfferWait = 2.0f;  // the offer alone, before the collect button
  static constexpr float kAfterCollectWait = 1.0f;
  static constexpr float kBonusStep = 14.3f;  // the bonus meter's step per collection; seven fill it
  static constexpr float kBonusFull = 100.0f;
  static constexpr float kNavigationDrop = 150.0f;
  static constexpr float kNavigationSeconds = 0.5f;
  static constexpr float kBonusButtonRise = 50.0f;

  // ---- scene fields ----
  engine::Handle<engine::UiRect> menu_rect;  // the panel
  engine::Vec2 menu_rect_pos{0.0f};          // its home anchored position, recorded at wake
  engine::Handle<engine::Object> score_speed_content;
  engine::Handle<engine::Object> score_accuracy_content;
  engine::Handle<engine::Object> score_points_content;
  engine::Handle<engine::Text> text_Score;  // the total
  engine::Handle<engine::Text> text_ScoreSpeed;
  engine::Handle<engine::Text> text_ScoreAccuracy;
  engine::Handle<engine::Text> text_ScorePoints;
  engine::Handle<engine::Text> text_SpeedTiming;      // "6.46 SEC"
  engine::Handle<engine::Text> text_AccuracyPercent;  // "77.8%"
  engine::Handle<engine::Text> text_PointsTotal;      // "300pts"
  engine::Handle<engine::Text> text_PassScore;
  engine::Handle<engine::Text> text_MasterScore;
  engine::Handle<engine::Text> text_ChallengeScore;
  engine::Handle<engine::Text> stageStringDebug;  // the stage scene's name
  engine::Handle<engine::Slider> Bar_Speed;       // the bars run 0 to 1 of the master score
  engine::Handle<engine::Slider> Bar_Accuracy;
  engine::Handle<engine::Slider> Bar_Points;
  engine::Handle<engine::Slider> Bar_Score;
  engine::Handle<engine::Slider> Bar_Best;
  engine::Handle<engine::Slider> Bar_Pass;  // the marks; each goes once its star is held
  engine::Handle<engine::Slider> Bar_Master;
  engine::Handle<engine::Slider> Bar_Challenge;
  engine::Handle<engine::Object> Bar_Panel;  // shaken while counting
  engine::Handle<engine::Object> Reward_Pass;
  engine::Handle<engine::Object> Reward_Master;
  engine::Handle<engine::Object> Reward_Challenge;
  engine::Handle<engine::CanvasGroup> Reward_Pass_Fader;
  engine::Handle<engine::CanvasGroup> Reward_Master_Fader;
  engine::Handle<engine::CanvasGroup> Reward_Challenge_Fader;
  engine::Handle<engine::Object> continueButton;
  engine::Handle<engine::Object> buttons_Pass;
  engine::Handle<engine::Object> buttons_No_Pass;
  engine::Handle<engine::Object> navigationButtons;
  engine::Vec3 pos_navigationButtons{0.0f};  // its resting place (screen_place.h), recorded at wake
  engine::Handle<engine::Object> button_Close;
  engine::Handle<engine::Object> button_TapToCollect;
  engine::Handle<engine::Object> RewardVideoButton;  // the doubling offer
  engine::Vec3 pos_rewardVideoButton{0.0f};          // its resting place, recorded at wake
  engine::Handle<engine::Object> Panel_Score;
  engine::Handle<engine::Object> HUD;             // the HUD's object, hidden by the close button
  engine::Handle<engine::Object> Prompt_Abort;    // carries the abort prompt
  engine::Handle<FailMenu> failMenu;              // the fail screen
  engine::Handle<engine::Object> bonus_progress;  // the bonus meter panel
  engine::Handle<engine::Slider> bonus_Slider;    // 0 to 100
  engine::Handle<engine::Text> txt_bonusstage;
  engine::Handle<engine::Object> BonusStageButton;
  engine::Handle<engine::AudioSource> audioSrc;      // the screen's own, taken at wake
  engine::Handle<engine::AudioSource> audioSrcCalc;  // the counting loop
  Clip sfx_slider, sfx_calculate, sfx_star1, sfx_star3, sfx_gold, sfx_challengestar;
  Clip sfx_collect_money, sfx_shards, sfx_money, sfx_tap, sfx_reward_video, sfx_bonus_activated,
      sfx_bonus_activated2;

  // ---- copies of the controller's settings, taken when the screen opens ----
  engine::Handle<game::sceneManager> sceneManager;
  float lengthSeconds = 0.0f;
  int32_t scoreStar1 = 0;
  int32_t scoreStar3 = 0;
  bool useSpeed = true;
  bool useAccuracy = true;
  bool usePoints = true;
  bool isChallenge = false;
  float timer = 0.0f;
  std::string stageNameString;  // the key of the stage record this screen reads and updates

  // ---- scores and the count-up ----
  float scoreSpeed = 0.0f;
  float accuracy = 0.0f;
  float scoreAccuracy = 0.0f;
  float scorePoints = 0.0f;
  int32_t scoreTotal = 0;
  int32_t scoreBest = 0;
  int32_t scoreSpeedUpdating = 0;
  int32_t scoreAccuracyUpdating = 0;
  int32_t scorePointsUpdating = 0;
  int32_t scoreUpdating = 0;

  // ---- stars and rewards ----
  bool gotStar1 = false;  // held: earned now or before
  bool gotStar3 = false;
  bool gotStar1ThisSession = false;
  bool gotChallengeStarThisSession = false;
  bool isHasBeenPassedBefore = false;
  int pauseCount = 0;
  bool isCalculateSoundStarted = false;
  bool isScoreCompleted = false;
  int32_t firstMoneyReward = 0;   // pass reward earned here
  int32_t secondMoneyReward = 0;  // master reward earned here
  int32_t shardReward = 0;
  CollectionType TapToCollectType = CollectionType::NOTHING;
  bool isDoubleRewardClaimed = false;
  bool isBonusButtonPressed = false;

  void OnCreate() override;

  // Opens the screen for the won stage; the controller calls it once.
  void calculateScore();
  // Marks the current stage passed (boss, waves and pip endings, before their chest or kill cam).
  void setStageComplete();
  // Marks the gauntlet passed; the version is not used.
  void setGauntletComplete(const std::string& version);
  void showFail();   // the fail screen, for scene bindings
  void showRetry();  // the fail screen's retry button alone, for scene bindings

  // ---- delayed calls by name ----
  void activateMenu();
  void showScore();
  void scoreComplete();
  void scoreCalculationComplete();
  void unpause();

  // ---- collection, the doubling offer, the bonus meter ----
  void ShowTapToCollectButton();
  void ShowButtons();
  void Button_Collect();
  void showRewardAd();
  void DoubleReward(bool completed);  // the rewarded video's callback
  void Hide_Reward_Video_Button();
  void hideRewardVideo();
  void TapToCollectRewardsFinished();
  void showBonusProgress();
  void finishBonusProgress();
  void finishBonusProgressFullBar();
  void ShowBonusStageButton();
  void getMoney();  // a shake and the cash sound, for scene bindings
  // Counts `text` from start to target over 1 s after 0.5 s, ending exactly on target.
  engine::Routine BonusMoneyIncrement(int start, int target, engine::Handle<engine::Text> text);

  // ---- navigation ----
  void resetGame();
  void returnToMenu(bool isContinue);
  void Button_PromptAbort();
  void goToBonusStage();
  void Button_CloseScore();

 private:
  void Wake();
  void SetUp();
  void PrepareScreen();
  void CountRows();
  void UpdateTotal();
  void GivePassStar();
  void GiveMasterStar();
  void GiveChallengeStar();
  void Pause();
  void Shake();
  void BarShake();
  void PopBadge(engine::Handle<engine::Object> badge, engine::Handle<engine::CanvasGroup> fader);
  void Finish();
  void PlayOnce(const Clip& clip);
  StageData* Record();
  int RowsInUse() const;

  bool woken_ = false;
};

}  // namespace game
