#include "engine/ui/selectable.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace engine {

bool Selectable::IsInteractable() const {
  if (!interactable || !IsActiveAndEnabled()) return false;
  for (const Object* o = &GetObject(); o; o = o->Parent())
    if (const CanvasGroup* g = o->GetComponent<CanvasGroup>(); g && g->Enabled() && !g->interactable)
      return false;
  return true;
}

Color Selectable::StateTint() const {
  if (!IsInteractable()) return disabledColor;
  return IsPressed() ? pressedColor : normalColor;
}

bool Selectable::OnPointerDown(const PointerEvent& e) {
  // A locked element still takes the press, so that what lies beneath does not get it.
  if (!IsInteractable()) return true;
  if (std::find(fingers_.begin(), fingers_.end(), e.fingerId) != fingers_.end()) return true;
  fingers_.push_back(e.fingerId);
  pressCount_ = int(fingers_.size());
  if (pressCount_ == 1) Pressed(e);  // a second finger on a held element changes nothing
  return true;
}

void Selectable::OnPointerUp(const PointerEvent& e) {
  auto it = std::find(fingers_.begin(), fingers_.end(), e.fingerId);
  if (it == fingers_.end()) return;
  fingers_.erase(it);
  pressCount_ = int(fingers_.size());
  if (pressCount_ == 0) Released(e);
}

void Selectable::OnDisable() {
  // A hidden element lets go of its fingers, so a held fire button never stays held.
  const std::vector<int> held = std::move(fingers_);
  fingers_.clear();
  pressCount_ = 0;
  if (!held.empty()) {
    PointerEvent e;
    e.fingerId = held.front();
    e.canceled = true;
    Released(e);
  }
}

void Button::OnPointerClick(const PointerEvent& e) {
  if (!e.canceled && IsInteractable()) onClick.Invoke();
}

void Button::Click() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::Pressed(const PointerEvent&) { onPressed.Invoke(); }

void Button::Released(const PointerEvent&) { onReleased.Invoke(); }

}  // namespace engine
