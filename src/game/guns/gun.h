#pragma once
// Gun: the stage gun (the object labelled "stageGun"). One state string gates every action: the gun waits
// lowered ("low") until the stage begins, fires only when "idle", cools down ("fire"), reloads ("reload",
// "pump2"), cycles a manual action ("action_start", "boltAction"), may be put away ("holster") and ends
// the stage in "ending". A shot is resolved at once with rays from the player camera; each pellet hits
// every whole target along it once and stops at the first that is not penetrable. The gun's animation set
// calls the Anim_ and SFX_ handlers below at its clip events.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/tween/tween.h"
#include "game/guns/gun_upgrades.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Camera;
class Image;
class ParticleSystem;
}  // namespace engine

namespace game {

class DeathCam;
class GunSight;
class HUD;
class Sniper;
class sceneManager;
class touchMove;

// Plays the casing sounds of the gun's shots on a source of its own.
class Gun_Casing : public engine::Component {
 public:
  engine::Handle<engine::AudioSource> audioSource;  // the casing source; set by the gun object
  std::vector<std::shared_ptr<engine::AudioClip>> casingSoundArray;  // one is drawn per shot

  // PlayRandomCasingSound 0 to 0.8 s of game time from now: casings land a moment after the shot.
  void StartRandomCasingSound();
  // One clip of casingSoundArray, drawn uniformly, once at the source's own pitch.
  void PlayRandomCasingSound();
};

// Orders ray-cast hits by distance, nearest first.
struct RaycastComparer {
  // Negative, zero or positive as a is nearer than, as near as or farther than b.
  static int Compare(const engine::RaycastHit& a, const engine::RaycastHit& b);
  bool operator()(const engine::RaycastHit& a, const engine::RaycastHit& b) const {
    return Compare(a, b) < 0;
  }
};

class Gun : public engine::Component {
 public:
  using ObjectRef = engine::ObjectHandle;
  using Clip = std::shared_ptr<engine::AudioClip>;

  // ---- references: set on the gun object, or found by label when the gun starts ----
  engine::Handle<Gun_Casing> gunCasing;             // casing sounds; on the gun object
  ObjectRef camPlayerHolder;                        // found: "camPlayerHolder"; shaken per shot
  engine::Handle<engine::Camera> camPlayer;         // found: the main camera; rays start here
  ObjectRef camGunHolder;                           // found: "camGunHolder"; shaken per shot
  engine::Handle<engine::Camera> camGun;            // found: "camGun"; draws the gun
  engine::Handle<HUD> hud;                          // found: "HUD"
  engine::Handle<DeathCam> deathCam;                // found: "deathCam", optional; is handed every tracer
  engine::Handle<game::touchMove> touchMove;        // found: "touchMove"
  engine::Handle<engine::Image> reticle;            // found: "Reticle"; shown in the sight
  engine::Handle<game::sceneManager> sceneManager;  // found: "sceneManager"
  ObjectRef muzzlePos, muzzlePos2;                  // muzzle points (the second for akimbo)
  std::string fx_muzzleFlash, fx_tracer;            // prefabs of the muzzle flash and the tracer
  ObjectRef fx_muzzleFlash_Instantiated, fx_tracer_Instantiated;           // the last ones spawned
  engine::Handle<engine::ParticleSystem> particleCasing, particleCasing2;  // ejected casings
  ObjectRef crosshair;                // found: "crosshair", optional; hip-view image
  engine::Handle<GunSight> gunSight;  // found: on the gun object; the sight's camera moves
  engine::Handle<Sniper> sniper;      // found: on the gun object, optional; the sniper scope
  bool isSniperRifle = false;         // the gun carries a sniper scope
  Clip sfx_fire, sfx_fire_supp, sfx_magout, sfx_magin, sfx_pump1, sfx_pump2, sfx_slide, sfx_slidelock,
      sfx_draw, sfx_ironon, sfx_ironoff;
  ObjectRef camTarget;  // found: "camTarget"; the aim that recoil kicks

  // ---- the gun object's values ----
  int camGunFov = 17;                       // field of view of the gun camera
  float weight = 0.25f;                     // sway weight handed to the aiming
  GunUpgradeStatsCode gunUpgradeStatsCode;  // the play statistics, computed at start
  float recoil = 0.0f;                      // view kick of a shot, degrees
  float recoilUsed = 0.0f;                  // kick of the last shot
  int magCap = 0;                           // rounds in a full magazine
  int zoom = 0;                             // degrees the player camera narrows in the sight
  int shotNum = 0;                          // pellets per shot
  bool fullAuto = false;                    // keeps firing while the button is held
  bool gunAction = false;                   // a bolt or pump after each shot
  float accuracy = 0.0f;                    // spread half-width
  float bulletRadius = 0.0f;                // swept-sphere radius in boss stages
  int bulletSpeed = 0;                      // projectile speed
  float fireRate = 0.0f;                    // seconds between shots
  float power = 0.0f, damage = 0.0f;        // force and damage handed to every target hit
  float reloadSpeed = 0.0f;                 // animation speed of reloads and actions
  float shakeStability = 1.0f;              // steadiness of gun 7
  float camShake_duration = 0.1f, camShake_strength = 2.0f, camShake_randomness = 1.0f;
  float gunShake_duration = 0.1f, gunShake_strength = 0.1f, gunShake_randomness = 0.5f;
  bool isBulletGO = false;                                     // fires projectile bullets
  std::string bulletPrefab;                                    // the projectile bullet
  std::string gunState = "idle";                               // the state string; see the top of this file
  int mag = 0;                                                 // rounds in the magazine
  bool ironSightOn = false;                                    // aiming down the sight or scope
  bool isSuppressed = false;                                   // suppressed sound and flash
  bool isAkimbo = false;                                       // two guns: second flash and casing
  bool firing = false;                                         // the trigger is held and being served
  static inline engine::Handle<engine::AudioSource> audioSrc;  // the gun's own sounds; on the gun object
  engine::Handle<engine::Animator> anim;                       // on the gun object
  float camPlayerFov = 0.0f;    // the player camera's field of view when the gun started
  bool fireButtonDown = false;  // the fire button is held

