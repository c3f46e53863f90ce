// The menu camera's movers: every screen has a pose the camera glides to, and most a second pose it
// drifts towards and back while the screen is open. A mover first stops the tweens of the screen before,
// so an old drift never pulls against a new glide.
#include <string_view>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/core/global_var.h"
#include "game/menus/menu_camera.h"
#include "game/menus/menu_manager.h"

namespace game {

namespace {

using engine::Ease;
using engine::Handle;
using engine::Object;
using engine::Tween;

constexpr float kGlideSeconds = 0.25f;
constexpr float kMainDriftDelay = 1.0f;
constexpr float kMainDriftSeconds = 12.0f;
constexpr float kSplashDriftDelayFirst = 3.0f;  // the first title screen after the boot
constexpr float kSplashDriftDelay = 0.5f;
constexpr float kSplashDriftSeconds = 120.0f;
// Just above the 0.25 s of kGlideSeconds, so the drift sets in right after the camera arrives. A
// delay shorter than the glide would let two tweens write the same transform at once.
constexpr float kModeDriftDelay = 0.26f;
constexpr float kModeDriftSeconds = 60.0f;
constexpr float kCustomizeSeconds = 0.3f;
constexpr float kUpgradeSeconds = 0.5f;
constexpr float kUnlockGlideSeconds = 1.0f;
// At 12 s a pass, 999 passes last about 3.3 hours.
constexpr int kDriftPasses = 999;  // in effect endless while the screen is open
constexpr float kShakeSeconds = 0.25f;
constexpr float kShakeStrength = 0.5f;
constexpr float kShakeRandomness = 0.25f;
constexpr float kFovPunch = 2.0f;
constexpr float kFovPunchSeconds = 1.75f;

// The pose at `index`, or a logged error that names the missing pose.
Object* PoseAt(const menuManager::Poses& poses, int index, const char* name) {
  // The range is tested before the element is read, so a negative index, a list that is too short
  // and an empty slot all end as null with the same log line. Callers must check the result.
  Object* pose = index >= 0 && index < int(poses.size()) ? poses[size_t(index)].Get() : nullptr;
  if (!pose)
    engine::LogError("The menu scene has no {} pose for gun {}: place one for each gun 0-6", name, index);
  return pose;
}

}  // namespace

// ---- the moves every mover is made of ----

void KillMenuCameraTweens() {
  // The field of view tween "camFov" is not in this list; setCameraPosition stops that one itself.
  for (std::string_view id : {"camShake", "cameraMove", "cameraRotate", "cameraYoyo", "cameraYoyo2"})
    Tween::Kill(id);
}

void KillMenuCameraGlides() {
  for (std::string_view id : {"cameraMove", "cameraRotate"}) Tween::Kill(id);
}

// Move and turn have separate ids and each replaces its own predecessor. The turn is returned so
// that a caller can attach a completion step; both run for the same time, so its end also marks
// the end of the move.
Tween GlideMenuCamera(engine::Camera& camera, const Object& pose, float seconds, Ease ease) {
  engine::Transform& t = camera.GetTransform();
  Tween::Kill("cameraMove");
  Tween::Move(t, pose.GetTransform().Position(), seconds).SetEase(ease).SetId("cameraMove");
  Tween::Kill("cameraRotate");
  return Tween::Rotate(t, pose.GetTransform().EulerAngles(), seconds).SetEase(ease).SetId("cameraRotate");
}

// Unlike the glide, this does not stop an earlier drift with the same ids, so call
// KillMenuCameraTweens first. The delay should be longer than any glide started alongside. Yoyo
// loops run to the pose and back again, and without an `ease` the tween library's default applies.
void DriftMenuCamera(engine::Camera& camera, const Object& pose, float delay, float seconds, int loops,
                     bool withRotation, std::optional<Ease> ease) {
  engine::Transform& t = camera.GetTransform();
  Tween move = Tween::Move(t, pose.GetTransform().Position(), seconds);
  move.SetDelay(delay).SetLoops(loops, engine::LoopType::Yoyo).SetId("cameraYoyo");
  if (ease) move.SetEase(*ease);
  if (!withRotation) return;
  Tween turn = Tween::Rotate(t, pose.GetTransform().EulerAngles(), seconds);
  turn.SetDelay(delay).SetLoops(loops, engine::LoopType::Yoyo).SetId("cameraYoyo2");
  if (ease) turn.SetEase(*ease);
}

// ---- the hub's movers ----

void menuManager::KillCameraTweens() { KillMenuCameraTweens(); }

// The field of view starts back to camFov before the poses are looked up, so a missing pose stops
// the move but not the zoom's return. Both poses are fetched before either is tested, so one call
// logs both if both are missing.
void menuManager::setCameraPosition() {
  Tween::Kill("camFov");
  KillMenuCameraTweens();
  engine::Camera* camera = cam.Get();
  if (!camera) return;
  Tween::FieldOfView(*camera, camFov, kGlideSeconds).SetEase(Ease::OutCirc).SetId("camFov");
  Object* a = PoseAt(cameraPositions1, currentIndex, "cameraPositions1");
  Object* b = PoseAt(cameraPositions2, currentIndex, "cameraPositions2");
  if (!a || !b) return;
  GlideMenuCamera(*camera, *a, kGlideSeconds);
  DriftMenuCamera(*camera, *b, kMainDriftDelay, kMainDriftSeconds, kDriftPasses, true);
}

// There is no second pose here: the camera glides in and rests, since the drift was stopped and no
// new one starts.
void menuManager::setCameraPositionB() {
  KillMenuCameraTweens();
  engine::Camera* camera = cam.Get();
  Object* a = PoseAt(cameraPositionsEnter1, currentIndex, "cameraPositionsEnter1");
  if (camera && a) GlideMenuCamera(*camera, *a, kGlideSeconds);
}

void menuManager::setCameraPositionSplash() {
  KillMenuCameraTweens();
  engine::Camera* camera = cam.Get();
  if (!camera || camPositionSplash1.empty()) return;
  // The result is used as an index without a further check, so the upper bound has to be
  // exclusive: three poses give 0, 1 or 2. The empty list was turned away above because it offers
  // nothing to pick.
  const int i = engine::Engine::Get().Rng().Range(0, int(camPositionSplash1.size()));
  Object* a = camPositionSplash1[size_t(i)].Get();
  // The second list may be shorter than the first, so its length is checked separately.
  Object* b = size_t(i) < camPositionSplash2.size() ? camPositionSplash2[size_t(i)].Get() : nullptr;
  if (!a || !b) {
    engine::LogError(
        "The title screen's camera poses are incomplete: pair each camPositionSplash1 entry "
        "with a camPositionSplash2 entry");
    return;
  }
  GlideMenuCamera(*camera, *a, kGlideSeconds);
  // Either delay is longer than the 0.25 s glide, so the drift waits for the camera to arrive.
  const float delay = globalVar.isShowSplash ? kSplashDriftDelayFirst : kSplashDriftDelay;
  DriftMenuCamera(*camera, *b, delay, kSplashDriftSeconds, kDriftPasses, true, Ease::Linear);
}

namespace {

// Shared by the modes with one fixed pair of poses instead of a pose per gun. The old tweens stop
// even when a pose is missing, in which case the camera stays where it is and nothing is logged.
void ModeMove(engine::Camera* camera, Object* a, Object* b) {
  KillMenuCameraTweens();
  if (!camera || !a || !b) return;
  GlideMenuCamera(*camera, *a, kGlideSeconds);
  DriftMenuCamera(*camera, *b, kModeDriftDelay, kModeDriftSeconds, kDriftPasses, true, std::nullopt);
}

}  // namespace

void menuManager::setCameraPositionEndurance() {
  ModeMove(cam.Get(), camPositionEndurance1.Get(), camPositionEndurance2.Get());
}

void menuManager::setCameraPositionChallenge() {
  ModeMove(cam.Get(), camPositionChallenge1.Get(), camPositionChallenge2.Get());
}

void menuManager::setCameraPositionArena() {
  ModeMove(cam.Get(), camPositionArena1.Get(), camPositionArena2.Get());
}

// Unlike setCameraPosition, this leaves the field of view alone and starts no drift; the pose
// depends on the current gun.
void menuManager::setCameraPositionCustomize() {
  KillMenuCameraGlides();
  engine::Camera* camera = cam.Get();
  Object* a = PoseAt(cameraCustomizePositions, currentIndex, "cameraCustomizePositions");
  if (camera && a) GlideMenuCamera(*camera, *a, kCustomizeSeconds, Ease::OutCubic);
}

void menuManager::setCameraPositionUpgrade() {
  KillMenuCameraGlides();
  engine::Camera* camera = cam.Get();
  Object* a = PoseAt(cameraUpgradePositions, currentIndex, "cameraUpgradePositions");
  if (camera && a) GlideMenuCamera(*camera, *a, kUpgradeSeconds, Ease::OutFlash);
}

// Uses the customize screen's time and ease, so changing kCustomizeSeconds alters both moves.
void menuManager::setCameraPositionSkin() {
  KillMenuCameraGlides();
  engine::Camera* camera = cam.Get();
  Object* a = PoseAt(cameraSkinPositions, currentIndex, "cameraSkinPositions");
  if (camera && a) GlideMenuCamera(*camera, *a, kCustomizeSeconds, Ease::OutCubic);
}

// The unlock step hangs on the end of the glide, so the celebration waits about 1 s for the
// camera. It therefore needs both the camera and the current gun's pose; without them the function
// returns before any unlock step is scheduled.
void menuManager::setCameraPositionNewGunUnlock(bool isKeycardUnlock) {
  engine::Log("CAMERA MOVER");
  Tween::Kill("camShake");
  KillMenuCameraGlides();
  engine::Camera* camera = cam.Get();
  Object* a = PoseAt(cameraPositions1, currentIndex, "cameraPositions1");
  if (!camera || !a) return;
  // The callback runs a second later, when the hub may be gone. It holds a handle and looks the
  // hub up again instead of keeping a bare `this`.
  Handle<menuManager> self(this);
  GlideMenuCamera(*camera, *a, kUnlockGlideSeconds).SetOwner(*this).OnComplete([self, isKeycardUnlock] {
    if (menuManager* hub = self.Get()) isKeycardUnlock ? hub->UnlockKeycard() : hub->UnlockGun();
  });
}

void menuManager::shakeCamera() {
  engine::Camera* camera = cam.Get();
  if (!camera) return;
  // The previous shake is stopped first, so quick page changes do not stack shakes on the same
  // rotation.
  Tween::Kill("camShaker");
  Tween::ShakeRotation(camera->GetTransform(), kShakeSeconds, engine::Vec3(kShakeStrength),
                       {.vibrato = 10, .randomness = kShakeRandomness, .fadeOut = true})
      .SetEase(Ease::OutCirc)
      .SetId("camShaker");
  Tween::Kill("camFov");
  camera->fieldOfView = camFov;
  // The punch starts from camFov, not from the current value, so repeated shakes never add up:
  // with camFov at 60 the view jumps to 62 and eases back to 60 over 1.75 s. setCameraPosition
  // uses the same tween id, so whichever of the two runs later takes over the zoom.
  camera->fieldOfView = camFov + kFovPunch;
  Tween::FieldOfView(*camera, camFov, kFovPunchSeconds).SetEase(Ease::OutCirc).SetId("camFov");
}

}  // namespace game
