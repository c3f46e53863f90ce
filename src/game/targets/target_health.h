#pragma once
// Health for targets that take several hits: TargetHealth, the base of the kinds that fall when their
// health is used up (eagles, hypercubes), and the floating bars that show what is left. Both health bars
// of the game (this one and the enemies') share one mechanism, FloatingBar: it eases its fill towards each
// reported fraction, turns yellow below one half and red below one quarter, and faces the camera.
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "game/targets/target.h"

namespace engine {
class Canvas;
class Image;
class UiRect;
}  // namespace engine

namespace game {

// current / max as a real number; 0 when there is no maximum, so a body without one reads as empty
// rather than dividing by zero.
float HealthFraction(int current, int max);

// The bar mechanism of both health bars: a world canvas that a body's fraction events drive.
class FloatingBar : public engine::Component {
 public:
  static constexpr float kYellowBelow = 0.5f;  // the fill turns yellow below this
  static constexpr float kRedBelow = 0.25f;    // and red below this

  engine::Handle<engine::Image> foregroundImage;  // the coloured part; its fill amount shows the fraction
  float updateSpeed = 0.2f;                       // game seconds the fill takes to reach a new value
  engine::Handle<engine::Canvas> canvas;          // its own canvas, taken when it is created
  engine::Handle<engine::UiRect> rectTransform;   // its own rectangle, taken when it is created
  engine::ObjectHandle targetTransform;           // the object the bar floats above

  // Shows the canvas and starts easing the fill to `pct`.
  void HandleHealthChanged(float pct);
  // The easing routine; each report starts its own and none is cancelled.
  engine::Routine ChangeToPct(float pct);
  // Faces the camera, then follows the target.
  void OnLateFrame() override;

 protected:
  // Takes the canvas and rectangle, points the canvas at the scope camera when there is one, and hides it.
  void SetUpCanvas();
  // Where the bar goes this frame; each bar follows its own rule.
  virtual void FollowTarget() = 0;
};

// A target kind with health; the kind decides what happens at 0.
class TargetHealth : public Target {
 public:
  int maxHealth = 0;                            // set by the kind's scene or factory
  int currentHealth = 0;                        // full each time the target is enabled
  engine::Event<float> OnHealthPercentChanged;  // currentHealth / maxHealth after a shown change

  void OnEnable() override;
  // Lowers the health by `damage`, never below 0; tells the bar when `isShowingHealthBar`.
  void modifyHealth(int damage, bool isCrit, bool isShowingHealthBar);
  // Sets both the maximum and the current health (not the base's hit count `health`).
  void SetHealth(int hp);
  // The fraction left, 0 when there is no maximum.
  float HealthPercent() const { return HealthFraction(currentHealth, maxHealth); }
};

// The bar above a TargetHealth: half a unit above its target.
class TargetHealthBar : public FloatingBar {
 public:
  static constexpr float kHeightAboveTarget = 0.5f;

  float startingY = 0.0f;  // its world height when created

  // Set-up: the canvas, its height, and the subscription to the nearest TargetHealth at or above it.
  void OnCreate() override;

 protected:
  void FollowTarget() override;
};

}  // namespace game
