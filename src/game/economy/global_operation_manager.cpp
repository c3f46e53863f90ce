/*
 * Changes flags and counts inside the operation and achievement tables of globalVar; entries are
 * neither added nor removed here. An operation is made active by a fill, complete by
 * IncrementOperationTypeIfActive and collected by MarkOperationCollected, and goes back to
 * inactive once the reset has passed. The small Increment methods feed that one counting routine,
 * which also raises the events. A collected operation stays active until it expires, so expiry has
 * to run before filling.
 */
#include "game/economy/global_operation_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "game/core/global_var.h"
#include "game/core/time_helpers.h"
#include "game/data/task_table.h"
#include "game/economy/message_center.h"

namespace game {

namespace {

// The banner, when the message centre is in the game; counting goes on without it (tests, tools).
void Announce(const char* title, const std::string& body, MessageType type) {
  if (engine::Handle<MessageCenter> centre = MessageCenter::Instance())
    centre->MessageDropdown(title, body, type);
}

// Null for an unknown key, after logging it, so callers test the result before writing through it.
OperationDataType* Operation(int key) {
  OperationDataType* op = globalVar.operationsDictionary.Find(key);
  if (!op)
    engine::LogError("No daily operation has the key {}; pass keys taken from the operations table", key);
  return op;
}

}  // namespace

void GlobalOperationManager::StartManageOperations() {
  // Removal comes first because it frees places. With three active and one of them expired, it
  // leaves two and the fill draws one; in the other order the fill would find three and the place
  // would stay empty until the next run.
  RemoveCompletedOperations();
  FillUpActiveOperations();
}

void GlobalOperationManager::RemoveCompletedOperations() {
  for (auto& [key, op] : globalVar.operationsDictionary) {
    if (!op.isCollected || !TimeHelpers::IsCollectedTimestampExpiredPast4AM(op.isCollectedTimestamp))
      continue;
    // Only fields of the entry change, so the loop over the table stays valid. The operation is
    // inactive again at once and may be drawn by the very next fill.
    DeactivateOperation(key);
    globalVar.isAllDailiesCollected = false;
  }
}

void GlobalOperationManager::FillUpActiveOperations() {
  if (globalVar.tut_first_operations) {
    FillWithRandomOperations();
    return;
  }
  FillWithStarterOperations();
  // From here on the random branch above is taken, so the starters are handed out once per save.
  globalVar.tut_first_operations = true;
}

void GlobalOperationManager::FillWithStarterOperations() {
  for (int key : kStarterOperations)
    if (OperationDataType* op = Operation(key)) op->isActive = true;
}

void GlobalOperationManager::FillWithRandomOperations() {
  // Counted once, then kept in step by hand in the loop. Collected operations that have not
  // expired are included: two active means one draw, three or more means none.
  size_t active = GetActiveOperations().size();
  // The draw needs an inactive operation to find; a table without one would never end.
  if (globalVar.operationsDictionary.Size() <= static_cast<size_t>(kActiveOperations)) {
    engine::LogError("The operations table needs more than {} entries to draw from", kActiveOperations);
    return;
  }
  while (active < static_cast<size_t>(kActiveOperations)) {
    globalVar.operationsDictionary.At(GetRandomInactiveOperation()).isActive = true;
    ++active;
  }
}

int GlobalOperationManager::GetRandomInactiveOperation() {
  auto& table = globalVar.operationsDictionary;
  const int count = static_cast<int>(table.Size());
  // Without an inactive entry the loop below would never end. The fallback is the first key, or 0
  // for an empty table, so a caller cannot take the result as proof of an inactive operation.
  if (std::none_of(table.begin(), table.end(), [](const auto& e) { return !e.second.isActive; })) {
    engine::LogError("Every daily operation is active; there is none to draw");
    return table.Empty() ? 0 : table.begin()->first;
  }
  // Draws positions from the whole table and throws away active ones, which keeps the inactive
  // entries equally likely. With few inactive entries it simply takes more tries.
  for (;;) {
    const auto& entry = *(table.begin() + engine::Engine::Get().Rng().Range(0, count));
    if (!entry.second.isActive) return entry.first;
  }
}

void GlobalOperationManager::ResetAllOperations() {
  for (auto& [key, op] : globalVar.operationsDictionary) DeactivateOperation(key);
  FillWithRandomOperations();
}

void GlobalOperationManager::DeactivateOperation(int key) {
  OperationDataType* op = Operation(key);
  if (!op) return;
  // isCollectedTimestamp keeps its old value; expiry looks at it only while isCollected is set.
  op->isCollected = false;
  op->isActive = false;
  op->isComplete = false;
  op->score = 0;
}

void GlobalOperationManager::MarkOperationCollected(int key) {
  OperationDataType* op = Operation(key);
  if (!op) return;
  // isActive stays set, so the operation holds its place and no replacement is drawn until
  // RemoveCompletedOperations expires it.
  op->isCollected = true;
  op->isCollectedTimestamp = LocalNow();
}

std::vector<int> GlobalOperationManager::GetActiveOperations() {
  std::vector<int> keys;
  for (const auto& [key, op] : globalVar.operationsDictionary)
    if (op.isActive) keys.push_back(key);
  return keys;
}

std::vector<int> GlobalOperationManager::GetCompletedOperations() {
  std::vector<int> keys;
  for (const auto& [key, op] : globalVar.operationsDictionary)
    if (op.isActive && op.isComplete && !op.isCollected) keys.push_back(key);
  return keys;
}

int GlobalOperationManager::GetNumberDailyOpsCollected() {
  const auto& table = globalVar.operationsDictionary;
  return static_cast<int>(std::count_if(
      table.begin(), table.end(), [](const auto& e) { return e.second.isComplete && e.second.isCollected; }));
}

// Unlike GetCompletedOperations this does not test isActive. The two agree as long as completion
// is set on active operations and cleared together with isActive, as the methods here do.
bool GlobalOperationManager::isAnyOperationComplete() {
  const auto& table = globalVar.operationsDictionary;
  return std::any_of(table.begin(), table.end(),
                     [](const auto& e) { return e.second.isComplete && !e.second.isCollected; });
}

bool GlobalOperationManager::IsAnyAchievementComplete() {
  for (const auto& [key, a] : globalVar.achievementsDictionary) {
    // The number of tiers collected doubles as the index of the next goal: with 2 collected,
    // goals[2] is compared. Both bounds are tested first, since a goals list may be shorter than
    // the tier limit.
    const int next = a.goalsCollected;
    if (next < kAchievementTiers && next < static_cast<int>(a.goals.size()) && a.score >= a.goals[next])
      return true;
  }
  return false;
}

void GlobalOperationManager::IncrementOperationTypeIfActive(OperationType type, int amount) {
  bool operationsChanged = false;
  for (auto& [key, op] : globalVar.operationsDictionary) {
    if (op.type != type || !op.isActive) continue;
    // The score keeps rising past the goal while the operation is active; the isComplete test
    // below is what limits the banner and the event to one per completion.
    op.score += amount;
    operationsChanged = true;
    if (op.score >= op.goal && !op.isComplete) {
      Announce(kOperationCompleteTitle, op.title, MessageType::DEFAULT);
      op.isComplete = true;
      // Raised after isComplete is set, so handlers see the finished state. They run inside the
      // loop over the table and must not add or remove entries.
      OnOperationCompleted.Invoke();
    }
  }
  // Raised once after the loop, however many operations changed. An amount of 0 raises it too if
  // an active operation matches.
  if (operationsChanged) OnOperationsChanged.Invoke();

  bool achievementsChanged = false;
  for (auto& [key, a] : globalVar.achievementsDictionary) {
    // Finished means that the tiers are collected, not merely reached, so the score goes on
    // growing while rewards wait.
    if (a.type != type || a.goalsCollected >= kAchievementTiers) continue;
    a.score += amount;
    achievementsChanged = true;
    // One tier per report, however large the amount: the next report announces the next tier.
    if (a.goalsReached < kAchievementTiers && a.goalsReached < static_cast<int>(a.goals.size()) &&
        a.score >= a.goals[a.goalsReached]) {
      // With goals of 10 and 50, a report of 60 from zero lifts goalsReached to 1; the next
      // report, even one of 0, lifts it to 2.
      ++a.goalsReached;
      Announce(kAchievementTitle, a.title, MessageType::ACHIEVEMENT);
    }
  }
  if (achievementsChanged) OnAchievementsChanged.Invoke();
}

void GlobalOperationManager::IncrementDummyDestroyed() {
  IncrementOperationTypeIfActive(OperationType::DESTROY_DUMMY, 1);
}
void GlobalOperationManager::IncrementHitTarget() {
  IncrementOperationTypeIfActive(OperationType::HIT_TARGETS, 1);
}
void GlobalOperationManager::IncrementShootRound() {
  IncrementOperationTypeIfActive(OperationType::SHOOT_ROUNDS, 1);
}
void GlobalOperationManager::IncrementReload() { IncrementOperationTypeIfActive(OperationType::RELOAD, 1); }
void GlobalOperationManager::IncrementBoost() { IncrementOperationTypeIfActive(OperationType::BOOST, 1); }
void GlobalOperationManager::IncrementWinStage() {
  IncrementOperationTypeIfActive(OperationType::WIN_STAGE, 1);
}
void GlobalOperationManager::IncrementMasterStage() {
  IncrementOperationTypeIfActive(OperationType::MASTER_STAGE, 1);
}
void GlobalOperationManager::IncrementUpgrade() { IncrementOperationTypeIfActive(OperationType::UPGRADE, 1); }
// The amount itself is the count: a gain of 250 adds 250 to each matching score, where the event
// counters add 1.
void GlobalOperationManager::IncrementCash(int amount) {
  IncrementOperationTypeIfActive(OperationType::CASH, amount);
}
void GlobalOperationManager::IncrementGold(int amount) {
  IncrementOperationTypeIfActive(OperationType::GOLD, amount);
}
void GlobalOperationManager::IncrementShards(int amount) {
  IncrementOperationTypeIfActive(OperationType::SHARDS, amount);
}
void GlobalOperationManager::IncrementWatchAds() {
  IncrementOperationTypeIfActive(OperationType::WATCH_ADS, 1);
}
void GlobalOperationManager::IncrementShare() { IncrementOperationTypeIfActive(OperationType::SHARE, 1); }
void GlobalOperationManager::IncrementSkinPurchased() {
  IncrementOperationTypeIfActive(OperationType::SKIN_PURCHASE, 1);
}

}  // namespace game
