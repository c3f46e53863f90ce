#pragma once
// Targets that break at their first counted hit and swap their intact look for a broken one: bottles (and
// whiskey bottles, which count as bottles), clay pigeons thrown by their own launch, glass panes and tin
// cans. The pieces of a broken version are scattered by the area blast, with no target told. None of them
// reacts to blasts.
#include <memory>
#include <vector>

#include "engine/scene/handle.h"
#include "game/targets/target.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// What the glass and clay kinds share: prepared broken versions, shatter clips, and the breaking itself.
class ShatterTarget : public Target {
 public:
  std::vector<engine::ObjectHandle> destroys;                     // broken versions, inactive after start-up
  std::vector<std::shared_ptr<engine::AudioClip>> shatterSounds;  // one plays per break

  void OnStart() override;
  void ReactToExplosion(float, engine::Vec3) override {}
  // A shatter clip after 0.25 s; start it with StartRoutine.
  engine::Routine playSound();

 protected:
  // Hides `original` and shows one broken version chosen at random (or all of them), each detached so
  // that it stays where it is in the world.
  void ShowBroken(bool all);
  // Pushes every body within `radius` away from this target, the new pieces included.
  void ScatterPieces(float radius, float force);
  // A shatter clip at once.
  void PlayShatterNow();
};

// A glass bottle that shatters into one of its broken versions; it faces a random way.
class Bottle : public ShatterTarget {
 public:
  float radius = 0.5f;        // of the piece-scattering blast
  float force = 15.0f;        // of that blast
  bool isWorthPoints = true;  // breaking it scores points

  void OnStart() override;
  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;

 private:
  void FaceRandomWay();
};

// A whiskey bottle: a bottle in every way, counted as one.
class Whiskey : public Bottle {};

// A clay disc thrown into the air by its own launch after a delay; only a disc in flight counts.
class ClayPigeon : public ShatterTarget {
 public:
  float radius = 0.5f;
  float force = 15.0f;
  float waitTimeInSeconds = 0.0f;        // start-up to the throw
  engine::Vec3 throwForce{0.0f};         // the push of the throw
  engine::Vec3 torqueForce{0.0f};        // the spin of the throw
  float xAxisThrowRandomization = 0.0f;  // bound of the random sideways share of the throw

  void OnStart() override;
  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
  void ThrowPigeon();
};

// A circular glass pane that shatters in place.
class GlassCircle : public ShatterTarget {
 public:
  bool isCountUniversalTarget = true;  // its kill counts towards the universal counter

  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
};

// A tin can that is pierced, knocked away and sprays.
class Can : public Target {
 public:
  engine::Handle<engine::ParticleSystem> spray;  // played at the kill
  bool startKinematic = true;                    // hangs still until hit
  bool applyBulletForcesRealistically = false;   // push along the shot (true) or a random tumble (false)
  bool isWorthPoints = true;

  void OnStart() override;
  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
  void ReactToExplosion(float, engine::Vec3) override {}

 private:
  void Push(engine::Vec3 pos, engine::Vec3 norm, float power);
};

}  // namespace game
