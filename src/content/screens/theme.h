#pragma once
// The one interface theme: every colour, size, corner and spacing that the screens use, the styles of
// panels and buttons in their normal, pressed and disabled states, and the rules that keep a landscape
// layout anchored and whole on any screen from 4:3 to 21:9. Screens take their looks from here only.
#include "engine/base/math.h"

namespace engine {
class CanvasScaler;
class UiRect;
}  // namespace engine

namespace content::theme {

using engine::Color;
using engine::Vec2;

// Colours by role.
namespace colour {
inline constexpr Color kPanel = Color::Hex(0x101820, 0.84f);        // dark translucent panel
inline constexpr Color kPanelRaised = Color::Hex(0x223042, 0.94f);  // a card or row inside a panel
inline constexpr Color kPanelRim = Color::Hex(0xffffff, 0.10f);     // hairline around panels
inline constexpr Color kInset = Color::Hex(0x000000, 0.38f);        // tracks and wells sunk into a panel
inline constexpr Color kBackdrop = Color::Hex(0x05080c, 0.62f);     // dims the world behind a dialog
inline constexpr Color kAccent = Color::Hex(0xff8a1f);              // the one accent: actions, focus
inline constexpr Color kAccentDeep = Color::Hex(0xc45a0c);          // the accent's shaded lower edge
inline constexpr Color kCash = Color::Hex(0x5ad66c);
inline constexpr Color kGold = Color::Hex(0xf7c544);
inline constexpr Color kShards = Color::Hex(0xb07cff);
inline constexpr Color kDanger = Color::Hex(0xf0493e);  // failure, low magazine, the last seconds
inline constexpr Color kText = Color::Hex(0xf4f7fb);
inline constexpr Color kTextDim = Color::Hex(0xa9b4c2);
inline constexpr Color kTextDark = Color::Hex(0x24160a);  // on the accent, cash and gold
inline constexpr Color kNeutral = Color::Hex(0x3b4a5e);   // secondary buttons, tabs not chosen
inline constexpr Color kNeutralDeep = Color::Hex(0x222c39);
inline constexpr Color kDisabled = Color::Hex(0x4a525c, 0.92f);
inline constexpr Color kDisabledDeep = Color::Hex(0x30363e, 0.92f);
inline constexpr Color kDisabledText = Color::Hex(0x8d96a1);
inline constexpr Color kStarEmpty = Color::Hex(0xffffff, 0.22f);
inline constexpr Color kShadow = Color::Hex(0x000000, 0.42f);
inline constexpr Color kSheen = Color::Hex(0xffffff, 0.09f);  // the light along a button's top
}  // namespace colour

// Text sizes in canvas units.
namespace font {
inline constexpr float kHuge = 96.0f;   // countdown numbers, the total score
inline constexpr float kTitle = 60.0f;  // screen titles and banners
inline constexpr float kHeading = 46.0f;
inline constexpr float kButton = 42.0f;
inline constexpr float kBody = 34.0f;
inline constexpr float kCounter = 40.0f;  // the currency pills
inline constexpr float kSmall = 28.0f;
}  // namespace font

// Corner radii in canvas units.
namespace radius {
inline constexpr int kPanel = 36;
inline constexpr int kCard = 24;
inline constexpr int kButton = 28;
inline constexpr int kBar = 14;
}  // namespace radius

// Spacing in canvas units.
namespace space {
inline constexpr float kTight = 12.0f;
inline constexpr float kGap = 24.0f;
inline constexpr float kPad = 40.0f;   // inside a panel's edge
inline constexpr float kEdge = 24.0f;  // from the safe frame to the first element
}  // namespace space

// The canvas: a layout made at the reference resolution, scaled to follow the screen's height, so the
// height is always the same in canvas units and wider screens gain room at the sides.
inline constexpr Vec2 kReferenceResolution{1920.0f, 1080.0f};
inline constexpr float kMatchHeight = 1.0f;
// Touch targets: a point is measured on the smallest phone we lay out for, whose short side is this
// many points; 44 points of it is the least a finger can hit reliably. Larger screens only gain.
inline constexpr float kShortSidePoints = 360.0f;
inline constexpr float kUnitsPerPoint = kReferenceResolution.y / kShortSidePoints;
inline constexpr float kMinTouchPoints = 44.0f;
inline constexpr float kMinTouch = kMinTouchPoints * kUnitsPerPoint;
// The narrowest (4:3) and widest (21:9) canvases, in canvas units; centred screens fit the narrowest.
inline constexpr float kNarrowestWidth = kReferenceResolution.y * 4.0f / 3.0f;
inline constexpr float kWidestWidth = kReferenceResolution.y * 21.0f / 9.0f;
// The safe frame: edges stay this fraction of the screen plus a fixed margin away from the border,
// so wide phones with rounded corners and camera cut-outs keep their buttons clear of them.
inline constexpr Vec2 kSafeFraction{0.02f, 0.012f};
inline constexpr float kSafeMargin = 16.0f;

// Sizes of the stage's touch controls, in canvas units.
namespace hud {
inline constexpr float kFire = 300.0f;       // the fire button, under the thumb
inline constexpr float kAction = 168.0f;     // reload, sight, boost
inline constexpr float kCorner = kMinTouch;  // pause and reset
inline constexpr float kCrosshair = 96.0f;
}  // namespace hud

// How a panel looks.
struct PanelStyle {
  Color fill = colour::kPanel;
  Color rim = colour::kPanelRim;  // transparent for none
  int cornerRadius = radius::kPanel;
  bool shadow = true;  // a soft drop shadow beneath
};

// How a button looks in each of its states. The face sits on a darker lip that makes it read as
// pressable; pressed, it sinks onto the lip and darkens; disabled, it turns grey and flat.
struct ButtonStyle {
  Color fill = colour::kAccent;
  Color lip = colour::kAccentDeep;
  Color label = colour::kTextDark;  // the label
  Color icon = colour::kTextDark;   // the icon, which a coloured face may want lighter than its label
  Color pressedFill = Color::Hex(0xd86e12);
  Color disabledFill = colour::kDisabled;
  Color disabledLip = colour::kDisabledDeep;
  Color disabledLabel = colour::kDisabledText;
  float height = kMinTouch;
  float fontSize = font::kButton;
  int cornerRadius = radius::kButton;
  float lipDepth = 10.0f;  // how far the face stands above its lip, and sinks when pressed
  bool round = false;      // a circle (the stage's touch controls, corner buttons)
};

inline constexpr PanelStyle kPanelStyle{};
inline constexpr PanelStyle kCardStyle{colour::kPanelRaised, colour::kPanelRim, radius::kCard, false};
inline constexpr ButtonStyle kPrimaryButton{};
inline constexpr ButtonStyle kSecondaryButton{.fill = colour::kNeutral,
                                              .lip = colour::kNeutralDeep,
                                              .label = colour::kText,
                                              .icon = colour::kText,
                                              .pressedFill = Color::Hex(0x263140)};
// A coin or a note on a face of its own colour is drawn pale, so that it reads as a coin and not a hole.
inline constexpr ButtonStyle kCashButton{.fill = colour::kCash,
                                         .lip = Color::Hex(0x2c8f3e),
                                         .icon = Color::Hex(0xeafff0),
                                         .pressedFill = Color::Hex(0x44b455)};
inline constexpr ButtonStyle kGoldButton{.fill = colour::kGold,
                                         .lip = Color::Hex(0xb7860f),
                                         .icon = Color::Hex(0xfff6d6),
                                         .pressedFill = Color::Hex(0xd9a92c)};
inline constexpr ButtonStyle kDangerButton{.fill = colour::kDanger,
                                           .lip = Color::Hex(0x9e2019),
                                           .label = colour::kText,
                                           .icon = colour::kText,
                                           .pressedFill = Color::Hex(0xc9362c)};
// Round buttons over the world: the stage's touch controls and the corner buttons of screens.
inline constexpr ButtonStyle kHudButton{
    .fill = Color::Hex(0x101820, 0.62f),
    .lip = Color::Hex(0x000000, 0.35f),
    .label = colour::kText,
    .icon = colour::kText,
    .pressedFill = Color::Hex(0xff8a1f, 0.62f),  // lights up under the thumb
    .disabledFill = Color::Hex(0x101820, 0.3f),
    .disabledLip = Color::Hex(0x000000, 0.15f),
    .lipDepth = 6.0f,
    .round = true};
inline constexpr ButtonStyle kFireButton{.fill = Color::Hex(0xff8a1f, 0.80f),
                                         .lip = Color::Hex(0xc45a0c, 0.80f),
                                         .label = colour::kText,
                                         .icon = colour::kText,
                                         .pressedFill = Color::Hex(0xe0620a, 0.92f),
                                         .lipDepth = 8.0f,
                                         .round = true};

// The canvas scaler set to the reference resolution and height matching.
void ConfigureScaler(engine::CanvasScaler& scaler);
// Makes `rect` the safe frame of a full-screen parent: stretched, inset by the safe fraction and margin.
void ApplySafeFrame(engine::UiRect& rect);
// Anchors `rect` at a point of its parent (fractions, {0, 1} the top left) with the pivot on the same
// point, so that `offset` moves it inwards from that corner or edge.
void AnchorAt(engine::UiRect& rect, Vec2 point, Vec2 offset = {0.0f, 0.0f});
// Points on the smallest phone that a length of `pixels` covers on a screen `screenHeight` pixels tall.
float PixelsToPoints(float pixels, float screenHeight);

}  // namespace content::theme
