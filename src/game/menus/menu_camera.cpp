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
constexpr float kModeDriftDelay = 0.26f;
constexpr float kModeDriftSeconds = 60.0f;
constexpr float kCustomizeSeconds = 0.3f;
constexpr float kUpgradeSeconds = 0.5f;
constexpr float kUnlockGlideSeconds = 1.0f;
constexpr int kDriftPasses = 999;  // in effect endless while the screen is open
constexpr float kShakeSeconds = 0.25f;
constexpr float kShakeStrength = 0.5f;
constexpr float kShakeRandomness = 0.25f;
constexpr float kFovPunch = 2.0f;
constexpr float kFovPunchSeconds = 1.75f;

constexpr std::string_view kGlideIds[] = {"cameraMove", "cameraRotate"};
constexpr std::string_view kScreenIds[] = {"camShake", "cameraMove", "cameraRotate", "cameraYoyo",
                                           "cameraYoyo2"};

template <size_t N>
void KillAll(const std::string_view (&ids)[N]) {
  for (std::string_view id : ids) Tween::Kill(id);
}

// The pose at `index`, or a logged error that names the missing pose.
Object* PoseAt(const menuManager::Poses& poses, int index, const char* name) {
  Object* pose = index >= 0 && index < int(poses.size()) ? poses[size_t(index)].Get() : nullptr;
  if (!pose)
    engine::LogError("The menu scene has no {} pose for gun {}: place one for each gun 0-6", name, index);
  return pose;
}

Tween Glide(engine::Transform& camera, const Object& pose, float seconds, Ease ease) {
  Tween::Kill("cameraMove");
  Tween::Move(camera, pose.GetTransform().Position(), seconds).SetEase(ease).SetId("cameraMove");
  Tween::Kill("cameraRotate");
  return Tween::Rotate(camera, pose.GetTransform().EulerAngles(), seconds)
      .SetEase(ease)
      .SetId("cameraRotate");
}

// Towards `pose` and back, in position and in rotation; `ease` unset keeps the library's default.
void Drift(engine::Transform& camera, const Object& pose, float delay, float seconds,
           std::optional<Ease> ease) {
  Tween move = Tween::Move(camera, pose.GetTransform().Position(), seconds);
  Tween turn = Tween::Rotate(camera, pose.GetTransform().EulerAngles(), seconds);
  for (Tween* t : {&move, &turn}) {
    t->SetDelay(delay).SetLoops(kDriftPasses, engine::LoopType::Yoyo);
    if (ease) t->SetEase(*ease);
  }
  move.SetId("cameraYoyo");
  turn.SetId("cameraYoyo2");
}

}  // namespace

void menuManager::KillCameraTweens() { KillAll(kScreenIds); }

void menuManager::setCameraPosition() {
  Tween::Kill("camFov");
  KillAll(kScreenIds);
  engine::Camera* camera = cam.Get();
  if (!camera) return;
  Tween::FieldOfView(*camera, camFov, kGlideSeconds).SetEase(Ease::OutCirc).SetId("camFov");
  Object* a = PoseAt(cameraPositions1, currentIndex, "cameraPositions1");
  Object* b = PoseAt(cameraPositions2, currentIndex, "cameraPositions2");
  if (!a || !b) return;
  Glide(camera->GetTransform(), *a, kGlideSeconds, Ease::OutSine);
  Drift(camera->GetTransform(), *b, kMainDriftDelay, kMainDriftSeconds, Ease::InOutSine);
}

void menuManager::setCameraPositionB() {
  KillAll(kScreenIds);
  engine::Camera* camera = cam.Get();
  Object* a = PoseAt(cameraPositionsEnter1, currentIndex, "cameraPositionsEnter1");
  if (camera && a) Glide(camera->GetTransform(), *a, kGlideSeconds, Ease::OutSine);
}

