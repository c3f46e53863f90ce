/*
 * Moves stage objects in two ways. Tweened objects start an engine tween whose completion callback
 * starts the next, so the movement goes on until a stop flag or a kill breaks the chain; the
 * follower re-arms itself with a timed call instead. The others change the transform directly once
 * a frame, by elapsed time, by a fixed step or by copying a target's position. Completion
 * callbacks hold a handle to their component and look it up when they fire, so a component that
 * has gone ends its chain. The wall and the sound board move nothing themselves: they send
 * animation triggers and play clips at the global pitch.
 */
#include "game/stage/movers.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/tween/tween.h"
#include "game/core/global_var.h"
#include "game/stage/scene_manager.h"
#include "game/targets/popups_gongs_buttons.h"

namespace game {

namespace {
constexpr int kRandomOffsetMin = -3, kRandomOffsetMax = 2;  // whole units around the object, the max excluded
constexpr float kRandomTimeMin = 2.0f, kRandomTimeMax = 6.0f;
constexpr float kFollowInterval = 0.05f;
constexpr float kStep = 0.1f;         // a frame-stepped mover's step, units
constexpr float kArrived = 0.00001f;  // closer than this, a move-toward mover stays
constexpr float kSwayXTimes = 3.0f;   // a sway in x takes timeX to this many times timeX
constexpr float kSwayYTimes = 4.0f;
constexpr const char* kSwayXId = "swayX";
constexpr const char* kSwayYId = "swayY";

engine::Random& Rng() { return engine::Engine::Get().Rng(); }
// Movers that step by the frame stand still while the game is paused (time scale 0).
bool Paused() { return engine::Time::Scale() <= 0.0f; }
// The instance id keeps a kill from touching another object's tween. Two tween movers on the same
// object would share the id, and stopping one would kill both moves.
std::string IdOf(const engine::Component& c) { return std::to_string(c.GetObject().InstanceId()); }
}  // namespace

// ---- TweenObject ----

void TweenObject::OnStart() {
  if (isAutoStartAutomatically) StartTween();
}

// Clears an earlier stop, so a stopped mover can be set going again from here. The id must be
// taken before RunTween, which tags the tween with it for StopMoving.
void TweenObject::StartTween() {
  uniqueId = IdOf(*this);
  stopped_ = false;
  if (TargetPosition) RunTween();
}

// Reads the target's position anew on each pass, so a target moved meanwhile is picked up at the
// next one, and applies DelayTime again each time. Without isYoyo the object stays at the target
// after the first pass, and later passes cover no distance unless the target moves.
void TweenObject::RunTween() {
  if (stopped_ || !TargetPosition) return;
  engine::Tween::Move(GetTransform(), TargetPosition->GetTransform().Position(), TweenTime)
      .SetDelay(DelayTime)
      .SetLoops(isYoyo ? 2 : 1, engine::LoopType::Yoyo)
      .SetEase(easeType)
      .SetId(uniqueId)
      .SetOwner(*this)
      .OnComplete([h = engine::Handle<TweenObject>(this)] {
        if (TweenObject* t = h.Get()) t->RunTween();
      });
}

void TweenObject::StopMoving() {
  // Raised before the kill, so that a completion callback cannot begin another pass.
  stopped_ = true;
  if (!uniqueId.empty()) engine::Tween::Kill(uniqueId);
}

// ---- TweenObjectRandom ----

void TweenObjectRandom::OnStart() {
  uniqueId = IdOf(*this);
  if (!TargetPosition) return;
  // The axes left out keep the object's own coordinate, so the move stays on the axes chosen.
  engine::Vec3 p = GetTransform().Position();
  // Draws run from -3 to 1: an object at x 10 gets a target between x 7 and x 11, and a draw of 0
  // adds no movement on that axis.
  if (isTweenX) p.x += float(Rng().Range(kRandomOffsetMin, kRandomOffsetMax));
  if (isTweenY) p.y += float(Rng().Range(kRandomOffsetMin, kRandomOffsetMax));
  if (isTweenZ) p.z += float(Rng().Range(kRandomOffsetMin, kRandomOffsetMax));
  TargetPosition->GetTransform().SetPosition(p);
  // Overrides the scene's TweenTime with 2 to 6 seconds, drawn once and kept for all later passes.
  TweenTime = Rng().Range(kRandomTimeMin, kRandomTimeMax);
  RunTween();
}

void TweenObjectRandom::RunTween() {
  if (stopped_ || !TargetPosition) return;
  engine::Tween::Move(GetTransform(), TargetPosition->GetTransform().Position(), TweenTime)
      .SetLoops(isYoyo ? 2 : 1, engine::LoopType::Yoyo)
      .SetEase(easeType)
      .SetId(uniqueId)
      .SetOwner(*this)
      .OnComplete([h = engine::Handle<TweenObjectRandom>(this)] {
        if (TweenObjectRandom* t = h.Get()) t->RunTween();
      });
}

// Nothing in this class lowers stopped_ again, so a stop is final, even one made before OnStart.
void TweenObjectRandom::StopMoving() {
  stopped_ = true;
  engine::Tween::Kill(uniqueId);
}

// ---- TweenObjectUpdating ----

void TweenObjectUpdating::OnStart() {
  uniqueId = IdOf(*this);
  FollowStep();
}

// Restarting a linear move this often makes an eased chase: with TweenTime 1 and a gap of 10
// units, about 0.5 is covered before the next step starts over from 9.5. The old tween is killed
// first so that two never pull at the object together, and a lost target leaves it standing.
void TweenObjectUpdating::FollowStep() {
  engine::Tween::Kill(uniqueId);
  if (TargetPosition)
    engine::Tween::Move(GetTransform(), TargetPosition->GetTransform().Position(), TweenTime)
        .SetEase(engine::Ease::Linear)
        .SetId(uniqueId)
        .SetOwner(*this);
  // Scheduled even without a target, so one assigned later is followed from the next step.
  Invoke<&TweenObjectUpdating::FollowStep>("FollowStep", kFollowInterval);
}

void TweenObjectUpdating::StopMoving() {
  // The pending step has to go as well as the tween, or it would start a new move within 0.05
  // seconds.
  CancelInvoke("FollowStep");
  engine::Tween::Kill(uniqueId);
}

// ---- TweenScale ----

void TweenScale::OnStart() { RunTween(); }

void TweenScale::RunTween() {
  engine::Tween::Scale(GetTransform(), TargetScale, TweenTime)
      .SetLoops(isYoyo ? 2 : 1, engine::LoopType::Yoyo)
      .SetEase(easeType)
      .SetOwner(*this)
      .OnComplete([h = engine::Handle<TweenScale>(this)] {
        if (TweenScale* t = h.Get()) t->RunTween();
      });
}

// ---- MoveObject ----

void MoveObject::OnStart() {
  if (!Move) return;
  if (Move_RandomDelay > 0.0f)
    Move_Delay =
        Move_Delay * Move_Delay * Rng().Range(Move_Delay - Move_RandomDelay, Move_Delay + Move_RandomDelay);
  Invoke<&MoveObject::setMoving>("setMoving", Move_Delay);
  if (Move_RandomSpeed > 0.0f)
    Move_Speed =
        Move_Speed * Move_Speed * Rng().Range(Move_Speed - Move_RandomSpeed, Move_Speed + Move_RandomSpeed);
}

// A stop made during the delay wins, because the scheduled call still arrives here.
void MoveObject::setMoving() {
  if (!stopped_) moving = true;
}

void MoveObject::StopMoving() {
  stopped_ = true;
  moving = false;
}

void MoveObject::OnFrame() {
  if (!Move || !moving) return;
  const float d = Move_Speed * engine::Time::Delta();
  engine::Vec3 step{0.0f};
  if (Move_Blue) step += engine::kForward * d;
  if (Move_BlueX) step -= engine::kForward * d;
  if (Move_Red) step += engine::kRight * d;
  if (Move_RedX) step -= engine::kRight * d;
  if (Move_Green) step += engine::kUp * d;
  GetTransform().Translate(step, engine::Space::Self);
}

// ---- PhysicsMover ----

namespace {
// One axis of the back-and-forth: a step along `axis` while the count runs, then the turn.
void SwingAxis(engine::Transform& t, engine::Vec3 axis, bool& positive, int& count, int distance) {
  // The sign of the count matches the direction and its size is the steps left. A distance of 500
  // gives 500 steps of 0.1, or 50 units, then one frame that only turns round. A distance of 0
  // flips the direction every frame without moving.
  if (positive) {
    if (count > 0) {
      t.Translate(axis * kStep, engine::Space::Self);
      count -= 1;
    } else {
      positive = false;
      count = -distance;
    }
  } else {
    if (count < 0) {
      t.Translate(-axis * kStep, engine::Space::Self);
      count += 1;
    } else {
      positive = true;
      count = distance;
    }
  }
}
}  // namespace

// Gives each count the sign of its starting direction; with the wrong sign SwingAxis would turn
// round on the first frame.
void PhysicsMover::OnStart() {
  moveXCount = moveXPositive ? moveXDistance : -moveXDistance;
  moveYCount = moveYPositive ? moveYDistance : -moveYDistance;
  moveZCount = moveZPositive ? moveZDistance : -moveZDistance;
}

void PhysicsMover::OnLateFrame() {
  if (Paused()) return;
  if (moveX) SwingAxis(GetTransform(), engine::kRight, moveXPositive, moveXCount, moveXDistance);
  if (moveY) SwingAxis(GetTransform(), engine::kUp, moveYPositive, moveYCount, moveYDistance);
  if (moveZ) SwingAxis(GetTransform(), engine::kForward, moveZPositive, moveZCount, moveZDistance);
}

// ---- PhysicsMoveTowards ----

void PhysicsMoveTowards::OnStart() { Invoke<&PhysicsMoveTowards::startMoving>("startMoving", startDelay); }

void PhysicsMoveTowards::startMoving() { isMoving = true; }

void PhysicsMoveTowards::StopMoving() { stopMoving = true; }

void PhysicsMoveTowards::OnLateFrame() {
  // stopMoving is separate from isMoving so that a stop during startDelay still holds after
  // startMoving has run.
  if (!isMoving || stopMoving || !target || Paused()) return;
  const engine::Vec3 from = GetTransform().Position();
  const engine::Vec3 to = target->GetTransform().Position();
  const float left = glm::distance(from, to);
  if (left < kArrived) return;
  // The last step lands on the target instead of passing it: with speed 0.1, a gap of 0.25 shrinks
  // to 0.15, then 0.05, then closes.
  GetTransform().SetPosition(left <= speed ? to : from + (to - from) / left * speed);
}

// ---- objectSway ----

void objectSway::OnStart() {
  SwayX();
  SwayY();
}

void objectSway::SwayX() {
  engine::Tween::Kill(kSwayXId);
  engine::Tween::MoveX(GetTransform(), Rng().Range(-numX, numX), Rng().Range(timeX, kSwayXTimes * timeX))
      .SetEase(engine::Ease::InOutQuad)
      .SetId(kSwayXId)
      .SetOwner(*this)
      .OnComplete([h = engine::Handle<objectSway>(this)] {
        if (objectSway* s = h.Get()) s->SwayX();
      });
}

void objectSway::SwayY() {
  engine::Tween::Kill(kSwayYId);
  // At least half of numY is used and the sign alternates, so by default y goes to between 0.15
  // and 0.3, then to between -0.3 and -0.15.
  const float y = Rng().Range(numY / 2.0f, numY) * (up ? 1.0f : -1.0f);
  up = !up;
  engine::Tween::MoveY(GetTransform(), y, Rng().Range(timeY, kSwayYTimes * timeY))
      .SetEase(engine::Ease::InOutQuad)
      .SetId(kSwayYId)
      .SetOwner(*this)
      .OnComplete([h = engine::Handle<objectSway>(this)] {
        if (objectSway* s = h.Get()) s->SwayY();
      });
}

// ---- Obstacle_Wall ----

void Obstacle_Wall::OnCreate() {
  if (button)
    button->OnButtonTriggered.Subscribe<&Obstacle_Wall::ButtonPressed>(this);
  else
    engine::LogError("Obstacle_Wall '{}' has no button; set the button target that toggles it.",
                     GetObject().Name());
  if (isStartDown) {
    if (anim) anim->SetTrigger("dropDown");
    // Must agree with the trigger just sent, since ButtonPressed picks the next animation and
    // sound from this flag alone.
    isWallUp = false;
  }
}

void Obstacle_Wall::ButtonPressed(bool state) {
  engine::Log(std::string("buttonTriggerBool: ") + (state ? "True" : "False"));
  if (audioSrc) audioSrc->pitch = globalVar.defaultPitchModifier;
  if (isWallUp) {
    if (audioSrc && sfx_bloody) audioSrc->PlayOneShot(sfx_bloody);
    if (anim) anim->SetTrigger("dropDown");
  } else {
    if (audioSrc && sfx_bloody2) audioSrc->PlayOneShot(sfx_bloody2);
    if (anim) anim->SetTrigger("riseUp");
  }
  isWallUp = !isWallUp;
}

// ---- UpdatePosition ----

void UpdatePosition::OnStart() {
  if (engine::Object* o = engine::FindWithLabel("sceneManager"))
    SceneManager = o->GetComponent<sceneManager>();
}

void UpdatePosition::OnLateFrame() {
  if (!isUpdatingPosition || !target) return;
  // After the win the object keeps the last position it was given. Without a scene manager it goes
  // on following.
  if (SceneManager && SceneManager->stageWon) return;
  GetTransform().SetPosition(target->GetTransform().Position());
}

// ---- StageSounds ----

void StageSounds::OnStart() {
  audioSrc = GetComponent<engine::AudioSource>();
  doorKickWood = engine::Resources::Load<engine::AudioClip>("SFX/door_Kick_Wood");
  targetPopUp = engine::Resources::Load<engine::AudioClip>("SFX/sfx_popup");
}

void StageSounds::sfx_doorKickWood() { Play(doorKickWood); }
void StageSounds::sfx_targetPopUp() { Play(targetPopUp); }

// A missing source or clip means silence. The pitch is set again before each sound because the
// source keeps whatever was set on it last.
void StageSounds::Play(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!audioSrc || !clip) return;
  audioSrc->pitch = globalVar.defaultPitchModifier;
  audioSrc->PlayOneShot(clip);
}

}  // namespace game
