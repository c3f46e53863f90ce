#pragma once
// Eagles, built to fly along +z: a rust-brown eagle with a white head, yellow beak and talons and broad
// fingered wings, and the boss, a huge black eagle with a golden crest and red eyes. The wings hang from
// shoulder pivots that "FlapWings" beats; the pieces the bird bursts into wait inside it, switched off.
//
//   eagle  Eagle (body, box colliders, animator): Skin (Body, Head, Tail, Talons, WingL/Mesh, WingR/Mesh),
//          Pieces (Breast, Head, WingL, WingR, Tail: each with a body and collider, inactive)
#include <memory>

#include "engine/animation/animator_controller.h"
#include "engine/scene/object.h"

namespace content::models {

enum class EagleKind { Eagle, Boss };

inline constexpr float kEagleMass = 1.0f;
inline constexpr float kEagleBossScale = 2.2f;  // the boss is this much larger in every direction
inline constexpr int kEaglePieces = 5;

// Returns the bird's object, which carries the body, colliders and animator.
engine::Object& BuildEagle(engine::Object& parent, EagleKind kind);
// "glide" holds the wings level; "FlapWings" beats them once and glides again.
std::shared_ptr<const engine::AnimatorController> EagleController();

}  // namespace content::models
