/*
 * Picks the challenge on offer from the win flags, last index and last start time kept in
 * globalVar, and shows it as day tiles plus either a play button or a countdown. Every frame the
 * choice is computed first, and the button and tiles are then drawn from it. Pressing play writes
 * the time and index back, and the next choice starts from those values.
 */
#include "game/menus/menu_challenge.h"

#include <algorithm>
#include <string>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "game/core/global_game_manager.h"
#include "game/core/global_var.h"
#include "game/core/time_helpers.h"
#include "game/data/stage_orders.h"
#include "game/services/analytics_manager.h"

namespace game {
namespace {

constexpr int kCount = MenuChallenge::NUMBER_OF_CHALLENGE_STAGES;
static_assert(kCount == kChallengeStages, "the screen has a tile for every challenge of the table");

void Show(engine::Object* o, bool shown) {
  if (o) o->SetActive(shown);
}

bool Won(int index) { return globalVar.challengeStageStatus[static_cast<size_t>(index)] != 0; }

}  // namespace

void MenuChallenge::OnFrame() { RefreshChallengeUI(); }

void MenuChallenge::OnDisable() { CancelInvoke(); }

void MenuChallenge::RefreshChallengeUI() {
  // Comes first because both calls below read this index.
  currentlySelectedStageIndex = GetCurrentSelectedChallenge();
  SetPlayButtonOrLockout();
  Set_Challenge_Tiles();
}

int MenuChallenge::GetDaysSinceLastPlayed() {
  return TimeHelpers::GetDaysPastSinceTimestamp(globalVar.lastChallengePlayedTimestamp);
}

std::vector<int> MenuChallenge::GetIncompleteStagesFromCurrentIndexesOn() {
  std::vector<int> list;
  // A stored index outside the table starts the round at the first challenge.
  const int first = std::clamp(globalVar.lastChallengeIndex, 0, kCount - 1);
  for (int step = 0; step < kCount; ++step) {
    // Wraps past the end: from index 18 the walk goes 18, 19, 0, 1 and so on, leaving out the won
    // ones.
    const int index = (first + step) % kCount;
    if (!Won(index)) list.push_back(index);
  }
  return list;
}

int MenuChallenge::GetCurrentSelectedChallenge() const {
  if (!globalVar.isChallengePlayedBefore) return 0;
  const int days = GetDaysSinceLastPlayed();
  const std::vector<int> list = GetIncompleteStagesFromCurrentIndexesOn();
  if (list.empty()) return 0;
  // Days 0 and 1 both give the first entry, and each further day moves one on, wrapping at the
  // end. With 5, 6 and 8 left, day 3 offers 8 and day 4 offers 5 again.
  const int position = (days > 0 ? days - 1 : 0) % static_cast<int>(list.size());
  return list[static_cast<size_t>(position)];
}

bool MenuChallenge::AllWon() {
  for (int i = 0; i < kCount; ++i)
    if (!Won(i)) return false;
  return true;
}

// Before the first play any challenge is open. After that a won one is refused, and until the
// 04:00 reset just the last started one is open: if 4 was lost today, 4 can be retried but 5 has
// to wait.
bool MenuChallenge::IsPlayable(int index) {
  if (AllWon()) return false;
  const bool won = Won(std::clamp(index, 0, kCount - 1));
  const bool reset = TimeHelpers::IsTimestampPast4AmReset(globalVar.lastChallengePlayedTimestamp);
  const bool last = index == globalVar.lastChallengeIndex;
  return !(globalVar.isChallengePlayedBefore && (won || (!reset && !last)));
}

bool MenuChallenge::IsChallengeModeAvailable() const {
  // The challenge on offer now, not the one stored when the screen was last shown: the badge is asked
  // while the screen is closed, and after a daily reset the stored one may be a won challenge.
  return IsPlayable(GetCurrentSelectedChallenge());
}

void MenuChallenge::SetPlayButtonOrLockout() {
  engine::Text* countdown = txt_countdown.Get();
  const bool playable = IsPlayable(currentlySelectedStageIndex);
  Show(button_play.Get(), playable);
  Show(lockout.Get(), !playable);
  // The countdown is written just while locked, and anew on each frame's refresh, which keeps it
  // running.
  if (playable || !countdown) return;
  countdown->text = AllWon() ? "ALL MASTERED!" : TimeHelpers::GetHHMMSSTimeUntilNext4AM();
}

void MenuChallenge::Set_Challenge_Tiles() {
  for (int i = 0; i < static_cast<int>(challenge_tiles.size()); ++i) {
    engine::Object* tile = challenge_tiles[i].Get();
    if (!tile) continue;
    // The tile list may be longer than the table, so the bound is tested before the flag is read.
    const bool won = i < kCount && globalVar.challengeStageStatus[static_cast<size_t>(i)] == 1;
    // Won takes precedence, so a tile shows one state. With everything won the selection falls
    // back to 0, and tile 0 still shows COMPLETE.
    const bool current = !won && i == currentlySelectedStageIndex;
    Show(tile->FindChild("COMPLETE"), won);
    Show(tile->FindChild("CURRENT"), current);
    Show(tile->FindChild("LOCKED"), !won && !current);
    const std::string day = "DAY " + std::to_string(i + 1);
    for (const char* path : {"TXT_DAY", "CURRENT/TXT_DAY"})
      if (engine::Object* o = tile->FindChild(path))
        if (auto* text = o->GetComponent<engine::Text>()) text->text = day;
  }
}

void MenuChallenge::Button_Play_Challenge() {
  globalVar.gunNumResetForMenu = globalVar.gunNum;
  AnalyticsManager::LogUserJourney(AnalyticsManager::JOURNEY_PRESS_PLAY_CHALLENGE_FIRST_TIME);
  globalVar.isChallengeMode = true;
  globalVar.isChallengePlayedBefore = true;
  // IsPlayable reads this time together with the index below: the pair lets the same challenge be
  // retried today and holds the others until the reset.
  globalVar.lastChallengePlayedTimestamp = LocalNow();
  globalVar.lastChallengeIndex = currentlySelectedStageIndex;
  GlobalGameManager* ggm = GlobalGameManager::Instance().Get();
  if (!ggm) {
    engine::LogError(
        "No GlobalGameManager to switch scenes: the menu must be loaded from the boot scene sc_root");
    return;
  }
  StartRoutine(ggm->LoadLevel(
      "sc_Challenge_" + std::string(challengeStageArray[static_cast<size_t>(globalVar.lastChallengeIndex)])));
}

}  // namespace game
