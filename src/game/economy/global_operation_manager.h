#pragma once
// GlobalOperationManager: the daily operations and the achievements. Guns, targets, enemies, the result
// screen, the wallet and the menus report play events through its counting operations; it raises the
// counts, marks completions and announces them with the message centre's banner. Three operations are
// active at a time and give way to new ones after the 04:00 reset once collected; thirteen achievements
// run through six tiers each. All its state lives in globalVar and is saved with the next SaveGameAll of
// any caller; it never saves itself.
#include <vector>

#include "engine/scene/event.h"
#include "game/data/enumerations.h"

namespace game {

class GlobalOperationManager {
 public:
  // The starter operations of a new game: "Destroy 60 SoldierBots", "Beat 10 missions", "Use 15 seconds
  // of boost".
  static constexpr int kStarterOperations[] = {1000, 6001, 5000};
  static constexpr int kActiveOperations = 3;  // operations in play at a time

  // Raised when an operation reaches its goal; the menu hub handles its menu events on it.
  static inline engine::Event<> OnOperationCompleted;
  // Raised after a count changed an operation; an open operations screen refreshes its cards on it.
  static inline engine::Event<> OnOperationsChanged;
  // Raised after a count changed an achievement; an open operations screen refreshes its cards on it.
  static inline engine::Event<> OnAchievementsChanged;

  // The daily cycle: expire collected operations, then fill the active places. Run when the main menu and
  // the operations screen open.
  static void StartManageOperations();
  // Deactivates every collected operation whose collection lies before a 04:00 reset that has passed.
  static void RemoveCompletedOperations();
  // The starter three on a new game, else random operations up to three active.
  static void FillUpActiveOperations();
  // Activates the starter operations, however many are active.
  static void FillWithStarterOperations();
  // Activates random inactive operations until three are active.
  static void FillWithRandomOperations();
  // The key of an inactive operation, each equally likely.
  static int GetRandomInactiveOperation();
  // Every operation back to inactive, then three at random (developer tools).
  static void ResetAllOperations();
  // Clears the operation's flags and count.
  static void DeactivateOperation(int key);
  // Marks the operation collected now (the operations screen pays its cash).
  static void MarkOperationCollected(int key);

  // Keys of the active operations, in table order.
  static std::vector<int> GetActiveOperations();
  // Keys of the active operations that are complete and not yet collected.
  static std::vector<int> GetCompletedOperations();
  // How many operations are complete and collected.
  static int GetNumberDailyOpsCollected();
  // Some operation is complete and waits to be collected.
  static bool isAnyOperationComplete();
  // Some achievement has reached the goal of its next uncollected tier.
  static bool IsAnyAchievementComplete();

  // The one counting routine: adds `amount` to every active operation and every unfinished achievement of
  // this kind, marking completions and tiers reached.
  static void IncrementOperationTypeIfActive(OperationType type, int amount);

  static void IncrementDummyDestroyed();    // an enemy dummy destroyed
  static void IncrementHitTarget();         // a hit on any target kind or enemy part
  static void IncrementShootRound();        // a shot fired
  static void IncrementReload();            // a reload begun
  static void IncrementBoost();             // a full second of boost in use
  static void IncrementWinStage();          // a stage's first star on the result screen
  static void IncrementMasterStage();       // a stage's three-star reward
  static void IncrementUpgrade();           // a part level bought
  static void IncrementCash(int amount);    // a cash gain in the wallet
  static void IncrementGold(int amount);    // a gold gain in the wallet, 0 included
  static void IncrementShards(int amount);  // a shards gain in the wallet; nothing counts shards
  static void IncrementWatchAds();          // the operations screen's developer trigger
  static void IncrementShare();             // the operations screen's developer trigger
  static void IncrementSkinPurchased();     // a new skin bought

  // Banner texts.
  static constexpr const char* kOperationCompleteTitle = "Operation Complete";
  static constexpr const char* kAchievementTitle = "New Achievement!";
};

}  // namespace game
