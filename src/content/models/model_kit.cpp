/*
 * Gives model builders their common steps: making materials, hanging drawn children on a parent,
 * shaping meshes, and adding bodies and colliders. The part builders all end in AddPoint, which
 * creates the child and sets its local pose, and they return that child so a caller can add more
 * to it. The mesh helpers return new meshes and leave the caller's own alone. Shards and
 * WorldBounds work the other way, reading finished meshes to break them up or measure them.
 */
#include "content/models/model_kit.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace content::models {

std::shared_ptr<engine::Material> Paint(std::string name, Color color, float specular) {
  auto m = engine::Material::Create(std::move(name), color);
  m->specular = specular;
  return m;
}

std::shared_ptr<engine::Material> Glass(std::string name, Color color, float specular) {
  auto m = Paint(std::move(name), color, specular);
  m->transparent = true;
  return m;
}

engine::Object& AddPart(engine::Object& parent, std::string name, std::shared_ptr<engine::Mesh> mesh,
                        std::shared_ptr<engine::Material> material, Vec3 position, Vec3 eulerDegrees,
                        Vec3 scale) {
  engine::Object& o = AddPoint(parent, std::move(name), position, eulerDegrees);
  o.GetTransform().SetLocalScale(scale);
  auto& r = o.AddComponent<engine::MeshRenderer>();
  r.mesh = std::move(mesh);
  r.SetMaterial(std::move(material));
  return o;
}

// Creates a new engine mesh on each call. To draw one shape many times from shared data, create
// the mesh once and use the overload that takes a pointer.
engine::Object& AddPart(engine::Object& parent, std::string name, MeshData mesh,
                        std::shared_ptr<engine::Material> material, Vec3 position, Vec3 eulerDegrees,
                        Vec3 scale) {
  return AddPart(parent, std::move(name), engine::Mesh::Create(std::move(mesh)), std::move(material),
                 position, eulerDegrees, scale);
}

engine::Object& AddPoint(engine::Object& parent, std::string name, Vec3 position, Vec3 eulerDegrees) {
  engine::Object& o = parent.CreateChild(std::move(name));
  o.GetTransform().SetLocalPosition(position);
  o.GetTransform().SetLocalEulerAngles(eulerDegrees);
  return o;
}

MeshData ExtrudeSide(std::span<const Vec2> profile, float width, float bevel) {
  // The kit extrudes along z; a quarter turn about y carries the outline's x onto the model's z.
  return Posed(mk::Extrude(profile, width, bevel, 1), Vec3(0.0f), {0.0f, -90.0f, 0.0f});
}

MeshData ExtrudeFront(std::span<const Vec2> outline, float depth, float bevel) {
  return mk::Extrude(outline, depth, bevel, 1);
}

MeshData RoundedCylinder(float radius, float height, float rim, int segments) {
  const float h = height * 0.5f;
  // The outline runs from the axis at the bottom to the axis at the top, which closes both ends.
  // Radius 1, height 2 and rim 0.1 give (0,-1), (0.9,-1), (1,-0.9), (1,0.9), (0.9,1), (0,1). Keep
  // `rim` within the radius and half the height, or the outline folds over itself.
  const Vec2 profile[] = {{0.0f, -h},        {radius - rim, -h}, {radius, -h + rim},
                          {radius, h - rim}, {radius - rim, h},  {0.0f, h}};
  return mk::Lathe(profile, segments);
}

MeshData Posed(const MeshData& mesh, Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
  MeshData out;
  out.Append(mesh, mk::Pose(position, eulerDegrees, scale));
  return out;
}

MeshData Painted(MeshData mesh, Color color) {
  mesh.Paint(color);
  return mesh;
}

void AddBody(engine::Object& object, float mass, bool kinematic) {
  auto& rb = object.AddComponent<engine::Rigidbody>();
  rb.mass = mass;
  rb.isKinematic = kinematic;
}

void AddBoxCollider(engine::Object& object, Vec3 size, Vec3 center) {
  auto& c = object.AddComponent<engine::BoxCollider>();
  c.size = size;
  c.center = center;
}

