#pragma once
// The targets and props only the scripted stages use, each standing on its origin and facing a shooter who
// looks along +z:
//
//   glass_circle  Post, Rim; Glass (turned to face +z, collider: original (Pane), Broken0..2 (shards with
//                 bodies, inactive))
//   button        Post, Housing; Button (collider: Green, Dark (inactive); animator "TargetButton")
//   pallet        Pallet (body: Deck, Bearers)
#include <memory>

#include "content/models/model_kit.h"
#include "engine/animation/animator_controller.h"

namespace content::models {

inline constexpr float kGlassCircleRadius = 0.22f;
inline constexpr float kGlassCircleHeight = 1.35f;  // centre of the pane above the ground
inline constexpr int kGlassCircleBrokenLooks = 3;
inline constexpr float kButtonHeight = 1.1f;   // centre of the button face above the ground
inline constexpr float kPalletHeight = 0.14f;  // top of the deck above the ground
inline constexpr float kPalletSize = 1.1f;     // a square deck, metres a side

engine::Object& BuildGlassCircle(engine::Object& parent);
engine::Object& BuildButton(engine::Object& parent);
// The press: the face sinks into its housing and springs back.
std::shared_ptr<const engine::AnimatorController> ButtonController();
engine::Object& BuildPallet(engine::Object& parent);

}  // namespace content::models
