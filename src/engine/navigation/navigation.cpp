/*
 * Puts a baked Detour mesh to work: agents walk it as one crowd and scene objects follow the
 * simulated result. A surface turns static colliders into world-space triangles, bakes them with
 * the scene's links and hands the mesh to the NavWorld, which builds a query and a crowd on it and
 * places the registered agents. Each frame the subsystem calls Step, which feeds agent settings
 * in, advances the crowd and copies positions and headings out. The agents' own methods reach the
 * crowd through crowdIndex_, which is -1 outside it and has to be reset whenever the crowd is
 * replaced.
 */
#include "engine/navigation/navigation.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/navigation/nav_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_data.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

constexpr int kMaxQueryNodes = 4096;
// Bounds the corners PathLength collects, and with them its stack buffer of 256 * 3 floats.
constexpr int kMaxPathPolys = 256;
// How far round a point the mesh is searched for a destination or a new agent's place.
constexpr Vec3 kPlacementReach{2.0f, 4.0f, 2.0f};
// Distance to a link's start at which a walker takes it, in agent radii; a little beyond the crowd's own
// reach, so that a link meant to be taken by hand is never taken by the crowd first.
constexpr float kLinkTriggerRadii = 2.25f * 1.2f;
constexpr float kTurnMinSpeed = 0.05f;  // slower agents keep their heading

// Detour takes points as three consecutive floats, so this relies on x, y and z lying side by
// side. The pointer lives no longer than the vector it came from.
const float* F(const Vec3& v) { return &v.x; }
Vec3 V(const float* f) { return {f[0], f[1], f[2]}; }

// Turns `from` towards `to` by at most `maxDegrees`.
Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  // A quaternion and its negative are the same rotation, hence the absolute value; the cap at 1
  // keeps a rounding error from making acos return NaN.
  float d = std::min(1.0f, std::abs(glm::dot(from, to)));
  float angle = glm::degrees(2.0f * std::acos(d));
  // The second test avoids dividing by an angle near zero. For rotations 90 degrees apart and a
  // limit of 30, the blend below is 30 / 90, a third of the way.
  if (angle <= maxDegrees || angle < 1e-3f) return to;
  return Slerp(from, to, maxDegrees / angle);
}

// Null when there is no engine or no navigation in it. Unlike NavigationSubsystem::Get it adds
// nothing, which suits queries and switching off during shutdown.
NavigationSubsystem* Navigation() {
  if (!Engine::Exists()) return nullptr;
  return Engine::Get().GetSubsystem<NavigationSubsystem>();
}

void AddBox(nav_detail::NavGeometry& g, const Mat4& m, Vec3 center, Vec3 half) {
  Vec3 c[8];
  for (int i = 0; i < 8; ++i) {
    // The bits of i choose the signs: 1 for x, 2 for y, 4 for z. Corner 5 (binary 101) is +x, -y,
    // +z. The face table in this function depends on that numbering and lists corners in order
    // round each face.
    Vec3 corner =
        center + Vec3((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z);
    c[i] = Vec3(m * Vec4(corner, 1.0f));
  }
  // Two triangles per face; the winding is put right when each is added.
  constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
  for (const auto& f : kFaces) {
    g.AddTriangle(c[f[0]], c[f[1]], c[f[2]]);
    g.AddTriangle(c[f[0]], c[f[2]], c[f[3]]);
  }
}

// The static colliders on the mask's layers, as triangles; round shapes count as their boxes.
void GatherGeometry(uint32_t layerMask, nav_detail::NavGeometry& g) {
  for (Collider* c : FindAllOfType<Collider>()) {
    Object& o = c->GetObject();
    // Anything under a Rigidbody can move, so it must not be frozen into the mesh; triggers block
    // nobody.
    if (!c->Enabled() || c->isTrigger || o.GetComponentInParent<Rigidbody>()) continue;
    if (!(layerMask & (1u << o.Layer()))) continue;
    const Mat4 m = o.GetTransform().LocalToWorld();
    if (auto* box = dynamic_cast<BoxCollider*>(c)) {
      AddBox(g, m, box->center, box->size * 0.5f);
    } else if (auto* sphere = dynamic_cast<SphereCollider*>(c)) {
      AddBox(g, m, sphere->center, Vec3(sphere->radius));
    } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(c)) {
      Vec3 half(capsule->radius);
      // The half length along the capsule's axis is never less than its radius. Radius 0.5, height
      // 2 and direction 1 give half extents (0.5, 1, 0.5); a height of 0.6 would give 0.5 on all
      // three axes.
      half[std::clamp(capsule->direction, 0, 2)] = std::max(capsule->radius, capsule->height * 0.5f);
      AddBox(g, m, capsule->center, half);
    } else if (auto* mesh = dynamic_cast<MeshCollider*>(c); mesh && mesh->mesh) {
      const MeshData& d = *mesh->mesh;
      // The bound leaves out an incomplete triple at the end of the index list.
      for (size_t i = 0; i + 2 < d.indices.size(); i += 3) {
        g.AddTriangle(Vec3(m * Vec4(d.positions[d.indices[i]], 1.0f)),
                      Vec3(m * Vec4(d.positions[d.indices[i + 1]], 1.0f)),
                      Vec3(m * Vec4(d.positions[d.indices[i + 2]], 1.0f)));
      }
    }
  }
}

}  // namespace

