#pragma once
// Everything a simulated player is given: the pixels of the last frame and the interface as a person
// would read it off the screen. Players decide from this alone and answer with touches.
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/object_id_pass.h"
#include "engine/ui/ui_geometry.h"
#include "picture.h"
#include "screen_reader.h"

namespace playtest {

class HeadlessGame;

// Where the interface covers the world. A mark (the crosshair) hides only the pixels drawn in its colour;
// anything else hides its whole rectangle.
struct OverlayPart {
  engine::Rect rect;  // pixels, origin bottom left
  bool mark = false;
  engine::Color colour;
};

struct Perception {
  double seconds = 0.0;              // on the player's own watch, since it was handed the game
  Picture picture;                   // what the last frame drew, interface included
  std::vector<SeenButton> buttons;   // what a touch would reach
  std::vector<std::string> texts;    // what can be read
  std::vector<OverlayPart> overlay;  // where the interface covers the world
  // Which thing each pixel shows, as the eye parts a scene into figures and ground: the same id for all of
  // one thing, look after look; kGround for the fixed scenery, the held bit on the viewer's own gun and
  // hands. It says nothing of what a thing is.
  engine::IdPicture things;

  // The named button when it can be pressed, else null.
  const SeenButton* Pressable(std::string_view name) const;
  // Whether a point lies on the interface rather than on the world.
  bool OnOverlay(engine::Vec2 point) const;
};

// The id the picture of things gives the fixed scenery (ground, buildings, stands bolted down).
inline constexpr uint32_t kGround = 1;

// What the screen shows now; `seconds` is the player's watch.
Perception Perceive(HeadlessGame& game, double seconds);
// A glance: only the buttons and texts in view, without drawing the world, for the screens outside play.
Perception Glance(double seconds);
// A glance looked at closely: the picture, where the interface covers it and the things in view added, so
// that a player who glances first reads the buttons and texts once.
Perception Complete(HeadlessGame& game, Perception glance);

}  // namespace playtest
