// The menu's world: the armoury, and the menu camera at a standing eye, looking at the current gun.
#include "content/screens/menu_backdrop.h"

#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

namespace content {

namespace {

constexpr float kCameraFov = 38.0f;
constexpr float kNearClip = 0.05f;

}  // namespace

MenuBackdrop BuildMenuBackdrop(engine::Scene& scene) {
  models::Armoury armoury = models::BuildArmoury(scene);
  engine::Object& eye = scene.CreateObject("MenuCamera");
  eye.SetLabel("MainCamera");
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.fieldOfView = kCameraFov;
  camera.nearClip = kNearClip;
  eye.AddComponent<engine::AudioListener>();
  return {armoury.guns, camera, armoury};
}

}  // namespace content
