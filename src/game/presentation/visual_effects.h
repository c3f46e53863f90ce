#pragma once
// Small self-contained effects, each animating the one object it sits on from its own fields: the gun's
// muzzle flash and tracer, a dust puff and a smoke ring made of sprites, timed removal, a pulsing scale,
// constant turns, a random sprite and the walking switch. Effect templates remove themselves. Everything
// follows game time, so slow motion slows the effects and a pause stops the turning ones.
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/ease.h"

namespace engine {
class Animator;
class MeshRenderer;
class Object;
struct Material;
}  // namespace engine

namespace game {

class sceneManager;

// The gun's muzzle flash: a flash that shrinks away and two smoke puffs that drift and fade.
class fx_muzzleFlash : public engine::Component {
 public:
  engine::Handle<engine::Object> flash;  // the flash sprite
  engine::Handle<engine::Object> smoke1, smoke2;
  engine::Handle<engine::MeshRenderer> smoke1sprite, smoke2sprite;
  bool suppressed = false;  // a suppressed gun shows smoke and no flash
  bool Big = false;         // a larger flash

  void OnCreate() override;
  void HideFlash();  // the kill-cam shot hides the flash it spawned last
  void muzzleFin();  // the flash has shrunk away
  void smoke1Fin();  // the first puff has drifted off
  void remover();    // the whole effect is done
};

// A bullet tracer: it thins out while the gun carries it to the hit, then removes itself; a camera that
// rides on it (the kill cam's) is set down in the scene first.
class fx_tracer : public engine::Component {
 public:
  void OnCreate() override;
  void remover();
};

// The puff of dust where a shot hits the ground: an impact flash, a tower of dust and two small puffs.
class fx_dustPuff : public engine::Component {
 public:
  engine::Handle<engine::Object> fx_impact, fx_tower, fx_puff1, fx_puff2;
  engine::Handle<engine::MeshRenderer> fx_impact_renderer, fx_tower_renderer, fx_puff1_renderer,
      fx_puff2_renderer;
  int ran = 0;  // working values of the random draws
  float ranX = 0.0f, ranY = 0.0f;

  void OnCreate() override;

 private:
  void Puff(engine::Object& puff, engine::MeshRenderer* sprite, float maxScale, float seconds);
};

// A ring of smoke that widens and fades.
class fx_SmokeRing : public engine::Component {
 public:
  engine::Handle<engine::Object> puff1;
  engine::Handle<engine::MeshRenderer> puff1sprite;

  void OnCreate() override;
  void remover();  // removes the ring at once
};

// Removes its object `delay` seconds after it is created.
class destroyer : public engine::Component {
 public:
  float delay = 0.0f;
  void OnCreate() override;
};

// Pulses its object's scale between 1 and 1.1 for as long as it lives.
class GrowShrink : public engine::Component {
 public:
  float ShrinkTime = 2.0f;
  engine::Ease shrinkEase = engine::Ease::InOutCirc;
  void OnCreate() override;
};

// The turning components share one step: a turn about one of the object's own axes each physics step.
enum class TurnAxis { Side, Vertical, Depth };
void TurnStep(engine::Component& self, TurnAxis axis, float degrees);

// Turns about its own depth axis while `rotate` is set, whatever the time scale.
class Rotator : public engine::Component {
 public:
  float rotationSpeed = 2.0f;  // degrees a physics step
  bool rotate = false;
  void OnPhysicsStep() override;
};

// Turns the camera about its vertical axis until the stage ends.
class RotateCamera : public engine::Component {
 public:
  float rotationSpeed = 0.5f;                       // degrees a physics step at time scale 1
  engine::Handle<game::sceneManager> sceneManager;  // found by label when the scene starts
  void OnStart() override;
  void OnPhysicsStep() override;
};

// Turns about its own side axis, slowed by the time scale.
class RotateObject : public engine::Component {
 public:
  float rotationSpeed = 0.5f;
  void OnPhysicsStep() override;
};

// Turns an interface element about its depth axis, slowed by the time scale.
class RotateObject_UI : public engine::Component {
 public:
  float rotationSpeed = 0.5f;
  void OnPhysicsStep() override;
};

// Spins a wheel by a degree a physics step, forwards on the right side and backwards on the left.
class rotateWheelEffect : public engine::Component {
 public:
  bool isRightSideWheel = false;
  void OnPhysicsStep() override;
};

// Shows one of its looks, drawn at random, on its object's renderer.
class spriteRandomizer : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::Material>> sprites;
  int rand = 0;  // the index drawn
  void OnCreate() override;
};

// Tells the walking animator whether the player moved since the last frame.
class AnimatePlayerWalking : public engine::Component {
 public:
  engine::Handle<engine::Object> player;
  engine::Handle<engine::Animator> walkingAnimator;
  engine::Vec3 prevPos{0.0f};
  bool isPlayingAnimation = false;  // kept for scenes that set it; nothing reads it
  void OnFrame() override;
};

// A placeholder that scenes keep where a tween used to be; it does nothing.
class RemoveTween : public engine::Component {};

}  // namespace game
