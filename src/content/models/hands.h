#pragma once
// The player's gloved hands in a two-handed pistol grip, with sleeves that run back out of view. The
// shapes sit in the pistol's own space (bore along +z, origin above the trigger), so the hands close
// around a usp built at the same origin.
//
//   Hands
//     HandRight   the shooting hand: index finger on the trigger, thumb high on the left side
//       Gloves, Clothes
//     HandLeft    the support hand, cupping the right; the reload takes it away for a magazine
//       Gloves_Left, Clothes_Left
#include <memory>

#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace content::models {

// The gloves' and sleeves' looks; a skin replaces or tints these.
struct HandMaterials {
  std::shared_ptr<engine::Material> gloves;
  std::shared_ptr<engine::Material> clothes;
};
HandMaterials MakeHandMaterials();

// The wrist of each hand in pistol space: where the hands turn when the clips move them.
inline constexpr engine::Vec3 kRightWrist{0.014f, -0.112f, -0.128f};
inline constexpr engine::Vec3 kLeftWrist{-0.052f, -0.118f, -0.082f};

// Builds "Hands" as a child of `parent`.
engine::Object& BuildHands(engine::Object& parent, const HandMaterials& materials);

}  // namespace content::models
