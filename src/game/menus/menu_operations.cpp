// The operations and achievements screen: its two pages, the cards drawn from the operations engine, and
// the three collects, each paid and marked in one save.
#include "game/menus/menu_operations.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/global_var.h"
#include "game/core/time_helpers.h"
#include "game/economy/global_operation_manager.h"
#include "game/economy/message_center.h"
#include "game/economy/top_bar.h"
#include "game/services/audio_manager.h"

namespace game {

namespace {

using engine::Handle;
using engine::Object;
using engine::Tween;

// The id a new opening uses to stop the pop-in of the previous one before resetting the scale.
constexpr const char* kShrinkTween = "menuShrink";
// One id shared by all cards, so shakeCard lets a single card shake at a time.
constexpr const char* kCardShakeTween = "shakeCard";
constexpr const char* kCountdownCall = "SetOperationCountdown";
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// The shake's randomness: every kick takes a direction of its own.
constexpr float kShakeRandomness = 1.0f;
// Indexed by month minus one, so the order must stay January to December.
constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};

// An unset scene field is skipped silently here, while a child missing from a card is logged by
// Child.
void SetActive(const Handle<Object>& o, bool active) {
  if (Object* object = o.Get()) object->SetActive(active);
}

// Finds a named part of a card. A null parent gives null without a log, so drawing into an
// unassigned card does nothing; a card that lacks the part logs an error on each draw and the rest
// of the card is still drawn.
Object* Child(Object* parent, const char* path) {
  if (!parent) return nullptr;
  Object* child = parent->FindChild(path);
  if (!child)
    engine::LogError(
        fmt::format("The card \"{}\" has no child \"{}\"; build it with every child the operations "
                    "screen draws",
                    parent->Name(), path));
  return child;
}

void Show(Object* parent, const char* path, bool active) {
  if (Object* o = Child(parent, path)) o->SetActive(active);
}

engine::Text* TextAt(Object* parent, const char* path) {
  Object* o = Child(parent, path);
  return o ? o->GetComponent<engine::Text>() : nullptr;
}

void Write(Object* parent, const char* path, std::string text) {
  if (engine::Text* t = TextAt(parent, path)) t->text = std::move(text);
}

void Tint(Object* parent, const char* path, engine::Color colour) {
  if (engine::Text* t = TextAt(parent, path)) t->color = colour;
}

// The slider may sit on the named object or below it, so a path such as "BAR" can point at a frame
// around the slider.
void SetSlider(Object* parent, const char* path, float value) {
  Object* o = Child(parent, path);
  if (!o) return;
  if (auto* slider = o->GetComponentInChildren<engine::Slider>(true)) slider->SetValue(value);
}

void SetText(const Handle<engine::Text>& t, std::string text) {
  if (engine::Text* label = t.Get()) label->text = std::move(text);
}

void SetColour(const Handle<engine::Text>& t, engine::Color colour) {
  if (engine::Text* label = t.Get()) label->color = colour;
}

void Message(std::string_view text) { MessageCenter::Instance()->MessageSimple(text); }

// The anchored position of a card as a shake value.
Tween ShakeAnchored(Object& card, float seconds, float strength) {
  auto* rect = card.GetComponent<engine::UiRect>();
  Handle<engine::UiRect> h(rect);
  // The tween works through a handle rather than the raw pointer, and both callbacks test it:
  // without a rect the read gives zero and the write does nothing. The z part stays zero because
  // an anchored position has two axes.
  return Tween::Shake(
             [h] {
               const engine::Vec2 p = h ? h->AnchoredPosition() : engine::Vec2(0.0f);
               return engine::Vec3(p.x, p.y, 0.0f);
             },
             [h](engine::Vec3 p) {
               if (h) h->SetAnchoredPosition({p.x, p.y});
             },
             seconds, engine::Vec3(strength, strength, 0.0f),
             {.vibrato = MenuOperations::kShakeVibrato, .randomness = kShakeRandomness, .fadeOut = true})
      .SetOwner(card);
}

}  // namespace

