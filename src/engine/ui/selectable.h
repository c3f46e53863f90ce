#pragma once
// The base of interactive elements (buttons, sliders, dropdowns). They share the tint states (normal,
// pressed, disabled) of a target graphic and the rule that they respond only while they and every canvas
// group above them are interactable.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace engine {

class Sprite;

// How a selectable shows its state on its target graphic.
enum class Transition { ColorTint, SpriteSwap, None };

class Selectable : public Component, public PointerTarget {
 public:
  bool interactable = true;
  Handle<Graphic> targetGraphic;  // tinted by state; the graphic on the same object when null
  Transition transition = Transition::ColorTint;
  Color normalColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
  Color highlightedColor = Color(0.96f, 0.96f, 0.96f, 1.0f);  // the mouse rests on it
  Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1.0f);
  Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
  // SpriteSwap: the target image's sprite in each state; a null sprite keeps the image's own.
  std::shared_ptr<Sprite> highlightedSprite, pressedSprite, disabledSprite;

  // Its own flag and every canvas group above it allow interaction.
  bool IsInteractable() const;
  // A finger that touched down on it is still down.
  bool IsPressed() const { return pressCount_ > 0; }
  // The mouse pointer rests on it (set by the pointer routing).
  bool IsHighlighted() const { return highlighted_; }
  void SetHighlighted(bool on) { highlighted_ = on; }
  // The tint its state asks for, multiplied into the target graphic's colour when drawn.
  Color StateTint() const;
  // The sprite its state asks for under SpriteSwap, or null for the image's own.
  std::shared_ptr<Sprite> StateSprite() const;
  // The graphic that shows its state: `targetGraphic`, or the graphic on its own object.
  Graphic* ShownGraphic() const;

  bool OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnDisable() override;

 protected:
  // The finger that just lifted had held it down, so a click may follow (not after a hide in between).
  bool TakeClick() {
    const bool armed = clickArmed_;
    clickArmed_ = false;
    return armed;
  }
  virtual void Pressed(const PointerEvent&) {}   // the first finger came down on it
  virtual void Released(const PointerEvent&) {}  // the last finger lifted, or it was switched off

 private:
  std::vector<int> fingers_;  // fingers holding it down
  int pressCount_ = 0;
  bool highlighted_ = false;
  bool clickArmed_ = false;
};

}  // namespace engine
