#pragma once
// What a player can see of the interface: the buttons that a touch would reach and the texts shown.
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace playtest {

struct SeenButton {
  std::string name;
  engine::Vec2 center;  // pixels, origin at the bottom left
  bool interactable = true;
};

std::vector<SeenButton> VisibleButtons();
std::vector<std::string> VisibleTexts();
// Where a tap reaches the named button; empty when it is missing, hidden, covered or disabled, with the
// reason in `why`.
std::optional<engine::Vec2> TapPoint(const std::string& name, std::string* why);

}  // namespace playtest
