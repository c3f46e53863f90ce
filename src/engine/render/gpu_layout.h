#pragma once
// Vertex and instance layouts shared by the meshes, the shaders and the frame renderer.
#include "engine/base/math.h"

namespace engine::gpu {

// Attribute locations, the same in every shader.
enum Attribute : unsigned {
  kPosition = 0,
  kNormal = 1,
  kColor = 2,
  kUv = 3,
  kInstanceModel = 4,  // four columns: 4..7
  kInstanceTint = 8,
};

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Vec4 color;
  Vec2 uv;
};

struct Instance {
  Mat4 model;
  Vec4 tint;
};

// A camera-facing quad of a particle: where, how large, turned how far, in what colour.
struct Billboard {
  Vec3 center;
  Vec2 sizeAndRotation;  // size in metres, rotation in radians
  Vec4 color;
};

// A vertex of a ribbon (trail or line), already in world space.
struct RibbonVertex {
  Vec3 position;
  Vec4 color;
};

// Points the bound vertex array's mesh attributes at the bound array buffer.
void DescribeMeshVertex();
// Points the instance attributes at the bound array buffer, starting at byte `offset`.
void DescribeInstances(size_t offset);

}  // namespace engine::gpu
