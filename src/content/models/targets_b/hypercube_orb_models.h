#pragma once
// A hypercube, a cube inside a cube: a dark bevelled frame of twelve struts round a glowing core, its
// health in numbers on the face towards the shooter; and an orb, a ball of eight armoured panels round a
// glowing core, each panel carrying the small bolts it scatters when it breaks off.
//
//   hypercube  Cube (kinematic body, box collider: Frame, Middle, Numbers/Front, Light)
//   orb        Orb (body, sphere collider: Core, Part0..7 (kinematic bodies, hull colliders: Bolt0..2
//              inactive))
#include <vector>

#include "engine/scene/object.h"

namespace engine {
class Text;
}

namespace content::models {

inline constexpr float kHypercubeSize = 0.7f;
inline constexpr float kOrbRadius = 0.4f;
inline constexpr int kOrbParts = 8;
inline constexpr int kOrbBoltsPerPart = 3;

struct HypercubeParts {
  engine::Object* cube = nullptr;
  engine::Object* middle = nullptr;
  std::vector<engine::Text*> numbers;
};
HypercubeParts BuildHypercube(engine::Object& parent);

// Returns the orb's core object, resting on its parent's origin; its parts are its children "Part0".."Part7".
engine::Object& BuildOrb(engine::Object& parent);

}  // namespace content::models
