#pragma once
// Upright bodies: the knock-down windows read a standing body's x angle as about 270 degrees, so the object
// that carries the body and its target is turned -90 degrees about x, and what it draws and collides with
// is built standing (y up) and turned back inside it.
#include <string>

#include "content/models/model_kit.h"
#include "engine/scene/object.h"

namespace content::models {

// The x angle of a standing upright body.
inline constexpr float kUprightDegrees = -90.0f;

// A child of `parent` at `position` turned so that a body built standing stands.
engine::Object& AddUprightBody(engine::Object& parent, std::string name, Vec3 position);
// A standing mesh as the upright body holds it.
MeshData Upright(const MeshData& standing);
// A box collider given in the standing frame (size and centre as they stand), on an upright body.
void AddUprightBox(engine::Object& body, Vec3 size, Vec3 center = Vec3(0.0f));

}  // namespace content::models