// Puts a comma wherever the number of digits still to come is a multiple of three. 1234567 has
// seven digits, so commas go before index 1 (six left) and index 4 (three left): "1,234,567". The
// value is widened to 64 bits before negation because the smallest int has no positive counterpart
// in 32 bits.
std::string MenuOperations::Grouped(int value) {
  const bool negative = value < 0;
  const std::string digits = std::to_string(negative ? -int64_t(value) : int64_t(value));
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

// Gives text such as "Completed on March 05, 2024". The month is clamped to 1-12 before it indexes
// the table, so a timestamp with month 0 reads as January instead of reading outside the array.
std::string MenuOperations::CompletedOnText(engine::DateTime when) {
  return fmt::format("Completed on {} {:02}, {:04}", kMonths[size_t(std::clamp(when.Month(), 1, 12) - 1)],
                     when.Day(), when.Year());
}

// ---- life ----

void MenuOperations::OnEnable() {
  // A second enable without a disable between must not register the handlers twice, or each change
  // would redraw the cards twice.
  if (subscribed_) return;
  GlobalOperationManager::OnOperationsChanged.Subscribe<&MenuOperations::SetOperationsData>(this);
  GlobalOperationManager::OnAchievementsChanged.Subscribe<&MenuOperations::SetAchievementCardData>(this);
  subscribed_ = true;
}

void MenuOperations::OnDisable() {
  GlobalOperationManager::OnOperationsChanged.Unsubscribe<&MenuOperations::SetOperationsData>(this);
  GlobalOperationManager::OnAchievementsChanged.Unsubscribe<&MenuOperations::SetAchievementCardData>(this);
  subscribed_ = false;
}

// ---- opening and closing ----

void MenuOperations::Open(bool daily) {
  // Shared by both pages. The open flag has to be set before the callers reach
  // SetOperationCountdown, which re-arms itself only while the flag is true.
  GlobalOperationManager::StartManageOperations();
  isOperationsMenuOpen = true;
  GetObject().SetActive(true);
  SetActive(DEV_CONTENT, globalVar.isDeveloperMode);
  SetActive(menu_daily_operations, daily);
  SetActive(menu_achievements, !daily);
  // A pop-in still running from an earlier opening would keep writing the scale, so it is stopped
  // before the scale is reset.
  Tween::Kill(kShrinkTween);
  engine::Transform& t = GetObject().GetTransform();
  t.SetLocalScale(engine::Vec3(kPopScale));
  Tween::Scale(t, 1.0f, kPopSeconds).SetEase(engine::Ease::OutCirc).SetId(kShrinkTween).SetOwner(GetObject());
}

// Draws both pages although one is visible, so the hidden page is already up to date when it is
// shown.
void MenuOperations::OpenOperations(bool isShowingNewNotification) {
  engine::Log("open operations");
  Open(true);
  SetActive(is_new_operations_notification, isShowingNewNotification);
  SetOperationsData();
  SetCollectedAllData();
  SetOperationCountdown();
  SetAchievementCardData();
}

void MenuOperations::OpenAchievements() {
  SetActive(finger_Achievements, false);
  engine::Log("open operations");
  Open(false);
  SetOperationsData();
  SetCollectedAllData();
  SetOperationCountdown();
  SetAchievementCardData();
}

void MenuOperations::CloseOperations() {
  if (AudioManager* board = audioManager.Get()) board->Play_sfx_ui_close();
  // Clearing the flag also ends the countdown: a call that still arrives writes the text once and
  // schedules no other.
  isOperationsMenuOpen = false;
  GetObject().SetActive(false);
}

// ---- drawing ----

Object* MenuOperations::OperationCard(int index) const {
  // The order a, b, c is the order of the active operations; CollectReward uses the same index for
  // the operation and for its card. Any other index gives null.
  const Handle<Object>* cards[] = {&daily_operation_a, &daily_operation_b, &daily_operation_c};
  return index >= 0 && index < 3 ? cards[index]->Get() : nullptr;
}

void MenuOperations::SetOperationsData() {
  const std::vector<int> active = GlobalOperationManager::GetActiveOperations();
  // With no active operations the cards keep their last drawing.
  if (active.empty()) return;
  for (int n = 0; n < 3 && n < int(active.size()); ++n) {
    Object* card = OperationCard(n);
    const OperationDataType* op = globalVar.operationsDictionary.Find(active[size_t(n)]);
    if (!card || !op) continue;
    // The collected branch below hides these two, so they are shown again first; otherwise a card
    // reused for a new operation would stay without its progress and reward.
    Show(card, "NUM_PROGRESS", true);
    Show(card, "REWARD_Money", true);
    Write(card, "TXT_OP", "OPERATION " + std::to_string(n + 1));
    Write(card, "TXT_TITLE", op->title);
    if (op->isCollected) {
      Tint(card, "TXT_TITLE", kGrey);
      Tint(card, "TXT_OP", kGrey);
      Show(card, "BAR", false);
      Show(card, "NUM_PROGRESS", false);
      Show(card, "COMPLETE", true);
      Show(card, "REWARD_Money", false);
      Show(card, "BTN_COLLECT_Money", false);
    } else {
      Tint(card, "TXT_TITLE", kWhite);
      Tint(card, "TXT_OP", kWhite);
      Write(card, "REWARD_Money/TXT", Grouped(op->cashReward));
      Show(card, "BAR", true);
      Show(card, "COMPLETE", false);
      Show(card, "BTN_COLLECT_Money", op->isComplete);
    }
    Write(card, "NUM_PROGRESS", std::to_string(op->score) + " / " + std::to_string(op->goal));
    // The cast keeps the fraction: 3 of 4 fills 0.75. A score past the goal is capped at 1, and a
    // goal of zero gives an empty bar instead of a division by zero.
    SetSlider(card, "BAR", op->goal > 0 ? std::min(float(op->score) / float(op->goal), 1.0f) : 0.0f);
  }
}

// Resets the card to its unfinished look, then changes it for the state reached. Below three
// collected the bar shows progress, two giving "2/3" and about 0.67; at three the claim button
// appears; once the reward is claimed the button gives way to the complete mark.
void MenuOperations::SetCollectedAllData() {
  const int k = GlobalOperationManager::GetNumberDailyOpsCollected();
  Object* card = collect_all_op.Get();
  SetColour(collect_all_title, kWhite);
  SetColour(collect_all_body, kWhite);
  SetActive(collect_all_gold_reward, true);
  SetActive(collect_all_button, false);
  SetActive(collect_all_complete, false);
  Show(card, "BAR", true);
  Show(card, "NUM_PROGRESS", true);
  SetText(collect_all_title, "COLLECT ALL DAILY OPS");
  SetText(collect_all_body, "DAILY MASTERY");
  SetText(collect_all_number, std::to_string(k) + "/3");
  if (k >= 3) {
    if (globalVar.isAllDailiesCollected) {
      SetColour(collect_all_title, kGrey);
      SetColour(collect_all_body, kGrey);
      Show(card, "BAR", false);
      Show(card, "NUM_PROGRESS", false);
      SetActive(collect_all_complete, true);
      SetActive(collect_all_gold_reward, false);
    } else {
      SetActive(collect_all_button, true);
    }
  }
  SetSlider(card, "BAR", std::min(float(k) / 3.0f, 1.0f));
}

void MenuOperations::SetOperationCountdown() {
  SetText(countdown, TimeHelpers::GetHHMMSSTimeUntilNext4AM());
  // Each call schedules the next one, so the text keeps running while the screen is open and stops
  // after CloseOperations.
  if (isOperationsMenuOpen) Invoke<&MenuOperations::SetOperationCountdown>(kCountdownCall, kCountdownSeconds);
}

void MenuOperations::SetAchievementCardData() {
  int i = 0;
  // Cards are matched to achievements by their place in the dictionary's iteration order.
  // OnPressAchievement counts the same way, so a card's button index must equal its place here.
  for (const auto& [key, a] : globalVar.achievementsDictionary) {
    if (i >= int(achievement_items.size())) break;
    // The index advances before the checks below, so a skipped card or an achievement without
    // goals does not shift the ones after it.
    Object* card = achievement_items[size_t(i++)].Get();
    if (!card || a.goals.empty()) continue;
    // The tier being drawn. Once all tiers are collected it stays on the last one, and it is then
    // limited to the last goal present so the lookup stays in range for a shorter goal list.
    int t = a.goalsCollected;
    const bool done = t > kTiers - 1;
    if (done) t = kTiers - 1;
    t = std::min(t, int(a.goals.size()) - 1);
    const int goal = a.goals[size_t(t)];
    // The score is cut to the current goal for display. With goals 10, 50 and 100, one tier
    // collected and a score of 70, the goal is 50, the text reads "50 / 50", the bar is full and
    // the card is marked ready to collect.
    const int shown = std::min(a.score, goal);
    Write(card, "INNER_BORDER/TXT_TITLE", a.title);
    Write(card, "INNER_BORDER/TXT_BODY", a.body1 + Grouped(goal) + a.body2);
    Write(card, "INNER_BORDER/BAR/TXT_BAR", Grouped(shown) + " / " + Grouped(goal));
    Write(card, "INNER_BORDER/TXT_TIER", Grouped(done ? kTiers : a.goalsCollected) + "/" + Grouped(kTiers));
    SetSlider(card, "INNER_BORDER/BAR/SLIDER", goal > 0 ? float(shown) / float(goal) : 0.0f);
    const bool ready = !done && a.score >= goal;
    Show(card, "IS_COMPLETE_SHINE", ready);
    Show(card, "INNER_BORDER/BAR/TXT_COLLECT_NOW", ready);
    // Missing table entries fall back to money and zero, the same defaults OnPressAchievement pays
    // by, so the card shows what a press will give.
    const RewardType type = t < int(a.rewardTypes.size()) ? a.rewardTypes[size_t(t)] : RewardType::MONEY;
    const int value = t < int(a.rewardValues.size()) ? a.rewardValues[size_t(t)] : 0;
    if (type == RewardType::MONEY || type == RewardType::GOLD) {
      const bool cash = type == RewardType::MONEY;
      Show(card, "INNER_BORDER/REWARD/CASH", cash);
      Show(card, "INNER_BORDER/REWARD/GOLD", !cash);
      Show(card, "INNER_BORDER/REWARD/COMPLETE", false);
      Show(card, "INNER_BORDER/TXT_COMPLETED", false);
      Write(card, cash ? "INNER_BORDER/REWARD/CASH/REWARD_AMOUNT" : "INNER_BORDER/REWARD/GOLD/REWARD_AMOUNT",
            Grouped(value));
    }
    // Must follow the reward block, which has just shown the last tier's cash or gold and hidden
    // the completed mark; this reverses both.
    if (done) {
      Show(card, "INNER_BORDER/BAR", false);
      Show(card, "INNER_BORDER/REWARD/CASH", false);
      Show(card, "INNER_BORDER/REWARD/GOLD", false);
      Show(card, "INNER_BORDER/REWARD/COMPLETE", true);
      Show(card, "INNER_BORDER/TXT_COMPLETED", true);
      Write(card, "INNER_BORDER/TXT_COMPLETED", CompletedOnText(a.isCollectedTimestamp));
    } else {
      Show(card, "INNER_BORDER/BAR", true);
    }
  }
}

// ---- collecting ----

void MenuOperations::CollectReward(int opIndex) {
  const std::vector<int> active = GlobalOperationManager::GetActiveOperations();
  OperationDataType* op = opIndex >= 0 && opIndex < int(active.size())
                              ? globalVar.operationsDictionary.Find(active[size_t(opIndex)])
                              : nullptr;
  // The index comes from outside, so one beyond the active list or an operation missing from the
  // dictionary ends here with a message, before anything is marked or paid.
  if (!op || !op->isActive) {
    Message("Operation already complete!");
    return;
  }
  // Score and goal are tested again here instead of relying on the button being hidden, so an
  // early or repeated press pays nothing.
  if (op->score < op->goal || op->isCollected) {
    Message("You should never have to press the collect button in the ops tab!");
    return;
  }
  {
    // The collection and its cash in one save: a stop between them can neither lose nor repeat it.
    TopBar::OneSave save;
    GlobalOperationManager::MarkOperationCollected(op->key);
    SetOperationsData();
    SetCollectedAllData();
    TopBar::Instance()->AddMoney(op->cashReward);
  }
  if (AudioManager* board = audioManager.Get()) board->Play_sfx_ui_collect_money();
  if (Object* card = OperationCard(opIndex)) PopCard(*card);
}

void MenuOperations::ClaimCollectedAllReward() {
  // Both refusals come before the sound, the mark and the gold, so a refused press changes
  // nothing.
  if (GlobalOperationManager::GetNumberDailyOpsCollected() < 3) {
    Message("Collect the reward from all 3 operations to claim this reward!");
    return;
  }
  if (globalVar.isAllDailiesCollected) {
    Message("You've already collected this reward!");
    return;
  }
  if (AudioManager* board = audioManager.Get()) board->Play_sfx_ui_collect_money();
  {
    // The claimed mark is saved with the gold, so the reward is never paid twice.
    TopBar::OneSave save;
    globalVar.isAllDailiesCollected = true;
    TopBar::Instance()->AddGold(kDailyMasteryGold);
  }
  if (Object* card = collect_all_op.Get()) PopCard(*card);
  // Redrawn after the mark is set, so the claim button is replaced by the complete mark.
  SetCollectedAllData();
}

void MenuOperations::OnPressAchievement(int index) {
  // Set by any press, even one that collects nothing.
  globalVar.tut_achievements = true;
  AchievementDataType* a = nullptr;
  int i = 0;
  for (auto& [key, entry] : globalVar.achievementsDictionary)
    if (i++ == index) a = &entry;
  Object* card =
      index >= 0 && index < int(achievement_items.size()) ? achievement_items[size_t(index)].Get() : nullptr;
  if (!a) {
    engine::LogError(
        fmt::format("No achievement at place {}; the cards follow the achievement table", index));
    return;
  }
  AudioManager* board = audioManager.Get();
  // Two limits end the collecting: the fixed number of tiers and the length of this achievement's
  // goal list. The second also keeps the goal lookup below in range.
  if (a->goalsCollected >= kTiers || a->goalsCollected >= int(a->goals.size())) {
    if (board) board->Play_sfx_ui_pen();
    if (card) shakeCard(*card);
    return;
  }
  if (a->score < a->goals[size_t(a->goalsCollected)]) {
    if (board) board->Play_sfx_ui_pen();
    if (card) shakeCard(*card);
  } else {
    TopBar& bar = *TopBar::Instance();
    bar.Show();
    if (card) shakeCard(*card);
    if (board) board->Play_sfx_ui_chime();
    // Read before the count goes up, so the reward belongs to the tier just finished: with one
    // tier collected, entry 1 is paid and the count becomes 2. A press collects one tier, so a
    // score past several goals takes one press for each.
    const size_t tier = size_t(a->goalsCollected);
    const RewardType type = tier < a->rewardTypes.size() ? a->rewardTypes[tier] : RewardType::MONEY;
    const int value = tier < a->rewardValues.size() ? a->rewardValues[tier] : 0;
    // The tier and its reward in one save.
    TopBar::OneSave save;
    a->goalsCollected += 1;
    a->isCollectedTimestamp = LocalNow();
    if (type == RewardType::GOLD) bar.AddGold(value);
    if (type == RewardType::MONEY) bar.AddMoney(value);
  }
  SetAchievementCardData();
}

// ---- shakes, pops and the developer trigger ----

void MenuOperations::shakeCard(Object& card) {
  // The shake starts from the card's current position, so one begun during another would start
  // from a displaced place. Presses during a shake are ignored, also on other cards.
  if (Tween::IsTweening(kCardShakeTween)) return;
  ShakeAnchored(card, kShakeSeconds, kShakeStrength).SetId(kCardShakeTween);
}

// Shakes the whole screen. It carries no id, so it neither blocks a card's shake nor is blocked by
// one.
void MenuOperations::shake() {
  ShakeAnchored(GetObject(), kShakeSeconds, kShakeStrength).SetEase(engine::Ease::OutSine);
}

// Sets the enlarged scale at once and eases back to 1, so cards are expected to rest at scale 1.
void MenuOperations::PopCard(Object& card) {
  engine::Transform& t = card.GetTransform();
  t.SetLocalScale(engine::Vec3(kCardPopScale));
  Tween::Scale(t, 1.0f, kCardPopSeconds).SetEase(engine::Ease::InCirc).SetOwner(card);
}

// Advances each of these counters by one step, with 500 cash and 1 gold, then redraws the daily
// cards. The achievement cards are not redrawn here; they follow OnAchievementsChanged.
void MenuOperations::TriggerIncreaseOperations() {
  engine::Log("TRIGGER");
  GlobalOperationManager::IncrementDummyDestroyed();
  GlobalOperationManager::IncrementHitTarget();
  GlobalOperationManager::IncrementShootRound();
  GlobalOperationManager::IncrementReload();
  GlobalOperationManager::IncrementBoost();
  GlobalOperationManager::IncrementWinStage();
  GlobalOperationManager::IncrementMasterStage();
  GlobalOperationManager::IncrementUpgrade();
  GlobalOperationManager::IncrementCash(500);
  GlobalOperationManager::IncrementGold(1);
  GlobalOperationManager::IncrementWatchAds();
  GlobalOperationManager::IncrementShare();
  SetOperationsData();
  SetCollectedAllData();
}

}  // namespace game
