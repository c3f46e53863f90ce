#pragma once
// Balloons and what they carry: a glossy latex balloon on a ribbon, a bonus balloon in gold with the coin
// it pays, and a goat in a harness, drawn side-on to the shooter so it reads as a goat at any distance.
// Each returns the object that carries the body and collider, so the target kind goes on it.
//
//   balloon        Balloon (body, sphere collider: Latex, Knot); the ribbon is the prefab's line
//   bonus balloon  Balloon (body, sphere collider): Look (Latex, Knot, Star), Reward (Coin, inactive)
//   goat           Goat (body, box collider: Body, Legs, Head, Horns, Beard, Harness)
#include "content/models/model_kit.h"
#include "engine/base/math.h"
#include "engine/scene/object.h"

namespace content::models {

inline constexpr float kBalloonRadius = 0.17f;
inline constexpr float kBalloonHeight = 0.42f;  // knot to crown; the origin is at the knot
inline constexpr float kBalloonMass = 0.05f;
inline constexpr float kGoatMass = 3.0f;
inline constexpr float kGoatBackHeight = 0.48f;  // the harness ring on its back, above its origin (hooves)

// The colours balloons come in, saturated against the sky and hills.
enum class BalloonColour { Red, Yellow, Blue, Green, Pink };

engine::Object& BuildBalloon(engine::Object& parent, BalloonColour colour);
// A bonus balloon in `colour`, with a white star and the coin it pays.
engine::Object& BuildBonusBalloon(engine::Object& parent, Color colour);
engine::Object& BuildHarnessedGoat(engine::Object& parent);

}  // namespace content::models