// ---- the world: mesh, queries and crowd ----

namespace nav_detail {

// Agents leave first, because their indices mean nothing in the new crowd. The crowd and the query
// go before the mesh, since both hold pointers into it. Rejoining starts from each object's
// position and asks again for its destination; an agent with no mesh nearby stays registered and
// is tried again in Step.
void NavWorld::SetMesh(std::unique_ptr<dtNavMesh, NavMeshDeleter> m, const NavMeshSurface* surface) {
  for (NavAgent* a : agents) Leave(*a);
  crowd.reset();
  query.reset();
  mesh = std::move(m);
  owner = surface;
  query.reset(dtAllocNavMeshQuery());
  query->init(mesh.get(), kMaxQueryNodes);
  crowd.reset(dtAllocCrowd());
  crowd->init(kMaxAgents, kMaxAgentRadius, mesh.get());
  for (NavAgent* a : agents) Join(*a, a->GetTransform().Position() - Vec3(0, a->baseOffset, 0));
}

// Frees in the same order as SetMesh. The agents stay registered, so the next mesh takes them up
// again with their destinations.
void NavWorld::ClearMesh() {
  for (NavAgent* a : agents) Leave(*a);
  crowd.reset();
  query.reset();
  mesh.reset();
  owner = nullptr;
}

bool NavWorld::Nearest(Vec3 p, Vec3 reach, dtPolyRef& ref, Vec3& point) const {
  if (!query) return false;
  ref = 0;
  float nearest[3];
  // Detour reports success with a zero reference when the box holds no polygon, so both are
  // tested. On failure `point` is left untouched.
  if (dtStatusFailed(query->findNearestPoly(F(p), F(reach), &filter, &ref, nearest)) || !ref) return false;
  point = V(nearest);
  return true;
}

void NavWorld::Register(NavAgent& agent) {
  // Registering twice must not list an agent twice, or Step would handle it twice a frame. Without
  // a mesh the agent just waits in the list for SetMesh.
  if (std::find(agents.begin(), agents.end(), &agent) == agents.end()) agents.push_back(&agent);
  if (crowd) Join(agent, agent.GetTransform().Position() - Vec3(0, agent.baseOffset, 0));
}

void NavWorld::Unregister(NavAgent& agent) {
  Leave(agent);
  std::erase(agents, &agent);
}

// Fills the whole parameter block each time, because the crowd replaces all of an agent's
// parameters at once. Step calls this every frame, which is how changes to an agent's public
// fields take effect.
void NavWorld::ApplyParams(NavAgent& a) {
  dtCrowdAgentParams p{};
  p.radius = std::min(a.radius, kMaxAgentRadius);
  p.height = a.height;
  p.maxAcceleration = a.acceleration;
  // Stopping is only a top speed of zero, so the path and the target survive it.
  p.maxSpeed = a.IsStopped() ? 0.0f : a.speed;
  // Ranges grow with the agent: a radius of 0.5 looks 6 units round for neighbours and 15 units
  // ahead for shortcuts.
  p.collisionQueryRange = p.radius * 12.0f;
  p.pathOptimizationRange = p.radius * 30.0f;
  p.separationWeight = 2.0f;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                  DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  p.obstacleAvoidanceType = 3;  // the finest of the crowd's preset qualities
  p.userData = &a;
  if (a.crowdIndex_ >= 0)
    crowd->updateAgentParameters(a.crowdIndex_, &p);
  else
    a.crowdIndex_ = -1;
}

// True when the agent is in the crowd afterwards, including when it already was. Places it at the
// nearest mesh point within kPlacementReach, then restores the stopped state and any destination
// it had.
bool NavWorld::Join(NavAgent& a, Vec3 meshPosition) {
  if (!crowd || a.crowdIndex_ >= 0) return a.crowdIndex_ >= 0;
  dtPolyRef ref;
  Vec3 point;
  if (!Nearest(meshPosition, kPlacementReach, ref, point)) return false;
  dtCrowdAgentParams p{};
  p.radius = std::min(a.radius, kMaxAgentRadius);
  p.height = a.height;
  p.maxAcceleration = a.acceleration;
  p.maxSpeed = a.speed;
  p.collisionQueryRange = p.radius * 12.0f;
  p.pathOptimizationRange = p.radius * 30.0f;
  const int idx = crowd->addAgent(F(point), &p);
  if (idx < 0) {
    LogError("navigation: the crowd is full ({} agents); switch unused agents off", kMaxAgents);
    return false;
  }
  // The index has to be set before the two calls below: ApplyParams needs it to reach the crowd,
  // and SetDestination would call Join again while it is negative.
  a.crowdIndex_ = idx;
  a.onLink_ = false;
  a.link_ = {};
  ApplyParams(a);
  if (a.hasDestination_) a.SetDestination(a.destination_);
  return true;
}

// Also works for an agent outside the crowd. The destination is kept on purpose, so that a later
// Join, as in Warp or SetMesh, can request it again.
void NavWorld::Leave(NavAgent& a) {
  if (crowd && a.crowdIndex_ >= 0) crowd->removeAgent(a.crowdIndex_);
  a.crowdIndex_ = -1;
  a.onLink_ = false;
  a.link_ = {};
}

// Null without a crowd, outside it, or when the slot is inactive. Fetch the pointer afresh for
// each use, since SetMesh and ClearMesh free the crowd it points into.
dtCrowdAgent* NavWorld::AgentOf(const NavAgent& a) const {
  if (!crowd || a.crowdIndex_ < 0) return nullptr;
  dtCrowdAgent* ag = crowd->getEditableAgent(a.crowdIndex_);
  return ag && ag->active ? ag : nullptr;
}

float NavWorld::PathLength(const dtCrowdAgent& ag) const {
  const dtPathCorridor& c = ag.corridor;
  if (!c.getPathCount()) return kUnknownDistance;
  float corners[kMaxPathPolys * 3];
  int n = 0;
  query->findStraightPath(c.getPos(), c.getTarget(), c.getPath(), c.getPathCount(), corners, nullptr, nullptr,
                          &n, kMaxPathPolys);
  // Starts with the gap between the agent and its corridor, then adds the legs between corners.
  // Corners (0,0,0), (3,0,0) and (3,0,4) add 3 + 4 = 7; the first corner is the corridor's own
  // start and adds nothing.
  float length = dtVdist(ag.npos, c.getPos());
  Vec3 from = V(c.getPos());
  for (int i = 0; i < n; ++i) {
    Vec3 to = V(&corners[size_t(i) * 3]);
    length += glm::length(to - from);
    from = to;
  }
  return length;
}

// Takes a link on behalf of an agent with autoTraverseOffMeshLink off. It has to run before the
// crowd's update, which would otherwise start its own crossing of the link.
void NavWorld::TakeLinkByHand(NavAgent& a, dtCrowdAgent& ag) {
  ag.ncorners = ag.corridor.findCorners(ag.cornerVerts, ag.cornerFlags, ag.cornerPolys,
                                        DT_CROWDAGENT_MAX_CORNERS, query.get(), &filter);
  // The corner search ends at a link's start, so only the last corner can be one.
  if (!ag.ncorners || !(ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_OFFMESH_CONNECTION)) return;
  const float reach = ag.params.radius * kLinkTriggerRadii;
  // Compared squared and without height. A radius of 0.5 gives a reach of 0.5 * 2.7 = 1.35 units.
  if (dtVdist2DSqr(ag.npos, &ag.cornerVerts[size_t(ag.ncorners - 1) * 3]) >= reach * reach) return;
  dtPolyRef refs[2];
  float start[3], end[3];
  // Moves the corridor on to the far side of the link and yields both ends. If that fails the
  // agent keeps walking and the next Step tries again.
  if (!ag.corridor.moveOverOffmeshConnection(ag.cornerPolys[ag.ncorners - 1], refs, start, end, query.get()))
    return;
  // The crowd leaves an agent alone while it is on a link without a move of its own.
  ag.state = DT_CROWDAGENT_STATE_OFFMESH;
  // Without corners or neighbours there is nothing left to steer by while the link is crossed.
  ag.ncorners = 0;
  ag.nneis = 0;
  a.onLink_ = true;
  a.link_ = {true, V(start), V(end)};
}

void NavWorld::FollowObject(NavAgent& a, const dtCrowdAgent& ag, float dt) {
  Transform& t = a.GetTransform();
  if (a.updatePosition) t.SetPosition(V(ag.npos) + Vec3(0, a.baseOffset, 0));
  // On a link taken by hand the heading is left to whoever moves the agent across; the position
  // above is still followed.
  if (!a.updateRotation || a.onLink_) return;
  // Height is dropped so that walking a slope does not tilt the object.
  Vec3 flat(ag.vel[0], 0.0f, ag.vel[2]);
  if (glm::length(flat) < kTurnMinSpeed) return;
  // At 120 degrees per second and a step of 1/60 s, the object turns at most 2 degrees.
  t.SetRotation(RotateTowards(t.Rotation(), LookRotation(glm::normalize(flat)), a.angularSpeed * dt));
}

// Works in two passes round the crowd's update: the first brings agents, parameters and hand-taken
// links in, the second carries results out to the objects.
void NavWorld::Step(float dt) {
  if (!crowd) return;
  for (NavAgent* a : agents) {
    // Retries agents that found no mesh nearby earlier, or were turned away by a full crowd.
    if (a->crowdIndex_ < 0) Join(*a, a->GetTransform().Position() - Vec3(0, a->baseOffset, 0));
    dtCrowdAgent* ag = AgentOf(*a);
    if (!ag) continue;
    ApplyParams(*a);
    if (!a->autoTraverseOffMeshLink && !a->onLink_ && ag->state == DT_CROWDAGENT_STATE_WALKING)
      TakeLinkByHand(*a, *ag);
  }
  // With no time passing the crowd stands still, yet objects are still placed below, so a position
  // set by hand shows during a pause.
  if (dt > 0.0f) crowd->update(dt, nullptr);
  for (NavAgent* a : agents) {
    dtCrowdAgent* ag = AgentOf(*a);
    if (!ag) continue;
    // Planning is over once the target has left these three states, whether it succeeded or
    // failed; PathStatus tells which.
    if (a->pending_ && ag->targetState != DT_CROWDAGENT_TARGET_REQUESTING &&
        ag->targetState != DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE &&
        ag->targetState != DT_CROWDAGENT_TARGET_WAITING_FOR_PATH)
      a->pending_ = false;
    FollowObject(*a, *ag, dt);
  }
}

}  // namespace nav_detail

