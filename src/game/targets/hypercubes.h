#pragma once
// Hypercubes: glowing cubes with health that glide towards the player one after another. Every hit takes
// health and shows the damage; the glow, the numbers on the faces and the light turn from green to yellow
// to red as the health falls. At 0 the cube counts, pays its points, is thrown by the shot, and shrinks
// away over 2 s. The spawner releases a stage's cubes on a timetable from spawn points used in turn.
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/tween/ease.h"
#include "game/targets/target_health.h"

namespace engine {
class Light;
class Text;
}  // namespace engine

namespace game {

class DeathCam;
class TweenObject;

class HyperCube : public TargetHealth {
 public:
  static constexpr float kLightIntensity = 0.005f;  // of a light whose colour is written in 0..255
  static constexpr float kShrinkSeconds = 2.0f;

  std::vector<engine::Handle<engine::Text>> txts_hp;      // the numbers on its faces
  engine::Handle<engine::Light> deathLight;               // follows the health colour
  engine::Handle<TweenObject> tweenMover;                 // its own mover, taken at start; may be absent
  engine::ObjectHandle middle;                            // the glowing core, whose material takes the colour
  engine::Color emissionColor{0.0f, 255.0f, 0.0f, 1.0f};  // the health colour last computed
  bool isTakingDamage = false;                            // false: 1 per hit; true: floor(base x damage)
  int damageOnHitBase = 3;
  engine::Handle<DeathCam> deathCam;  // the kill cam, when the stage has one (label "deathCam")

  void OnStart() override;
  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
  // Blasts leave a hypercube untouched.
  void ReactToExplosion(float, engine::Vec3) override {}
  void SetHpTexts();
  void SetHpColor();
  void SetHpTextsColor(engine::Color c);
  void ActivateDeathAnimation();
  void DestroySelf();

 private:
  bool ownMaterial_ = false;  // the core's material has been copied for this cube alone
};

class HypercubeSpawner : public engine::Component {
 public:
  static constexpr float kTravelSeconds = 10.0f;

  std::string prefab;                     // the HyperCube template
  std::vector<float> cubeSpawnIntervals;  // the wait before each cube; its length is the number of cubes
  std::vector<int> cubeHps;               // the health of each cube
  int spawnIntervalCount = 0;             // cubes released
  std::vector<engine::ObjectHandle> spawnLocations;
  int spawnLocationCount = 0;                              // the next spawn point
  std::vector<engine::ObjectHandle> destinationLocations;  // the destination of each spawn point

  void OnStart() override;
  // Releases one cube; its health comes from cubeHps and its ease is the glide's own.
  void spawnHypercube(int hp, engine::Ease easeType, float tweenTime);

 private:
  engine::Routine RunSpawner();
};

}  // namespace game
