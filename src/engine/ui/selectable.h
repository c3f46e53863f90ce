#pragma once
// Interactive elements: buttons, sliders, dropdowns. They share the tint states (normal, pressed,
// disabled) of a target graphic and the rule that they respond only while they and every canvas group
// above them are interactable.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace engine {

class Selectable : public Component, public PointerTarget {
 public:
  bool interactable = true;
  Handle<Graphic> targetGraphic;  // tinted by state; the graphic on the same object when null
  Color normalColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
  Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1.0f);
  Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);

  // Its own flag and every canvas group above it allow interaction.
  bool IsInteractable() const;
  // A finger that touched down on it is still down.
  bool IsPressed() const { return pressCount_ > 0; }
  // The tint its state asks for, multiplied into the target graphic's colour when drawn.
  Color StateTint() const;

  bool OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnDisable() override;

 protected:
  virtual void Pressed(const PointerEvent&) {}   // the first finger came down on it
  virtual void Released(const PointerEvent&) {}  // the last finger lifted, or it was switched off

 private:
  std::vector<int> fingers_;  // fingers holding it down
  int pressCount_ = 0;
};

// A button. onPressed and onReleased frame a hold (a fire button); onClick follows a tap that lifts over it.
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
