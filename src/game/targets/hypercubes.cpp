/*
 * A HyperCube turns each hit into whole points of health, then redraws its colour and numbers from
 * what is left. At 0 the same call retires it: the mover stops, the kill cam gets its data, the
 * body is released and thrown, and a 2 s shrink ends in its destruction. HypercubeSpawner feeds
 * such cubes into the stage, using one running count as the index for both the waits and the
 * healths, and a second, wrapping count for the spawn points.
 */
#include "game/targets/hypercubes.h"

#include <cmath>
#include <string>

#include "engine/base/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/resources.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/core/global_var.h"
#include "game/presentation/hud_damage_display.h"
#include "game/stage/kill_cam.h"
#include "game/stage/movers.h"
#include "game/stage/scene_manager.h"

namespace game {

namespace {
// The health colours, written in 0..255 as the glow wants them.
constexpr engine::Color kGreen{0.0f, 255.0f, 0.0f, 1.0f};
constexpr engine::Color kYellow{255.0f, 255.0f, 0.0f, 1.0f};
constexpr engine::Color kRed{255.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kWhite{255.0f, 255.0f, 255.0f, 1.0f};
constexpr float kGreenAbove = 0.6f;
constexpr float kYellowAbove = 0.3f;
constexpr float kPushMin = 50.0f, kPushMax = 75.0f;  // per unit of power
constexpr float kDeathCamUnpin = 1.0f;
constexpr float kDeathCamPush = 75.0f;  // the push the kill cam replays, per unit of power
}  // namespace

void HyperCube::OnStart() {
  Target::OnStart();
  // The mover must sit on the same object as this component. Mover and kill cam may both be
  // absent, and targetHit tests for each before using it.
  tweenMover = GetComponent<TweenObject>();
  if (engine::Object* cam = engine::FindWithLabel("deathCam")) deathCam = cam->GetComponent<DeathCam>();
  SetHpTexts();
  SetHpColor();
}

void HyperCube::SetHpTexts() {
  for (auto& t : txts_hp)
    if (t) t->text = std::to_string(currentHealth);
}

void HyperCube::SetHpColor() {
  const float h = HealthPercent();
  // The values run to 255, so the light below is given a tiny intensity to match: 255 x 0.005 is
  // about 1.3.
  emissionColor = h > kGreenAbove ? kGreen : h > kYellowAbove ? kYellow : h > 0.0f ? kRed : kWhite;
  if (middle) {
    if (auto* renderer = middle->GetComponent<engine::MeshRenderer>()) {
      // The glow is this cube's own: copy the shared material once.
      if (!ownMaterial_ && renderer->SharedMaterial()) {
        renderer->SetMaterial(renderer->SharedMaterial()->Clone());
        ownMaterial_ = true;
      }
      if (renderer->SharedMaterial()) {
        renderer->SharedMaterial()->emissive = emissionColor;
        renderer->SharedMaterial()->color = emissionColor;
      }
    }
  }
  SetHpTextsColor(emissionColor);
  if (deathLight) {
    deathLight->color = emissionColor;
    deathLight->intensity = kLightIntensity;
  }
}

void HyperCube::SetHpTextsColor(engine::Color c) {
  for (auto& t : txts_hp)
    if (t) t->color = c;
}

void HyperCube::targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) {
  CountOperation();
  StartRoutine(playDelayedSound(1.0f));
  // The product is rounded down: with a base of 3, a damage of 1.5 gives 4.5 and takes 4, while a
  // damage of 0.3 gives 0.9 and takes nothing.
  const int d =
      isTakingDamage ? static_cast<int>(std::floor(static_cast<float>(damageOnHitBase) * damage)) : 1;
  // Health changes before the colour and the numbers are set, since both are computed from it; the
  // other way round they would show the state before this hit.
  modifyHealth(d, false, false);
  SetHpColor();
  SetHpTexts();
  PlaceReversedEffect(fx, pos, norm);
  CountShotHit();
  if (hudDamageDisplay) hudDamageDisplay->ScoreText(std::to_string(d), false);
  if (currentHealth > 0) return;

  // Without the target label, the lookups that go by label, such as those of the hazard zone and
  // of moving bodies, no longer find this cube while it shrinks.
  SetLabel(kRetiredLabel);
  // The cube exists for 2 s more, so a further hit could come this way again; this test keeps the
  // kill and the points to one.
  if (alive) {
    CountKill(&sceneManager::targetHit_hyperCube);
    AwardPoints();
  }
  // The mover has to stop before the body is released, or the glide and the physics would both
  // move the cube.
  if (tweenMover) tweenMover->StopMoving();
  if (deathCam && camTarget)
    deathCam->SetDeathObjectAndForce(
        &GetObject(), rb.Get(), kDeathCamUnpin,
        camTarget->GetTransform().Forward() * power * kDeathCamPush * ForceMultiplier(), pos);
  if (rb) {
    // Only the rotation locks are lifted; any position locks stay. The body must stop being
    // kinematic before the push below, because a kinematic body ignores forces.
    rb->constraints &= ~engine::kFreezeRotation;
    rb->useGravity = true;
    rb->isKinematic = false;
  }
  alive = false;
  Register();
  ActivateDeathAnimation();
  if (rb && camTarget) {
    // The real push is random, while the kill cam was given the top of the range: at power 2 the
    // cube gets 100 to 150 and the kill cam 150, both before the force multiplier.
    const float r = engine::Engine::Get().Rng().Range(power * kPushMin, power * kPushMax);
    rb->AddForceAtPosition(camTarget->GetTransform().Forward() * r * ForceMultiplier(), pos);
  }
}

void HyperCube::ActivateDeathAnimation() {
  // The callback holds a handle and not `this`, because the cube may be destroyed by something
  // else before the shrink ends.
  engine::Handle<HyperCube> self(this);
  engine::Tween::Scale(GetTransform(), 0.0f, kShrinkSeconds).SetEase(engine::Ease::InQuad).OnComplete([self] {
    if (HyperCube* cube = self.Get()) cube->DestroySelf();
  });
}

void HyperCube::DestroySelf() { engine::Destroy(GetObject()); }

// ---- HypercubeSpawner ----

void HypercubeSpawner::OnStart() { StartRoutine(RunSpawner()); }

engine::Routine HypercubeSpawner::RunSpawner() {
  while (spawnIntervalCount < static_cast<int>(cubeSpawnIntervals.size())) {
    // Each wait starts when the one before is over: intervals of 2, 5 and 5 release cubes at about
    // 2, 7 and 12 s.
    co_await engine::WaitSeconds{cubeSpawnIntervals[spawnIntervalCount]};
    spawnHypercube(0, engine::Ease::Linear, kTravelSeconds);
    // The count rises only after the spawn, which reads it as the index of the cube's health. It
    // rises even when the spawn gave up, so a skipped cube uses up its slot and the later ones
    // keep their own health.
    ++spawnIntervalCount;
  }
}

void HypercubeSpawner::spawnHypercube(int, engine::Ease, float tweenTime) {
  if (spawnLocations.empty() || prefab.empty()) {
    engine::LogError("HypercubeSpawner '{}' needs a prefab and at least one spawn location.",
                     GetObject().Name());
    return;
  }
  if (spawnIntervalCount >= static_cast<int>(cubeHps.size())) {
    engine::LogError(
        "HypercubeSpawner '{}': cube {} has no health in cubeHps; it is skipped. Give every cube "
        "a health.",
        GetObject().Name(), spawnIntervalCount);
    return;
  }
  const int i = spawnLocationCount % static_cast<int>(spawnLocations.size());
  // The turn moves on before the checks that can fail, so an empty spawn point costs one cube and
  // does not hold up the rest. With three points the order is 0, 1, 2, 0.
  spawnLocationCount = (i + 1) % static_cast<int>(spawnLocations.size());
  const engine::ObjectHandle& from = spawnLocations[i];
  if (!from) return;
  engine::Object* copy =
      engine::Spawn(prefab, from->GetTransform().Position(), from->GetTransform().Rotation());
  if (!copy) return;
  auto* cube = copy->GetComponentInChildren<HyperCube>();
  if (!cube) {
    engine::LogError("HypercubeSpawner '{}': template '{}' carries no HyperCube.", GetObject().Name(),
                     prefab);
    engine::Destroy(*copy);
    return;
  }
  cube->SetHealth(cubeHps[spawnIntervalCount]);
  // A spawned cube takes damage by the strength of the hit, in place of the default 1 per hit.
  cube->isTakingDamage = true;
  auto* mover = cube->GetComponent<TweenObject>();
  // Destinations pair with spawn points by index. If one is missing, the cube is not removed: it
  // stays where it appeared, with its health set.
  if (!mover || i >= static_cast<int>(destinationLocations.size()) || !destinationLocations[i]) {
    engine::LogError(
        "HypercubeSpawner '{}': the cube from spawn location {} has no mover or no destination; "
        "give the template a TweenObject and each spawn location a destination.",
        GetObject().Name(), i);
    return;
  }
  mover->TargetPosition = destinationLocations[i];
  mover->isYoyo = false;
  mover->TweenTime = tweenTime;
}

}  // namespace game