// ---- the surface ----

void NavMeshSurface::OnStart() { Build(); }

// Only the surface whose mesh is in use may clear it; one replaced by a later build leaves the
// newer mesh alone.
void NavMeshSurface::OnDisable() {
  if (NavigationSubsystem* n = Navigation(); n && n->World().owner == this) n->World().ClearMesh();
}

// Link ends are turned from object space to world space to match the triangles. When baking fails
// the mesh in use before stays in place.
bool NavMeshSurface::Build() {
  nav_detail::NavGeometry geometry;
  GatherGeometry(settings.layerMask, geometry);
  std::vector<nav_detail::NavLinkSource> links;
  for (OffMeshLink* l : FindAllOfType<OffMeshLink>()) {
    if (!l->Enabled()) continue;
    const Transform& t = l->GetTransform();
    links.push_back({t.TransformPoint(l->start), t.TransformPoint(l->end), l->radius, l->bidirectional});
  }
  auto mesh = nav_detail::BakeNavMesh(geometry, links, settings);
  if (!mesh) {
    LogError("navigation: surface '{}' baked no mesh", GetObject().Name());
    return false;
  }
  NavigationSubsystem::Get().World().SetMesh(std::move(mesh), this);
  return true;
}

// ---- the agent ----

NavAgent::NavAgent(const NavAgent& o)
    : Component(o),
      speed(o.speed),
      acceleration(o.acceleration),
      angularSpeed(o.angularSpeed),
      radius(o.radius),
      height(o.height),
      baseOffset(o.baseOffset),
      updatePosition(o.updatePosition),
      updateRotation(o.updateRotation),
      autoTraverseOffMeshLink(o.autoTraverseOffMeshLink) {}

