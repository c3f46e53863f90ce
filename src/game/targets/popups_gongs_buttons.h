#pragma once
// Range targets that stage scripts drive or that drive the stage: the hinged pop-up plate and its carrier,
// the gong that hangs still until its first hit, the shootable toggle button, and a stage component that
// switches objects on at given universal hit counts. None of the targets reacts to blasts.
#include <memory>

#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "game/targets/target.h"

namespace engine {
class HingeJoint;
}

namespace game {

class PopupTargetBase;

// The shootable plate of a pop-up target. Only a raised plate counts; it is lowered by the hit.
class PopupTarget : public Target {
 public:
  engine::Handle<PopupTargetBase> ptb;  // its carrier

  void OnStart() override;
  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
  void ReactToExplosion(float, engine::Vec3) override {}
};

// The hinged carrier of a pop-up plate: its hinge spring swings the plate up and down.
class PopupTargetBase : public engine::Component {
 public:
  engine::Handle<engine::HingeJoint> hj;          // the hinge; its spring is switched on in the scene
  engine::Handle<PopupTarget> target;             // the plate it carries
  std::shared_ptr<engine::AudioClip> popupSound;  // played when the plate is raised
  engine::Handle<engine::AudioSource> audioSrc2;  // its own sound source

  void OnStart() override;
  // Raises the plate: it counts hits again.
  void popUpTarget();
  // Lowers the plate: it counts nothing until raised.
  void popDownTarget();

 private:
  void SetHingeTarget(float degrees);
};

// A gong: kinematic until its first hit, then free under physics. An innocent gong counts a penalty.
class Gong : public Target {
 public:
  bool Innocent = false;

  void OnStart() override;
  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
  void ReactToExplosion(float, engine::Vec3) override {}
};

// A shootable toggle: each hit switches it on or off, changes the stage's button counter and raises
// OnButtonTriggered (true when switched on). It is never retired.
class target_Button : public Target {
 public:
  engine::ObjectHandle dark;                  // shown while the button is on
  engine::ObjectHandle green;                 // shown while the button is off
  bool isButtonActivated = false;             // on or off
  engine::Handle<engine::Animator> animator;  // with the state "TargetButton", the press
  engine::Event<bool> OnButtonTriggered;      // true when switched on, false when switched off
  bool isWorthPoints = true;                  // switching on scores points

  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
  void ReactToExplosion(float, engine::Vec3) override {}
};

// Switches on up to two objects when the universal hit counter stands at given values, in order.
class Target_Activate : public engine::Component {
 public:
  engine::Handle<game::sceneManager> sceneManager;  // set by the scene
  int activateNumber = 1;                           // the next step: 1, 2, then 3 when done
  engine::ObjectHandle TargetActivate1;
  int TargetActivateAfterHits1 = 0;
  engine::ObjectHandle TargetActivate2;
  int TargetActivateAfterHits2 = 0;

  void OnStart() override;
  void OnFrame() override;
};

}  // namespace game
