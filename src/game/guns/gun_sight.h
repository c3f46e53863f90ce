#pragma once
// Aiming down the sight. GunSight is on every gun object: when the gun starts it sets up the sight of the
// current gun and variant (which sight place the gun camera moves to, how far the view narrows, whether a
// reticle shows, the usp's suppressor, the m4's narrowing scope, the m14's scope overlay), and it moves the
// gun camera between the hip and the sight when the stage gun enters or leaves it. Sniper is on the sniper
// rifle's object: the scope view with its overlay, two zoom levels and a slow sway of the view.
//
//   gun.ironOn();   // GunSight::ironOn: the gun camera slides behind sightPositions[gunSightNum]
//   gun.ironOff();  // ... and back to hipPosition
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

class Gun;
class touchMove;

class GunSight : public engine::Component {
 public:
  static constexpr int kMaxSights = 4;

  // ---- found by label at set-up ----
  engine::Handle<game::touchMove> touchMove;  // "touchMove"
  engine::Handle<Gun> gun;                    // "stageGun"
  engine::Handle<engine::Camera> camGun;      // the camera of "camGun"

  // ---- set on the gun object ----
  engine::ObjectHandle sightPositions[kMaxSights];  // the gun camera's places in the sight, by gunSightNum
  engine::ObjectHandle hipPosition;                 // the gun camera's place at the hip
  int gunSightNum = 0;                              // which sight place the current variant uses
  bool isShowReticleOn = false;                     // the stage gun shows its reticle in the sight
  bool isSniperRifle = false;                       // set at set-up for the hunter
  bool isBattleRifle = false;                       // the sight swaps the gun model for GunScope
  engine::ObjectHandle Holder, Hands;               // hidden while the battle-rifle overlay shows
  engine::ObjectHandle GunScope;                    // the battle rifle's scope overlay
  engine::ObjectHandle reticle_var0, reticle_var1;  // the overlay's reticles, one per variant look
  bool isScaleScopeDuringIronSight = false;         // ScopeToScale narrows during the sight
  engine::ObjectHandle ScopeToScale;                // the scope mesh that narrows; optional
  engine::Vec3 ScopeToScale_OriginalScale{1.0f};    // its local scale, taken at set-up

  void OnStart() override;

  // Applies the current gun's and variant's row of the sight table, then SetGunCam.
  void SetUpSight();
  // The gun camera on hipPosition at once.
  void SetGunCam();
  // The gun camera to the sight place (the sniper rifle only slows the aiming).
  void ironOn();
  // The gun camera back to the hip; a pending battle-rifle overlay is called off.
  void ironOff();
  // The move back to the hip alone, for animation events.
  void ResetGunCamIdle();
  // The battle-rifle overlay in place of the gun model; called by name 0.15 s after ironOn.
  void SetBattleRifleSight();
  // The scope mesh narrows to a fifth of its depth, and back.
  void ScopeWidthIron();
  void ScopeWidthHip();
  // Hides the battle-rifle overlay (the kill cam and the fail cinematics).
  void HideScope();

 private:
  void MoveGunCam(const engine::Object& place, float seconds);
  void SetReticleScale(float scale);
};

class Sniper : public engine::Component {
 public:
  static constexpr float kNormalFov = 75.0f;  // the player camera's view outside the scope

  // ---- set on the gun object ----
  engine::ObjectHandle scopeView;      // the scope overlay
  engine::ObjectHandle Holder, Hands;  // hidden in the scope view
  // ---- found at set-up ----
  engine::ObjectHandle camTargetHolder;       // "camTargetHolder": the sway turns it
  engine::ObjectHandle camTarget;             // "camTarget": the levelling keeps its roll at zero
  engine::Handle<game::touchMove> touchMove;  // "touchMove"
  engine::Handle<engine::Camera> camPlayer;   // the main camera

  bool sniperIsActive = true;                       // cleared when the scope closes after the stage has ended
  int camFov = static_cast<int>(kNormalFov);        // the normal field of view
  int camZoom = static_cast<int>(kNormalFov) - 25;  // the field of view in the scope
  int fovZoomClose = 25;                            // narrowing at the near zoom level
  int fovZoomFar = 40;                              // narrowing at the far zoom level
  float touchMoveMultiplierZoomClose = 0.5f;        // aiming factor at the near level
  float touchMoveMultiplierZoomFar = 0.1f;          // aiming factor at the far level
  bool isZoomedIn = false;                          // the far level is chosen
  float stability = 1.0f;                           // the sway's strength; the gun sets it

  void OnStart() override;

  // The end of the set-up tween: the normal view and the near zoom are fixed.
  void SetCamFov();
  // Opens or closes the scope view (the gun's enter- and exit-scope clip events).
  void setScopeView(bool turnOn);
  // The far and the near zoom level.
  void ZoomIn();
  void ZoomOut();
  // One sway of the view, then the next by a delayed call; one chain at most.
  void CameraStabilityMovement();
  // Keeps camTarget level every 0.1 s; one chain at most.
  void CameraZAxisStability();
};

}  // namespace game
