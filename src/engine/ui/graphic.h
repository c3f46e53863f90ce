#pragma once
// The base of everything the interface draws: a colour, whether it catches touches, and the triangles it
// adds in its rectangle's space. Graphics draw in hierarchy order, so a child covers its parent.
#include <memory>

#include "engine/scene/component.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

class Texture;
class UiRect;

// What a graphic knows of where it is drawn while it builds its mesh.
struct MeshContext {
  float pixelsPerUnit = 1.0f;  // screen pixels covered by one local unit (for text rasterisation)
  Vec2 pixelSnap{0.0f};        // local offset that puts the rectangle's corner on a whole pixel, or zero
};

class Graphic : public Component {
 public:
  Color color;
  bool raycastTarget = true;  // catches touches, so that what lies beneath does not get them

  void SetAlpha(float alpha) { color.a = alpha; }
  // Adds this graphic's triangles for a rectangle in its local space.
  virtual void BuildMesh(UiMesh& mesh, const Rect& rect, const MeshContext& context) = 0;
  // The texture its triangles sample; null draws them in plain colour.
  virtual std::shared_ptr<Texture> MainTexture() { return nullptr; }
  // Its rectangle (added with the graphic when missing).
  UiRect& Rect() const;

  void OnCreate() override;
};

}  // namespace engine
