#pragma once
// Inside the navigation module: the baked mesh, its queries and the crowd. Only the module's sources
// include this (it pulls in the mesh library's headers).
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/navigation/navigation.h"

namespace engine::nav_detail {

struct NavMeshDeleter {
  void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
};
struct QueryDeleter {
  void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};
struct CrowdDeleter {
  void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};

// Triangles of the walkable and blocking geometry, in world space.
struct NavGeometry {
  std::vector<float> vertices;  // x, y, z per vertex
  std::vector<int> triangles;   // three indices per triangle
  void AddTriangle(Vec3 a, Vec3 b, Vec3 c);
};

struct NavLinkSource {
  Vec3 start{0.0f};
  Vec3 end{0.0f};
  float radius = 0.5f;
  bool bidirectional = true;
};

// Bakes one tile of mesh; null (with a logged error naming the cause) when nothing walkable results.
std::unique_ptr<dtNavMesh, NavMeshDeleter> BakeNavMesh(const NavGeometry& geometry,
                                                       const std::vector<NavLinkSource>& links,
                                                       const NavMeshSettings& settings);

struct NavWorld {
  static constexpr int kMaxAgents = 256;
  static constexpr float kMaxAgentRadius = 2.0f;

  std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
  std::unique_ptr<dtCrowd, CrowdDeleter> crowd;
  dtQueryFilter filter;
  std::vector<NavAgent*> agents;  // switched-on agents, registered by their enable step
  const NavMeshSurface* owner = nullptr;

  void SetMesh(std::unique_ptr<dtNavMesh, NavMeshDeleter> m, const NavMeshSurface* surface);
  void ClearMesh();
  void Step(float dt);

  // Agents in and out of the crowd.
  void Register(NavAgent& agent);
  void Unregister(NavAgent& agent);
  bool Join(NavAgent& agent, Vec3 meshPosition);
  void Leave(NavAgent& agent);
  dtCrowdAgent* AgentOf(const NavAgent& agent) const;
  void ApplyParams(NavAgent& agent);

  // Nearest mesh polygon and point within a box of half extents `reach`.
  bool Nearest(Vec3 p, Vec3 reach, dtPolyRef& ref, Vec3& point) const;
  float PathLength(const dtCrowdAgent& ag) const;

 private:
  void TakeLinkByHand(NavAgent& agent, dtCrowdAgent& ag);
  void FollowObject(NavAgent& agent, const dtCrowdAgent& ag, float dt);
};

}  // namespace engine::nav_detail
