#pragma once
// BossLoseExplosion: the fail cinematic of stages in which an enemy must not reach the player (label
// "BossLoseExplosion"). When the stage fails it holsters the gun, may swing the camera to a chosen victim,
// slows time, blows up the bomb (the arriving enemy's first limb), throwing bodies, props and, when the
// player is close, the player's own head, brings time back to normal and shows the fail menu.
//
// Time, the physics step, the force multiplier and the pitch it changed are put back however it ends:
// at its own end, when there is no bomb to blow up, and when the scene goes (an early Retry).
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/stage/explosive_prop.h"

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class Object;
}  // namespace engine

namespace game {

class Flasher;
class Gun;
class sceneManager;
class touchMove;

class BossLoseExplosion final : public engine::Component {
 public:
  static constexpr float kLookDelay = 1.0f;
  static constexpr float kSwoopDelay = 1.5f;
  static constexpr float kSlowDelay = 1.8f;
  static constexpr float kBlastDelay = 2.3f;
  static constexpr float kSlowScale = 0.2f;
  static constexpr float kSlowPitch = 0.6f, kSlowMusicPitch = 0.8f;
  static constexpr float kSwoopDistance = 8.0f, kSwoopRise = 3.0f, kSwoopSeconds = 1.0f;
  static constexpr int kSideMin = -6, kSideMax = 5;  // the swoop's sideways step, whole units, max excluded
  static constexpr float kBattleRifleFov = 65.0f;
  static constexpr float kGunCamFov = 0.1f, kGunCamFovSeconds = 0.005f;
  static constexpr float kCarrierDamage = 10000.0f;
  static constexpr float kPushMin = 0.2f, kPushMax = 0.4f;  // of `force`, for bodies that are not targets
  static constexpr float kMinBlastDistance = 1.0f;          // nearer bodies are told the blast as if this far
  static constexpr float kSoundDelay = 0.1f;
  static constexpr float kEndDelay = 0.2f;
  static constexpr float kResetPitchDelay = 2.0f;
  static constexpr float kRecoverySeconds = 2.0f;
  static constexpr float kUprightHeight = 0.75f;
  static constexpr engine::Vec3 kUprightCentre{0.0f, 0.125f, 0.0f};
  static constexpr float kCloseEnough = 0.00001f;

  // ---- found when the scene starts ----
  engine::Handle<game::sceneManager> sceneManager;
  engine::Handle<engine::Object> playerCamera;  // the player's head
  engine::Handle<game::touchMove> touchMove;
  engine::Handle<engine::AudioSource> audioSrc;
  engine::Handle<engine::Camera> cam;
  engine::Handle<engine::Camera> camGun;
  engine::Handle<Gun> gun;
  engine::Handle<Flasher> flasher;
  engine::Handle<engine::Object> gui;

  // ---- scene-set ----
  std::string explosionEffect;  // prefab of the blast
  engine::Handle<engine::Object> explosionEffectObject;
  std::vector<std::shared_ptr<engine::AudioClip>> explosionSounds;
  engine::Handle<engine::Object> bomb;  // set by the fail triggers and the truck
  float force = 1000.0f;
  float radius = 5.0f;
  FallenHead head;
  bool isDummyKilled = false;
  bool isSkippingExplosion = false;
  bool isFollowingGentlemanDeath = false;
  engine::Handle<engine::Object> deathCamTarget;
  bool deathCamActive = false;
  engine::Vec3 deathCamPosition{0.0f};

  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  void SetBomb(engine::Object* object);
  void HandleStageEnd();
  void LookAtGentleman();
  void ExplosionCameraEffects();
  void TimeSlow();
  void StartExplosion();
  void PlayExplosionSound();
  void EndExplosion();
  void ResetPitch();
  void HideGunCam();

  // Whether this cinematic has changed time or pitch and not yet put them back.
  bool IsHoldingTime() const { return holdingTime_; }

 private:
  void BlastAround(engine::Vec3 centre);
  void RestoreTimeAndPitch();
  bool holdingTime_ = false;
};

}  // namespace game
