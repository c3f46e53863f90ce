#pragma once
// The menu camera's moves, shared by the hub's screens and the mode stands: a glide to a pose and a slow
// drift towards a second pose and back, under the tween ids every mover kills before it starts.
#include <optional>

#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace game {

// Kills the tweens of a screen's camera: "camShake", "cameraMove", "cameraRotate", "cameraYoyo",
// "cameraYoyo2".
void KillMenuCameraTweens();
// Kills the two glides only, "cameraMove" and "cameraRotate", so a running drift keeps pulling.
void KillMenuCameraGlides();
// Glides the camera to the pose's position and rotation ("cameraMove", "cameraRotate", each killed
// first); gives the rotation's tween, whose end is the end of the glide.
engine::Tween GlideMenuCamera(engine::Camera& camera, const engine::Object& pose, float seconds,
                              engine::Ease ease = engine::Ease::OutSine);
// After `delay`, drifts the camera toward the pose and back, `loops` passes ("cameraYoyo", and the
// rotation's "cameraYoyo2" when `withRotation`); without an ease the tweens keep the library's default.
void DriftMenuCamera(engine::Camera& camera, const engine::Object& pose, float delay, float seconds,
                     int loops, bool withRotation,
                     std::optional<engine::Ease> ease = engine::Ease::InOutSine);

}  // namespace game
