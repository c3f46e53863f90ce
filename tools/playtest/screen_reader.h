#pragma once
// What a player can see of the interface: the buttons that a touch would reach and the texts shown.
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace playtest {

struct SeenButton {
  std::string name;
  engine::Vec2 center{0.0f};  // pixels, origin at the bottom left
  engine::Vec2 size{0.0f};    // pixels on screen
  bool interactable = true;
  bool bound = true;  // a press does something: the button has a listener for a tap or a hold
};

// The buttons a touch at their centre would reach (shown, on the screen, not covered), top-most first.
std::vector<SeenButton> VisibleButtons();
// The texts shown on the screen, rich-text tags stripped, in drawing order.
std::vector<std::string> VisibleTexts();
// Where a tap reaches the named button; empty when it is missing, hidden, covered or disabled, with the
// reason in `why`.
std::optional<engine::Vec2> TapPoint(const std::string& name, std::string* why);

}  // namespace playtest
