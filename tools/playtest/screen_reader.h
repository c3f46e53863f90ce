#pragma once
// What a player can see of the interface: the buttons that a touch would reach and the texts shown.
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace playtest {

// A control a touch can work: a button, a dropdown, a slider that can be dragged, or an option of an open
// dropdown's list. An option is named after its dropdown and its text ("qualityDropdown/Low"), so a player
// can pick it by what it says.
struct SeenButton {
  std::string name;
  engine::Vec2 center{0.0f};  // pixels, origin at the bottom left
  engine::Vec2 size{0.0f};    // pixels on screen
  bool interactable = true;
  bool bound = true;  // a press does something: the control has a listener for a tap, a hold or a change
  std::string kind = "button";  // "button", "dropdown", "option" or "slider"
  std::string text;             // what it shows: a button's label, a dropdown's chosen option
};

// The controls a touch at their centre would reach (shown, on the screen, not covered).
std::vector<SeenButton> VisibleButtons();
// The texts shown on the screen, rich-text tags stripped, in drawing order.
std::vector<std::string> VisibleTexts();
// Where a tap reaches the named control; empty when it is missing, hidden, covered or disabled, with the
// reason in `why`.
std::optional<engine::Vec2> TapPoint(const std::string& name, std::string* why);

}  // namespace playtest
