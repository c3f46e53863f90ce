#pragma once
// The small movers of stage scenes: tween movers that carry an object to a point and back (also random and
// following variants), a scale pulser, a straight-line mover started after a delay, back-and-forth and
// move-toward movers stepped by the frame, an idle sway, a wall raised and lowered by a button target, a
// holder that keeps one object on another, and the stage's sound board for animation events. Targets stop
// their movers when hit; the stage controller stops up to three tween movers when the stage ends.
#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/ease.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class sceneManager;
class target_Button;

// Moves its object to TargetPosition over TweenTime after DelayTime (there and back with isYoyo), again and
// again, until stopped.
class TweenObject : public engine::Component {
 public:
  bool isYoyo = true;
  engine::ObjectHandle TargetPosition;
  float TweenTime = 1.0f;
  float DelayTime = 0.0f;
  engine::Ease easeType = engine::Ease::InOutSine;
  std::string uniqueId;  // the tween id, from its object
  bool isAutoStartAutomatically = true;

  void OnStart() override;
  // Takes the id and starts the move; stage scripts call it when auto-start is off.
  void StartTween();
  // Kills the move; the object stays where it is and does not restart.
  void StopMoving();

 private:
  void RunTween();
  bool stopped_ = false;
};

// A tween mover whose target is placed once at random around its object, on the axes chosen.
class TweenObjectRandom : public engine::Component {
 public:
  bool isTweenX = false, isTweenY = false, isTweenZ = false;
  bool isYoyo = true;
  engine::ObjectHandle TargetPosition;
  float TweenTime = 1.0f;
  engine::Ease easeType = engine::Ease::InOutSine;
  std::string uniqueId;

  void OnStart() override;
  void StopMoving();

 private:
  void RunTween();
  bool stopped_ = false;
};

// Follows TargetPosition, restarting a linear move to it 20 times a second of game time.
class TweenObjectUpdating : public engine::Component {
 public:
  engine::ObjectHandle TargetPosition;
  float TweenTime = 1.0f;
  std::string uniqueId;

  void OnStart() override;
  void StopMoving();
  // Restarts the move to the target's present position; called by name.
  void FollowStep();
};

// Scales its object to TargetScale and back, for good.
class TweenScale : public engine::Component {
 public:
  bool isYoyo = true;
  engine::Vec3 TargetScale{1.0f};
  float TweenTime = 1.0f;
  engine::Ease easeType = engine::Ease::InOutSine;

  void OnStart() override;

 private:
  void RunTween();
};

// Moves its object along its own axes at Move_Speed, starting Move_Delay seconds after it starts.
class MoveObject : public engine::Component {
 public:
  bool Move = false;
  float Move_Speed = 0.5f;  // units per second
  float Move_RandomSpeed = 0.0f;
  float Move_Delay = 0.0f;  // seconds
  float Move_RandomDelay = 0.0f;
  bool Move_Blue = false;   // forward
  bool Move_BlueX = false;  // backward
  bool Move_Red = false;    // right
  bool Move_RedX = false;   // left
  bool Move_Green = false;  // up
  bool moving = false;

  void OnStart() override;
  void OnFrame() override;
  // Called by name after the delay: starts moving unless stopped meanwhile.
  void setMoving();
  // Stops the object for good.
  void StopMoving();

 private:
  bool stopped_ = false;
};

// Swings its object back and forth along its chosen local axes by 0.1 units a frame, `distance` steps
// each way. It steps by the frame, not by game time, and holds while the game is paused.
class PhysicsMover : public engine::Component {
 public:
  bool moveX = false, moveY = false, moveZ = false;
  bool moveXPositive = true, moveYPositive = true, moveZPositive = true;
  int moveXDistance = 500, moveYDistance = 500, moveZDistance = 500;  // steps
  int moveXCount = 0, moveYCount = 0, moveZCount = 0;

  void OnStart() override;
  void OnLateFrame() override;
};

// Moves its object straight toward `target` by `speed` a frame once started; it holds while paused.
class PhysicsMoveTowards : public engine::Component {
 public:
  engine::ObjectHandle target;
  float startDelay = 0.0f;  // seconds
  bool isMoving = false;
  bool stopMoving = false;
  float speed = 0.1f;  // units per frame

  void OnStart() override;
  void OnLateFrame() override;
  void startMoving();
  void StopMoving();
};

// An idle sway of its object in world x and y. The tween ids are shared: one swaying object per scene.
class objectSway : public engine::Component {
 public:
  float numX = 0.2f;
  float timeX = 0.5f;
  float numY = 0.3f;
  float timeY = 0.75f;
  bool up = true;

  void OnStart() override;

 private:
  void SwayX();
  void SwayY();
};

// A wall that a button target raises and lowers, with a sound each way.
class Obstacle_Wall : public engine::Component {
 public:
  engine::Handle<target_Button> button;
  engine::Handle<engine::Animator> anim;
  bool isStartDown = false;
  engine::Handle<engine::AudioSource> audioSrc;
  std::shared_ptr<engine::AudioClip> sfx_bloody;   // the wall going down
  std::shared_ptr<engine::AudioClip> sfx_bloody2;  // the wall coming up
  bool isWallUp = true;

  void OnCreate() override;
  // Toggles the wall, whatever the state the button sends.
  void ButtonPressed(bool state);
};

// Keeps its object on `target`'s position after every frame until the stage is won or it is told to stop.
class UpdatePosition : public engine::Component {
 public:
  engine::Handle<game::sceneManager> SceneManager;
  engine::ObjectHandle target;
  bool isUpdatingPosition = true;

  void OnStart() override;
  void OnLateFrame() override;
};

// The stage's sound board for animation events.
class StageSounds : public engine::Component {
 public:
  engine::Handle<engine::AudioSource> audioSrc;
  std::shared_ptr<engine::AudioClip> doorKickWood;
  std::shared_ptr<engine::AudioClip> targetPopUp;

  void OnStart() override;
  void sfx_doorKickWood();
  void sfx_targetPopUp();

 private:
  void Play(const std::shared_ptr<engine::AudioClip>& clip);
};

}  // namespace game
