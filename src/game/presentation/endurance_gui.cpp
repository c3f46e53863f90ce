/*
 * Switches the endurance panel's objects on and off as the run moves on. OnStart and SetGui each
 * read globalVar.isEnduranceFirstPlay to choose between the normal and the first-run set, so the
 * flag must not change between them or the icons would be set on the hidden panel. The end of the
 * gold wave hides both panels and brings the gold button after a delay, and CashOut clears the
 * screen before it returns to the menu.
 */
#include "game/presentation/endurance_gui.h"

#include "engine/scene/object.h"
#include "game/core/global_var.h"
#include "game/economy/top_bar.h"
#include "game/presentation/hud.h"
#include "game/stage/scene_manager.h"

namespace game {
namespace {

void SetActive(const engine::Handle<engine::Object>& handle, bool active) {
  if (engine::Object* o = handle.Get()) o->SetActive(active);
}

}  // namespace

void EnduranceGUI::OnStart() {
  SetActive(Button_CashOut, true);
  SetActive(Button_CashOut_Gold, false);
  const bool first = globalVar.isEnduranceFirstPlay;
  if (first) SetActive(Button_CashOut, false);
  SetActive(Display, !first);
  SetActive(Display_First, first);
}

template <int N>
void EnduranceGUI::ShowWaves(const Icons<N>& panel, int currentSpawn) {
  // Every wave icon goes off first, so a wave number rejected below leaves the row blank instead
  // of showing the last state.
  for (int i = 0; i < N; ++i) {
    SetActive(panel.Lock[i], false);
    SetActive(panel.Active[i], false);
    SetActive(panel.Done[i], false);
  }
  SetActive(panel.Gold_Done, false);
  // N + 1 is let through on purpose: with N = 9, wave 10 marks all nine done, while 0 or 11 shows
  // no wave icon.
  if (currentSpawn < 1 || currentSpawn > N + 1) return;
  for (int i = 0; i < N; ++i) {
    const int wave = i + 1;
    if (wave < currentSpawn)
      SetActive(panel.Done[i], true);
    else if (wave == currentSpawn)
      SetActive(panel.Active[i], true);
    else
      SetActive(panel.Lock[i], true);
  }
}

void EnduranceGUI::SetGui(int currentSpawn) {
  if (globalVar.isEnduranceFirstPlay)
    ShowWaves(firstIcons, currentSpawn);
  else
    ShowWaves(icons, currentSpawn);
}

void EnduranceGUI::SetGoldCashOut() {
  if (game::sceneManager* controller = sceneManager.Get()) controller->BeginEndGun();
  SetActive(icons.Gold, false);
  SetActive(firstIcons.Gold, false);
  SetActive(icons.Gold_Done, true);
  SetActive(firstIcons.Gold_Done, true);
  SetActive(Display, false);
  SetActive(Display_First, false);
  SetActive(Button_CashOut, false);
  Invoke<&EnduranceGUI::SetGoldCashOut2>("SetGoldCashOut2", kGoldDelay);
}

void EnduranceGUI::SetGoldCashOut2() {
  if (TopBar* bar = TopBar::Instance().Get()) bar->Show();
  SetActive(Button_CashOut_Gold, true);
}

void EnduranceGUI::Button_CashOutEarly() {
  SetActive(Button_CashOut, false);
  SetActive(CashOutWarning, true);
}

void EnduranceGUI::Button_GoForGold() {
  SetActive(Button_CashOut, true);
  SetActive(CashOutWarning, false);
}

void EnduranceGUI::CashOut() {
  if (HUD* h = hud.Get()) {
    h->HideBonusMoney();
    h->HideBonusGold();
  }
  for (const auto* o : {&Display, &Display_First, &Button_CashOut, &Button_CashOut_Gold, &CashOutWarning})
    SetActive(*o, false);
  // Set before returnToMenu, so that call already finds the menu's gun number.
  globalVar.gunNum = globalVar.gunNumResetForMenu;
  if (game::sceneManager* controller = sceneManager.Get()) controller->returnToMenu();
}

}  // namespace game
