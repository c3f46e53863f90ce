/*
 * Trigger callbacks hand a wind area to the target that enters it, and each physics step then
 * turns one of the area's gusts into a push and a spin on the body. The gusts and the spin sense
 * change on their own random timers, launched by OnStart, so the physics step only reads them. The
 * warp half is driven by shots: a hit moves the player and may then refresh a group of lights.
 */
#include "game/targets/wind_warp.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "game/core/global_var.h"

namespace game {

namespace {
constexpr float kGustWaitMin = 0.1f, kGustWaitMax = 0.7f;
constexpr float kSpinWaitMin = 0.3f, kSpinWaitMax = 0.7f;
constexpr float kSpinShare = 1.0f / 7.0f;  // the spin is a seventh of the push
constexpr const char* kWindAreaLabel = "windArea";

engine::Random& Rng() { return engine::Engine::Get().Rng(); }

// The wind area of a trigger, when it is one.
WindArea* WindAreaOf(engine::Collider& other) {
  engine::Object& o = other.GetObject();
  return o.HasLabel(kWindAreaLabel) ? o.GetComponent<WindArea>() : nullptr;
}
}  // namespace

// ---- WindArea ----

void WindArea::OnStart() {
  windForce.fill(engine::Vec3(0.0f));
  StartRoutine(updateWindForce());
}

// The upper bound is left out of the range, so the index is 0, 1 or 2. Each call draws again, so
// two targets in one area can feel different gusts in the same step.
engine::Vec3 WindArea::GetWindForce() const { return windForce[Rng().Range(0, 3)]; }

engine::Routine WindArea::updateWindForce() {
  for (;;) {
    co_await engine::WaitSeconds{Rng().Range(kGustWaitMin, kGustWaitMax)};
    // One factor scales the whole vector, so gusts differ in strength but not in line: direction
    // (0, 0, 10) with factors 0.1 to 1 gives (0, 0, 1) to (0, 0, 10).
    for (auto& gust : windForce) gust = direction * Rng().Range(minStrength, maxStrength);
  }
}

// ---- WindTarget ----

void WindTarget::OnStart() {
  rb = GetComponent<engine::Rigidbody>();
  StartRoutine(ResetTorqueDirection());
}

engine::Routine WindTarget::ResetTorqueDirection() {
  for (;;) {
    co_await engine::WaitSeconds{Rng().Range(kSpinWaitMin, kSpinWaitMax)};
    torqueDirection = Rng().Range(-1, 2);
  }
}

void WindTarget::OnPhysicsStep() {
  // A handle turns false once its object is destroyed, so the flag alone is not enough.
  if (!inWindZone || !wa || !rb) return;
  const engine::Vec3 g = wa->GetWindForce();
  // The wind is a steady force: it is divided by the force multiplier where one-off pushes multiply.
  const float m = globalVar.fixedDeltaTimeForceMultiplier;
  rb->AddForce(g * sizeMultiplier / m);
  // The torque lies along the wind's own line: a push of 7 with a sense of -1 gives -1, and a
  // sense of 0 gives no spin.
  rb->AddTorque(g * sizeMultiplier * float(torqueDirection) * kSpinShare / m);
}

void WindTarget::OnTriggerEnter(engine::Collider& other) {
  if (WindArea* area = WindAreaOf(other)) {
    wa = area;
    inWindZone = true;
  }
}

void WindTarget::OnTriggerExit(engine::Collider& other) {
  if (!other.GetObject().HasLabel(kWindAreaLabel)) return;
  wa = {};
  inWindZone = false;
}

// ---- warp ----

void WarpLightManager::OnStart() {
  if (player) UpdateLightIntensity(player->GetTransform().Position());
}

void WarpLightManager::UpdateLightIntensity(engine::Vec3 playerPos) {
  for (const auto& light : lights) {
    if (!light) continue;
    const float d = glm::distance(playerPos, light->GetTransform().Position());
    // With a base of 1 and a multiplier of 0.5, a light 3 units away gets 1 + 9 * 0.5 = 5.5.
    light->intensity = d < 1.0f ? baseIntensity : baseIntensity + d * d * intensityMultiplier;
  }
}

void WarpPlayer::targetHit(engine::Vec3, engine::Vec3, float, float) {
  if (!player || !warpPosition) return;
  const engine::Vec3 to = warpPosition->GetTransform().Position();
  player->GetTransform().SetPosition({to.x, to.y + warpHeightAdjustment, to.z});
  if (lightIntensityMultiplier) lightIntensityMultiplier->UpdateLightIntensity(GetTransform().Position());
}

}  // namespace game
