/*
 * Two kinds of launcher send targets into the stage. TargetLauncher runs two independent schedules
 * against the stage clock and throws physics bodies; ProjectileSpawner fires at random intervals
 * and gives each projectile to a tween mover. In both, a routine waits, launches, and only then
 * raises its count, which in TargetLauncher is also the index of the current launch.
 * ProjectileEnemy is what the spawner fires: shots and blasts take its health, the end of the
 * stage strikes it once, and all of them finish in Die.
 */
#include "game/targets/launchers.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/engine.h"
#include "engine/scene/resources.h"
#include "engine/tween/tween.h"
#include "game/core/global_var.h"
#include "game/stage/movers.h"
#include "game/stage/scene_manager.h"
#include "game/targets/floating.h"

namespace game {

namespace {
constexpr float kClockPollWait = 0.05f;  // before the stage clock starts, the schedule looks this often
constexpr float kLaunchPitchMin = 0.9f, kLaunchPitchMax = 1.1f;
constexpr float kLaunchSoundDelayMax = 0.2f;
constexpr float kFireJitterMin = 0.5f, kFireJitterMax = 2.0f;
constexpr float kEffectPitchMin = 0.8f, kEffectPitchMax = 1.2f;
constexpr float kHitSoundWait = 0.1f;
constexpr float kDeathShrink = 1.0f / 3.0f;
constexpr float kDeathShrinkSeconds = 0.2f;
constexpr float kRemoveDelay = 3.0f;
constexpr int kSpinMin = -50, kSpinMax = 49;
constexpr int kTumbleSideMin = -10, kTumbleSideMax = 9;
constexpr int kTumbleUpMin = 10, kTumbleUpMax = 24;

float Uniform(float min, float max) { return engine::Engine::Get().Rng().Range(min, max); }
// The engine's whole-number Range leaves out its upper bound, so 1 is added to make `max` a
// possible result: Whole(-10, 9) can return 9.
int Whole(int min, int max) { return engine::Engine::Get().Rng().Range(min, max + 1); }

}  // namespace

// ---- TargetLauncher ----

void TargetLauncher::OnStart() {
  // The scene manager is looked up before the schedules start, because they read its timer.
  if (engine::Object* o = engine::FindWithLabel("sceneManager"))
    sceneManager = o->GetComponent<game::sceneManager>();
  audioSrc = GetComponent<engine::AudioSource>();
  // Test mode replaces both schedules: neither runs while the test target is being launched.
  if (isTesting) {
    StartRoutine(TestSchedule());
    return;
  }
  StartRoutine(Schedule(TargetNumber::Target1));
  StartRoutine(Schedule(TargetNumber::Target2));
}

engine::Routine TargetLauncher::Schedule(TargetNumber which) {
  const bool first = which == TargetNumber::Target1;
  // These are references to the members, not copies: LaunchTarget reads the same count to pick the
  // throw force, and raising it here moves both on.
  int& count = first ? target1Count : target2Count;
  const int& total = first ? target1Total : target2Total;
  const std::vector<float>& timings = first ? target1Timings : target2Timings;
  while (count < total) {
    if (count >= static_cast<int>(timings.size())) {
      engine::LogError(
          "TargetLauncher '{}': schedule {} has {} launches but {} timings; the rest are skipped. "
          "Give every launch a timing.",
          GetObject().Name(), first ? 1 : 2, total, timings.size());
      co_return;
    }
    const float clock = sceneManager ? sceneManager->timer : 0.0f;
    // Until the clock is above 0 there is nothing to measure from, so the loop looks again every
    // 0.05 s without using up a launch. With no scene manager the clock reads 0 and the loop stays
    // here.
    if (clock <= 0.0f) {
      co_await engine::WaitSeconds{kClockPollWait};
      continue;
    }
    // Timings are moments on the stage clock, not gaps between launches. With a timing of 12.5 and
    // the clock at 10, the wait is 2.5 s; reading the clock afresh each time keeps small delays
    // from adding up.
    co_await engine::WaitSeconds{timings[count] - clock};
    LaunchTarget(which);
    if (audioSrc) audioSrc->pitch *= Uniform(kLaunchPitchMin, kLaunchPitchMax);
    // The clip follows the launch by 0 to 0.2 s at random, so targets launched together do not all
    // sound at the same instant.
    const float delay = Uniform(0.0f, kLaunchSoundDelayMax);
    if (first)
      Invoke<&TargetLauncher::target1LaunchSoundPlay>("target1LaunchSoundPlay", delay);
    else
      Invoke<&TargetLauncher::target2LaunchSoundPlay>("target2LaunchSoundPlay", delay);
    ++count;
  }
}

engine::Routine TargetLauncher::TestSchedule() {
  for (;;) {
    co_await engine::WaitSeconds{kTestInterval};
    LaunchTarget(TargetNumber::TestTarget);
  }
}

void TargetLauncher::LaunchTarget(TargetNumber targNum) {
  const std::string* prefab = nullptr;
  float up = 0.0f, drag = 1.0f;
  engine::Vec3 force{0.0f};
  const auto scheduled = [&](const std::string& t, float u, float d, const std::vector<engine::Vec3>& forces,
                             int index, int number) {
    // A launch with no force leaves `prefab` null, which is what ends the function after the
    // switch. The schedule still counts it and goes on to the next one.
    if (index >= static_cast<int>(forces.size())) {
      engine::LogError(
          "TargetLauncher '{}': launch {} of schedule {} has no throw force; it is skipped. Give "
          "every launch a throw force.",
          GetObject().Name(), index, number);
      return;
    }
    prefab = &t;
    up = u;
    drag = d;
    force = forces[index];
  };
  switch (targNum) {
    case TargetNumber::Target1:
      scheduled(target1, target1ConstantUp, target1Drag, target1ThrowForces, target1Count, 1);
      break;
    case TargetNumber::Target2:
      scheduled(target2, target2ConstantUp, target2Drag, target2ThrowForces, target2Count, 2);
      break;
    case TargetNumber::TestTarget:
      prefab = &testTarget;
      up = testConstantUp;
      drag = testTargDrag;
      force = testTargetForce;
      break;
    default:
      return;
  }
  if (!prefab) return;
  if (prefab->empty()) {
    engine::LogError("TargetLauncher '{}' has no template for schedule {}; set it.", GetObject().Name(),
                     static_cast<int>(targNum));
    return;
  }
  engine::Object* copy = engine::Spawn(*prefab);
  if (!copy) return;
  copy->GetTransform().SetPosition(GetTransform().Position());
  // The body may sit on a child of the template. Without one there is nothing to throw, and the
  // copy stays at the launcher's position.
  auto* body = copy->GetComponentInChildren<engine::Rigidbody>();
  if (!body) return;
  // The upward pull holds as it is in slow motion; the throw and the spin follow the force multiplier.
  body->GetObject().AddComponent<ConstantForce>().force = {0.0f, up, 0.0f};
  body->drag = drag;
  const float m = globalVar.fixedDeltaTimeForceMultiplier;
  body->AddForce(force * m);
  // The upward pull also sets the range of the spin: with a pull of 10, each axis gets a torque
  // between -10 and 10 before the multiplier.
  const float sx = Uniform(-up, up), sy = Uniform(-up, up), sz = Uniform(-up, up);
  body->AddTorque(engine::Vec3(sx, sy, sz) * m);
}

void TargetLauncher::target1LaunchSoundPlay() {
  if (!audioSrc || !target1LaunchSound) return;
  // The pitch is set when the clip plays, so it follows the modifier in force at that moment and
  // not the one at launch.
  audioSrc->pitch = globalVar.defaultPitchModifier;
  audioSrc->PlayOneShot(target1LaunchSound);
}

void TargetLauncher::target2LaunchSoundPlay() {
  if (!audioSrc || !target2LaunchSound) return;
  audioSrc->pitch = globalVar.defaultPitchModifier;
  audioSrc->PlayOneShot(target2LaunchSound);
}

// ---- ProjectileSpawner ----

void ProjectileSpawner::OnStart() {
  // The routine can start before the scene manager is found, because it first needs it after its
  // opening wait, in spawnProjectile.
  StartRoutine(Fire());
  if (engine::Object* o = engine::FindWithLabel("sceneManager"))
    sceneManager = o->GetComponent<game::sceneManager>();
}

engine::Routine ProjectileSpawner::Fire() {
  while (static_cast<float>(spawnIntervalCount) < spawnLimit && isSpawnerAlive) {
    // An interval of 4 s becomes a random wait of 2 to 8 s, drawn anew for each shot.
    co_await engine::WaitSeconds{spawnInterval * Uniform(kFireJitterMin, kFireJitterMax)};
    spawnProjectile(kFlightSeconds);
    // Each pass uses up one of the shots, even when spawnProjectile returned early because the
    // stage was not live.
    ++spawnIntervalCount;
  }
}

void ProjectileSpawner::spawnProjectile(float tweenTime) {
  // The spawner may have died or the stage stopped during the wait, so both are tested again right
  // before firing.
  if (!isSpawnerAlive || (sceneManager && !sceneManager->live)) return;
  if (projectileTargets.empty()) {
    engine::LogError("ProjectileSpawner '{}' has no destination points; add projectileTargets.",
                     GetObject().Name());
    return;
  }
  // Range leaves out its upper bound for whole numbers, so the size itself is the right limit:
  // three points give 0, 1 or 2.
  const engine::ObjectHandle& point =
      projectileTargets[engine::Engine::Get().Rng().Range(0, static_cast<int>(projectileTargets.size()))];
  if (!point || prefab1.empty()) return;
  engine::Object* copy =
      engine::Spawn(prefab1, GetTransform().Position(), engine::IdentityQuat(), &GetTransform());
  if (!copy) return;
  copy->GetTransform().LookAt(point->GetTransform().Position());
  auto* projectile = copy->GetComponentInChildren<ProjectileEnemy>();
  if (!projectile) {
    engine::LogError("ProjectileSpawner '{}': template '{}' carries no ProjectileEnemy.", GetObject().Name(),
                     prefab1);
    engine::Destroy(*copy);
    return;
  }
  projectile->isWorthPoints = isBulletsWorthPoints;
  // The mover carries it in a straight line to the point once it starts, and only there.
  auto* mover = projectile->GetComponent<TweenObject>();
  if (!mover) {
    engine::LogError("ProjectileSpawner '{}': template '{}' has no TweenObject to fly by; give it one.",
                     GetObject().Name(), prefab1);
    return;
  }
  mover->TargetPosition = point;
  mover->isYoyo = false;
  mover->TweenTime = tweenTime;
  mover->easeType = engine::Ease::Linear;
}

// ---- ProjectileEnemy ----

void ProjectileEnemy::OnStart() {
  Target::OnStart();
  // A projectile that appears after the stage has ended shows no flash and makes no firing sound.
  if (sceneManager && !sceneManager->stageEnded) SpawnEffects();
  if (sceneManager) {
    sceneManager->OnStageEndEvent.Subscribe<&ProjectileEnemy::HandleStageEnd>(this);
    subscribed_ = true;
  }
}

void ProjectileEnemy::OnDisable() {
  // The event holds a pointer to this object, so the subscription must be dropped before the
  // object goes away. The flag makes this a no-op for a projectile that never subscribed or has
  // already left.
  if (subscribed_ && sceneManager)
    sceneManager->OnStageEndEvent.Unsubscribe<&ProjectileEnemy::HandleStageEnd>(this);
  subscribed_ = false;
}

void ProjectileEnemy::SpawnEffects() {
  if (audioSrc) {
    audioSrc->pitch = Uniform(kEffectPitchMin, kEffectPitchMax) * globalVar.defaultPitchModifier;
    if (fireSound) audioSrc->PlayOneShot(fireSound);
  }
  if (particle_MuzzleFlash) particle_MuzzleFlash->Emit(1);
}

void ProjectileEnemy::targetHit(engine::Vec3, engine::Vec3, float, float) {
  // Without a scene manager nothing is counted and no health is taken; the projectile is just
  // removed after 3 s.
  if (!sceneManager) {
    engine::Destroy(GetObject(), kRemoveDelay);
    return;
  }
  CountOperation();
  CountShotHit();
  Register();
  // The counters above run even for a projectile already dead, and health may fall below 0; the
  // `alive` test is what keeps Die to one call.
  health -= 1;
  if (!alive) return;
  if (health > 0) {
    StartRoutine(playSound("hit"));
    return;
  }
  // The shot's direction plays no part: the projectile tumbles by -10 to 9 sideways on x and z and
  // by 10 to 24 upwards.
  Die({static_cast<float>(Whole(kTumbleSideMin, kTumbleSideMax)),
       static_cast<float>(Whole(kTumbleUpMin, kTumbleUpMax)),
       static_cast<float>(Whole(kTumbleSideMin, kTumbleSideMax))});
}

// A blast takes one health like a shot but counts no operation and no shot hit. Its force is
// ignored; only the direction matters, so a blast straight up throws the projectile up by 10 to
// 24.
void ProjectileEnemy::ReactToExplosion(float, engine::Vec3 direction) {
  health -= 1;
  if (!alive) return;
  if (health > 0) {
    StartRoutine(playSound("hit"));
    return;
  }
  Die(direction * static_cast<float>(Whole(kTumbleUpMin, kTumbleUpMax)));
}

// Callers must have checked `alive` first, because nothing here stops a second kill from counting
// and paying.
void ProjectileEnemy::Die(engine::Vec3 push) {
  engine::Transform& t = GetTransform();
  engine::Tween::Scale(t, t.LocalScale() * kDeathShrink, kDeathShrinkSeconds);
  // The mover stops before the body is freed, so the flight does not fight the fall. Gravity on
  // and kinematic off must then come before the torque and the push, which a kinematic body would
  // ignore.
  if (auto* mover = GetComponent<TweenObject>()) mover->StopMoving();
  const float m = ForceMultiplier();
  if (rb) {
    rb->useGravity = true;
    rb->isKinematic = false;
    rb->constraints = engine::kFreezeNone;
    rb->AddTorque(
        engine::Vec3(Whole(kSpinMin, kSpinMax), Whole(kSpinMin, kSpinMax), Whole(kSpinMin, kSpinMax)) * m);
    rb->AddForce(push * m);
  }
  // Death uses the hit clips too, since playSound knows no other type. The clip starts after 0.1
  // s, well inside the 3 s before the object is removed.
  StartRoutine(playSound("hit"));
  Vibrate();
  CountKill(&sceneManager::targetHit_projectileEnemy);
  // The kill is counted either way; only the points depend on what the spawner set.
  if (isWorthPoints) AwardPoints();
  alive = false;
  engine::Destroy(GetObject(), kRemoveDelay);
}

void ProjectileEnemy::HandleStageEnd() {
  // The end of the stage arrives as an ordinary hit of strength 1 at the projectile's own
  // position, so it takes the same route as a shot.
  TakeDamage(GetTransform().Position(), {0.0f, 1.0f, 0.0f}, 1.0f, 1.0f);
}

engine::Routine ProjectileEnemy::playSound(std::string type) {
  // The type is taken by value, so the routine keeps its own copy across this wait.
  co_await engine::WaitSeconds{kHitSoundWait};
  if (type != "hit" || hitSounds.empty() || !audioSrc) co_return;
  audioSrc->pitch = Uniform(kEffectPitchMin, kEffectPitchMax) * globalVar.defaultPitchModifier;
  audioSrc->PlayOneShot(hitSounds[engine::Engine::Get().Rng().Range(0, static_cast<int>(hitSounds.size()))]);
}

}  // namespace game
