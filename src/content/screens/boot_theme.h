#pragma once
// Colours and sizes of the loading screen and the first menu, until the interface theme has a file of its
// own.
#include "engine/base/math.h"

namespace content::theme {

inline constexpr engine::Color kSkyTop = engine::Color::Hex(0x27344a);
inline constexpr engine::Color kSkyBottom = engine::Color::Hex(0x0d1119);
inline constexpr engine::Color kPanel = engine::Color::Hex(0x141a24, 0.82f);  // dark translucent panels
inline constexpr engine::Color kAccent = engine::Color::Hex(0xff8a1f);
inline constexpr engine::Color kCash = engine::Color::Hex(0x58d36a);
inline constexpr engine::Color kGold = engine::Color::Hex(0xf5c542);
inline constexpr engine::Color kShards = engine::Color::Hex(0xa46cf5);
inline constexpr engine::Color kText = engine::Color::Hex(0xf2f4f8);
inline constexpr engine::Color kMutedText = engine::Color::Hex(0x9aa4b5);
inline constexpr engine::Color kFade = engine::Color::Hex(0x07090d);

inline constexpr float kReferenceWidth = 1920.0f;  // canvas units the screens are laid out in
inline constexpr float kReferenceHeight = 1080.0f;
inline constexpr int kPanelRadius = 24;  // pixels of a panel's rounded corners

}  // namespace content::theme
