#pragma once
// The foot of a menu screen whose mode rests between runs (the daily challenge, the endurance run): its Play
// button, and in the same place, shown while the mode rests, a panel that counts down to the next run.
#include <string>

#include "content/screens/widgets.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace content {

// What a mode's screen wires up of its foot.
struct ModeFoot {
  engine::Object& root;       // holds both, at the foot of the screen
  engine::Button& play;       // named as asked
  engine::Object& countdown;  // hidden at first
  engine::Text& countdownText;
};

// Builds the foot under `safe`: Play as `playName`, and the countdown headed by `caption`.
ModeFoot MakeModeFoot(engine::Object& safe, std::string rootName, std::string playName, std::string caption);

}  // namespace content
