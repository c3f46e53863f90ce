#pragma once
// The daily challenge screen: one of twenty challenge stages is on offer at a time, a new one after each
// 04:00 reset, and a failed one may be tried again the same day. Twenty day tiles show which challenges
// are won, which one is on offer and which are still ahead; the play button or a countdown to 04:00.
#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace game {

class MenuChallenge final : public engine::Component {
 public:
  static constexpr int NUMBER_OF_CHALLENGE_STAGES = 20;

  std::vector<engine::Handle<engine::Object>> challenge_tiles;  // children COMPLETE, CURRENT, LOCKED, TXT_DAY
  engine::Handle<engine::Object> button_play;
  engine::Handle<engine::Object> lockout;  // the countdown panel
  engine::Handle<engine::Text> txt_countdown;
  int currentlySelectedStageIndex = 0;

  void OnFrame() override;    // the screen refreshes every frame while shown
  void OnDisable() override;  // cancels the pending calls

  void RefreshChallengeUI();
  // The index of the challenge on offer.
  int GetCurrentSelectedChallenge() const;
  // Days from the last challenge start to today's 04:00, plus one; 0 on the day of the last start.
  static int GetDaysSinceLastPlayed();
  // The challenges not yet won, from the last one started on around all twenty, each once.
  static std::vector<int> GetIncompleteStagesFromCurrentIndexesOn();
  // Whether the challenge on offer can be played now (the daily challenge's menu badge).
  bool IsChallengeModeAvailable() const;
  void SetPlayButtonOrLockout();
  void Set_Challenge_Tiles();
  void Button_Play_Challenge();        // starts the challenge on offer
  void SetSelectedChallengeIndex() {}  // does nothing

 private:
  // Every challenge is won (or there are none).
  static bool AllWon();
  // The play button may be shown for the challenge at `index`.
  static bool IsPlayable(int index);
};

}  // namespace game
