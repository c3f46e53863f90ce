/*
 * Assembles short-lived visual effects from flat shapes and one-shot particle bursts, and
 * registers each under the name by which it is spawned. The builders share a few helpers: Star and
 * Spot make flat meshes, Glow makes their unlit material, and Burst puts a particle system on a
 * child of its own for the builder to tune. The sparks, dust and can spray end with Expire, which
 * removes the whole object after a delay. BuildHitMarker stands apart: it is no prefab but builds
 * interface strokes directly under a given canvas.
 */
#include "content/prefabs/effect_prefabs.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/models/model_kit.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_rect.h"
#include "game/presentation/visual_effects.h"

namespace content::prefabs {

namespace mk = engine::meshkit;
using engine::Color;
using engine::Object;
using engine::Vec2;
using engine::Vec3;

namespace {

// Must outlast the longest particle of the effects that use it, or they vanish in mid-air. Dust
// lives up to 0.9 seconds, so 1.2 leaves some room; the can's spray, at most 0.7, has 1.5.
constexpr float kImpactLifetime = 1.2f;  // seconds an impact effect lives
constexpr float kSprayLifetime = 1.5f;

// A flat star facing the viewer (x right, y up), `points` spikes long and short by turns.
engine::MeshData Star(int points, float outer, float inner) {
  std::vector<Vec2> outline;
  for (int i = 0; i < points * 2; ++i) {
    // Half a spike's spacing per step: 7 points give 14 corners, about 25.7 degrees apart. With
    // sine for x and cosine for y, the first spike points straight up and the outline runs
    // clockwise.
    const float a = float(i) * 3.14159265f / float(points);
    const float r = (i % 2 == 0) ? outer : inner;
    outline.push_back({r * std::sin(a), r * std::cos(a)});
  }
  return models::ExtrudeFront(outline, 0.001f);
}

// A flat round spot facing the viewer.
engine::MeshData Spot(float radius, int segments = 20) {
  std::vector<Vec2> outline;
  // Stops before a full turn, so the first corner is not repeated. 20 segments put the corners 18
  // degrees apart.
  for (int i = 0; i < segments; ++i) {
    const float a = float(i) * 6.2831853f / float(segments);
    outline.push_back({radius * std::sin(a), radius * std::cos(a)});
  }
  return models::ExtrudeFront(outline, 0.001f);
}

// Removes the effect's object when its time is up.
void Expire(Object& root, float seconds) { root.AddComponent<game::destroyer>().delay = seconds; }

// ---- muzzle flash and tracer ----

void BuildMuzzleFlash(Object& root) {
  auto& fx = root.AddComponent<game::fx_muzzleFlash>();
  // The flash is small: the gun camera's narrow view makes it large on screen.
  Object& flash = models::AddPart(root, "flash", Star(7, 0.05f, 0.018f),
                                  Glow("muzzle_flash", Color::Hex(0xffd35a, 0.95f)));
  // The core is a child of the flash, so switching or turning the flash takes it along. The small
  // shift in z keeps the two flat faces from lying in the same plane.
  models::AddPart(flash, "core", Spot(0.014f), Glow("muzzle_core", Color::Hex(0xfff6d8)), {0, 0, -0.001f});
  flash.GetComponent<engine::MeshRenderer>()->castShadows = false;
  fx.flash = &flash;
  const auto smoke = Glow("muzzle_smoke", Color::Hex(0xd8d8d2, 0.35f));
  Object& smoke1 = models::AddPart(root, "smoke1", Spot(0.03f), smoke, {0, 0, 0.01f});
  Object& smoke2 = models::AddPart(root, "smoke2", Spot(0.025f), smoke, {0.01f, 0.005f, 0.02f});
  // The effect gets both the objects and their renderers, so it can move a puff and change its
  // look separately.
  fx.smoke1 = &smoke1;
  fx.smoke2 = &smoke2;
  fx.smoke1sprite = smoke1.GetComponent<engine::MeshRenderer>();
  fx.smoke2sprite = smoke2.GetComponent<engine::MeshRenderer>();
  // Kept last, because the layer reaches only the children that exist when it is set.
  root.SetLayerRecursive(kViewModelLayer);
}

void BuildTracer(Object& root) {
  // A streak along the shot: a thin bright core in a softer glow, trailing behind its head.
  models::AddPart(root, "core", models::Posed(mk::Cylinder(0.006f, 1.6f, 6), {0, 0, -0.8f}, {90, 0, 0}),
                  Glow("tracer_core", Color::Hex(0xfff1b0, 0.95f)));
  // The turn by 90 degrees lays the upright cylinder along z. Moving each one back by half its
  // length puts its front end at the origin: the core runs from -1.6 to 0 and the glow from -1.2
  // to 0.
  models::AddPart(root, "glow", models::Posed(mk::Cylinder(0.016f, 1.2f, 8), {0, 0, -0.6f}, {90, 0, 0}),
                  Glow("tracer_glow", Color::Hex(0xffb347, 0.35f)));
  root.AddComponent<game::fx_tracer>();
}

// ---- decals ----

void BuildDecal(Object& root, Color rim, Color middle, float radius) {
  // Flat on the struck face, a hair in front of it along the surface normal.
  models::AddPart(root, "rim", Spot(radius), models::Paint("decal_rim", rim), {0, 0, 0.002f});
  // Sits 0.001 in front of the rim, or the two spots would flicker through each other. At 0.45 of
  // the radius, the steel mark of 0.022 gets a middle of 0.0099.
  models::AddPart(root, "middle", Spot(radius * 0.45f), models::Paint("decal_middle", middle),
                  {0, 0, 0.003f});
  // The names must match those given to the two parts above, since the result is used without a
  // check.
  for (auto* r : std::array{root.FindChild("rim"), root.FindChild("middle")})
    r->GetComponent<engine::MeshRenderer>()->castShadows = false;
}

// ---- impacts ----

engine::ParticleSystem& Burst(Object& root, const char* name, int count, Color a, Color b) {
  // Every burst gets its own child, so one effect can hold several systems with different
  // settings.
  return AddBurst(root.CreateChild(name), count, a, b);
}

void BuildSparks(Object& root) {
  auto& sparks = Burst(root, "sparks", 14, Color::Hex(0xffd27a), Color::Hex(0xfff4c8));
  sparks.coneAngle = 55.0f;
  sparks.startSpeed = {2.0f, 6.0f};
  sparks.startSize = {0.015f, 0.035f};
  sparks.lifetime = {0.15f, 0.4f};
  sparks.gravity = 1.0f;
  // A single particle without speed: it stays at the point of impact and is gone within 0.08
  // seconds. Both colours are equal, so it does not vary.
  auto& flash = Burst(root, "flash", 1, Color::Hex(0xfff0c0), Color::Hex(0xfff0c0));
  flash.startSpeed = {0.0f, 0.0f};
  flash.startSize = {0.12f, 0.16f};
  flash.lifetime = {0.06f, 0.08f};
  Expire(root, kImpactLifetime);
}

void BuildDust(Object& root) {
  auto& dust = Burst(root, "dust", 10, Color::Hex(0xb7a58a, 0.7f), Color::Hex(0xd6c8ae, 0.6f));
  dust.blend = engine::ParticleBlend::Alpha;
  dust.coneAngle = 30.0f;
  dust.startSpeed = {0.4f, 1.4f};
  dust.startSize = {0.06f, 0.14f};
  dust.sizeAtEnd = 3.0f;
  dust.lifetime = {0.5f, 0.9f};
  dust.drag = 2.0f;
  // Almost weightless beside the sparks' 1.0, so the dust hangs in the air while they drop.
  dust.gravity = 0.05f;
  Expire(root, kImpactLifetime);
}

void BuildCanSpray(Object& root) {
  auto& spray = Burst(root, "spray", 24, kDrink, kFoam);
  spray.blend = engine::ParticleBlend::Alpha;
  spray.coneAngle = 18.0f;
  spray.startSpeed = {1.0f, 3.0f};
  spray.startSize = {0.01f, 0.03f};
  spray.lifetime = {0.3f, 0.7f};
  spray.gravity = 1.0f;
  Expire(root, kSprayLifetime);
}

// Three layers with different life spans: the fireball is over within 0.7 seconds, the debris
// within 1.5, and the smoke lingers up to 2.4.
void BuildExplosion(Object& root) {
  auto& fire = Burst(root, "fireball", 40, Color::Hex(0xff8a1f), Color::Hex(0xffe07a));
  fire.shape = engine::ParticleShape::Sphere;
  fire.radius = 0.3f;
  fire.startSpeed = {2.0f, 7.0f};
  fire.startSize = {0.6f, 1.3f};
  fire.sizeAtEnd = 1.8f;
  fire.lifetime = {0.3f, 0.7f};
  fire.drag = 3.0f;
  auto& smoke = Burst(root, "smoke", 26, Color::Hex(0x4a4642, 0.85f), Color::Hex(0x7a746c, 0.7f));
  smoke.blend = engine::ParticleBlend::Alpha;
  smoke.shape = engine::ParticleShape::Sphere;
  smoke.radius = 0.5f;
  smoke.startSpeed = {1.0f, 3.5f};
  smoke.startSize = {0.8f, 1.6f};
  smoke.sizeAtEnd = 2.5f;
  smoke.lifetime = {1.2f, 2.4f};
  smoke.drag = 1.5f;
  smoke.gravity = -0.06f;  // it rises
  auto& debris = Burst(root, "debris", 20, Color::Hex(0x3b2a1e), Color::Hex(0x6b5a48));
  debris.blend = engine::ParticleBlend::Alpha;
  debris.shape = engine::ParticleShape::Sphere;
  debris.startSpeed = {4.0f, 10.0f};
  debris.startSize = {0.04f, 0.1f};
  debris.lifetime = {0.8f, 1.5f};
  debris.gravity = 1.0f;
  // Each stick keeps its own copy switched off from the stage's start until it blows, so the copy
  // cannot time itself out from its creation; it stays, spent, once its particles are gone.
}

}  // namespace

std::shared_ptr<engine::Material> Glow(std::string name, Color color) {
  auto m = engine::Material::Create(std::move(name), color);
  m->unlit = true;
  m->transparent = true;
  // Flat stars and spots have to be visible from behind as well.
  m->doubleSided = true;
  return m;
}

engine::ParticleSystem& AddBurst(Object& o, int count, Color a, Color b, float seconds) {
  auto& p = o.AddComponent<engine::ParticleSystem>();
  p.looping = false;
  // With no steady rate, the burst entry below is the only source of particles: all of them at
  // time 0.
  p.rate = 0.0f;
  // How long the system runs, not how long a particle lives; callers set that through lifetime.
  p.duration = seconds;
  p.bursts = {{0.0f, count}};
  p.startColor = {a, b};
  return p;
}

void RegisterEffectPrefabs() {
  using engine::Resources;
  Resources::RegisterPrefab(std::string(kMuzzleFlash), BuildMuzzleFlash);
  Resources::RegisterPrefab(std::string(kTracer), BuildTracer);
  // Both decals share one builder and differ only in colours and radius: the splash on steel is
  // 0.022, the punched hole 0.009.
  Resources::RegisterPrefab(std::string(kDecalSteel), [](Object& root) {
    BuildDecal(root, Color::Hex(0xc9c9c4), Color::Hex(0x8d8d88), 0.022f);
  });
  Resources::RegisterPrefab(std::string(kDecalHole), [](Object& root) {
    BuildDecal(root, Color::Hex(0x5a4a3a), Color::Hex(0x120d0a), 0.009f);
  });
  Resources::RegisterPrefab(std::string(kImpactSparks), BuildSparks);
  Resources::RegisterPrefab(std::string(kImpactDust), BuildDust);
  Resources::RegisterPrefab(std::string(kCanSpray), BuildCanSpray);
  Resources::RegisterPrefab(std::string(kExplosion), BuildExplosion);
}

Object& BuildHitMarker(Object& canvas) {
  constexpr float kSize = 120.0f, kStroke = 8.0f, kLength = 30.0f, kReach = 26.0f;
  Object& marker = canvas.CreateChild("hitmarker");
  marker.SetLabel("hitmarker");
  auto& rect = marker.AddComponent<engine::UiRect>();
  // Every anchor is the middle of the parent, so the marker stays centred on a screen of any size.
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
  rect.sizeDelta = {kSize, kSize};
  for (int i = 0; i < 4; ++i) {
    Object& stroke = marker.CreateChild("stroke" + std::to_string(i));
    auto& r = stroke.AddComponent<engine::UiRect>();
    r.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
    r.sizeDelta = {kStroke, kLength};
    // The signs place the strokes in the four corners: 0 is upper right, 1 upper left, 2 lower
    // right and 3 lower left.
    const float sx = (i % 2 == 0) ? 1.0f : -1.0f, sy = (i < 2) ? 1.0f : -1.0f;
    r.SetAnchoredPosition({sx * kReach, sy * kReach});
    // Turns each upright stroke along its own diagonal: -45 degrees upper right, +45 upper left.
    // Its centre lies about 36.8 from the middle, and with a length of 30 it starts about 21.8
    // out, which leaves the aiming point clear.
    stroke.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, sx * sy * -45.0f});
    auto& image = stroke.AddComponent<engine::Image>();
    image.sprite = engine::SpriteKit::RoundedRect(4);
    image.type = engine::ImageType::Sliced;
    image.color = Color::Hex(0xffffff, 0.95f);
    // The marker lies over the middle of the screen and must not catch touches or clicks meant for
    // what is beneath.
    image.raycastTarget = false;
  }
  return marker;
}

}  // namespace content::prefabs
