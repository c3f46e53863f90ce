#pragma once
// An engine with physics, fixed steps taken one frame at a time, and builders for simple bodies.
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_subsystem.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine_fixture.h"

namespace engine::testing {

class PhysicsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine->AddSubsystem<PhysicsSubsystem>();
  }
  // Runs `steps` physics steps of the current fixed step, one per frame.
  void Steps(int steps) {
    for (int i = 0; i < steps; ++i) engine->Frame(Time::FixedDelta());
  }
  void Seconds(float seconds) { Steps(static_cast<int>(std::lround(seconds / Time::FixedDelta()))); }

  // A box without a body.
  static Object& StaticBox(const char* name, Vec3 position, Vec3 size) {
    Object& o = Object::Create(name);
    o.GetTransform().SetPosition(position);
    o.AddComponent<BoxCollider>().size = size;
    return o;
  }
  static Object& Ground() { return StaticBox("ground", {0, -0.5f, 0}, {100, 1, 100}); }
  static Rigidbody& DynamicBox(const char* name, Vec3 position, Vec3 size = Vec3(1.0f), float mass = 1.0f) {
    Object& o = Object::Create(name);
    o.GetTransform().SetPosition(position);
    o.AddComponent<BoxCollider>().size = size;
    auto& rb = o.AddComponent<Rigidbody>();
    rb.mass = mass;
    return rb;
  }
  static Rigidbody& DynamicSphere(const char* name, Vec3 position, float radius = 0.5f, float mass = 1.0f) {
    Object& o = Object::Create(name);
    o.GetTransform().SetPosition(position);
    o.AddComponent<SphereCollider>().radius = radius;
    auto& rb = o.AddComponent<Rigidbody>();
    rb.mass = mass;
    return rb;
  }
  static Vec3 PositionOf(const Rigidbody& rb) { return rb.GetTransform().Position(); }
};

}  // namespace engine::testing
