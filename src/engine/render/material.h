#pragma once
// How a surface looks. A material is shared by every renderer that uses it; a renderer's own colour
// (MeshRenderer::SetColor) tints that renderer alone and leaves the shared material as it is.
#include <memory>
#include <string>

#include "engine/base/math.h"

namespace engine {

class Texture;

struct Material {
  std::string name;
  Color color{1.0f, 1.0f, 1.0f, 1.0f};     // multiplied with the vertex colours and the texture
  std::shared_ptr<Texture> texture;        // null draws the colour alone
  Color emissive{0.0f, 0.0f, 0.0f, 1.0f};  // light of its own, added after lighting
  float specular = 0.0f;                   // 0..1: strength of the sun's highlight (metal, gold, glass)
  bool unlit = false;                      // colour as it is, without light or shadow
  bool transparent = false;                // alpha blended, drawn after the opaque surfaces, far to near
  bool doubleSided = false;                // both faces drawn (leaves, cloth, flat signs)

  static std::shared_ptr<Material> Create(std::string name, Color color) {
    auto m = std::make_shared<Material>();
    m->name = std::move(name);
    m->color = color;
    return m;
  }
  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }
};

}  // namespace engine
