/*
 * Registers a builder that assembles a bullet on the root object it is handed. The slug and glow
 * are only looks, while the root's rigidbody and trigger capsule give it motion and hit detection.
 * A child emitter leaves the trail. The game component goes on last, since it points at the slug
 * and trail spawner made before it.
 */
#include "content/prefabs/bullet_prefabs.h"

#include <array>
#include <string>

#include "content/models/model_kit.h"
#include "content/prefabs/effect_prefabs.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "game/guns/bullet.h"

namespace content::prefabs {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
namespace mk = engine::meshkit;

constexpr float kTriggerRadius = 0.04f;
constexpr float kTriggerLength = 0.3f;  // at speed 100; the bullet stretches it with its speed

void BuildBullet(Object& root) {
  // The slug: a lathed round nose and body along +z, hot brass in a softer glow.
  constexpr std::array<Vec2, 6> kProfile = {Vec2{0.0f, 0.045f},   Vec2{0.006f, 0.04f},  Vec2{0.009f, 0.025f},
                                            Vec2{0.009f, -0.02f}, Vec2{0.008f, -0.03f}, Vec2{0.0f, -0.03f}};
  // The quarter turn about x lays the lathe's axis along z, so profile height 0.045 becomes the
  // nose at z = 0.045. Zero radius at both ends closes the shape.
  Object& slug = models::AddPart(root, "slug", models::Posed(mk::Lathe(kProfile, 10), {0, 0, 0}, {90, 0, 0}),
                                 Glow("bullet_slug", Color::Hex(0xffe08a, 0.95f)));
  models::AddPart(root, "glow", models::Posed(mk::Cylinder(0.02f, 0.25f, 8), {0, 0, -0.1f}, {90, 0, 0}),
                  Glow("bullet_glow", Color::Hex(0xffa53a, 0.35f)));

  auto& body = root.AddComponent<engine::Rigidbody>();
  body.useGravity = false;
  body.mass = 0.01f;
  auto& trigger = root.AddComponent<engine::CapsuleCollider>();
  trigger.radius = kTriggerRadius;
  trigger.height = kTriggerLength;
  // Axis 2 is z, the slug's long axis.
  trigger.direction = 2;
  trigger.isTrigger = true;

  // The trail stays in the world where the bullet passed and fades after it.
  Object& trail = root.CreateChild("trail");
  auto& sparks = trail.AddComponent<engine::ParticleSystem>();
  // At speed 100 this leaves 4.8 sparks per unit of flight, about 0.21 apart.
  sparks.rate = 480.0f;
  sparks.worldSpace = true;
  sparks.coneAngle = 0.0f;
  sparks.radius = 0.002f;
  // With no speed of their own, sparks stay where they were emitted.
  sparks.startSpeed = {0.0f, 0.0f};
  sparks.startSize = {0.006f, 0.011f};
  sparks.lifetime = {0.15f, 0.3f};
  sparks.sizeAtEnd = 0.2f;
  sparks.startColor = {Color::Hex(0xffd27a), Color::Hex(0xfff4c8)};
  // Zero alpha lets each spark fade out instead of popping.
  sparks.colorAtEnd = {1.0f, 0.6f, 0.3f, 0.0f};
  auto& spawn = trail.AddComponent<game::BulletTrailSpawn>();
  spawn.particleSystem = &sparks;

  auto& bullet = root.AddComponent<game::Bullet>();
  bullet.bullet = &slug;
  bullet.bulletTrail = &spawn;
}

}  // namespace

void RegisterBulletPrefabs() { engine::Resources::RegisterPrefab(std::string(kBullet), BuildBullet); }

}  // namespace content::prefabs
