#pragma once
// The sun's depth map in two layers. What has kept still is drawn once into a map of its own; each frame
// in which something moves copies that map and draws only the moving casters over it, so robots walking
// through a yard redraw the robots and not the yard. A frame in which nothing moved draws nothing.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class ShadowMap {
 public:
  // What decides a caster's depth in the map: its mesh's contents and its pose.
  struct Caster {
    uint64_t meshVersion = 0;
    Mat4 model{1.0f};
  };
  // Draws the casters at these positions of the list given to Update into the bound framebuffer, in the
  // order given; the viewport and depth state are set.
  using DrawCasters = std::function<void(const std::vector<size_t>&)>;

  ShadowMap() = default;
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // Makes the maps `size` texels on a side; a new size or drawing context starts them empty.
  void Ensure(int size);
  // Brings the map up to date for the light's view and this frame's casters.
  void Update(const Mat4& lightViewProjection, const std::vector<Caster>& casters, const DrawCasters& draw);
  // The depth texture to sample, set up for comparisons.
  uint32_t Texture() const;
  int Size() const { return size_; }
  // How many times the still layer has been drawn: a measure for tests and figures.
  int StillDraws() const { return stillDraws_; }

 private:
  struct Layer {
    uint32_t texture = 0, framebuffer = 0;
  };
  void Release();
  void MakeLayer(Layer& layer);
  void Begin(const Layer& layer, bool clear);
  void Forget();

  Layer still_, moving_;  // the still casters alone; the still layer's copy with the moving ones over it
  int size_ = 0;
  uint64_t generation_ = 0;  // of the drawing context that owns the names above
  Mat4 view_{0.0f};          // the light's view both layers were drawn in
  bool stillReady_ = false;
  std::vector<Caster> stillCasters_;  // sorted: what the still layer holds
  std::vector<Caster> lastCasters_;   // sorted: every caster of the frame before
  std::vector<Caster> movingDrawn_;   // what the moving layer holds over its copy, in drawing order
  bool movingCurrent_ = false;        // the moving layer holds the still layer as it stands
  bool sampleMoving_ = false;
  int stillDraws_ = 0;
};

}  // namespace engine
