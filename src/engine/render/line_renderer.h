#pragma once
// Lines and ribbons that face the camera: a polyline through given points, and a trail behind a moving
// object.
#include <vector>

#include "engine/base/math.h"
#include "engine/render/registry.h"
#include "engine/scene/component.h"

namespace engine {

// A polyline through points, in world space or in its object's space.
class LineRenderer : public Component {
 public:
  std::vector<Vec3> points;
  bool useWorldSpace = true;
  float startWidth = 0.05f;
  float endWidth = 0.05f;
  Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color endColor{1.0f, 1.0f, 1.0f, 1.0f};
  bool additive = false;  // glows (lasers, tracers) instead of covering

  void OnEnable() override;
  void OnDisable() override;
  static const std::vector<LineRenderer*>& Active();

 private:
  friend class Registry<LineRenderer>;
  RegistrySlot registrySlot_;
};

// A ribbon behind its object: points are dropped as it moves and fade out after `time` seconds.
class TrailRenderer : public Component {
 public:
  float time = 0.4f;         // seconds a point lives
  float startWidth = 0.06f;  // at the object
  float endWidth = 0.0f;     // at the oldest point
  Color startColor{1.0f, 0.95f, 0.8f, 0.9f};
  Color endColor{1.0f, 0.95f, 0.8f, 0.0f};
  float minVertexDistance = 0.05f;  // metres the object moves before a new point is dropped
  bool emitting = true;
  bool additive = true;

  struct Point {
    Vec3 position;
    float born;  // game time
  };
  // Forgets every point, e.g. after a teleport.
  void Clear() { points_.clear(); }
  const std::vector<Point>& Points() const { return points_; }
  // Drops a point at the object if it moved far enough and forgets expired ones; `now` is game time.
  void Sample(float now);

  void OnEnable() override;
  void OnDisable() override;
  static const std::vector<TrailRenderer*>& Active();

 private:
  friend class Registry<TrailRenderer>;
  std::vector<Point> points_;
  RegistrySlot registrySlot_;
};

}  // namespace engine
