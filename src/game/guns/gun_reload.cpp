// The stage gun's magazine display, reloads, sight, drawing and holstering, the stage's hooks and the
// handlers its animation set calls.
#include <algorithm>
#include <string>

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "game/economy/global_operation_manager.h"
#include "game/guns/gun.h"
#include "game/guns/gun_sight.h"
#include "game/guns/touch_move.h"
#include "game/presentation/hud.h"
#include "game/presentation/visual_effects.h"
#include "game/stage/scene_manager.h"

namespace game {
namespace {

constexpr float kLowMagShare = 0.2f;         // the low icon shows under a fifth of the magazine
constexpr float kSightTime = 0.15f;          // into and out of the sight
constexpr float kNarrowestSightFov = 15.0f;  // degrees: a battle rifle's scope seen from a 75-degree view
constexpr float kSightGunFovWiden = 2.0f;    // the gun camera widens a little in the sight
constexpr float kSightLeaveMoveTime = 0.2f;  // the gun slides home after the sight
constexpr float kDrawFovTime = 0.2f;
constexpr float kSniperReadyDelay = 0.5f;  // a sniper rifle is ready this long after its draw
constexpr float kReloadFovWiden = 5.0f;    // the view widens during a reload
constexpr float kReloadFovTime = 0.25f;
constexpr float kEndingFovWiden = 5.0f;
constexpr float kEndingFovTime = 1.5f;
constexpr float kShellFullJump = 0.9f;      // a full shell-by-shell reload jumps to its pump
constexpr float kVikingFullJump = 0.875f;   // ... or, for the lever guns, to their close
constexpr float kVikingNextShell = 0.125f;  // ... or back to the next insertion

}  // namespace

// ---- magazine ----

void Gun::ChangeTextMag() {
  const std::string text = (mag < 10 && mag >= 0 ? "0" : "") + std::to_string(mag);
  if (!hud) return;
  hud->ChangeTextMag(text);
  hud->ShowLowMagIcon(false);
  if (mag < static_cast<int>(static_cast<float>(magCap) * kLowMagShare)) hud->ShowLowMagIcon(true);
}

void Gun::SetFullMagCap() {
  mag = magCap;
  ChangeTextMag();
}

void Gun::checkReload() {
  if (gunState != "idle") return;
  if (gunAction && mag >= magCap) return;
  gunState = "reload";
  SetAnimatorSpeed(reloadSpeed);
  PlayState("anim_reload");
  GlobalOperationManager::IncrementReload();
}

// ---- sight ----

void Gun::checkIron() {
  if (gunState == "reload" || gunState == "low") return;
  if (ironSightOn)
    ironOff();
  else
    ironOn();
}

void Gun::ironOn() {
  if (isSniperRifle) {
    PlaySound(sfx_ironon);
    if (sniper) sniper->ZoomIn();
  } else {
    SetCrosshairImage(false);
    if (gunSight) gunSight->ironOn();
    PlaySound(sfx_ironon);
    if (BattleRifleSight()) {
      // The overlay narrows the view in one step once it covers the screen.
      CancelInvoke("BattleRifleZoom");
      Invoke<&Gun::BattleRifleZoom>("BattleRifleZoom", kSightTime);
    } else {
      PlayerFov(SightFov(), kSightTime, true);
    }
    engine::Tween& fov = GunFov(static_cast<float>(camGunFov) + kSightGunFovWiden, kSightTime, true);
    // The sight's camera move gives the sway back when it lands; a gun without one does it here.
    if (!gunSight)
      fov.OnComplete([gun = engine::Handle<Gun>(this)] {
        if (gun) gun->RestoreGunSway();
      });
    if (camGunHolder) camGunHolder->GetTransform().SetPositionAndRotation({0, 0, 0}, engine::IdentityQuat());
  }
  ironSightOn = true;
  if (touchMove) touchMove->ironSight(true);
  ShowReticle();
}

float Gun::SightFov() const { return std::max(camPlayerFov - static_cast<float>(zoom), kNarrowestSightFov); }

void Gun::BattleRifleZoom() {
  if (!ironSightOn || !camPlayer) return;
  playerFovTween_.Stop();
  camPlayer->fieldOfView = SightFov();
}

void Gun::ironOff() {
  if (isSniperRifle) {
    PlaySound(sfx_ironoff);
    if (sniper) sniper->ZoomOut();
  } else {
    SetCrosshairImage(true);
    if (gunSight) gunSight->ironOff();
    HideReticle();
    engine::Tween::Move(GetTransform(), {0, 0, 0}, kSightLeaveMoveTime).SetEase(engine::Ease::OutQuad);
    PlaySound(sfx_ironoff);
    if (BattleRifleSight()) {
      CancelInvoke("BattleRifleZoom");
      playerFovTween_.Stop();
      if (camPlayer) camPlayer->fieldOfView = camPlayerFov;
    } else {
      PlayerFov(camPlayerFov, kSightTime, true);
    }
    engine::Tween& fov = GunFov(static_cast<float>(camGunFov), kSightTime, true);
    if (!gunSight)
      fov.OnComplete([gun = engine::Handle<Gun>(this)] {
        if (gun) gun->RestoreGunSway();
      });
  }
  ironSightOn = false;
  if (touchMove) touchMove->ironSight(false);
}

void Gun::RestoreGunSway() {
  if (touchMove) touchMove->SetGunCamMovement();
}

void Gun::ShowReticle() {
  if (reticle && ironSightOn && gunSight && gunSight->isShowReticleOn) reticle->SetEnabled(true);
}

void Gun::HideReticle() {
  if (reticle) reticle->SetEnabled(false);
}

void Gun::ShowCrosshair() { SetCrosshairImage(true); }

// ---- drawing and holstering ----

void Gun::setDraw() {
  if (!isSniperRifle) PlayerFov(camPlayerFov, kDrawFovTime, false);
  SetAnimatorSpeed(1.0f);
  PlaySound(sfx_draw);
  if (isSniperRifle)
    Invoke<&Gun::gunStateIdle>("gunStateIdle", kSniperReadyDelay);
  else
    gunState = "idle";
  SetCrosshairImage(true);
}

// The end of the draw clip; a gun put away or ended meanwhile stays so.
void Gun::drawComplete() { SetWorkingState("idle"); }

// A sniper rifle's readiness after its draw, which is the way out of "holster"; an ended stage keeps
// "ending".
void Gun::gunStateIdle() {
  if (gunState == "ending") return;
  gunState = "idle";
  SniperScopeFollows(true);
}

void Gun::SniperScopeFollows(bool ready) {
  if (!isSniperRifle || !sniper) return;
  if (ready && (PutAway() || !StageLive())) return;
  sniper->setScopeView(ready);
}

void Gun::HolsterGun() {
  if (gunState == "holster") return;
  SetAnimatorSpeed(1.0f);
  PlaySound(sfx_draw);
  PlayState("anim_holster");
  gunState = "holster";
}

// ---- the stage's hooks ----

void Gun::GoToUpgrade() {
  if (ironSightOn && gunSight) gunSight->ironOff();  // the flag stays: the sight comes back afterwards
  GunFov(static_cast<float>(camGunFov), kSightTime, false);
  PlayState("anim_upgradeon");
}

void Gun::CloseUpgrade() { PlayState("anim_lower"); }

void Gun::UpgradeOnAnimation() {
  if (anim) anim->SetBool("stageEnd", true);
  SetAnimatorSpeed(1.0f);
  PlayState("anim_upgradeon");
  if (anim) anim->SetTrigger("upgradeOn");
}

void Gun::GunEnding() {
  engine::Log("GUN - GUN ENDING");
  if (crosshair) crosshair->SetActive(false);
  HideReticle();
  if (anim) anim->SetBool("stageEnd", true);
  SetAnimatorSpeed(1.0f);
  if (ironSightOn && !BattleRifleSight() && gunSight) gunSight->ironOff();
  // A reload or an action in progress finishes first; its handlers see "stageEnd".
  if (gunState != "reload" && gunState != "boltAction" && gunState != "action_start")
    PlayState("anim_upgradeon");
  gunState = "ending";
  firing = false;
  if (isSniperRifle) Anim_Sniper_exitScope();  // the ended stage shows the rifle, not the scope, for good
  if (!isSniperRifle && !BattleRifleSight()) PlayerFov(camPlayerFov + kEndingFovWiden, kEndingFovTime, false);
}

void Gun::DeathCamShot() {
  gunState = "ending";
  if (sceneManager && sceneManager->usePips) {
    if (camGun) camGun->GetObject().SetActive(false);
    if (isSniperRifle && sniper) sniper->setScopeView(false);
  }
  if (fx_muzzleFlash_Instantiated)
    if (auto* fx = fx_muzzleFlash_Instantiated->GetComponent<game::fx_muzzleFlash>()) fx->HideFlash();
}

void Gun::StopShooting() {
  firing = false;
  fireButtonDown = false;
}

void Gun::RemoveGun() {
  if (crosshair) crosshair->SetActive(false);
  firing = false;
  engine::Destroy(GetObject());
}

// ---- animation events ----

void Gun::SFX_magout() { PlaySound(sfx_magout); }
void Gun::SFX_magin() { PlaySound(sfx_magin); }
void Gun::SFX_slide() { PlaySound(sfx_slide); }
void Gun::SFX_slideLock() { PlaySound(sfx_slidelock); }
void Gun::SFX_pump1() { PlaySound(sfx_pump1); }
void Gun::SFX_pump2() { PlaySound(sfx_pump2); }

// The draw is held at its start until the stage begins (setDraw).
void Gun::Anim_DrawStart() { SetAnimatorSpeed(0.0f); }

void Gun::Anim_ReloadStart() {
  if (!gunAction && hud) {
    hud->ChangeTextMag("/");
    hud->ShowLowMagIcon(false);
  }
  if (ironSightOn && gunSight) gunSight->ironOff();  // the flag stays, so the reload's end comes back
  SniperScopeFollows(false);
  SetWorkingState("reload");
  if (anim) anim->SetBool("reloading", false);
  SetAnimatorSpeed(reloadSpeed);
  if (!isSniperRifle) PlayerFov(camPlayerFov + kReloadFovWiden, kReloadFovTime, true);
}

void Gun::Anim_magIn() {
  shake();
  mag = magCap;  // the text follows at the end of the reload
}

void Gun::Anim_slideRelease() { shake(); }

void Gun::Anim_reloadComplete() {
  if (gunState == "ending") return;
  ChangeTextMag();
  SetWorkingState("idle");
  SetAnimatorSpeed(1.0f);
  SightReturn();
  SniperScopeFollows(true);
}

void Gun::Anim_actionReloadComplete() {
  mag = magCap;
  ChangeTextMag();
  SetAnimatorSpeed(1.0f);
  SetWorkingState("idle");
  SightReturn();
  SniperScopeFollows(true);
}

void Gun::SightReturn() {
  if (ironSightOn) {
    if (gunSight) gunSight->ironOn();
    ShowReticle();
    if (anim) anim->SetBool("reloading", false);
    if (!isSniperRifle) PlayerFov(SightFov(), kReloadFovTime, true);
  } else if (!isSniperRifle) {
    PlayerFov(camPlayerFov, kReloadFovTime, true);
  }
}

// A shell event past a full magazine (a clip that inserts once more than the gun holds) adds nothing.
void Gun::ShellInserted() {
  PauseAnimator();
  mag = std::min(mag + 1, magCap);
  ChangeTextMag();
}

void Gun::Anim_checkMagCount() {
  ShellInserted();
  if (mag >= magCap) {
    SetWorkingState("pump2");
    PlayState("anim_reload", kShellFullJump);
  }
}

void Gun::Anim_CheckMagCount_Viking() {
  ShellInserted();
  if (mag >= magCap) {
    engine::Log("MAG: {},  MAGCAP: {}", mag, magCap);
    PlayState("anim_reload", kVikingFullJump);
  }
}

void Gun::Anim_CheckMagCount_Viking_LastInsert() {
  ShellInserted();
  PlayState("anim_reload", mag < magCap ? kVikingNextShell : kVikingFullJump);
}

void Gun::Anim_checkAction() {
  PauseAnimator();
  if (mag <= 0) PlayState("anim_reload");
}

void Gun::Anim_actionStart() {
  // A spent bullet limit or an ended stage keeps "ending": the action still plays, but makes no shot ready.
  SetWorkingState("boltAction");
  SetAnimatorSpeed(reloadSpeed);
}

void Gun::Anim_actionOpen() {
  if (!isSniperRifle && particleCasing) particleCasing->Emit(1);
}

void Gun::Anim_actionClose() {
  SetAnimatorSpeed(1.0f);
  SetWorkingState("idle");
}

void Gun::Anim_SniperReloadStageEnd() {
  if (anim && anim->GetBool("stageEnd")) PlayState("anim_upgradeAfterReload");
}

void Gun::Anim_Sniper_Idle_Fire() { PlayState("anim_idle_fire"); }

void Gun::Anim_Sniper_enterScope() {
  if (sniper) sniper->setScopeView(true);
}

void Gun::Anim_Sniper_exitScope() {
  if (!sniper) return;
  if (sceneManager && sceneManager->stageEnded) sniper->sniperIsActive = false;
  sniper->setScopeView(false);
}

}  // namespace game
