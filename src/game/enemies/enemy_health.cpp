/*
 * Keeps an enemy's hit points and moves the bar that shows them. Each shown change is sent as a
 * fraction through an event, to which the bar subscribes when it is created. The bar then follows
 * its target at the height it was built at.
 */
#include "game/enemies/enemy_health.h"

#include <cmath>

#include "engine/base/log.h"
#include "game/presentation/hud.h"
#include "game/presentation/hud_damage_display.h"

namespace game {

// ---- Health ----

void Health::OnEnable() { currentHealth = maxHealth; }

void Health::OnStart() {
  gui = engine::FindWithLabel("GUI");
  if (gui)
    if (engine::Object* child = gui->FindDescendant("HUD")) hud = child->GetComponent<HUD>();
  if (engine::Object* o = engine::FindWithLabel("HUD"))
    hudDamageDisplay = o->GetComponentInChildren<HUDDamageDisplay>();
  // Fallback for a display that sits under the GUI object instead.
  if (!hudDamageDisplay && gui) hudDamageDisplay = gui->GetComponentInChildren<HUDDamageDisplay>();
}

void Health::modifyHealth(int damage, bool /*isCrit*/, bool isShowingHealthBar) {
  currentHealth -= damage;
  // With a maximum of 100, a hit of 30 on full health sends 0.7.
  if (isShowingHealthBar) OnHealthPercentChanged.Invoke(HealthPercent());
}

void Health::SetHealth(int hp) {
  maxHealth = hp;
  currentHealth = hp;
}

// ---- HealthBar ----

void HealthBar::OnCreate() {
  if (targetTransform)
    healthBarHeight = glm::length(targetTransform->GetTransform().Position() - GetTransform().Position());
  if (auto* owner = GetObject().GetComponentInParent<Health>())
    owner->OnHealthPercentChanged.Subscribe<&FloatingBar::HandleHealthChanged>(this);
  else
    engine::LogError(
        "Health bar '{}' found no Health on itself or above; make it a child of the body it "
        "shows.",
        GetObject().Name());
  SetUpCanvas();
}

void HealthBar::FollowTarget() {
  const engine::Vec3 goal =
      targetTransform->GetTransform().Position() + engine::Vec3(0.0f, healthBarHeight, 0.0f);
  const engine::Vec3 at = GetTransform().Position();
  // Depth is left out of the distance. A gap of 0.8 moves the bar by 0.2 this frame; a gap of 1.2
  // makes it jump.
  const float gapXY = std::hypot(goal.x - at.x, goal.y - at.y);
  GetTransform().SetPosition(gapXY > kJumpDistance ? goal : at + (goal - at) * kFollowShare);
}

}  // namespace game
