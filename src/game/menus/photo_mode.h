#pragma once
// Photo mode: the player orbits the menu camera around the gun on display, raises and lowers it within
// limits, zooms, and takes a picture with the interface hidden for a moment.
#include <array>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Animator;
class Camera;
class Object;
class Text;
}  // namespace engine

namespace game {

class AudioManager;

class MenuPhoto : public engine::Component {
 public:
  static constexpr int kGuns = 7;
  static constexpr float kMoveSeconds = 0.5f;
  static constexpr float kTravelMin = -1.0f;  // the vertical drag's bounds
  static constexpr float kTravelMax = 4.5f;
  static constexpr float kTravelFactor = 3.0f;  // vertical drag units per metre of camera travel
  static constexpr float kOrbitDegrees = 2.0f;  // per unit of horizontal drag
  static constexpr float kZoomStep = 5.0f;
  static constexpr float kFovMin = 25.0f;
  static constexpr float kFovMax = 90.0f;
  static constexpr float kTouchVertical = 0.25f;  // touches raise the camera at a quarter of the rate
  static constexpr float kGuiHidden = 1.5f;       // seconds the picture keeps the interface away

  engine::Handle<AudioManager> audioManager;
  engine::Handle<engine::Camera> cam;
  engine::Handle<engine::Object> gui, btn_zoomIn, btn_zoomOut;
  engine::Handle<engine::Animator> anim_shutter;
  std::array<engine::Handle<engine::Object>, kGuns> cameraPositions1, lookAt_Guns;
  float panSpeed = 1.0f;
  float touchPanSpeed = 0.01f;

  bool isPhotoModeActive = false;
  float cameraTravelY = 0.0f;
  bool wasScrollHappeningLastUpdate = false;
  engine::Vec2 lastScrollSpeed{0.0f};
  engine::Vec2 screen{0.0f};

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnPhysicsStep() override;  // the drag

  void SetPhotoMode();  // the hub shows photo mode
  void SetCameraPosition();
  void scrollCameraPosition(float valX, float valY);
  void LookAtGun();
  void Button_ZoomIn();
  void Button_ZoomOut();
  void Button_TakePicture();
  void AfterScreenShot();  // delayed: the interface comes back
};

}  // namespace game
