#pragma once
// DeathCam: the kill cam of boss, waves and gauntlet stages (label "deathCam"). While the stage is played
// every hit on an enemy body part records itself here; after a win the controller calls BeginDeathCam:
// the scene freezes, the camera swoops to the last part hit while time crawls, the hit is replayed as a
// force, time comes back to normal over two real seconds, and the first loot chest opens (or the result
// screen shows). It decides nothing about winning; it presents the end.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class Object;
class Rigidbody;
}  // namespace engine

namespace game {

class DummyAIPart;
class Gun;
class LootBox;
class sceneManager;

// Slow motion at `scale`: time scale, physics step and force multiplier together; `scale` 1 is normal.
void SetSlowMotion(float scale);
// Every sound source's pitch: `music` on the music manager's, `other` on the rest.
void SetEverySoundPitch(float other, float music);
// Switches off the object of every enemy health bar in the scene.
void HideEveryHealthBar();
// Hides what aims and shoots: the sight, the HUD's messages and buttons, the hit marker, crosshair and
// reticle (each only when the scene has it).
void HideAimingAids();
// The close-up's sight steps: a sniper's scope view closes, and a battle rifle's scope overlay goes while
// `mainCamera` widens to `battleRifleFov` at once. True when the gun has either, so that the caller hides
// its gun camera too.
bool CloseScopesForCloseUp(Gun* gun, engine::Camera* mainCamera, float battleRifleFov);
// Kills the three recovery tweens and puts time, the physics step and the force multiplier back.
void RestoreNormalTime();
// Starts the three real-time recovery tweens (time scale, physics step, force multiplier) over `seconds`.
void BeginTimeRecovery(float seconds);

class DeathCam final : public engine::Component {
 public:
  static constexpr float kNearClip = 0.01f;
  static constexpr float kHelperDelay = 0.01f;    // BeginDeathCam to the helper
  static constexpr float kSlowDownDelay = 0.06f;  // helper to the crawl
  static constexpr float kCrawlScale = 0.01f;     // time while the camera swoops in
  static constexpr float kCloseDelay = 0.04f;     // game seconds at the crawl before the swoop (4 s real)
  static constexpr float kFollowScale = 0.02f;    // time while the camera eases to the part
  static constexpr float kSlowPitch = 0.6f, kSlowMusicPitch = 0.8f;
  static constexpr float kSwoopDistance = 3.0f, kFollowDistance = 2.0f, kRise = 1.0f;
  static constexpr int kSideMin = -3, kSideMax = 2;  // the swoop's sideways step, whole units, max excluded
  static constexpr float kSwoopSeconds = 0.02f, kFollowSeconds = 0.03f;
  static constexpr float kBattleRifleFov = 65.0f;
  static constexpr float kGunCamFov = 0.1f, kGunCamFovSeconds = 0.005f;
  static constexpr float kMovingSpeed = 2.0f;  // parts faster than this when frozen are released later
  static constexpr float kRecoverySeconds = 2.0f;
  static constexpr float kUnlockDelay = 0.05f, kCompleteDelay = 1.5f;
  static constexpr float kEndShadowDistance = 10.0f;
  static constexpr float kCloseEnough = 0.00001f;

  // ---- found when the scene starts ----
  engine::Handle<sceneManager> sm;
  engine::Handle<engine::Camera> cam;
  engine::Handle<engine::Camera> camGun;
  engine::Handle<engine::Object> gun;
  engine::Handle<engine::Object> gui;

  // ---- the recorded hit: only the last before the win is replayed ----
  engine::Handle<engine::Object> deathCamTarget;
  engine::Handle<engine::Rigidbody> deathRigidbody;
  float deathUnpin = 0.0f;  // stored, not used by the replay
  engine::Vec3 deathForce{0.0f};
  engine::Vec3 deathPosition{0.0f};

  engine::Handle<engine::Object> bulletTracer;
  engine::Handle<engine::Object> bulletTracerFollower;

  std::vector<engine::Handle<DummyAIPart>> daip;       // every enemy limb, taken when the kill cam begins
  std::unordered_map<int, bool> isDummyMovingTracker;  // body id: moving when the scene froze
  engine::Vec3 deathCamPosition{0.0f};
  bool deathCamActive = false;
  bool deathCamComplete = false;
  bool deathCamEnabled = true;
  std::vector<engine::Handle<LootBox>> lootBoxes;  // by opening order

  // ---- scene-set ----
  engine::Handle<engine::AudioSource> audioSrc;  // may be absent
  std::shared_ptr<engine::AudioClip> sfx_rumble;
  std::vector<std::shared_ptr<engine::AudioClip>> ricochetSounds;

  void OnStart() override;
  void OnFrame() override;

  // Records a hit on an enemy body part (or a hyper-cube): the latest replaces the one before.
  void SetDeathObjectAndForce(engine::Object* go, engine::Rigidbody* rb, float unpin, engine::Vec3 force,
                              engine::Vec3 pos);
  // Remembers the latest tracer and gives it a follower object.
  void SetBulletTracer(engine::Object& tracer);
  // Starts the sequence; the stage controller's winning ending calls it once.
  void BeginDeathCam();

  // ---- the sequence's steps ----
  void BeginDeathCamHelper();
  void StartTimeSlowDown();
  void DeathCamRandomClosePosition();
  void DeathCamFollowNormal();
  void DeathCamPhase2();
  void UnlockOtherDummyRigidbodies();
  void DeathCamComplete();
  void HideGunCam();

 private:
  // The unit vector from the recorded target to the camera; zero when they nearly meet.
  engine::Vec3 TargetToCamera() const;
  bool HasTarget() const;
};

}  // namespace game
