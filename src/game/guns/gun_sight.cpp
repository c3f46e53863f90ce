// The sight set-up of every gun, the gun camera's moves between hip and sight, the battle rifle's overlay,
// the narrowing scope mesh, and the sniper rifle's scope view, zoom levels and sway.
#include "game/guns/gun_sight.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween.h"
#include "game/core/global_var.h"
#include "game/guns/gun.h"
#include "game/guns/touch_move.h"

namespace game {
namespace {

using engine::Vec3;

constexpr float kSightInSeconds = 0.15f;
constexpr float kSightOutSeconds = 0.25f;
constexpr float kBattleRifleDelay = 0.15f;  // the overlay follows the camera's move into the sight
constexpr float kSniperSightAim = 0.75f;    // aiming factor of a sniper rifle's sight and the overlay
constexpr float kReticleStartScale = 0.9f;
constexpr float kReticlePopSeconds = 0.5f;
constexpr float kScopeDepthInSight = 0.2f;  // the scope mesh keeps a fifth of its depth in the sight
constexpr float kScopeScaleSeconds = 0.2f;
constexpr float kScopeSetUpSeconds = 1.0f;  // the player camera settles on the normal view
constexpr float kScopeAimOutside = 0.5f;    // aiming factor outside the scope, once it has opened
constexpr float kScopeShadowDistance = 150.0f;
constexpr float kHipShadowDistance = 40.0f;
constexpr float kZoomSeconds = 0.2f;
constexpr float kSwayStrength = 5.0f;  // degrees of sway per point of stability
constexpr float kSwayLongest = 10.0f;  // seconds, less the sway's strength
constexpr float kSwayShortest = 1.0f;  // however unsteady the rifle, a sway takes at least this long
constexpr float kLevellingSeconds = 0.1f;

constexpr int kSniperGun = 3, kBattleRifleGun = 7;

// One row of the sight table: what a gun's variant changes at set-up. -1 leaves a number as it is.
struct SightRow {
  int sight = -1;
  int zoom = -1;
  bool reticle = false;
  bool suppressed = false;
  bool scaleScope = false;
};
// Rows by gun number: what every variant gets, then variants 1 and 2.
struct GunSightRows {
  SightRow any, variant1, variant2;
};
constexpr GunSightRows kSightTable[kGunCount] = {
    /* 0 usp   */ {{}, {1, 20, true}, {2, 25, true, true}},
    /* 1 m590  */ {{}, {1, 20, true}, {1, 25, true}},
    /* 2 micro */ {{}, {1, -1, true}, {}},
    /* 3 hunter*/ {{-1, 30}, {}, {}},
    /* 4 glock */ {{}, {1, 20, true}, {1, 25, true}},
    /* 5 m4    */ {{-1, -1, true}, {1}, {2, -1, false, false, true}},
    /* 6 cx9   */ {{}, {1, 20, true}, {2, 25, true}},
    /* 7 m14   */ {{-1, 60}, {1}, {}},
    /* 8 mp5   */ {{}, {1, 20, true}, {}},
    /* 9 colt  */ {{}, {}, {}},
};

template <class C>
engine::Handle<C> FoundComponent(const char* label) {
  engine::Object* o = engine::FindWithLabel(label);
  return engine::Handle<C>(o ? o->GetComponentInChildren<C>() : nullptr);
}

void SetShown(const engine::ObjectHandle& o, bool shown) {
  if (o) o->SetActive(shown);
}

int CurrentVariant() {
  const auto* variants = globalVar.partUpgradeLevelsUnsaved.Find(PartUpgradeTypes::VARIANT);
  const int g = globalVar.gunNum;
  return variants && g >= 0 && g < kGunCount ? (*variants)[g] : 0;
}

}  // namespace

// ---- GunSight ----

void GunSight::OnStart() { SetUpSight(); }

void GunSight::SetUpSight() {
  if (!camGun) camGun = FoundComponent<engine::Camera>("camGun");
  if (!touchMove) touchMove = FoundComponent<game::touchMove>("touchMove");
  if (!gun) gun = FoundComponent<Gun>("stageGun");

  const int g = globalVar.gunNum;
  if (g >= 0 && g < kGunCount) {
    const GunSightRows& rows = kSightTable[g];
    const int variant = CurrentVariant();
    auto apply = [this](const SightRow& r) {
      if (r.sight >= 0) gunSightNum = r.sight;
      if (r.zoom >= 0 && gun) gun->zoom = r.zoom;
      if (r.reticle) isShowReticleOn = true;
      if (r.suppressed && gun) gun->isSuppressed = true;
      if (r.scaleScope) isScaleScopeDuringIronSight = true;
    };
    apply(rows.any);
    if (variant == 1) apply(rows.variant1);
    if (variant == 2) apply(rows.variant2);
    if (g == kSniperGun) isSniperRifle = true;
    if (g == kBattleRifleGun) {
      isShowReticleOn = false;
      SetShown(reticle_var0, variant != 1);
      SetShown(reticle_var1, variant == 1);
    }
  }
  // Every scope mesh keeps its own scale to come back to; one left at zero would vanish at the first
  // narrowing.
  if (ScopeToScale) ScopeToScale_OriginalScale = ScopeToScale->GetTransform().LocalScale();
  if (gunSightNum < 0 || gunSightNum >= kMaxSights || !sightPositions[gunSightNum]) {
    if (!isSniperRifle)
      engine::LogError("GunSight: the gun object has no sight place {}; set sightPositions[{}] on it",
                       gunSightNum, gunSightNum);
    gunSightNum = 0;
  }
  SetGunCam();
}

void GunSight::SetGunCam() {
  if (!camGun || !hipPosition) return;
  const engine::Transform& hip = hipPosition->GetTransform();
  camGun->GetTransform().SetPositionAndRotation(hip.Position(), hip.Rotation());
}

void GunSight::MoveGunCam(const engine::Object& place, float seconds) {
  if (!camGun) return;
  engine::Transform& cam = camGun->GetTransform();
  const engine::Transform& to = place.GetTransform();
  engine::Tween::Kill("cameraMove");
  engine::Tween::Move(cam, to.Position(), seconds).SetEase(engine::Ease::OutSine).SetId("cameraMove");
  engine::Tween::Kill("cameraRotate");
  engine::Tween::Rotate(cam, to.EulerAngles(), seconds)
      .SetEase(engine::Ease::OutSine)
      .SetId("cameraRotate")
      .OnComplete([aim = touchMove] {
        if (game::touchMove* t = aim.Get()) t->SetGunCamMovement();
      });
}

void GunSight::ironOn() {
  if (isSniperRifle) {
    if (touchMove) touchMove->touchMoveMultiplier = kSniperSightAim;
    return;
  }
  if (const engine::ObjectHandle& place = sightPositions[gunSightNum]) MoveGunCam(*place, kSightInSeconds);
  if (ScopeToScale) ScopeWidthIron();
  if (isBattleRifle) {
    CancelInvoke("SetBattleRifleSight");
    Invoke<&GunSight::SetBattleRifleSight>("SetBattleRifleSight", kBattleRifleDelay);
  }
}

void GunSight::ironOff() {
  if (touchMove) touchMove->touchMoveMultiplier = 1.0f;
  if (isSniperRifle) return;
  ResetGunCamIdle();
  if (ScopeToScale) ScopeWidthHip();
  if (isBattleRifle) {
    // An overlay still on its way would cover the view after the player has left the sight.
    CancelInvoke("SetBattleRifleSight");
    engine::Tween::Kill("Gunscope");
    SetShown(Holder, true);
    SetShown(Hands, true);
    SetShown(GunScope, false);
    SetReticleScale(kReticleStartScale);
  }
}

void GunSight::ResetGunCamIdle() {
  if (hipPosition) MoveGunCam(*hipPosition, kSightOutSeconds);
}

void GunSight::SetBattleRifleSight() {
  SetShown(Holder, false);
  SetShown(Hands, false);
  SetShown(GunScope, true);
  engine::Tween::Kill("Gunscope");
  for (const engine::ObjectHandle& r : {reticle_var0, reticle_var1}) {
    if (!r) continue;
    r->GetTransform().SetLocalScale(Vec3(kReticleStartScale));
    engine::Tween::Scale(r->GetTransform(), 1.0f, kReticlePopSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetId("Gunscope");
  }
  if (touchMove) touchMove->touchMoveMultiplier = kSniperSightAim;
}

void GunSight::SetReticleScale(float scale) {
  for (const engine::ObjectHandle& r : {reticle_var0, reticle_var1})
    if (r) r->GetTransform().SetLocalScale(Vec3(scale));
}

void GunSight::ScopeWidthIron() {
  if (!ScopeToScale) return;
  const Vec3 s = ScopeToScale_OriginalScale;
  engine::Tween::Kill("ScopeScale");
  engine::Tween::Scale(ScopeToScale->GetTransform(), Vec3(s.x, s.y, s.z * kScopeDepthInSight),
                       kScopeScaleSeconds)
      .SetEase(engine::Ease::OutCirc)
      .SetId("ScopeScale");
}

void GunSight::ScopeWidthHip() {
  if (!ScopeToScale) return;
  engine::Tween::Kill("ScopeScale");
  engine::Tween::Scale(ScopeToScale->GetTransform(), ScopeToScale_OriginalScale, kScopeScaleSeconds)
      .SetEase(engine::Ease::OutCirc)
      .SetId("ScopeScale");
}

void GunSight::HideScope() { SetShown(GunScope, false); }

// ---- Sniper ----

void Sniper::OnStart() {
  if (!camTargetHolder) camTargetHolder = engine::FindWithLabel("camTargetHolder");
  if (!camTarget) camTarget = engine::FindWithLabel("camTarget");
  if (!touchMove) touchMove = FoundComponent<game::touchMove>("touchMove");
  if (!camPlayer) camPlayer = engine::Camera::Main();
  // The views are right from the first frame; the tween below only eases the camera onto them, and a
  // zoom or the scope taking the camera before it ends replaces it (they share its id).
  camFov = static_cast<int>(kNormalFov);
  camZoom = camFov - fovZoomClose;
  if (camPlayer)
    engine::Tween::FieldOfView(*camPlayer, kNormalFov, kScopeSetUpSeconds)
        .SetEase(engine::Ease::InOutCirc)
        .SetId("tweenFov")
        .SetOwner(*this)
        .OnComplete([self = engine::Handle<Sniper>(this)] {
          if (self) self->SetCamFov();
        });
  SetShown(scopeView, false);
  SetShown(Holder, true);
  SetShown(Hands, true);
}

void Sniper::SetCamFov() {
  engine::Log("CAM FOV CHANGE!");
  if (camPlayer) camPlayer->fieldOfView = kNormalFov;
  camFov = static_cast<int>(kNormalFov);
  camZoom = camFov - fovZoomClose;
}

void Sniper::setScopeView(bool turnOn) {
  if (turnOn && sniperIsActive) {
    engine::Tween::Kill("tweenFov");
    if (camPlayer) camPlayer->fieldOfView = static_cast<float>(camZoom);
    SetShown(scopeView, true);
    SetShown(Holder, false);
    SetShown(Hands, false);
    engine::Quality::SetShadowDistance(kScopeShadowDistance);
    if (touchMove)
      touchMove->touchMoveMultiplier = isZoomedIn ? touchMoveMultiplierZoomFar : touchMoveMultiplierZoomClose;
    // One sway and one levelling at a time, however often the scope opens.
    CancelInvoke("CameraStabilityMovement");
    CancelInvoke("CameraZAxisStability");
    CameraStabilityMovement();
    CameraZAxisStability();
    return;
  }
  engine::Tween::Kill("tweenFov");
  if (camPlayer) camPlayer->fieldOfView = static_cast<float>(camFov);
  if (touchMove) touchMove->touchMoveMultiplier = kScopeAimOutside;
  engine::Quality::SetShadowDistance(kHipShadowDistance);
  SetShown(scopeView, false);
  SetShown(Holder, true);
  SetShown(Hands, true);
  // The sway belongs to the scope: the view stops drifting when it closes.
  engine::Tween::Kill("camTargetHolderTween");
  CancelInvoke("CameraStabilityMovement");
}

void Sniper::ZoomIn() {
  camZoom = camFov - fovZoomFar;
  if (touchMove) touchMove->touchMoveMultiplier = touchMoveMultiplierZoomFar;
  engine::Tween::Kill("tweenFov");
  if (camPlayer)
    engine::Tween::FieldOfView(*camPlayer, static_cast<float>(camZoom), kZoomSeconds)
        .SetEase(engine::Ease::OutCirc)
        .SetId("tweenFov");
  isZoomedIn = true;
}

void Sniper::ZoomOut() {
  camZoom = camFov - fovZoomClose;
  if (touchMove) touchMove->touchMoveMultiplier = touchMoveMultiplierZoomClose;
  engine::Tween::Kill("tweenFov");
  if (camPlayer)
    engine::Tween::FieldOfView(*camPlayer, static_cast<float>(camZoom), kZoomSeconds)
        .SetEase(engine::Ease::OutCirc)
        .SetId("tweenFov");
  isZoomedIn = false;
}

void Sniper::CameraStabilityMovement() {
  if (!sniperIsActive) return;
  engine::Tween::Kill("camTargetHolderTween");
  engine::Random& rng = engine::Engine::Get().Rng();
  const float a = std::clamp(stability * kSwayStrength, 0.0f, kSwayLongest - kSwayShortest);
  const float d = rng.Range(kSwayLongest - a, 2.0f * (kSwayLongest - a));
  if (!camTargetHolder) camTargetHolder = engine::FindWithLabel("camTargetHolder");
  if (camTargetHolder) {
    engine::Transform& holder = camTargetHolder->GetTransform();
    const Vec3 e = holder.LocalEulerAngles();
    const Vec3 to{e.x + rng.Range(-a, a), e.y + rng.Range(-a, a), 0.0f};
    engine::Tween::LocalRotate(holder, to, d).SetEase(engine::Ease::InOutSine).SetId("camTargetHolderTween");
  }
  Invoke<&Sniper::CameraStabilityMovement>("CameraStabilityMovement", rng.Range(d / 2.0f, d));
}

void Sniper::CameraZAxisStability() {
  if (sniperIsActive && camTarget) {
    engine::Transform& t = camTarget->GetTransform();
    const Vec3 e = t.LocalEulerAngles();
    t.SetLocalEulerAngles({e.x, e.y, 0.0f});
  }
  Invoke<&Sniper::CameraZAxisStability>("CameraZAxisStability", kLevellingSeconds);
}

}  // namespace game
