#pragma once
// Orbs: a ball built of separate parts around a core with health. Every shot on a part costs the orb one
// point, whatever the gun, nudges it towards its centre and flashes the parts; as the health passes the
// orb's thresholds the struck part breaks off, shrinks and flies away scattering the pieces it carries.
// At 0 every remaining part breaks off at once and the orb counts its kill. Blasts only shove the parts.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"
#include "game/enemies/enemy_health.h"
#include "game/targets/target.h"

namespace engine {
class AudioClip;
class AudioSource;
class MeshRenderer;
class Rigidbody;
struct Material;
}  // namespace engine

namespace game {

class OrbPart;
class sceneManager;
class TweenObject;

class Orb : public Health {
 public:
  bool isRandomlyRotated = true;
  bool isHopping = false;
  std::vector<int> losePartPercentages;  // health thresholds in percent, highest first
  int lostPartsCount = 0;                // thresholds used
  std::vector<engine::Handle<OrbPart>> childParts;
  engine::Handle<TweenObject> tweener;  // the mover that carries it, or none
  std::vector<std::shared_ptr<engine::AudioClip>> hitSounds;
  std::vector<std::shared_ptr<engine::AudioClip>> dieSounds;
  engine::Handle<game::sceneManager> sceneManager;
  engine::Handle<engine::AudioSource> audioSrc;
  engine::Handle<engine::Rigidbody> rb;

  void OnStart() override;
  // A hit passed on by a part: one point of health, a push along `forceDir` x power. Returns whether this
  // hit killed the orb, so that the struck part reports the kill.
  bool targetHit(engine::Vec3 pos, engine::Vec3 forceDir, float power, float damage);
  // Whether the struck part breaks off now: at most one threshold per hit.
  bool checkLosePart();
  void ActivateHitParts();
  void ActivateDeath();
  void Hop();
  engine::Routine playSound(std::string type);

 private:
  bool dead_ = false;  // its kill has happened
};

class OrbPart : public Target {
 public:
  engine::Handle<Orb> parent;
  float minForce = 20.0f;  // break-off push per unit of power
  float maxForce = 40.0f;
  engine::Handle<engine::MeshRenderer> meshRenderer;  // taken when created
  std::shared_ptr<engine::Material> startingMaterial;
  std::shared_ptr<engine::Material> flashMaterial;
  float flashTime = 0.1f;

  void OnCreate() override;
  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
  void ReactToExplosion(float force, engine::Vec3 direction) override;
  void ReactToParentHit();
  void ReactToParentDeath();
  // The break-off: loose, a quarter of its size, thrown from the orb, gone 6 s later. Once only.
  void ReactToDeath(engine::Vec3 pos, float power);
  void ejectDeadParts(float power);
  void ResetMaterial();
};

}  // namespace game