void menuManager::setCameraPositionSplash() {
  KillAll(kScreenIds);
  engine::Camera* camera = cam.Get();
  if (!camera || camPositionSplash1.empty()) return;
  const int i = engine::Engine::Get().Rng().Range(0, int(camPositionSplash1.size()));
  Object* a = camPositionSplash1[size_t(i)].Get();
  Object* b = size_t(i) < camPositionSplash2.size() ? camPositionSplash2[size_t(i)].Get() : nullptr;
  if (!a || !b) {
    engine::LogError(
        "The title screen's camera poses are incomplete: pair each camPositionSplash1 entry "
        "with a camPositionSplash2 entry");
    return;
  }
  Glide(camera->GetTransform(), *a, kGlideSeconds, Ease::OutSine);
  const float delay = globalVar.isShowSplash ? kSplashDriftDelayFirst : kSplashDriftDelay;
  Drift(camera->GetTransform(), *b, delay, kSplashDriftSeconds, Ease::Linear);
}

namespace {

void ModeMove(engine::Camera* camera, Object* a, Object* b) {
  KillAll(kScreenIds);
  if (!camera || !a || !b) return;
  Glide(camera->GetTransform(), *a, kGlideSeconds, Ease::OutSine);
  Drift(camera->GetTransform(), *b, kModeDriftDelay, kModeDriftSeconds, std::nullopt);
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

void menuManager::setCameraPositionCustomize() {
  KillAll(kGlideIds);
  engine::Camera* camera = cam.Get();
  Object* a = PoseAt(cameraCustomizePositions, currentIndex, "cameraCustomizePositions");
  if (camera && a) Glide(camera->GetTransform(), *a, kCustomizeSeconds, Ease::OutCubic);
}

void menuManager::setCameraPositionUpgrade() {
  KillAll(kGlideIds);
  engine::Camera* camera = cam.Get();
  Object* a = PoseAt(cameraUpgradePositions, currentIndex, "cameraUpgradePositions");
  if (camera && a) Glide(camera->GetTransform(), *a, kUpgradeSeconds, Ease::OutFlash);
}

void menuManager::setCameraPositionSkin() {
  KillAll(kGlideIds);
  engine::Camera* camera = cam.Get();
  Object* a = PoseAt(cameraSkinPositions, currentIndex, "cameraSkinPositions");
  if (camera && a) Glide(camera->GetTransform(), *a, kCustomizeSeconds, Ease::OutCubic);
}

void menuManager::setCameraPositionNewGunUnlock(bool isKeycardUnlock) {
  engine::Log("CAMERA MOVER");
  Tween::Kill("camShake");
  KillAll(kGlideIds);
  engine::Camera* camera = cam.Get();
  Object* a = PoseAt(cameraPositions1, currentIndex, "cameraPositions1");
  if (!camera || !a) return;
  Handle<menuManager> self(this);
  Glide(camera->GetTransform(), *a, kUnlockGlideSeconds, Ease::OutSine)
      .SetOwner(*this)
      .OnComplete([self, isKeycardUnlock] {
        if (menuManager* hub = self.Get()) isKeycardUnlock ? hub->UnlockKeycard() : hub->UnlockGun();
      });
}

void menuManager::shakeCamera() {
  engine::Camera* camera = cam.Get();
  if (!camera) return;
  Tween::Kill("camShaker");
  Tween::ShakeRotation(camera->GetTransform(), kShakeSeconds, engine::Vec3(kShakeStrength),
                       {.vibrato = 10, .randomness = kShakeRandomness, .fadeOut = true})
      .SetEase(Ease::OutCirc)
      .SetId("camShaker");
  Tween::Kill("camFov");
  camera->fieldOfView = camFov;
  camera->fieldOfView = camFov + kFovPunch;
  Tween::FieldOfView(*camera, camFov, kFovPunchSeconds).SetEase(Ease::OutCirc).SetId("camFov");
}

}  // namespace game
