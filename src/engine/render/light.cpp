/*
 * Lists the enabled lights and holds the shared render settings, both in function-local statics
 * that are built on first use, whatever the start-up order.
 */
#include "engine/render/light.h"

#include "engine/render/render_settings.h"

namespace engine {

namespace {
Registry<Light>& List() {
  static Registry<Light> list;
  return list;
}
}  // namespace

void Light::OnEnable() { List().Add(this, registrySlot_); }
void Light::OnDisable() { List().Remove(this, registrySlot_); }
const std::vector<Light*>& Light::Active() { return List().Items(); }

RenderSettings& RenderSettings::Current() {
  static RenderSettings settings;
  return settings;
}

}  // namespace engine