NavAgent::~NavAgent() = default;

// Uses Get so that the first agent brings the subsystem into being, whichever of agent and surface
// starts first.
void NavAgent::OnEnable() { NavigationSubsystem::Get().World().Register(*this); }

void NavAgent::OnDisable() {
  if (NavigationSubsystem* n = Navigation()) n->World().Unregister(*this);
}

// Joins the crowd on demand, so it can be called before the agent's first Step. On failure the
// previous destination stays.
bool NavAgent::SetDestination(Vec3 target) {
  NavigationSubsystem* n = Navigation();
  if (!n) return false;
  nav_detail::NavWorld& w = n->World();
  if (crowdIndex_ < 0 && IsActiveAndEnabled())
    w.Join(*this, GetTransform().Position() - Vec3(0, baseOffset, 0));
  if (crowdIndex_ < 0) return false;
  dtPolyRef ref;
  Vec3 point;
  if (!w.Nearest(target, kPlacementReach, ref, point)) return false;
  if (!w.crowd->requestMoveTarget(crowdIndex_, ref, F(point))) return false;
  // Keeps the point on the mesh, not the raw target, so Destination may differ from what was asked
  // for.
  destination_ = point;
  hasDestination_ = true;
  pending_ = true;
  return true;
}

// Clearing hasDestination_ also stops a later Join from asking for the old target again.
void NavAgent::ResetPath() {
  if (NavigationSubsystem* n = Navigation(); n && crowdIndex_ >= 0)
    n->World().crowd->resetMoveTarget(crowdIndex_);
  hasDestination_ = false;
  pending_ = false;
}

