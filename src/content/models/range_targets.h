#pragma once
// The targets of the shooting range, each built whole: saturated paint, a white marking, and the bodies,
// colliders, joints and prepared broken looks their target kinds rely on. The object that is shot carries
// the collider (and the body, for those that move by physics), so a hit reports the object that holds
// the target component; poppers and men have their origin at their middle, so that their height shows
// when they are down. Innocent versions are blue with a white heart, unmistakable at any distance.
//
//   pin          Stand, Pin (animated swinging part: Post, Plate, Marking; box collider)
//   popper       Base, Paddle (body, hinge at its foot: Plate, Marking)
//   man          animator; Pole (kinematic body, fixed joint holding the man), Man (body: Plate, Marking)
//   gong         Frame, Gong (kinematic body hanging on a hinge at its top: Plate, Boss)
//   popup        Base, Carrier (body, hinge at the front edge; lies flat, stands at -86 degrees: Plate,
//   Rings) bottle       body; original (Glass, Label), Broken0..2 (shards with bodies, inactive) can body;
//   original, destroyed (pierced, inactive); Spray point dynamite     body; Sticks (Stick0..2, Tape, Fuse);
//   Explosion point
#include <memory>

#include "engine/animation/animator_controller.h"
#include "engine/base/math.h"
#include "engine/scene/object.h"

namespace content::models {

// Whether a target is one the player must not shoot.
enum class Side { Hostile, Innocent };

// Sizes the target kinds and stages can count on, metres.
inline constexpr float kPinHeight = 0.86f;
inline constexpr float kPinPivotHeight = 0.12f;  // where the pin swings: top of its stand
inline constexpr float kPopperHeight = 0.95f;
inline constexpr float kManHeight = 0.95f;  // the plate alone; it stands on a pole
inline constexpr float kManPoleHeight = 0.55f;
inline constexpr float kGongRadius = 0.32f;
inline constexpr float kGongHangHeight = 1.35f;  // centre of the plate above the ground
inline constexpr float kPopupRaisedDegrees = -86.0f;
inline constexpr float kBottleHeight = 0.28f;
inline constexpr float kCanHeight = 0.122f;
inline constexpr int kBottleBrokenLooks = 3;

// Pins stand on their own stand; the animator on "Pin" begins in "stand" (upright, still) and plays "rise"
// (from lowered flat behind its stand), "bounce" and "fall". Innocent pins play "target_Steel_N_Bounce" and
// "target_Steel_N_Fall" instead.
engine::Object& BuildPin(engine::Object& parent, Side side = Side::Hostile);
std::shared_ptr<const engine::AnimatorController> PinController();
std::shared_ptr<const engine::AnimatorController> InnocentPinController();
inline constexpr float kPinLoweredDegrees = 90.0f;  // about x: lying back, out of sight
// The rise holds its lowered pose this long first: a pin lowered by playing the rise and stopping the
// animator 0.1 s later rests lowered.
inline constexpr float kPinRestLoweredSeconds = 0.15f;

engine::Object& BuildPopper(engine::Object& parent, Side side = Side::Hostile);
// A man's root carries an animator that stands still until the trigger "isHit" throws the plate back off
// its pole (for men that do not fall by physics; the plate's body must then be kinematic).
engine::Object& BuildMan(engine::Object& parent, Side side = Side::Hostile);
std::shared_ptr<const engine::AnimatorController> ManController();
inline constexpr float kManHitDegrees = 82.0f;  // how far back the hit throws it
engine::Object& BuildGong(engine::Object& parent, Side side = Side::Hostile);
engine::Object& BuildPopup(engine::Object& parent);
engine::Object& BuildBottle(engine::Object& parent);
engine::Object& BuildWhiskey(engine::Object& parent);  // a square whiskey bottle, built as the bottle is
engine::Object& BuildCan(engine::Object& parent);
engine::Object& BuildDynamite(engine::Object& parent);

}  // namespace content::models
