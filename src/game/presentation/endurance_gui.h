#pragma once
// The endurance run's panel: a row of wave icons (done, being played, locked), a cash-out button to leave
// early with what was shot so far, its warning, and a gold cash-out button after the gold section. The
// first run has a panel of its own with three waves and no early cash-out.
#include <array>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Object;
}  // namespace engine

namespace game {

class HUD;
class sceneManager;

class EnduranceGUI final : public engine::Component {
 public:
  static constexpr int kWaves = 9;           // waves of a normal run
  static constexpr int kFirstWaves = 3;      // waves of the first run
  static constexpr float kGoldDelay = 1.5f;  // the gold wave's end to the gold cash-out button

  // The icons of one panel: wave i's lock, active and done icons at index i - 1, and the gold wave's.
  template <int N>
  struct Icons {
    std::array<engine::Handle<engine::Object>, N> Lock, Active, Done;
    engine::Handle<engine::Object> Gold, Gold_Done;
  };

  engine::Handle<game::sceneManager> sceneManager;  // scene-set
  engine::Handle<HUD> hud;
  engine::Handle<engine::Object> Display;        // the normal panel
  Icons<kWaves> icons;                           // Lock_1 .. Done_9, Gold, Gold_Done
  engine::Handle<engine::Object> Display_First;  // the first run's panel
  Icons<kFirstWaves> firstIcons;                 // First_Lock_1 .. First_Done_3, First_Gold, First_Gold_Done
  engine::Handle<engine::Object> Button_CashOut, Button_CashOut_Gold, CashOutWarning;

  void OnStart() override;  // the panel of this run, the early cash-out where it is allowed
  // Shows wave `currentSpawn` as being played, the waves before it done and those after it locked; one
  // past the last wave shows them all done.
  void SetGui(int currentSpawn);
  // The gold wave has been shot: the gun's winning ending, then the gold cash-out button.
  void SetGoldCashOut();
  void SetGoldCashOut2();      // delayed: the top bar and the gold cash-out button
  void Button_CashOutEarly();  // the warning in place of the cash-out button
  void Button_GoForGold();     // back to the run
  void CashOut();              // leaves for the menu with what was won so far

 private:
  template <int N>
  static void ShowWaves(const Icons<N>& panel, int currentSpawn);
};

}  // namespace game
