#pragma once
// Draws a mesh with a material at its object's transform, on its object's layer.
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/registry.h"
#include "engine/scene/component.h"

namespace engine {

class Mesh;
struct Material;

class MeshRenderer : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
  bool castShadows = true;
  bool receiveShadows = true;

  const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
  // Gives the renderer a material; its own colour, if any, is dropped, as it belonged to the old one.
  void SetMaterial(std::shared_ptr<Material> material);
  // This renderer's own colour in place of the material's; other renderers of the material keep theirs.
  // It holds while the renderer or its object is switched off.
  void SetColor(Color color) { color_ = color; }
  void ResetColor() { color_.reset(); }
  bool HasOwnColor() const { return color_.has_value(); }
  // The colour drawn: its own, else the material's (white without a material).
  Color GetColor() const;

  void OnEnable() override;
  void OnDisable() override;

  static const std::vector<MeshRenderer*>& Active();

 private:
  friend class Registry<MeshRenderer>;
  std::shared_ptr<Material> material_;
  std::optional<Color> color_;
  RegistrySlot registrySlot_;
};

}  // namespace engine
