/*
 * Decides which colour a renderer is drawn with and keeps the list of enabled renderers that a
 * frame walks.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/material.h"

namespace engine {

namespace {
Registry<MeshRenderer>& List() {
  // Built on the first call, so no start-up order between source files matters.
  static Registry<MeshRenderer> list;
  return list;
}
}  // namespace

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  color_.reset();
}

Color MeshRenderer::GetColor() const {
  if (color_) return *color_;
  return material_ ? material_->color : Color();
}

void MeshRenderer::OnEnable() { List().Add(this, registrySlot_); }
void MeshRenderer::OnDisable() { List().Remove(this, registrySlot_); }
const std::vector<MeshRenderer*>& MeshRenderer::Active() { return List().Items(); }

}  // namespace engine
