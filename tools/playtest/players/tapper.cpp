/*
 * Spreads a tap over two looks and remembers since when each interactable button has been in view.
 */
#include "players/tapper.h"

namespace playtest {

void Tapper::Look(const Perception& seen, std::vector<TouchAction>& out) {
  // Keeps the finger busy for the rest of the look that lifts it.
  lifted_ = down_;
  if (down_) {
    out.push_back({TouchAction::Kind::Up, finger_, at_});
    down_ = false;
  }
  std::map<std::string, double, std::less<>> still;
  for (const SeenButton& b : seen.buttons) {
    if (!b.interactable) continue;
    auto it = inViewSince_.find(b.name);
    // A button that vanishes or is disabled for one look loses its time and starts over.
    still[b.name] = it == inViewSince_.end() ? seen.seconds : it->second;
  }
  inViewSince_ = std::move(still);
}

bool Tapper::Tap(const Perception& seen, std::string_view name, std::vector<TouchAction>& out) {
  auto it = inViewSince_.find(name);
  // With a reaction of 0.25, a button first seen at 10.0 can be tapped from 10.25.
  if (it == inViewSince_.end() || seen.seconds - it->second < reaction_) return false;
  return TapNow(seen, name, out);
}

bool Tapper::TapNow(const Perception& seen, std::string_view name, std::vector<TouchAction>& out) {
  const SeenButton* b = seen.Pressable(name);
  if (!b || Busy()) return false;
  at_ = b->center;
  out.push_back({TouchAction::Kind::Down, finger_, at_});
  down_ = true;
  return true;
}

}  // namespace playtest
