#include "engine/ui/selectable.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && CanvasGroup::InteractableAt(GetObject());
}

Color Selectable::StateTint() const {
  if (transition != Transition::ColorTint) return Color();
  if (!IsInteractable()) return disabledColor;
  if (IsPressed()) return pressedColor;
  return highlighted_ ? highlightedColor : normalColor;
}

std::shared_ptr<Sprite> Selectable::StateSprite() const {
  if (transition != Transition::SpriteSwap) return nullptr;
  if (!IsInteractable()) return disabledSprite;
  if (IsPressed()) return pressedSprite;
  return highlighted_ ? highlightedSprite : nullptr;
}

Graphic* Selectable::ShownGraphic() const {
  if (Graphic* g = targetGraphic.Get()) return g;
  return GetComponent<Graphic>();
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
  clickArmed_ = it != fingers_.end() && !e.canceled;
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

}  // namespace engine
