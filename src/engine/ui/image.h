#pragma once
// A picture on the interface: a sprite (or plain colour) drawn whole, nine-sliced for panels of any size,
// or filled part-way for bars, meters and radial timers.
//
//   auto& bar = obj.AddComponent<Image>();
//   bar.type = ImageType::Filled; bar.fillMethod = FillMethod::Radial360; bar.fillAmount = 0.25f;
#include <memory>

#include "engine/ui/graphic.h"

namespace engine {

class Sprite;

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where a fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
// Radial360: 0 bottom, 1 right, 2 top, 3 left.
namespace FillOrigin {
inline constexpr int kLeft = 0, kRight = 1;
inline constexpr int kBottom = 0, kTop = 1;
inline constexpr int kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3;
}  // namespace FillOrigin

class Image : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;  // null draws the plain colour
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1.0f;      // 0..1
  bool fillClockwise = true;    // radial fills
  bool fillSliced = true;       // horizontal and vertical fills keep a sliced sprite's corners
  bool preserveAspect = false;  // simple images keep the sprite's shape, centred in the rectangle
  float borderScale = 1.0f;     // sliced images: scales the corners

  void BuildMesh(UiMesh& mesh, const engine::Rect& rect, const MeshContext& context) override;
  std::shared_ptr<Texture> MainTexture() override;
};

// The meshes behind an image, for tests and for other graphics.
void BuildSimpleMesh(UiMesh& mesh, const Rect& rect, const Sprite* sprite, uint32_t color);
void BuildSlicedMesh(UiMesh& mesh, const Rect& rect, const Sprite& sprite, float borderScale, uint32_t color);
// Fills `rect` part-way; a sprite with borders is sliced first for the straight fills when `sliced`.
void BuildFilledMesh(UiMesh& mesh, const Rect& rect, const Sprite* sprite, FillMethod method, int origin,
                     float amount, bool clockwise, bool sliced, float borderScale, uint32_t color);

}  // namespace engine