bool NavAgent::PathPending() const { return pending_; }

bool NavAgent::HasPath() const {
  NavigationSubsystem* n = Navigation();
  const dtCrowdAgent* ag = n ? n->World().AgentOf(*this) : nullptr;
  return ag && hasDestination_ && !pending_ && ag->targetState == DT_CROWDAGENT_TARGET_VALID;
}

NavPathStatus NavAgent::PathStatus() const {
  NavigationSubsystem* n = Navigation();
  const dtCrowdAgent* ag = n ? n->World().AgentOf(*this) : nullptr;
  if (!ag || !hasDestination_ || ag->targetState == DT_CROWDAGENT_TARGET_FAILED)
    return NavPathStatus::Invalid;
  return ag->partial ? NavPathStatus::Partial : NavPathStatus::Complete;
}

float NavAgent::RemainingDistance() const {
  if (!HasPath()) return kUnknownDistance;
  // HasPath has already shown that the subsystem and the crowd agent exist, so neither is checked
  // again.
  const nav_detail::NavWorld& w = Navigation()->World();
  return w.PathLength(*w.AgentOf(*this));
}

void NavAgent::SetStopped(bool stopped) {
  // The flag is kept outside the crowd too; Join applies it through ApplyParams.
  stopped_ = stopped;
  if (NavigationSubsystem* n = Navigation(); n && crowdIndex_ >= 0) n->World().ApplyParams(*this);
}

Vec3 NavAgent::Velocity() const {
  NavigationSubsystem* n = Navigation();
  const dtCrowdAgent* ag = n ? n->World().AgentOf(*this) : nullptr;
  return ag ? V(ag->vel) : Vec3(0.0f);
}

void NavAgent::SetVelocity(Vec3 velocity) {
  NavigationSubsystem* n = Navigation();
  if (dtCrowdAgent* ag = n ? n->World().AgentOf(*this) : nullptr) dtVcopy(ag->vel, F(velocity));
}

