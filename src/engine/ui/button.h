#pragma once
// A button. onPressed and onReleased frame a hold (a fire button); onClick follows a tap that lifts over it.
#include "engine/scene/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  Event<> onClick;
  Event<> onPressed;
  Event<> onReleased;

  void OnPointerClick(const PointerEvent& e) override;
  // Presses it in code as a tap would, when it is interactable.
  void Click();

 protected:
  void Pressed(const PointerEvent&) override;
  void Released(const PointerEvent&) override;
};

}  // namespace engine
