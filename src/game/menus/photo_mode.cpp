// Photo mode: the camera orbits the gun on display as the player drags, rises and falls within limits,
// zooms within the lens's range, and takes a picture with the interface hidden for a moment.
#include "game/menus/photo_mode.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/core/global_var.h"
#include "game/services/audio_manager.h"

namespace game {

namespace {

using engine::Handle;
using engine::Object;
using engine::Tween;

// A press drops the button to 0.9 of its size at once and eases it back to 1 over a quarter of a
// second.
constexpr float kPressedScale = 0.9f;
constexpr float kPressSeconds = 0.25f;

// The id ties the tween to one button: a second press kills the tween still running under that id,
// so two never fight over the scale. Each press restarts from 0.9 rather than from the current
// size, so quick presses don't shrink the button further.
void PressButton(const Handle<Object>& o, const char* id) {
  Tween::Kill(id);
  Object* button = o.Get();
  if (!button) return;
  button->GetTransform().SetLocalScale(engine::Vec3(kPressedScale));
  Tween::Scale(button->GetTransform(), 1.0f, kPressSeconds).SetEase(engine::Ease::InCirc).SetId(id);
}

// Both spot arrays are indexed by gun number, so an entry's place must match globalVar.gunNum. A
// number outside 0 to 6 gives null, as does an entry whose object can't be reached, and callers
// have to test for it.
Object* AtGun(const std::array<Handle<Object>, MenuPhoto::kGuns>& spots) {
  const int gun = globalVar.gunNum;
  return gun >= 0 && gun < MenuPhoto::kGuns ? spots[size_t(gun)].Get() : nullptr;
}

}  // namespace

void MenuPhoto::OnEnable() { isPhotoModeActive = true; }

void MenuPhoto::OnDisable() { isPhotoModeActive = false; }

// The size is read once, here. Touch drags divide by it, and the drag step ignores touches while
// either side is still 0.
void MenuPhoto::OnStart() { screen = {float(engine::Screen::Width()), float(engine::Screen::Height())}; }

void MenuPhoto::SetPhotoMode() { SetCameraPosition(); }

// Starts the glide to the current gun's spot. The vertical count goes back to 0 because the drag
// bounds are measured from this spot, and earlier glides are killed so that two don't pull the
// camera to different places.
void MenuPhoto::SetCameraPosition() {
  cameraTravelY = 0.0f;
  Tween::Kill("cameraMove");
  Tween::Kill("cameraRotate");
  engine::Camera* camera = cam.Get();
  Object* spot = AtGun(cameraPositions1);
  if (!camera || !spot) {
    engine::LogError("Photo mode has no camera or no spot for gun {}: set MenuPhoto.cam and cameraPositions1",
                     globalVar.gunNum);
    return;
  }
  engine::Transform& t = camera->GetTransform();
  Tween::Move(t, spot->GetTransform().Position(), kMoveSeconds)
      .SetEase(engine::Ease::OutCirc)
      .SetId("cameraMove");
  Tween::Rotate(t, spot->GetTransform().EulerAngles(), kMoveSeconds)
      .SetEase(engine::Ease::OutCirc)
      .SetId("cameraRotate");
}

// Turns a held mouse button or a finger into one drag step. globalVar.touchControls picks which of
// the two counts, so an input of the other kind moves nothing.
void MenuPhoto::OnPhysicsStep() {
  if (!isPhotoModeActive) return;
  const bool mouse = engine::Input::GetMouseButton(engine::MouseButton::Left);
  const bool touch = engine::Input::TouchCount() > 0;
  if (!mouse && !touch) {
    // The step in which the release is noticed ends the drag without a move.
    wasScrollHappeningLastUpdate = false;
    return;
  }
  if (mouse && !globalVar.touchControls) {
    const engine::Vec2 d = engine::Input::MouseDelta();
    lastScrollSpeed = d * panSpeed;
    scrollCameraPosition(lastScrollSpeed.x, lastScrollSpeed.y);
    wasScrollHappeningLastUpdate = true;
  }
  if (touch && globalVar.touchControls && screen.x > 0.0f && screen.y > 0.0f) {
    const engine::Touch first = engine::Input::GetTouch(0);
    // A finger resting on the screen has no movement to apply, so the step ends here and the last
    // speed stays as it was.
    if (first.phase != engine::TouchPhase::Moved) return;
    // Dividing by the screen size makes a drag a share of the screen, so the same sweep gives the
    // same movement at different resolutions.
    lastScrollSpeed = {first.deltaPosition.x / screen.x * touchPanSpeed,
                       first.deltaPosition.y / screen.y * touchPanSpeed * kTouchVertical};
    scrollCameraPosition(lastScrollSpeed.x, lastScrollSpeed.y);
    wasScrollHappeningLastUpdate = true;
  }
}

// Applies the vertical part first, then the orbit. cameraTravelY counts drag units, not distance:
// a valY of 1.5 adds 1.5 to the count but moves the camera by 0.5.
void MenuPhoto::scrollCameraPosition(float valX, float valY) {
  engine::Log("valX: {}", valX);
  engine::Log("valY: {}", valY);
  engine::Camera* camera = cam.Get();
  if (!camera) return;
  engine::Transform& t = camera->GetTransform();
  const float rise = globalVar.invertYAxis ? valY / kTravelFactor : -valY / kTravelFactor;
  t.Translate({0.0f, rise, 0.0f});
  // A step that would carry the camera past a bound is undone whole.
  cameraTravelY += valY;
  // With the count at 4.0, a valY of 1.0 would reach 5.0, past 4.5, so both the move and the count
  // are taken back and the count stays 4.0. This must happen before the camera turns below. The
  // orbit still runs after an undone step.
  if (cameraTravelY < kTravelMin) {
    t.Translate({0.0f, -rise, 0.0f});
    cameraTravelY -= valY;
  }
  if (cameraTravelY > kTravelMax) {
    t.Translate({0.0f, -rise, 0.0f});
    cameraTravelY -= valY;
  }
  Object* look = AtGun(lookAt_Guns);
  if (!look) return;
  const engine::Vec3 target = look->GetTransform().Position();
  // A valX of 3 swings the camera 6 degrees around the gun's vertical axis. LookAt comes last
  // because the height may have changed too, and the gun would otherwise drift from the centre.
  t.RotateAround(target, {0.0f, 1.0f, 0.0f}, kOrbitDegrees * valX);
  t.LookAt(target);
}

void MenuPhoto::LookAtGun() {
  engine::Camera* camera = cam.Get();
  Object* look = AtGun(lookAt_Guns);
  if (camera && look) camera->GetTransform().LookAt(look->GetTransform().Position());
}

// A narrower field of view brings the gun closer. The limit cuts the last step short: from 27 a
// press gives 25, not 22. From 90 down to 25 takes 13 presses.
void MenuPhoto::Button_ZoomIn() {
  if (AudioManager* board = audioManager.Get()) board->Play_sfx_gun_zoom2();
  PressButton(btn_zoomIn, "btn_zoomIn");
  if (engine::Camera* camera = cam.Get())
    camera->fieldOfView = std::max(camera->fieldOfView - kZoomStep, kFovMin);
}

void MenuPhoto::Button_ZoomOut() {
  if (AudioManager* board = audioManager.Get()) board->Play_sfx_gun_zoom2();
  PressButton(btn_zoomOut, "btn_zoomOut");
  if (engine::Camera* camera = cam.Get())
    camera->fieldOfView = std::min(camera->fieldOfView + kZoomStep, kFovMax);
}

// The interface goes first, so it is out of view while the shutter clip plays. Only the delayed
// AfterScreenShot call brings it back, after kGuiHidden seconds.
void MenuPhoto::Button_TakePicture() {
  if (Object* g = gui.Get()) g->SetActive(false);
  if (AudioManager* board = audioManager.Get()) board->Play_sfx_ui_camera_shutter();
  if (engine::Animator* shutter = anim_shutter.Get()) shutter->Play("photoShutter");
  Invoke<&MenuPhoto::AfterScreenShot>("AfterScreenShot", kGuiHidden);
}

void MenuPhoto::AfterScreenShot() {
  if (Object* g = gui.Get()) g->SetActive(true);
}

}  // namespace game
