// The result screen's opening, scores, count-up and stars.
#include "game/presentation/score_menu.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/global_var.h"
#include "game/data/stage_orders.h"
#include "game/economy/global_operation_manager.h"
#include "game/economy/message_center.h"
#include "game/economy/screen_place.h"
#include "game/economy/top_bar.h"
#include "game/presentation/anchored_tween.h"
#include "game/services/analytics_manager.h"
#include "game/stage/scene_manager.h"
#include "game/stage/stage_navigation.h"

namespace game {

using engine::Ease;
using engine::Tween;
using engine::Vec2;
using engine::Vec3;

namespace {

// Rounds to the nearest whole number, halves to the even neighbour.
float Nearest(float x) { return std::nearbyint(x); }

// The tweens a new star holds while it celebrates.
constexpr const char* kCountTweens[] = {"scoreSpeedTextTween",    "scoreTextTween",       "speedTween",
                                        "accuracyTween",          "pointsTween",          "scoreTween",
                                        "scoreAccuracyTextTween", "scorePointsTextTween", "BarPanel_Shake"};

void SetActive(const engine::Handle<engine::Object>& o, bool active) {
  if (engine::Object* object = o.Get()) object->SetActive(active);
}

void SetBarActive(const engine::Handle<engine::Slider>& bar, bool active) {
  if (engine::Slider* slider = bar.Get()) slider->GetObject().SetActive(active);
}

// Sets the value without telling the slider's change listeners, since the screen moves it and not
// the player.
void SetBar(const engine::Handle<engine::Slider>& bar, float value) {
  if (engine::Slider* slider = bar.Get()) slider->SetValueWithoutNotify(value);
}

void SetText(const engine::Handle<engine::Text>& label, std::string text) {
  if (engine::Text* t = label.Get()) t->text = std::move(text);
}

// A slider's value carried to `end` on game time, after `delay`.
void BarTween(const engine::Handle<engine::Slider>& bar, float end, float delay, const char* id) {
  // The getter and setter capture the handle, not this pointer, and test it on each step. The id
  // is what Pause and unpause use to reach the tween.
  engine::Slider* slider = bar.Get();
  if (!slider) return;
  Tween::To<float>([h = bar] { return h ? h->Value() : 0.0f; },
                   [h = bar](float v) {
                     if (h) h->SetValueWithoutNotify(v);
                   },
                   end, ScoreMenu::kRowSeconds)
      .SetDelay(delay)
      .SetId(id)
      .SetOwner(*slider);
}

}  // namespace

// Pure arithmetic with no screen state. For a 30-second stage finished at 12.499, the time rounds
// to 12.5 and speed gives 1750; 9 hits from 12 shots are 75 percent and give 750; with 200 points
// the total is 2700.
ResultScore ScoreStage(float lengthSeconds, float timer, int32_t hits, int32_t shots, int32_t points,
                       bool useSpeed, bool useAccuracy, bool usePoints) {
  ResultScore s;
  s.time = Nearest(timer * 100.0f) / 100.0f;
  // A run over the limit scores 0 instead of going negative: 31 seconds on a 30-second stage would
  // otherwise give -100.
  s.scoreSpeed = useSpeed ? std::max(0.0f, (lengthSeconds - s.time) * 100.0f) : 0.0f;
  // Float division does not trap on zero shots; the result is simply not used in that case. Hits
  // may exceed shots, so 11 from 10 is capped from 110 to 100 below.
  const float p = static_cast<float>(hits) / static_cast<float>(shots) * 100.0f;
  // No shot fired divides by zero: that counts as full accuracy.
  s.accuracy = shots == 0 ? 100.0f : std::min(Nearest(p * 100.0f) / 100.0f, 100.0f);
  s.scoreAccuracy = useAccuracy ? Nearest(s.accuracy * 10.0f) : 0.0f;
  s.scorePoints = usePoints ? static_cast<float>(points) : 0.0f;
  // Each part is cut to a whole number before adding, so the total matches the figures the rows
  // count up to. Of the three, speed alone can carry a fraction.
  s.scoreTotal = static_cast<int32_t>(s.scoreSpeed) + static_cast<int32_t>(s.scorePoints) +
                 static_cast<int32_t>(s.scoreAccuracy);
  return s;
}

void ScoreMenu::OnCreate() { Wake(); }

// Reached from OnCreate and from calculateScore, whichever comes first. The flag matters because a
// second pass would take the shifted position as the resting one and move the panel again.
void ScoreMenu::Wake() {
  if (woken_) return;
  woken_ = true;
  audioSrc = GetObject().GetComponent<engine::AudioSource>();
  if (engine::UiRect* rect = menu_rect.Get()) {
    // The resting place is saved before the shift: calculateScore slides the panel back to it and
    // Shake uses it as its centre.
    menu_rect_pos = rect->AnchoredPosition();
    rect->SetAnchoredPosition(menu_rect_pos - Vec2(kPanelShift, 0.0f));
  }
  if (engine::Object* offer = RewardVideoButton.Get()) {
    offer->SetActive(false);
    pos_rewardVideoButton = PlaceOf(*offer);
  }
  if (engine::Object* nav = navigationButtons.Get()) pos_navigationButtons = PlaceOf(*nav);
}

StageData* ScoreMenu::Record() {
  // A stage reached by name from outside its gun's order (a gun's range stage) has no record to update.
  if (stageNameString.empty()) return nullptr;
  // The result points into globalVar.stageData, so what callers write through it changes the
  // stored record. It may be null, which callers have to test. gunNum must be a valid index into
  // guns here.
  auto* gun = globalVar.stageData.Find(std::string(globalVar.guns[globalVar.gunNum]));
  StageData* record = gun ? gun->Find(stageNameString) : nullptr;
  if (!record)
    engine::LogError(
        "The result screen found no stage record '{}' of gun {}; a stage scene must name a stage of "
        "its gun's order",
        stageNameString, globalVar.gunNum);
  return record;
}

// Gives 0 to 3; showScore uses it to work out how long the count takes.
int ScoreMenu::RowsInUse() const { return int{useSpeed} + int{useAccuracy} + int{usePoints}; }

void ScoreMenu::PlayOnce(const Clip& clip) {
  if (engine::AudioSource* src = audioSrc.Get(); src && clip) src->PlayOneShot(clip);
}

void ScoreMenu::SetUp() {
  engine::Object* holder = engine::FindWithLabel("sceneManager");
  sceneManager = holder ? holder->GetComponent<game::sceneManager>() : nullptr;
  SetActive(continueButton, false);
  const std::string gunKey(globalVar.guns[globalVar.gunNum]);
  // A waves stage keys its result by the current stage position too: its stars belong to that entry.
  stageNameString = std::string(StageKeyAt(gunKey, globalVar.stageIndex));
  // A stage already passed in an earlier run offers Continue before this result is known. Waves
  // stages skip this and wait for a star.
  if (sceneManager && !sceneManager->useWaves) {
    SetText(stageStringDebug, "sc_" + gunKey + "_" + stageNameString);
    if (const StageData* record = Record(); record && record->starCount > 0) SetActive(continueButton, true);
  }
  SetActive(navigationButtons, false);
  SetActive(button_Close, false);
  SetActive(button_TapToCollect, false);
}

void ScoreMenu::calculateScore() {
  Wake();
  // The setup runs here if nothing has called it yet. If there is still no controller, the screen
  // stays closed.
  if (!sceneManager) SetUp();
  if (!sceneManager) {
    engine::LogError("The result screen needs the stage controller, an object labelled \"sceneManager\"");
    return;
  }
  const game::sceneManager& stage = *sceneManager;
  // The rules and the timer are copied from the stage because PrepareScreen and the delayed
  // count-up read this component's own fields.
  lengthSeconds = stage.lengthSeconds;
  scoreStar1 = stage.scoreStar1;
  scoreStar3 = stage.scoreStar3;
  useAccuracy = stage.useAccuracy;
  useSpeed = stage.useSpeed;
  usePoints = stage.usePoints;
  isChallenge = stage.isChallenge;
  timer = stage.timer;
  SetText(text_PassScore, std::to_string(scoreStar1));
  SetText(text_MasterScore, std::to_string(scoreStar3));
  SetText(text_ChallengeScore, std::to_string(scoreStar3));

  const ResultScore s = ScoreStage(lengthSeconds, timer, stage.stat_shotHit, stage.stat_shotFired,
                                   stage.stat_points, useSpeed, useAccuracy, usePoints);
  timer = s.time;
  scoreSpeed = s.scoreSpeed;
  accuracy = s.accuracy;
  scoreAccuracy = s.scoreAccuracy;
  scorePoints = s.scorePoints;
  scoreTotal = s.scoreTotal;
  // Needs the scores just stored, and has to come before showScore, which reads the star flags set
  // there.
  PrepareScreen();

  if (engine::Handle<TopBar> bar = TopBar::Instance()) bar->Show();
  SetActive(score_speed_content, useSpeed);
  SetActive(score_accuracy_content, useAccuracy);
  SetActive(score_points_content, usePoints);
  Tween::Kill("showScoreMenu");
  engine::Transform& self = GetTransform();
  // A height of zero lets the panel unfold vertically while it also slides in from the side.
  self.SetLocalScale(Vec3(1.0f, 0.0f, 1.0f));
  Tween::Scale(self, Vec3(1.0f), kOpenScaleSeconds).SetEase(Ease::OutCirc);
  if (engine::UiRect* rect = menu_rect.Get())
    TweenAnchored(*rect, menu_rect_pos, kPanelSlideSeconds).SetEase(Ease::OutCubic).SetId("showScoreMenu");
  Invoke<&ScoreMenu::activateMenu>("activateMenu", kActivateDelay);
  Invoke<&ScoreMenu::showScore>("showScore", kCountDelay);
}

void ScoreMenu::PrepareScreen() {
  if (Reward_Pass_Fader) Reward_Pass_Fader->alpha = kFaintBadgeAlpha;
  if (Reward_Master_Fader) Reward_Master_Fader->alpha = kFaintBadgeAlpha;
  // The three-star score is the full length of the bars, so it must not be zero. With scoreStar1
  // at 600 and scoreStar3 at 800, the pass mark stands at 0.75.
  const float master = static_cast<float>(scoreStar3);
  for (auto* bar : {&Bar_Speed, &Bar_Accuracy, &Bar_Points, &Bar_Score}) SetBar(*bar, 0.0f);
  SetBar(Bar_Pass, static_cast<float>(scoreStar1) / master);
  SetBar(Bar_Master, 1.0f);
  SetBar(Bar_Challenge, 1.0f);

  SetText(text_SpeedTiming, fmt::format("{} SEC", timer));
  // The exact comparison holds because this score was rounded to a whole number: full accuracy is
  // exactly 1000, and 873 prints as 87.3%.
  SetText(text_AccuracyPercent,
          scoreAccuracy == 1000.0f ? "100%" : fmt::format("{:.1f}%", scoreAccuracy / 10.0f));
  SetText(text_PointsTotal, fmt::format("{}pts", static_cast<int32_t>(scorePoints)));

  if (isChallenge) {
    SetBarActive(Bar_Master, false);
    SetBarActive(Bar_Pass, false);
    // The challenge mark shows while the challenge is still unwon, a status of 0.
    SetBarActive(Bar_Challenge, globalVar.challengeStageStatus[globalVar.lastChallengeIndex] == 0);
  } else if (StageData* record = Record()) {
    SetBarActive(Bar_Challenge, false);
    if (record->score <= 0) {
      scoreBest = 0;
      SetBarActive(Bar_Best, false);
    } else {
      // Read before the record is raised below, so the best bar shows the earlier best and not
      // this run's score.
      scoreBest = record->score;
      SetBar(Bar_Best, static_cast<float>(scoreBest) / master);
    }
    if (record->score < scoreTotal) record->score = scoreTotal;
    // Stars already held are flagged as given, which keeps UpdateTotal from awarding them again
    // and showScore from allowing pauses for them. Three stars set both flags; one or two set the
    // pass flag alone.
    if (record->starCount > 2) {
      gotStar3 = gotStar1 = true;
      SetBarActive(Bar_Pass, false);
      SetBarActive(Bar_Master, false);
      isHasBeenPassedBefore = true;
    } else if (record->starCount > 0) {
      gotStar1 = true;
      SetBarActive(Bar_Pass, false);
      isHasBeenPassedBefore = true;
    }
  }
  // The failure buttons need both a score short of the first star now and no pass before; a weak
  // replay of a passed stage keeps the normal buttons.
  if (scoreTotal < scoreStar1 && !isHasBeenPassedBefore) {
    SetActive(buttons_Pass, false);
    SetActive(buttons_No_Pass, true);
  }
}

void ScoreMenu::activateMenu() {
  GetObject().SetActive(true);
  PlayOnce(sfx_slider);
}

void ScoreMenu::showScore() {
  CountRows();
  // Counts the stars this run is about to earn, because each one halts the count for
  // kStarPauseSeconds and the closing calls must wait that much longer.
  if (scoreTotal >= scoreStar1 && !gotStar1 && !isChallenge) ++pauseCount;
  if (scoreTotal >= scoreStar3 && !gotStar3) ++pauseCount;
  if (isChallenge) pauseCount = std::min(pauseCount, 1);
  // With nothing to count up there is nothing to wait for, so the result closes at once.
  if (scoreTotal < 1) {
    scoreComplete();
    scoreCalculationComplete();
    return;
  }
  // Must match the timing in CountRows: three rows and two new stars wait for the lead, three row
  // lengths and two pauses.
  const float wait = static_cast<float>(RowsInUse()) * kRowSeconds + kRowLead +
                     static_cast<float>(pauseCount) * kStarPauseSeconds;
  Invoke<&ScoreMenu::scoreComplete>("scoreComplete", wait);
  Invoke<&ScoreMenu::scoreCalculationComplete>("scoreCalculationComplete", wait);
}

void ScoreMenu::CountRows() {
  const float master = static_cast<float>(scoreStar3);
  engine::Handle<ScoreMenu> self(this);
  // An integer field of this screen counted to `end` after `delay`, each step written by `show`.
  auto count = [&](int32_t ScoreMenu::*field, int32_t end, float delay, const char* id, auto show) {
    // The tween works on the field through a member pointer and a tested handle, and show then
    // writes the new value to its label, so one helper serves the row scores and the total.
    Tween::To<int>([self, field] { return self ? (*self).*field : 0; },
                   [self, field, show](int v) {
                     if (!self) return;
                     (*self).*field = v;
                     show(*self);
                   },
                   end, kRowSeconds)
        .SetDelay(delay)
        .SetId(id)
        .SetOwner(*this);
  };
  auto total = [](ScoreMenu& m) { m.UpdateTotal(); };

  // Each row counts its own score, the total so far and its bar and every bar below it, a row after the last.
  struct Row {
    bool use;
    float score;
    int32_t ScoreMenu::*updating;
    engine::Handle<engine::Text> ScoreMenu::*text;
    const char* textTween;
  };
  const Row rows[] = {
      {useSpeed, scoreSpeed, &ScoreMenu::scoreSpeedUpdating, &ScoreMenu::text_ScoreSpeed,
       "scoreSpeedTextTween"},
      {useAccuracy, scoreAccuracy, &ScoreMenu::scoreAccuracyUpdating, &ScoreMenu::text_ScoreAccuracy,
       "scoreAccuracyTextTween"},
      {usePoints, scorePoints, &ScoreMenu::scorePointsUpdating, &ScoreMenu::text_ScorePoints,
       "scorePointsTextTween"},
  };
  const std::pair<const engine::Handle<engine::Slider>*, const char*> bars[] = {
      {&Bar_Speed, "speedTween"},
      {&Bar_Accuracy, "accuracyTween"},
      {&Bar_Points, "pointsTween"},
      {&Bar_Score, "scoreTween"}};

  // With 1750, 750 and 200 against a master score of 3000, the running sums are 1750, 2500 and
  // 2700, so the total bar climbs to about 0.58, then 0.83, then 0.9.
  float delay = kRowLead;
  float sum = 0.0f;
  for (size_t r = 0; r < std::size(rows); ++r) {
    const Row& row = rows[r];
    // An unused row adds no delay, so the next one takes its slot, in line with RowsInUse.
    if (!row.use) continue;
    sum += row.score;
    count(row.updating, static_cast<int32_t>(row.score), delay, row.textTween,
          [updating = row.updating, text = row.text](ScoreMenu& m) {
            SetText(m.*text, std::to_string(m.*updating));
          });
    count(&ScoreMenu::scoreUpdating, static_cast<int32_t>(sum), delay, "scoreTextTween", total);
    // The first three bars line up with the rows and the last is the total. Starting at r leaves
    // the bars of earlier rows where they stopped, while this row's and those after it move on
    // together.
    for (size_t b = r; b < std::size(bars); ++b)
      BarTween(*bars[b].first, sum / master, delay, bars[b].second);
    delay += kRowSeconds;
  }
}

void ScoreMenu::UpdateTotal() {
  // The first step of the count starts the shaking and the sound; the flag keeps later steps from
  // starting them again.
  if (!isCalculateSoundStarted && scoreTotal > 0) {
    BarShake();
    if (engine::AudioSource* calc = audioSrcCalc.Get()) {
      calc->clip = sfx_calculate;
      calc->Play();
    }
    isCalculateSoundStarted = true;
  }
  SetText(text_Score, std::to_string(scoreUpdating));
  // A step can jump past the threshold, hence the comparison with "at least". With scoreStar1 at
  // 1000 and a step from 980 to 1013, the label is set back to 1000 so that the pause shows the
  // exact mark.
  if (scoreUpdating >= scoreStar1 && !gotStar1 && !isChallenge) {
    SetText(text_Score, std::to_string(scoreStar1));
    GivePassStar();
  }
  // Tested after the pass star because one step may cross both marks, and GiveMasterStar looks at
  // whether the pass star came in this session.
  if (scoreUpdating >= scoreStar3 && !gotStar3) {
    SetText(text_Score, std::to_string(scoreStar3));
    if (isChallenge)
      GiveChallengeStar();
    else
      GiveMasterStar();
  }
}

void ScoreMenu::BarShake() {
  engine::Object* panel = Bar_Panel.Get();
  if (!panel) return;
  Tween::Kill("BarPanel_Shake");
  engine::ShakeStyle style;
  style.vibrato = 10;
  style.randomness = 1.0f;
  style.snapping = false;
  style.fadeOut = true;
  engine::Handle<ScoreMenu> self(this);
  Tween::ShakePosition(panel->GetTransform(), kBarShakeSeconds, Vec3(kBarShakeStrength), style)
      .SetId("BarPanel_Shake")
      .OnComplete([self] {
        // Each shake starts the next when it ends, until scoreCalculationComplete sets the flag.
        if (self && !self->isScoreCompleted) self->BarShake();
      });
}

void ScoreMenu::PopBadge(engine::Handle<engine::Object> badge, engine::Handle<engine::CanvasGroup> fader) {
  if (engine::CanvasGroup* group = fader.Get()) group->alpha = 1.0f;
  engine::Object* object = badge.Get();
  if (!object) return;
  object->SetActive(true);
  // The badge starts at double size and drops to its normal one.
  object->GetTransform().SetLocalScale(Vec3(2.0f));
  Tween::Scale(object->GetTransform(), 1.0f, kBadgePopSeconds).SetEase(Ease::OutBack);
}

void ScoreMenu::GivePassStar() {
  // Set before anything else, so the next step of the count does not give the star again.
  gotStar1 = gotStar1ThisSession = true;
  GlobalOperationManager::IncrementWinStage();
  StageData* record = Record();
  // The badge, reward, pause and next stage belong to a first pass. Without a record, or with
  // stars already there, just the win count, the collect type and Continue below apply.
  if (record && record->starCount <= 0) {
    record->starCount = 1;
    if (OpenNextStage(globalVar.gunNum, globalVar.stageIndex)) AnalyticsManager::LogLevelAttemptCount();
    if (engine::CanvasGroup* group = Reward_Pass_Fader.Get()) group->alpha = 1.0f;
    if (engine::Object* badge = Reward_Pass.Get()) {
      badge->GetTransform().SetLocalScale(Vec3(2.0f));
      Tween::Scale(badge->GetTransform(), 1.0f, kBadgePopSeconds).SetEase(Ease::OutBack);
    }
    // A record without a reward entry pays 0.
    firstMoneyReward = record->stageReward ? record->stageReward->value1 : 0;
    if (engine::Handle<MessageCenter> centre = MessageCenter::Instance()) centre->Juice_Pass();
    Pause();
    Shake();
    PlayOnce(sfx_star1);
  }
  TapToCollectType = CollectionType::ONLY_PASSED;
  SetActive(continueButton, true);
}

void ScoreMenu::GiveMasterStar() {
  gotStar3 = true;
  // The collect type covers both rewards when the pass star fell in this same run, and the master
  // reward alone when it was earned earlier.
  TapToCollectType =
      gotStar1ThisSession ? CollectionType::PASSED_AND_MASTERED : CollectionType::ONLY_MASTERED;
  StageData* record = Record();
  // The collect type above is set even when this returns; the master count, badge and rewards need
  // a record with fewer than three stars.
  if (!record || record->starCount >= 3) return;
  GlobalOperationManager::IncrementMasterStage();
  record->starCount = 3;
  PopBadge(Reward_Master, Reward_Master_Fader);
  shardReward = SHARD_REWARD;
  secondMoneyReward = record->stageReward ? record->stageReward->value3 : 0;
  PlayOnce(sfx_star3);
  if (engine::Handle<MessageCenter> centre = MessageCenter::Instance()) centre->Juice_Master();
  Pause();
  Shake();
}

void ScoreMenu::GiveChallengeStar() {
  gotStar3 = gotChallengeStarThisSession = true;
  TapToCollectType = CollectionType::CHALLENGE_REWARD;
  // A reference, so setting it to 1 below marks the challenge as won in globalVar. A replay then
  // finds 1 and skips the badge, pause and shake, but still plays the gold sound.
  int32_t& status = globalVar.challengeStageStatus[globalVar.lastChallengeIndex];
  if (status == 0) {
    status = 1;
    PopBadge(Reward_Challenge, Reward_Challenge_Fader);
    PlayOnce(sfx_challengestar);
    if (engine::Handle<MessageCenter> centre = MessageCenter::Instance()) centre->Juice_ChallengeComplete();
    Pause();
    Shake();
  }
  PlayOnce(sfx_gold);
}

// Freezes the count, bars and panel shake by id where they are, and unpause carries them on from
// there. GivePassStar, GiveMasterStar and GiveChallengeStar share it.
void ScoreMenu::Pause() {
  for (const char* id : kCountTweens) Tween::Pause(id);
  // Cleared so that unpause starts the counting sound again.
  isCalculateSoundStarted = false;
  if (engine::AudioSource* calc = audioSrcCalc.Get()) calc->Stop();
  Invoke<&ScoreMenu::unpause>("unpause", kStarPauseSeconds);
}

void ScoreMenu::unpause() {
  // If the sound is already running, a repeated call leaves it alone instead of starting the clip
  // over.
  if (!isCalculateSoundStarted) {
    if (engine::AudioSource* calc = audioSrcCalc.Get()) {
      calc->clip = sfx_calculate;
      calc->Play();
    }
    isCalculateSoundStarted = true;
  }
  for (const char* id : kCountTweens) Tween::Play(id);
}

void ScoreMenu::Shake() {
  if (engine::UiRect* rect = menu_rect.Get())
    ShakePanel(*rect, menu_rect_pos, kShakeReach, kShakeSeconds, "scoreShake");
}

void ScoreMenu::scoreCalculationComplete() {
  // Set ahead of the kill so that a shake ending now does not start another.
  isScoreCompleted = true;
  Tween::Kill("BarPanel_Shake");
  if (engine::AudioSource* calc = audioSrcCalc.Get()) calc->Stop();
}

void ScoreMenu::setStageComplete() {
  // May be called without a score having been worked out, in which case the stage name is still
  // empty and has to be looked up first.
  if (stageNameString.empty())
    stageNameString = std::string(StageKeyAt(globalVar.guns[globalVar.gunNum], globalVar.stageIndex));
  // Raises 0 stars to 1 and leaves 3 at 3.
  if (StageData* record = Record()) record->starCount = std::max(record->starCount, 1);
}

void ScoreMenu::setGauntletComplete(const std::string& /*version*/) {
  auto* hunter = globalVar.stageData.Find(std::string("hunter"));
  // A missing hunter table and a missing gauntlet entry both lead to the same error below.
  StageData* record = hunter ? hunter->Find(std::string("gauntlet_alpha")) : nullptr;
  if (!record) {
    engine::LogError("The stage table has no gauntlet record (hunter, gauntlet_alpha) to mark passed");
    return;
  }
  record->starCount = std::max(record->starCount, 1);  // a replay keeps the best stars
}

}  // namespace game
