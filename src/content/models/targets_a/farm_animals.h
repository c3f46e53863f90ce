#pragma once
// The farm animals, low-poly and in profile to a shooter who looks along +z (the turkey faces the shooter,
// so that its fan shows). Each is one upright body (see upright.h) with a box collider from hooves to
// back, standing on its origin.
//
//   chicken  Chicken     goat  Goat     pig  Pig     donkey  Donkey     turkey  Turkey
#include "content/models/model_kit.h"
#include "engine/scene/object.h"

namespace content::models {

// Masses, kilograms: light enough that a shot from the first pistol can push a goat, a donkey or a turkey
// over. A chicken starts heavy and is lightened by each hit; a pig needs a better gun (or is lightened).
inline constexpr float kChickenMass = 4.0f;
inline constexpr float kGoatMass = 0.8f;
inline constexpr float kPigMass = 1.5f;
inline constexpr float kDonkeyMass = 0.8f;
inline constexpr float kTurkeyMass = 0.6f;

engine::Object& BuildChicken(engine::Object& parent);
engine::Object& BuildGoat(engine::Object& parent);
engine::Object& BuildPig(engine::Object& parent);
engine::Object& BuildDonkey(engine::Object& parent);
engine::Object& BuildTurkey(engine::Object& parent);

}  // namespace content::models
