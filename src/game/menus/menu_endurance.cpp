/*
 * Shows the play button or a countdown, depending on whether endurance mode is open, and keeps it
 * current by having each refresh schedule the next until the screen is disabled.
 */
#include "game/menus/menu_endurance.h"

#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "game/core/global_var.h"
#include "game/core/time_helpers.h"

namespace game {

void MenuEndurance::OnEnable() { RefreshUI(); }

void MenuEndurance::OnDisable() { CancelInvoke("RefreshUI"); }

void MenuEndurance::RefreshUI() {
  SetPlayButtonOrLockout();
  // One pending call at a time: a refresh from elsewhere replaces the waiting one.
  CancelInvoke("RefreshUI");
  // A hidden screen schedules nothing, so the chain ends here and OnEnable has to start it again.
  if (GetObject().ActiveInHierarchy()) Invoke<&MenuEndurance::RefreshUI>("RefreshUI", kRefreshSeconds);
}

void MenuEndurance::SetPlayButtonOrLockout() {
  const bool open = TimeHelpers::IsEnduranceModeAvailable();
  if (engine::Object* o = button_play.Get()) o->SetActive(open);
  if (engine::Object* o = countdown.Get()) o->SetActive(!open);
  if (engine::Text* t = txt_countdown.Get(); t && !open)
    t->text = TimeHelpers::GetHHMMSSTimeUntil4HourExpiry(globalVar.lastEndurancePlayedTimestamp);
}

}  // namespace game
