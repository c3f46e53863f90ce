#pragma once
// The colours that several models share, so that a kind of thing looks the same wherever it stands: the
// innocent's blue, the muted stands and posts that targets rise from, and the metals of a round.
#include "engine/base/math.h"

namespace content::models {

// Targets that must be spared, on every kind of target.
inline constexpr engine::Color kInnocentBlue = engine::Color::Hex(0x2a7dff);
// The white of rings and markings painted on a target.
inline constexpr engine::Color kMarkWhite = engine::Color::Hex(0xf7f7f2);
// Stands and bases under the targets: muted, so the eye finds the target first.
inline constexpr engine::Color kStandGrey = engine::Color::Hex(0x5d6066);
// Posts of signs, lamps and frames.
inline constexpr engine::Color kPostGrey = engine::Color::Hex(0x4f4a45);
// A round's case and its bullet, and the gold a gun's skin is plated with.
inline constexpr engine::Color kRoundBrass = engine::Color::Hex(0xe0b25a);
inline constexpr engine::Color kRoundCopper = engine::Color::Hex(0xc8703e);
inline constexpr engine::Color kSkinGold = engine::Color::Hex(0xf0c04a);

}  // namespace content::models
