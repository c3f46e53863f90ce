#pragma once
// Smooths the stair-steps along the edges of a finished picture as it is copied onto the screen: one pass
// over the picture that finds where brightness changes sharply and blends along, never across, the edge.
// On a software rasteriser it costs a small part of what sampling every pixel several times does.
#include <cstdint>
#include <memory>

#include "engine/render/shader.h"

namespace engine {

class EdgeSmoothing {
 public:
  EdgeSmoothing() = default;
  ~EdgeSmoothing();
  EdgeSmoothing(const EdgeSmoothing&) = delete;
  EdgeSmoothing& operator=(const EdgeSmoothing&) = delete;

  // Draws the `width` by `height` picture in `texture` onto the whole of `framebuffer`, which is as
  // large. False when the device cannot build the pass, which is then said once.
  bool Draw(uint32_t texture, int width, int height, uint32_t framebuffer);

 private:
  bool Ready();

  std::unique_ptr<ShaderProgram> program_;
  uint32_t emptyVao_ = 0;
  uint64_t generation_ = 0;  // of the drawing context that owns the program and the vertex array
  bool failed_ = false;
};

}  // namespace engine
