#pragma once
// touchMove: the stage's aiming. Every frame it turns a finger's drag in the aiming region (or, with touch
// control off, the mouse moved with its primary button held) into pitch and yaw of the aim object, keeps
// the pitch from the vertical and the yaw from flipping, eases the view camera toward the aim and sways the
// gun camera behind the movement. It lives on the object labelled "touchMove".
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
struct Touch;
}  // namespace engine

namespace game {

class touchMove : public engine::Component {
 public:
  // ---- set by the scene ----
  engine::ObjectHandle target;        // the aim object; its world rotation is the aim
  engine::ObjectHandle cam;           // the view camera's object, eased toward the aim
  engine::ObjectHandle mover;         // head of the sway chain, pushed by every drag
  engine::ObjectHandle mover2;        // follows mover
  engine::ObjectHandle mover3;        // follows mover2; its lag behind mover2 sways the gun camera
  engine::ObjectHandle camGunHolder;  // holder of the gun camera, offset by the sway

  float speed = 10.0f;        // mouse aiming speed
  float speedTouch = 0.2f;    // touch speed of the latest applied drag
  float weight = 0.1f;        // camera easing factor, sway bound and pull-back; the gun sets it
  bool gameIsPaused = false;  // while true a frame does nothing
  engine::Quat _targetRotation = engine::IdentityQuat();  // the aim the camera eases toward
  bool isSniperRifle = false;                             // the gun camera never sways
  float touchMoveMultiplier = 1.0f;             // factor the sights and the scope put on the aiming speed
  static constexpr int TOUCH_LIMIT_COUNT = 15;  // frames at the start of a touch that aim at half speed
  int isFirstPartOfTouch = TOUCH_LIMIT_COUNT;   // half-speed frames left
  bool speedTouchHalf = false;                  // halves the touch speed; on in the sight
  bool isGunCamMovement = true;                 // the gun-camera sway is on
  bool ironSightOn = false;                     // the gun is in its sight or scope
  int ScreenWidth = 0;                          // screen width at start; not read again
  float ScreenWidth25 = 0.0f;
  float ScreenWidth75 = 0.0f;
  float previousYEulerAngle = 0.0f;  // aim yaw after the last applied drag
  bool isTutorialStage = false;      // narrows the aiming region to 35 % of the width
  float sensitivityModifier = 0.7f;  // the player's sensitivity, copied from globalVar

  // The gun enters (true) or leaves (false) its sight: the sway rests on mover until SetGunCamMovement.
  void ironSight(bool on);
  // Turns the sway back on (never for a sniper rifle); the sights call it when their tween completes.
  void SetGunCamMovement();
  // Copies globalVar.sensitivityModifier again, after the player changed it.
  void SetSensitivityModifier();
  // True when the touch lies in the aiming region (strict bounds on x; y is not tested).
  bool IsTouchMovePositionValid(const engine::Touch& touch) const;
  // Sets _targetRotation from Euler degrees.
  void SetBlendedEulerAngles(float x, float y, float z);

  void OnStart() override;
  void OnFrame() override;

 private:
  void TouchStep();
  void MouseStep();
  void ApplyDrag(const engine::Touch& touch);
  void ApplyConstraints();
  void EaseCamera();
  void Sway(float toMover, float toMover2);
};

}  // namespace game