void AddHullCollider(engine::Object& object, const MeshData& mesh) {
  // A mesh collider takes its shape when it is enabled; on an object that is already live that would be
  // before the mesh is given, so the object waits switched off until the collider has its mesh.
  const bool wasActive = object.ActiveSelf();
  object.SetActive(false);
  auto& c = object.AddComponent<engine::MeshCollider>();
  // The collider gets a copy, so the caller may change or drop its mesh afterwards.
  c.mesh = std::make_shared<const MeshData>(mesh);
  c.convex = true;
  object.SetActive(wasActive);
}

// Triangles are not split: each goes whole to the piece that holds its midpoint, so the breaks
// follow the shell's own edges. `sectors` and `bands` must be at least 1.
std::vector<MeshData> Shards(const MeshData& shell, int sectors, int bands, float turnDegrees,
                             std::vector<Vec3>& centres) {
  const engine::Bounds b = shell.ComputeBounds();
  // The floor keeps a flat shell from dividing by zero below.
  const float height = std::max(b.Size().y, 1e-4f);
  std::vector<MeshData> pieces(size_t(sectors * bands));
  for (size_t t = 0; t + 2 < shell.indices.size(); t += 3) {
    const uint32_t tri[3] = {shell.indices[t], shell.indices[t + 1], shell.indices[t + 2]};
    const Vec3 mid = (shell.positions[tri[0]] + shell.positions[tri[1]] + shell.positions[tri[2]]) / 3.0f;
    const float turn = std::atan2(mid.z, mid.x) * 57.29578f - turnDegrees;
    // With 8 sectors, a turn of -30 degrees wraps to 330 and gives 7.33, so sector 7. The modulo
    // brings a turn that rounds up to a full 360 back to sector 0.
    const int sector = int(std::floor(engine::WrapAngle360(turn) / 360.0f * float(sectors))) % sectors;
    // A midpoint level with the very top would give `bands` itself, one past the end, so it is
    // held in the last band.
    const int band = std::min(bands - 1, int((mid.y - b.min.y) / height * float(bands)));
    MeshData& piece = pieces[size_t(band) * size_t(sectors) + size_t(sector)];
    // Each triangle gets three vertices of its own, so a piece never refers to the shell's
    // numbering.
    for (uint32_t i : tri) {
      piece.indices.push_back(uint32_t(piece.positions.size()));
      piece.positions.push_back(shell.positions[i]);
      piece.normals.push_back(shell.normals[i]);
      if (!shell.uvs.empty()) piece.uvs.push_back(shell.uvs[i]);
      if (!shell.colors.empty()) piece.colors.push_back(shell.colors[i]);
    }
  }
  std::vector<MeshData> out;
  centres.clear();
  for (MeshData& piece : pieces) {
    // Slices without triangles are dropped, so the result may be shorter than sectors times bands.
    // Shard and centre still match by index.
    if (piece.positions.empty()) continue;
    const Vec3 centre = piece.ComputeBounds().Center();
    for (Vec3& p : piece.positions) p -= centre;
    centres.push_back(centre);
    out.push_back(std::move(piece));
  }
  return out;
}

engine::Bounds WorldBounds(const engine::Object& root, bool includeInactive) {
  std::vector<engine::MeshRenderer*> renderers;
  root.GetComponentsInChildren(renderers, includeInactive);
  engine::Bounds out;
  bool first = true;
  for (engine::MeshRenderer* r : renderers) {
    if (!r->mesh) continue;
    const engine::Bounds local = r->mesh->LocalBounds();
    const engine::Mat4 toWorld = r->GetTransform().LocalToWorld();
    // The three bits of `corner` choose min or max per axis: 5 takes max x, min y and max z. All
    // eight are needed because a turned box can have any of them outermost.
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 p{corner & 1 ? local.max.x : local.min.x, corner & 2 ? local.max.y : local.min.y,
                   corner & 4 ? local.max.z : local.min.z};
      const Vec3 world = Vec3(toWorld * engine::Vec4(p, 1.0f));
      // The first corner starts the box, so the default value of `out` does not stretch it. With
      // nothing drawn, that default is what the caller gets.
      if (first) out = {world, world};
      out.Encapsulate(world);
      first = false;
    }
  }
  return out;
}

}  // namespace content::models
