/*
 * Turns drags into aim in two stages: the aim object turns at once, and the view camera then
 * closes part of the gap each frame. OnFrame picks the touch or the mouse path; both turn target,
 * constrain it, push mover, and then ease the camera and sway the gun camera. The yaw left by one
 * drag is kept in previousYEulerAngle, which the next drag's constraints compare against.
 * ironSight stops the sway, and SetGunCamMovement has to be called to start it again.
 */
#include "game/guns/touch_move.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/engine.h"
#include "game/core/global_var.h"

namespace game {
namespace {

using engine::Vec3;

constexpr float kTouchSpeedCap = 0.2f;        // touch speed limit before any halving
constexpr float kTouchSpeedScale = 100.0f;    // divides the root of the drag speed in pixels per second
constexpr float kTouchSwayPerPixel = 0.001f;  // mover travel per pixel of a touch drag
constexpr float kMouseAxisPerPixel = 0.1f;    // a mouse axis reads a tenth of the pixels moved
constexpr float kMouseSwayPerAxis = 0.1f;     // mover travel per unit of a mouse axis
constexpr float kTutorialRegionEnd = 0.35f;   // the tutorial stage aims with the left 35 % only
constexpr float kPitchDownLimit = 80.0f;      // steepest look down
constexpr float kPitchUpLimit = 280.0f;       // steepest look up (360 - 80)
constexpr float kTouchSwayFollow = 0.9f;      // mover2's share of the way to mover, touch aiming
constexpr float kTouchSwayTrail = 0.2f;       // mover3's share of the way to mover2, touch aiming
constexpr float kMouseSwayFollow = 0.3f;      // the same with the mouse from the hip
constexpr float kMouseSwayTrail = 0.1f;
constexpr float kMouseSightSwayFollow = 0.9f;  // the same with the mouse in the sight
constexpr float kMouseSightSwayTrail = 0.6f;
constexpr float kHolderVerticalSway = -0.75f;  // the gun camera lags vertically at three quarters, inverted

Vec3 Toward(Vec3 from, Vec3 to, float share) { return from + (to - from) * share; }

// Normalised linear interpolation the shorter way round.
engine::Quat Nlerp(engine::Quat a, engine::Quat b, float t) {
  // A quaternion and its negative are the same rotation; a negative dot product means the blend
  // would take the long way, so one end is flipped. Blending by component shortens the result,
  // hence the normalising.
  if (glm::dot(a, b) < 0.0f) b = -b;
  return glm::normalize(engine::Quat(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
                                     a.z + (b.z - a.z) * t));
}

}  // namespace

void touchMove::OnStart() {
  if (camGunHolder) {
    camGunHolder->SetActive(false);
    camGunHolder->SetActive(true);
  }
  ScreenWidth = engine::Screen::Width();
  ScreenWidth25 = 0.25f * static_cast<float>(ScreenWidth);
  ScreenWidth75 = 0.75f * static_cast<float>(ScreenWidth);
  // Seeds the yaw check. With a start yaw of 180 and a stored 0, the first drag would look like a
  // flip and be turned back to 0.
  if (target) previousYEulerAngle = target->GetTransform().EulerAngles().y;
  if (isSniperRifle) isGunCamMovement = false;
  sensitivityModifier = globalVar.sensitivityModifier;
}

void touchMove::ironSight(bool on) {
  isGunCamMovement = false;
  // Putting both followers on mover removes their lag, so the sway resumes from zero without a
  // jump.
  const Vec3 rest = mover->GetTransform().Position();
  mover2->GetTransform().SetPosition(rest);
  mover3->GetTransform().SetPosition(rest);
  camGunHolder->GetTransform().SetPosition(Vec3(0.0f));
  camGunHolder->GetTransform().SetEulerAngles(Vec3(0.0f));
  speedTouchHalf = on;
  ironSightOn = on;
}

void touchMove::SetGunCamMovement() {
  if (!isSniperRifle) isGunCamMovement = true;
}

void touchMove::SetSensitivityModifier() { sensitivityModifier = globalVar.sensitivityModifier; }

bool touchMove::IsTouchMovePositionValid(const engine::Touch& touch) const {
  const float x = touch.position.x;
  // Uses the width read at start. At 1000 pixels the region is 0 to 750 for right-handed players
  // and 250 to 1000 for left-handed ones.
  const float width = static_cast<float>(ScreenWidth);
  float low = globalVar.isLeftHanded ? ScreenWidth25 : 0.0f;
  float high = globalVar.isLeftHanded ? width : ScreenWidth75;
  if (isTutorialStage) high = kTutorialRegionEnd * width;
  return x > low && x < high;
}

void touchMove::SetBlendedEulerAngles(float x, float y, float z) {
  _targetRotation = engine::QuatFromEuler(Vec3(x, y, z));
}

void touchMove::OnFrame() {
  if (gameIsPaused) return;
  if (globalVar.touchControls)
    TouchStep();
  else
    MouseStep();
}

void touchMove::TouchStep() {
  const int count = engine::Input::TouchCount();
  if (count == 0) {
    // The slow start is rearmed only when no finger is down; adding a second finger does not
    // restart it.
    isFirstPartOfTouch = TOUCH_LIMIT_COUNT;
  } else {
    engine::Touch touch = engine::Input::GetTouch(0);
    if (count >= 2) {
      const engine::Touch second = engine::Input::GetTouch(1);
      // A second finger that is moving in the region wins over the first, so a player can aim
      // while the first finger rests elsewhere. Further touches are not looked at.
      if (second.phase == engine::TouchPhase::Moved && IsTouchMovePositionValid(second)) touch = second;
    }
    if (touch.phase == engine::TouchPhase::Moved && IsTouchMovePositionValid(touch)) ApplyDrag(touch);
    // Counts down on every frame with a finger down, moved or not, and after the drag is applied,
    // so exactly 15 frames get the half speed. A finger held still that long starts dragging at
    // full speed.
    isFirstPartOfTouch = std::max(isFirstPartOfTouch - 1, 0);
  }
  // Runs without a touch too, so the camera goes on catching up after the finger lifts.
  EaseCamera();
  if (!isGunCamMovement || ironSightOn) return;
  Sway(kTouchSwayFollow, kTouchSwayTrail);
}

void touchMove::ApplyDrag(const engine::Touch& touch) {
  const engine::Vec2 delta = touch.deltaPosition;
  const float dt = engine::Time::UnscaledDelta();
  const float distance = glm::length(delta);
  // The root flattens fast drags: 2 pixels in 1/60 s is 120 pixels per second and gives about
  // 0.11, while the cap of 0.2 is reached at 400. A zero frame time takes the cap and avoids the
  // division.
  speedTouch =
      dt > 0.0f ? std::min(std::sqrt(distance / dt) / kTouchSpeedScale, kTouchSpeedCap) : kTouchSpeedCap;
  if (isFirstPartOfTouch > 0) speedTouch *= 0.5f;
  // The halvings stack: a capped drag early in a touch and in the sight runs at 0.05.
  if (speedTouchHalf) speedTouch *= 0.5f;
  const float k = speedTouch * sensitivityModifier * touchMoveMultiplier;

  engine::Transform& aim = target->GetTransform();
  const Vec3 e = aim.EulerAngles();
  // Larger pitch looks down, so an upward drag subtracts unless the axis is inverted.
  aim.SetEulerAngles({e.x + k * (globalVar.invertYAxis ? delta.y : -delta.y),
                      e.y + k * (globalVar.invertXAxis ? -delta.x : delta.x), e.z});
  ApplyConstraints();
  mover->GetTransform().Translate({-delta.x * kTouchSwayPerPixel, delta.y * kTouchSwayPerPixel, 0.0f},
                                  engine::Space::World);
  // Stored after the constraints, so the next check compares with the corrected yaw.
  previousYEulerAngle = aim.EulerAngles().y;
}

void touchMove::MouseStep() {
  if (engine::Input::GetMouseButton(engine::MouseButton::Left)) {
    const engine::Vec2 axes = engine::Input::MouseDelta() * kMouseAxisPerPixel;
    const float h = axes.x * touchMoveMultiplier;
    const float v = axes.y * touchMoveMultiplier;
    // No frame time here, as the mouse delta is already the distance moved in the frame. Ten
    // pixels read as 1 on the axis and, at speed 10 and sensitivity 0.7, turn the aim 7 degrees.
    const float k = speed * sensitivityModifier;
    engine::Transform& aim = target->GetTransform();
    const Vec3 e = aim.EulerAngles();
    aim.SetEulerAngles(
        {e.x + k * (globalVar.invertYAxis ? v : -v), e.y + k * (globalVar.invertXAxis ? -h : h), e.z});
    ApplyConstraints();
    // Uses the raw axes, so touchMoveMultiplier slows the aim but not the sway.
    mover->GetTransform().Translate({-axes.x * kMouseSwayPerAxis, axes.y * kMouseSwayPerAxis, 0.0f},
                                    engine::Space::World);
    previousYEulerAngle = aim.EulerAngles().y;
  }
  EaseCamera();
  if (!isGunCamMovement) return;
  if (ironSightOn)
    Sway(kMouseSightSwayFollow, kMouseSightSwayTrail);
  else
    Sway(kMouseSwayFollow, kMouseSwayTrail);
}

void touchMove::ApplyConstraints() {
  engine::Transform& aim = target->GetTransform();
  Vec3 e = aim.EulerAngles();
  aim.SetEulerAngles({e.x, e.y, 0.0f});
  e = aim.EulerAngles();
  // Pitch is read as 0 to 360, so looking down is just above 0 and looking up just below 360: 84
  // becomes 80 here, and 275 becomes 280 below. The angles are read again after each write because
  // the engine may return them in another form.
  if (e.x > kPitchDownLimit && e.x < 90.0f) aim.SetEulerAngles({kPitchDownLimit, e.y, 0.0f});
  e = aim.EulerAngles();
  if (e.x > 270.0f && e.x < kPitchUpLimit) aim.SetEulerAngles({kPitchUpLimit, e.y, 0.0f});
  // Carrying the pitch over the vertical makes the read-back yaw turn by about 180: keep the last yaw.
  e = aim.EulerAngles();
  const float jump = std::abs(previousYEulerAngle - e.y);
  // A stored yaw of 10 that reads back as 190 is a flip and is put back to 10. The upper bound
  // lets the wrap through: 359 to 1 differs by 358 and is an ordinary turn.
  if (jump > 90.0f && jump < 270.0f) aim.SetEulerAngles({e.x, previousYEulerAngle, 0.0f});
}

void touchMove::EaseCamera() {
  const Vec3 e = target->GetTransform().EulerAngles();
  SetBlendedEulerAngles(e.x, e.y, e.z);
  engine::Transform& view = cam->GetTransform();
  // The share is per frame, not per second: at weight 0.1 a gap of 10 degrees shrinks to about 9,
  // then 8.1.
  view.SetRotation(Nlerp(view.Rotation(), _targetRotation, engine::Clamp01(weight)));
}

void touchMove::Sway(float toMover, float toMover2) {
  engine::Transform& m2 = mover2->GetTransform();
  engine::Transform& m3 = mover3->GetTransform();
  m2.SetPosition(Toward(m2.Position(), mover->GetTransform().Position(), toMover));
  // Uses mover2's new position, so the order of the two moves matters. With mover at 0.1, the rest
  // at 0 and shares 0.9 and 0.2, mover2 goes to 0.09 and mover3 to 0.018, a lag of -0.072.
  m3.SetPosition(Toward(m3.Position(), m2.Position(), toMover2));
  // std::clamp needs its low bound not above its high one, which the absolute value ensures. A
  // weight of 0 allows no sway.
  const float bound = std::abs(weight);
  const float dx = std::clamp(m3.Position().x - m2.Position().x, -bound, bound);
  const float dy = std::clamp(m3.Position().y - m2.Position().y, -bound, bound);
  engine::Transform& holder = camGunHolder->GetTransform();
  holder.Translate({dx, kHolderVerticalSway * dy, 0.0f}, engine::Space::World);
  // Draws the holder back toward the world origin each frame so the offsets do not pile up: at
  // weight 0.1, -0.072 becomes -0.0648.
  holder.SetPosition(Toward(holder.Position(), Vec3(0.0f), engine::Clamp01(weight)));
}

}  // namespace game
