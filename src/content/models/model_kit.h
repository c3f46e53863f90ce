#pragma once
// Small steps shared by every model builder: a named child that draws a mesh, materials, shapes drawn
// side-on, and the physical parts (a body, a collider) that the targets carry.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_data.h"
#include "engine/render/mesh_kit.h"
#include "engine/scene/object.h"

namespace content::models {

namespace mk = engine::meshkit;
using engine::Color;
using engine::MeshData;
using engine::Object;
using engine::Vec2;
using engine::Vec3;

// Half a turn, for lathes, rings and arcs.
inline constexpr float kPi = 3.14159265f;

// A lit material of one colour; `specular` 0..1 gives metal and glass their highlight.
std::shared_ptr<engine::Material> Paint(std::string name, Color color, float specular = 0.0f);
// The same with alpha blending, for glass.
std::shared_ptr<engine::Material> Glass(std::string name, Color color, float specular = 0.6f);

// A child of `parent` named `name` that draws `mesh` with `material` at a local pose.
engine::Object& AddPart(engine::Object& parent, std::string name, std::shared_ptr<engine::Mesh> mesh,
                        std::shared_ptr<engine::Material> material, Vec3 position = Vec3(0.0f),
                        Vec3 eulerDegrees = Vec3(0.0f), Vec3 scale = Vec3(1.0f));
engine::Object& AddPart(engine::Object& parent, std::string name, MeshData mesh,
                        std::shared_ptr<engine::Material> material, Vec3 position = Vec3(0.0f),
                        Vec3 eulerDegrees = Vec3(0.0f), Vec3 scale = Vec3(1.0f));
// An empty child that marks a point (a muzzle, a sight, an anchor) at a local pose.
engine::Object& AddPoint(engine::Object& parent, std::string name, Vec3 position,
                         Vec3 eulerDegrees = Vec3(0.0f));

// A side profile drawn with x forward and y up, extruded `width` across: the outline lies in the model's
// z-y plane, centred on x = 0. Guns and plates are drawn this way.
MeshData ExtrudeSide(std::span<const Vec2> profile, float width, float bevel = 0.0f);
// An outline drawn facing the viewer (x right, y up), extruded `depth` along z.
MeshData ExtrudeFront(std::span<const Vec2> outline, float depth, float bevel = 0.0f);
// A cylinder along y with rounded rims: a lathe, so its edges catch the light.
MeshData RoundedCylinder(float radius, float height, float rim, int segments = 16);
// The same mesh moved and turned (Euler degrees).
MeshData Posed(const MeshData& mesh, Vec3 position, Vec3 eulerDegrees = Vec3(0.0f), Vec3 scale = Vec3(1.0f));
// A mesh painted one colour, so that pieces merged into one draw keep their own colours.
MeshData Painted(MeshData mesh, Color color);

// A rigid body on `object` with the given mass; kinematic ones hang still until the game frees them.
void AddBody(engine::Object& object, float mass, bool kinematic = false);
void AddBoxCollider(engine::Object& object, Vec3 size, Vec3 center = Vec3(0.0f));
// The convex hull of a mesh: small pieces that tumble (shards, plates).
void AddHullCollider(engine::Object& object, const MeshData& mesh);

// A shell cut into shards about the y axis: `sectors` slices around it, `bands` across its height, the
// cuts turned by `turnDegrees`. Each shard comes back centred on its own middle, with that middle in
// `centres`, so a body made from it turns about itself.
std::vector<MeshData> Shards(const MeshData& shell, int sectors, int bands, float turnDegrees,
                             std::vector<Vec3>& centres);

// The world box around every mesh drawn by `root` and its descendants (switched-off ones only when asked):
// what a prefab sizes a collider from and what a picture frames.
engine::Bounds WorldBounds(const engine::Object& root, bool includeInactive = false);

}  // namespace content::models
