/*
 * Lists the enabled lines and trails, and keeps each trail's points, oldest first, through Sample,
 * which has to be called regularly for a trail to grow and fade.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace engine {

namespace {
Registry<LineRenderer>& Lines() {
  static Registry<LineRenderer> list;
  return list;
}
Registry<TrailRenderer>& Trails() {
  static Registry<TrailRenderer> list;
  return list;
}
}  // namespace

void LineRenderer::OnEnable() { Lines().Add(this, registrySlot_); }
void LineRenderer::OnDisable() { Lines().Remove(this, registrySlot_); }
const std::vector<LineRenderer*>& LineRenderer::Active() { return Lines().Items(); }

void TrailRenderer::Sample(float now) {
  const auto expired = [&](const Point& p) { return now - p.born > time; };
  // Runs before the emitting check, so a trail that stopped emitting still fades out.
  points_.erase(std::remove_if(points_.begin(), points_.end(), expired), points_.end());
  if (!emitting) return;
  const Vec3 here = GetTransform().Position();
  // Measured from the newest point, so slow movement adds up: at 0.05, steps of 0.03 drop a point
  // every second step.
  if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance)
    points_.push_back({here, now});
}

void TrailRenderer::OnEnable() { Trails().Add(this, registrySlot_); }
void TrailRenderer::OnDisable() {
  Trails().Remove(this, registrySlot_);
  points_.clear();  // a trail switched back on starts afresh instead of bridging the gap
}
const std::vector<TrailRenderer*>& TrailRenderer::Active() { return Trails().Items(); }

}  // namespace engine