Vec3 NavAgent::NextPosition() const {
  NavigationSubsystem* n = Navigation();
  const dtCrowdAgent* ag = n ? n->World().AgentOf(*this) : nullptr;
  return ag ? V(ag->npos) + Vec3(0, baseOffset, 0) : GetTransform().Position();
}

void NavAgent::SetNextPosition(Vec3 position) {
  NavigationSubsystem* n = Navigation();
  dtCrowdAgent* ag = n ? n->World().AgentOf(*this) : nullptr;
  if (!ag) return;
  Vec3 p = position - Vec3(0, baseOffset, 0);
  if (onLink_ || ag->state == DT_CROWDAGENT_STATE_OFFMESH) {
    dtVcopy(ag->npos, F(p));
    return;
  }
  nav_detail::NavWorld& w = n->World();
  // The corridor slides along the surface and stops at its edges, so the agent may end short of
  // the request. The agent's position is read back from the corridor to keep the two together.
  ag->corridor.movePosition(F(p), w.query.get(), &w.filter);
  dtVcopy(ag->npos, ag->corridor.getPos());
}

bool NavAgent::Warp(Vec3 position) {
  NavigationSubsystem* n = Navigation();
  if (!n || !n->World().crowd) return false;
  nav_detail::NavWorld& w = n->World();
  dtPolyRef ref;
  Vec3 point;
  // The new place is looked up before leaving, so a warp to nowhere changes nothing. Leaving and
  // joining again drops the old corridor and any link, and Join requests the kept destination.
  if (!w.Nearest(position - Vec3(0, baseOffset, 0), kPlacementReach, ref, point)) return false;
  w.Leave(*this);
  return w.Join(*this, point);
}

bool NavAgent::IsOnNavMesh() const {
  NavigationSubsystem* n = Navigation();
  const dtCrowdAgent* ag = n ? n->World().AgentOf(*this) : nullptr;
  return ag && ag->state != DT_CROWDAGENT_STATE_INVALID;
}

// Covers both ways over a link: taken by hand (onLink_) or carried across by the crowd. In the
// second case CurrentOffMeshLinkData is not valid.
bool NavAgent::IsOnOffMeshLink() const {
  if (onLink_) return true;
  NavigationSubsystem* n = Navigation();
  const dtCrowdAgent* ag = n ? n->World().AgentOf(*this) : nullptr;
  return ag && ag->state == DT_CROWDAGENT_STATE_OFFMESH;
}

OffMeshLinkData NavAgent::CurrentOffMeshLinkData() const { return onLink_ ? link_ : OffMeshLinkData{}; }

void NavAgent::CompleteOffMeshLink() {
  NavigationSubsystem* n = Navigation();
  dtCrowdAgent* ag = n ? n->World().AgentOf(*this) : nullptr;
  if (!ag || !onLink_) return;
  // The corridor was moved past the link when it was taken, so walking resumes from the link's
  // end.
  dtVcopy(ag->npos, F(link_.endPos));
  ag->state = DT_CROWDAGENT_STATE_WALKING;
  onLink_ = false;
  link_ = {};
}

std::optional<Vec3> SampleNavMeshPosition(Vec3 source, float maxDistance) {
  NavigationSubsystem* n = Navigation();
  if (!n) return std::nullopt;
  dtPolyRef ref;
  Vec3 point;
  if (!n->World().Nearest(source, Vec3(maxDistance), ref, point)) return std::nullopt;
  // The search covers a box, whose corners lie farther off than maxDistance. With a distance of 1,
  // a point offset by (0.9, 0.9, 0) is inside the box but about 1.27 away, and is refused.
  if (glm::length(point - source) > maxDistance) return std::nullopt;
  return point;
}

// ---- the subsystem ----

NavigationSubsystem::NavigationSubsystem() : world_(std::make_unique<nav_detail::NavWorld>()) {}
NavigationSubsystem::~NavigationSubsystem() = default;

NavigationSubsystem& NavigationSubsystem::Get() {
  Engine& engine = Engine::Get();
  if (auto* s = engine.GetSubsystem<NavigationSubsystem>()) return *s;
  return engine.AddSubsystem<NavigationSubsystem>();
}

void NavigationSubsystem::OnFrame(float dt) { world_->Step(dt); }

bool NavigationSubsystem::HasNavMesh() const { return world_->mesh != nullptr; }

}  // namespace engine
