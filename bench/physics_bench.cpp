// What a physics step of 300 moving bodies costs through the engine, against the same world in the bare
// simulation library: the difference is the engine's own bookkeeping.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_subsystem.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace {

// Steps the same 300 balls in a closed room once through the engine and once through bare Bullet.
// Both runs read their starts and walls from the same tables and use the same step, radius and
// bounce, which is what makes the two times comparable. Each also counts the bodies still awake at
// the end, since sleeping ones would make a step look cheaper. A third benchmark uses the same
// starting places to time ray queries.
constexpr int kBodies = 300;
constexpr float kStep = 0.02f;
constexpr float kRoom = 10.0f;  // the bodies bounce about in a closed room of this size
constexpr float kRadius = 0.25f;
constexpr float kSpeed = 3.0f;

// Where each body starts and how it moves, the same for both runs.
struct Start {
  float x, y, z, vx, vy, vz;
};

// The fixed seed yields the same list on every call. Places stay within 4 of the middle (10 *
// 0.4), so a ball of radius 0.25 reaches 4.25 at most and starts clear of the walls' inner faces
// at 4.5.
std::vector<Start> Starts() {
  std::mt19937 rng(42);
  std::uniform_real_distribution<float> place(-kRoom * 0.4f, kRoom * 0.4f), speed(-kSpeed, kSpeed);
  std::vector<Start> out;
  out.reserve(kBodies);
  for (int i = 0; i < kBodies; ++i)
    out.push_back({place(rng), place(rng), place(rng), speed(rng), speed(rng), speed(rng)});
  return out;
}

// The six walls: centre and size.
struct Wall {
  float x, y, z, sx, sy, sz;
};
constexpr float kHalf = kRoom * 0.5f;
// Each slab is 1 thick, centred 5 from the middle and 10 wide, so neighbours overlap along the
// edges and leave no gap.
constexpr Wall kWalls[] = {
    {0, -kHalf, 0, kRoom, 1, kRoom}, {0, kHalf, 0, kRoom, 1, kRoom},  {-kHalf, 0, 0, 1, kRoom, kRoom},
    {kHalf, 0, 0, 1, kRoom, kRoom},  {0, 0, -kHalf, kRoom, kRoom, 1}, {0, 0, kHalf, kRoom, kRoom, 1},
};

void BM_StepThroughEngine(benchmark::State& state) {
  engine::SetLogQuiet(true);
  engine::EngineConfig config;
  config.headless = true;
  engine::Engine e(config);
  e.AddSubsystem<engine::PhysicsSubsystem>();
  // The frames below advance by this same 0.02 s, so that a frame brings one physics step, like
  // the single step of the bare run.
  engine::Time::SetFixedDelta(kStep);
  for (const Wall& w : kWalls) {
    engine::Object& o = engine::Object::Create("wall");
    o.GetTransform().SetPosition({w.x, w.y, w.z});
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.size = {w.sx, w.sy, w.sz};
    box.material = {0.0f, 1.0f};
  }
  std::vector<engine::Rigidbody*> bodies;
  for (const Start& s : Starts()) {
    engine::Object& o = engine::Object::Create("ball");
    o.GetTransform().SetPosition({s.x, s.y, s.z});
    auto& sphere = o.AddComponent<engine::SphereCollider>();
    sphere.radius = kRadius;
    sphere.material = {0.0f, 1.0f};
    auto& rb = o.AddComponent<engine::Rigidbody>();
    // Without gravity or friction the balls do not settle on the floor, which keeps them moving
    // and awake.
    rb.useGravity = false;
    rb.angularDrag = 0.0f;
    rb.SetVelocity({s.vx, s.vy, s.vz});
    bodies.push_back(&rb);
  }
  e.Frame(kStep);
  for (auto _ : state) e.Frame(kStep);
  int awake = 0;
  for (auto* rb : bodies) awake += rb->IsSleeping() ? 0 : 1;
  state.counters["awake"] = awake;
}
BENCHMARK(BM_StepThroughEngine)->Unit(benchmark::kMicrosecond);

