#pragma once
// Health of enemy bodies (dummies, ragdolls, bystanders, low-poly men, the orb): whole hit points, a
// fraction event for the bar, and the HUD references the bodies report through. HealthBar is the bar that
// floats above such a body; it is the shared FloatingBar with the enemies' follow rule.
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "game/targets/target_health.h"

namespace game {

class HUD;
class HUDDamageDisplay;

// The health of an enemy body. It is never clamped: heavy damage leaves it below zero.
class Health : public engine::Component {
 public:
  int maxHealth = 0;         // set by the scene on each body, or by a spawner through SetHealth
  int currentHealth = 0;     // full each time the body is enabled
  engine::ObjectHandle gui;  // the object labelled "GUI"
  engine::Handle<HUD> hud;   // the HUD on the GUI's child "HUD"
  engine::Handle<HUDDamageDisplay> hudDamageDisplay;  // among the children of the object labelled "HUD"
  engine::Event<float> OnHealthPercentChanged;        // currentHealth / maxHealth after a shown change

  void OnEnable() override;
  // The lookup of the GUI, HUD and damage display. A derived body's start runs it first.
  void OnStart() override;
  // Subtracts `damage`; tells the bar when `isShowingHealthBar`. `isCrit` changes nothing here.
  void modifyHealth(int damage, bool isCrit, bool isShowingHealthBar);
  // Sets both the maximum and the current health.
  void SetHealth(int hp);
  // The fraction left (negative after overkill), 0 when there is no maximum.
  float HealthPercent() const { return HealthFraction(currentHealth, maxHealth); }
};

// The bar above an enemy body: it keeps the height above its target point that it was built at, jumps
// when the body is far from it and eases a quarter of the way each frame when near.
class HealthBar : public FloatingBar {
 public:
  static constexpr float kJumpDistance = 1.0f;  // farther than this (in x and y) it jumps to its place
  static constexpr float kFollowShare = 0.25f;  // otherwise it closes this share of the gap per frame

  float healthBarHeight = 0.0f;  // its height above its target point, measured when created

  // Set-up: the canvas, its height, and the subscription to the nearest Health at or above it.
  void OnCreate() override;

 protected:
  void FollowTarget() override;
};

}  // namespace game
