#pragma once
// The look of the loading screen and the first menu, taken from the interface theme, and the pieces that
// only they show: the game's emblem, its title block and the night-sky backdrop.
#include <string>

#include "content/screens/theme.h"
#include "engine/base/math.h"

namespace engine {
class Object;
}  // namespace engine

namespace content::look {

// The colours of the interface theme that these screens use.
inline constexpr engine::Color kAccent = theme::colour::kAccent;
inline constexpr engine::Color kText = theme::colour::kText;
inline constexpr engine::Color kMutedText = theme::colour::kTextDim;
// The night sky behind the splash and the first menu, and the dark of the switch fade.
inline constexpr engine::Color kSkyTop = engine::Color::Hex(0x27344a);
inline constexpr engine::Color kSkyBottom = engine::Color::Hex(0x0d1119);
inline constexpr engine::Color kFade = engine::Color::Hex(0x07090d);
inline constexpr engine::Color kTrack = engine::Color::Hex(0xffffff, 0.12f);  // the loading bar's empty part

inline constexpr const char* kTagline = "AIM  \xC2\xB7  SHOOT  \xC2\xB7  CONQUER";

}  // namespace content::look

namespace content::ui {

// The game's emblem, a sight picture: an outer ring, four posts and a dot over a soft halo.
engine::Object& SightEmblem(engine::Object& parent, float size, engine::Vec2 position);
// The emblem, the game's name and a line beneath, where the splash and the menu both place them, so the
// one dissolves into the other without a jump.
void TitleBlock(engine::Object& parent, const std::string& line, engine::Color lineColor);
// A vertical gradient over the whole of `parent`.
void Backdrop(engine::Object& parent, engine::Color bottom, engine::Color top);

}  // namespace content::ui
