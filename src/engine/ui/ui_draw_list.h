#pragma once
// What one canvas draws this frame: its triangles in output space and the batches that share a texture
// and a clip rectangle. Built without a drawing context, so tests can look at it.
#include <memory>
#include <vector>

#include "engine/ui/ui_geometry.h"

namespace engine {

class Canvas;
class Texture;

struct UiBatch {
  std::shared_ptr<Texture> texture;  // null: plain colour
  bool clipped = false;
  Rect clip;  // screen pixels
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

struct UiDrawList {
  bool world = false;         // a world canvas: positions are world space, drawn with `viewProjection`
  Mat4 viewProjection{1.0f};  // world canvases only
  std::vector<UiVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<UiBatch> batches;
};

// Builds the draw list of a laid-out canvas. A world canvas without a camera draws nothing.
UiDrawList BuildDrawList(Canvas& canvas);

}  // namespace engine
