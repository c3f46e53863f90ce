#pragma once
// Walking on navigation meshes: a mesh baked from a stage's static geometry, agents that plan paths over it
// and steer round one another as one crowd, off-mesh links (jumps and drops between separate pieces of
// the mesh) and nearest-point sampling.
//
// An agent's position is simulated apart from its object: `NextPosition` is where the crowd has put it,
// and the object follows only while `updatePosition` is set. After a new destination an agent reports a
// pending path (and an unknown distance) until the crowd has planned it, never the old path's distance.
//
//   auto& surface = Object::Create("navmesh").AddComponent<NavMeshSurface>();  // bakes at its start
//   auto& agent = walker.AddComponent<NavAgent>();
//   agent.SetDestination({10, 0, 4});
#include <limits>
#include <memory>
#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"

namespace engine {

namespace nav_detail {
struct NavWorld;
}

// How the mesh is baked. Distances in world units, the slope in degrees.
struct NavMeshSettings {
  float agentRadius = 0.4f;     // clearance kept from walls and obstacles
  float agentHeight = 1.8f;     // headroom needed under overhangs
  float agentMaxClimb = 0.4f;   // steps up to this height are walkable
  float agentMaxSlope = 45.0f;  // steeper surfaces are not
  float cellSize = 0.2f;        // horizontal voxel size: smaller is finer and slower to bake
  float cellHeight = 0.1f;      // vertical voxel size
  uint32_t layerMask = ~0u;     // the object layers whose static colliders count as ground and obstacles
};

// Bakes the mesh from the static (bodiless, non-trigger) colliders on the layers of its mask and the
// off-mesh links of the scene when it starts, and on `Build`. One mesh is walked at a time: the latest
// built; switching the surface off takes its mesh away.
class NavMeshSurface : public Component {
 public:
  NavMeshSettings settings;

  void OnStart() override;
  void OnDisable() override;
  // Bakes again from the geometry as it stands now; false (and a logged error) when nothing is walkable.
  bool Build();
};

// A jump or a drop between two points of the mesh, given in the object's own space. Baked with the mesh.
class OffMeshLink : public Component {
 public:
  Vec3 start{0.0f};
  Vec3 end{0.0f, 0.0f, 1.0f};
  bool bidirectional = true;
  float radius = 0.5f;  // how far from `start` (and `end`) an agent may be to take the link
};

// The link an agent stands on: world positions of its ends, on the mesh.
struct OffMeshLinkData {
  bool valid = false;
  Vec3 startPos{0.0f};
  Vec3 endPos{0.0f};
};

enum class NavPathStatus { Complete, Partial, Invalid };

// A walker on the mesh. It joins the crowd when switched on (once a mesh exists) at the nearest point of
// the mesh to its object, and leaves it when switched off.
class NavAgent : public Component {
 public:
  float speed = 3.5f;           // top speed, units per second
  float acceleration = 8.0f;    // units per second squared
  float angularSpeed = 120.0f;  // degrees per second the object turns towards its velocity
  float radius = 0.5f;          // for steering round other agents
  float height = 2.0f;
  float baseOffset = 0.0f;              // the object stands this far above the mesh
  bool updatePosition = true;           // the object follows the simulated position
  bool updateRotation = true;           // the object turns towards its velocity
  bool autoTraverseOffMeshLink = true;  // false: the agent waits on a link until CompleteOffMeshLink

  NavAgent() = default;
  NavAgent(const NavAgent& other);
  ~NavAgent() override;

  void OnEnable() override;
  void OnDisable() override;

  // Plans a path to the nearest mesh point to `target`; false when no mesh point is near it or the
  // agent is not on the mesh.
  bool SetDestination(Vec3 target);
  Vec3 Destination() const { return destination_; }
  // Forgets the path; the agent coasts to a stop.
  void ResetPath();
  // True between a new destination and the crowd's planning of it.
  bool PathPending() const;
  bool HasPath() const;
  NavPathStatus PathStatus() const;
  // Distance along the path to its end; infinite while the path is pending or there is none.
  float RemainingDistance() const;

  // A stopped agent keeps its path but brakes and does not move on it.
  bool IsStopped() const { return stopped_; }
  void SetStopped(bool stopped);

  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);  // takes effect at once; the agent then accelerates as usual
  // The simulated position, raised by `baseOffset`; the object's position only while `updatePosition`.
  Vec3 NextPosition() const;
  // Moves the simulated position: freely while on a link, else along the mesh surface.
  void SetNextPosition(Vec3 position);
  // Puts the agent at the mesh point nearest to `position`, keeping its destination; false when none.
  bool Warp(Vec3 position);

  bool IsOnNavMesh() const;
  bool IsOnOffMeshLink() const;
  OffMeshLinkData CurrentOffMeshLinkData() const;
  // Ends a link taken by hand: the agent goes on from the link's end.
  void CompleteOffMeshLink();

 private:
  friend struct nav_detail::NavWorld;
  int crowdIndex_ = -1;  // place in the crowd, or -1 when not in it
  Vec3 destination_{0.0f};
  bool hasDestination_ = false;
  bool pending_ = false;
  bool stopped_ = false;
  bool onLink_ = false;  // standing on a link that is traversed by hand
  OffMeshLinkData link_;
};

// Nearest mesh point within `maxDistance` of `source`, or nothing (also when no mesh is built).
std::optional<Vec3> SampleNavMeshPosition(Vec3 source, float maxDistance);

// The engine's navigation module: holds the mesh and the crowd, and steps the crowd once a frame in game
// time after the components' frame step.
class NavigationSubsystem : public Subsystem {
 public:
  NavigationSubsystem();
  ~NavigationSubsystem() override;
  // The running engine's navigation, added on first use.
  static NavigationSubsystem& Get();

  void OnFrame(float dt) override;
  bool HasNavMesh() const;
  nav_detail::NavWorld& World() { return *world_; }

 private:
  std::unique_ptr<nav_detail::NavWorld> world_;
};

constexpr float kUnknownDistance = std::numeric_limits<float>::infinity();

}  // namespace engine
