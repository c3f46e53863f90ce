#pragma once
// Wind and warp. A wind area is a trigger volume with a direction and gusts that change every 0.1 to
// 0.7 s; an object with a WindTarget drifts and tumbles while it is inside one. A warp target moves the
// player to a warp point when it is shot, and can set a group of lights by their distance from it.
#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"
#include "game/targets/target.h"

namespace engine {
class Light;
class Rigidbody;
}  // namespace engine

namespace game {

// The wind volume, labelled "windArea".
class WindArea : public engine::Component {
 public:
  float minStrength = 0.1f;                 // the weakest gust, as a factor on direction
  float maxStrength = 1.0f;                 // the strongest
  engine::Vec3 direction{0.0f};             // the wind's direction and full force
  std::array<engine::Vec3, 3> windForce{};  // the three current gusts

  void OnStart() override;
  // One of the three gusts, at random.
  engine::Vec3 GetWindForce() const;
  // Re-rolls the gusts after a random wait, again and again; start it with StartRoutine.
  engine::Routine updateWindForce();
};

// Makes its object's body drift and spin while it is inside a wind area.
class WindTarget : public engine::Component {
 public:
  bool inWindZone = false;
  float sizeMultiplier = 0.0f;  // the response to the wind; 0 feels none
  int torqueDirection = 1;      // the sense of the spin: -1, 0 or 1
  engine::Handle<WindArea> wa;
  engine::Handle<engine::Rigidbody> rb;

  void OnStart() override;
  void OnPhysicsStep() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  // Picks a new spin sense after a random wait, again and again; start it with StartRoutine.
  engine::Routine ResetTorqueDirection();
};

// Lights that grow brighter with the square of their distance from a point.
class WarpLightManager : public engine::Component {
 public:
  engine::ObjectHandle player;
  std::vector<engine::Handle<engine::Light>> lights;
  float baseIntensity = 1.0f;        // within 1 unit
  float intensityMultiplier = 0.0f;  // growth with the square of the distance

  void OnStart() override;
  void UpdateLightIntensity(engine::Vec3 playerPos);
};

// A target that moves the player to a warp point when it is shot; it counts nothing.
class WarpPlayer : public Target {
 public:
  engine::ObjectHandle player;
  engine::ObjectHandle warpPosition;
  float warpHeightAdjustment = 0.0f;
  engine::Handle<WarpLightManager> lightIntensityMultiplier;  // updated after the warp, when set

  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
  void ReactToExplosion(float, engine::Vec3) override {}
};

}  // namespace game