// A shot's ray through the same room, between steps: queries first take in moved transforms.
void BM_RaycastAllThroughEngine(benchmark::State& state) {
  engine::SetLogQuiet(true);
  engine::EngineConfig config;
  config.headless = true;
  engine::Engine e(config);
  e.AddSubsystem<engine::PhysicsSubsystem>();
  for (const Start& s : Starts()) {
    engine::Object& o = engine::Object::Create("ball");
    o.GetTransform().SetPosition({s.x, s.y, s.z});
    o.AddComponent<engine::SphereCollider>().radius = kRadius;
    o.AddComponent<engine::Rigidbody>().useGravity = false;
  }
  e.Frame(kStep);
  size_t hits = 0;
  // The ray starts at z = -10 and is 20 long, enough to cross the whole region where the balls
  // were placed.
  for (auto _ : state)
    hits += engine::Physics::RaycastAll({0, 0, -kRoom}, engine::kForward, 2.0f * kRoom).size();
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_RaycastAllThroughEngine)->Unit(benchmark::kMicrosecond);

void BM_StepBareLibrary(benchmark::State& state) {
  // The world keeps pointers to these four helpers, so they are declared before it and outlive it.
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
  world.setGravity(btVector3(0, -9.81f, 0));
  // Bullet then refreshes the bounds of active objects only, and the six walls cost nothing here.
  world.setForceUpdateAllAabbs(false);
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> walls;
  for (const Wall& w : kWalls) {
    // Bullet's box takes half extents, while the table holds full sizes.
    shapes.push_back(std::make_unique<btBoxShape>(btVector3(w.sx, w.sy, w.sz) * 0.5f));
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(shapes.back().get());
    o->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(w.x, w.y, w.z)));
    o->setFriction(0.0f);
    o->setRestitution(1.0f);
    world.addCollisionObject(o.get());
    walls.push_back(std::move(o));
  }
  btSphereShape sphere(kRadius);
  btVector3 inertia;
  sphere.calculateLocalInertia(1.0f, inertia);
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  for (const Start& s : Starts()) {
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &sphere, inertia);
    info.m_linearSleepingThreshold = 0.05f;
    info.m_angularSleepingThreshold = 0.05f;
    info.m_friction = 0.0f;
    info.m_restitution = 1.0f;
    auto b = std::make_unique<btRigidBody>(info);
    b->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(s.x, s.y, s.z)));
    // Sweeping starts once a ball moves more than 0.125 in a step. The fastest start, 3 on all
    // three axes, is about 5.2, or 0.104 a step, and stays below that.
    b->setCcdMotionThreshold(kRadius * 0.5f);
    b->setCcdSweptSphereRadius(kRadius * 0.8f);
    world.addRigidBody(b.get());
    // This must follow addRigidBody, which gives the body the world's gravity.
    b->setGravity(btVector3(0, 0, 0));
    b->setLinearVelocity(btVector3(s.vx, s.vy, s.vz));
    bodies.push_back(std::move(b));
  }
  // With zero substeps allowed, Bullet takes one step of exactly the time passed, without
  // accumulating or interpolating.
  world.stepSimulation(kStep, 0, kStep);
  for (auto _ : state) world.stepSimulation(kStep, 0, kStep);
  int awake = 0;
  for (auto& b : bodies) awake += b->isActive() ? 1 : 0;
  state.counters["awake"] = awake;
  // Bullet does not own its objects, and the vectors are destroyed before the world, so everything
  // is taken out first to leave it no dangling pointers.
  for (auto& b : bodies) world.removeRigidBody(b.get());
  for (auto& w : walls) world.removeCollisionObject(w.get());
}
BENCHMARK(BM_StepBareLibrary)->Unit(benchmark::kMicrosecond);

}  // namespace
