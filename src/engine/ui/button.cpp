/*
 * Turns pointer calls into the button's events; clicks need it to be interactable, while press and
 * release check nothing here.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick(const PointerEvent& e) {
  if (TakeClick() && !e.canceled && IsInteractable()) onClick.Invoke();
}

void Button::Click() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::Pressed(const PointerEvent&) { onPressed.Invoke(); }

void Button::Released(const PointerEvent&) { onReleased.Invoke(); }

}  // namespace engine
