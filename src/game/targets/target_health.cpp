/*
 * Keeps a target's health and shows it on a floating bar. modifyHealth lowers the health and can
 * raise an event with the fraction left; TargetHealthBar subscribes to it on creation, and the
 * inherited handler shows the bar and starts a routine that moves the fill frame by frame. The bar
 * is hidden at set-up, appears with a report, and hides again once a report of zero has played
 * out.
 */
#include "game/targets/target_health.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace game {

namespace {
constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kYellow{1.0f, 1.0f, 0.0f, 1.0f};
constexpr float kTurnToFaceCamera = 180.0f;  // a canvas reads from its back after LookAt
}  // namespace

float HealthFraction(int current, int max) {
  // The casts come before the division: 30 of 40 gives 0.75, where whole-number division would
  // give 0.
  if (max == 0) return 0.0f;
  return static_cast<float>(current) / static_cast<float>(max);
}

// ---- FloatingBar ----

void FloatingBar::SetUpCanvas() {
  canvas = GetComponent<engine::Canvas>();
  rectTransform = GetComponent<engine::UiRect>();
  if (canvas) {
    if (engine::Object* scope = engine::FindWithLabel("camScope"))
      canvas->worldCamera = scope->GetComponent<engine::Camera>();
    else
      canvas->worldCamera = engine::Camera::Main();
  }
  if (!foregroundImage)
    engine::LogError("Health bar '{}' has no foreground image; set its foregroundImage to the bar's fill.",
                     GetObject().Name());
  GetObject().SetActive(false);
}

void FloatingBar::HandleHealthChanged(float pct) {
  // Switched on before the routine starts, since set-up or an earlier report of zero may have left
  // the object inactive.
  GetObject().SetActive(true);
  StartRoutine(ChangeToPct(pct));
}

engine::Routine FloatingBar::ChangeToPct(float pct) {
  if (!foregroundImage) co_return;
  const float start = foregroundImage->fillAmount;
  float elapsed = 0.0f;
  // With updateSpeed 0.2, a drop from 1.0 to 0.4 reaches 0.7 after 0.1 s and turns yellow once
  // below 0.5. A bar already at 0 skips the loop and jumps to its new value.
  while (elapsed < updateSpeed && foregroundImage && foregroundImage->fillAmount > 0.0f) {
    elapsed += engine::Time::Delta();
    const float t = std::clamp(elapsed / updateSpeed, 0.0f, 1.0f);
    const float fill = start + (pct - start) * t;
    foregroundImage->fillAmount = fill;
    if (fill < kRedBelow)
      foregroundImage->color = kRed;
    else if (fill < kYellowBelow)
      foregroundImage->color = kYellow;
    co_await engine::NextFrame{};
  }
  // The drawn fill stays within the bar; below zero reads as empty all the same.
  if (foregroundImage) foregroundImage->fillAmount = std::clamp(pct, 0.0f, 1.0f);
  if (pct <= 0.0f) GetObject().SetActive(false);
}

void FloatingBar::OnLateFrame() {
  if (engine::Camera* cam = engine::Camera::Main()) {
    engine::Transform& t = GetTransform();
    t.LookAt(cam->GetTransform().Position());
    t.Rotate({0.0f, kTurnToFaceCamera, 0.0f});
  }
  if (targetTransform) FollowTarget();
}

// ---- TargetHealth ----

void TargetHealth::OnEnable() { currentHealth = maxHealth; }

void TargetHealth::modifyHealth(int damage, bool /*isCrit*/, bool isShowingHealthBar) {
  currentHealth = std::max(currentHealth - damage, 0);
  if (isShowingHealthBar) OnHealthPercentChanged.Invoke(HealthPercent());
}

// Sets both values because OnEnable copies the maximum only when it runs. No event is raised, so
// the bar hears nothing of this change.
void TargetHealth::SetHealth(int hp) {
  maxHealth = hp;
  currentHealth = hp;
}

// ---- TargetHealthBar ----

void TargetHealthBar::OnCreate() {
  startingY = GetTransform().Position().y;
  if (auto* owner = GetObject().GetComponentInParent<TargetHealth>())
    owner->OnHealthPercentChanged.Subscribe<&FloatingBar::HandleHealthChanged>(this);
  else
    engine::LogError(
        "Target health bar '{}' found no TargetHealth on itself or above; make it a child of "
        "the target it shows.",
        GetObject().Name());
  SetUpCanvas();
}

void TargetHealthBar::FollowTarget() {
  GetTransform().SetPosition(targetTransform->GetTransform().Position() +
                             engine::Vec3(0.0f, kHeightAboveTarget, 0.0f));
}

}  // namespace game