  void OnStart() override;
  void OnFrame() override;

  // Copies the play statistics of the current gun's part levels, with the repeat-attempt assist.
  void SetGunUpgradeStats();

  // ---- firing ----
  void FireButtonPressed();        // the HUD's fire button went down
  void FireButtonReleased();       // ... and up
  void checkFire();                // fires when idle and served; a press during a reload may end it early
  void fireGun();                  // one shot, in the order the rules give
  engine::Routine cooldownTime();  // the wait after every shot
  void shake();                    // player and gun camera shake of a shot
  void shakeSmall();               // a lighter player camera shake
  void startFX(const std::string& str);                         // muzzle flash ("muzzle" only)
  void startFX2();                                              // flash at the second muzzle
  void startFX_BattleRifle();                                   // flash at the scope's muzzle
  void setTracer(engine::Vec3 hitPosition, float hitDistance);  // a tracer from the camera to the hit

  // ---- magazine, reload, sight ----
  void ChangeTextMag();  // the magazine on the HUD: "07", with the low icon under a fifth
  void SetFullMagCap();  // mag = magCap and show it
  void checkReload();    // the reload button: only when idle; a full manual-action gun refuses
  void checkIron();      // the sight button: refused while reloading or lowered
  void ironOn();
  void ironOff();
  void ShowReticle();
  void HideReticle();
  void ShowCrosshair();

  // ---- drawing, holstering and the stage's hooks ----
  void setDraw();       // the stage begins: the gun comes up and is ready
  void drawComplete();  // end of the draw: "idle"
  void gunStateIdle();  // "idle"; a sniper rifle's delayed readiness
  void HolsterGun();    // puts the gun away, once
  void GoToUpgrade();   // the in-stage upgrade view
  void CloseUpgrade();
  void UpgradeOnAnimation();  // the post-failure variant offer
  void GunEnding();           // the stage's ending, won or failed
  void DeathCamShot();        // before the kill cam or the pip stages' chest
  void StopShooting();        // every stage end
  void RemoveGun();           // clears the crosshair and destroys the gun object

  // ---- animation events ----
  void SFX_magout();
  void SFX_magin();
  void SFX_slide();
  void SFX_slideLock();
  void SFX_pump1();
  void SFX_pump2();
  void Anim_DrawStart();
  void Anim_ReloadStart();
  void Anim_magIn();
  void Anim_slideRelease();
  void Anim_reloadComplete();
  void Anim_actionReloadComplete();
  void Anim_checkMagCount();
  void Anim_CheckMagCount_Viking();
  void Anim_CheckMagCount_Viking_LastInsert();
  void Anim_checkAction();
  void Anim_actionStart();
  void Anim_actionOpen();
  void Anim_actionClose();
  void Anim_SniperReloadStageEnd();
  void Anim_Sniper_enterScope();  // the sniper scope's view opens
  void Anim_Sniper_exitScope();   // ... and closes; after the stage's end for good
  void Anim_Sniper_Idle_Fire();
  void Gesture_MagOut() {}
  void Gesture_MagIn() {}
  void Gesture_SlideRelease() {}

 private:
  bool StageLive() const;
  bool PutAway() const;                     // "ending" or "holster": only a draw brings the gun back
  void SetWorkingState(const char* state);  // a reload, action or readiness step; a put-away gun stays so
  void ReadKeys();                          // space fires, W toggles the sight, R reloads
  void ReloadEmptyMagazine();               // a press on an empty magazine
  void FirePellet(engine::Vec3 origin, engine::Vec3 direction);
  void FireBullet(const engine::Transform& eye);  // one projectile pellet from the player camera
  bool BattleRifleSight() const;                  // the sight swaps the model for a scope overlay
  void BattleRifleZoom();                         // the overlay's view narrows in one step
  void SpawnFlash(engine::Vec3 at);               // a muzzle flash at a muzzle, with the gun's rotation
  void PlaySound(const Clip& clip);               // once on the gun source at the default pitch
  void PauseAnimator();                           // off and on again: holds the clip at the event
  void SetAnimatorSpeed(float speed);
  void PlayState(const char* state, float normalizedTime = 0.0f);
  void SetCrosshairImage(bool on);
  void PlayerFov(float fov, float seconds, bool inOutQuad);
  // The player camera's view in the sight: narrowed by `zoom`, never to nothing (the battle rifle's
  // narrowing is as wide as a stage's whole view).
  float SightFov() const;
  engine::Tween& GunFov(float fov, float seconds, bool inOutQuad);
  void SightReturn();     // the end of a reload puts the sight back as it was
  void ShellInserted();   // one shell of a shell-by-shell reload: held clip, one round more, shown
  void RestoreGunSway();  // the sight's camera move has settled: the gun camera sways again
  // The sniper rifle is at the eye while it is ready and lowered from it to reload, so its scope view follows
  // readiness where its animation set has no scope events of its own (opening it twice changes nothing).
  void SniperScopeFollows(bool ready);

  engine::Tween playerFovTween_, gunFovTween_;  // the running field-of-view moves; a new one replaces them
};

}  // namespace game
