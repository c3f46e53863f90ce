#include "screen_reader.h"

namespace playtest {

std::vector<SeenButton> VisibleButtons() { return {}; }
std::vector<std::string> VisibleTexts() { return {}; }

std::optional<engine::Vec2> TapPoint(const std::string& name, std::string* why) {
  *why = "no button \"" + name + "\" is on the screen";
  return std::nullopt;
}

}  // namespace playtest
