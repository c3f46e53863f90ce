#pragma once
// Clay plates and red ring targets. A white plate is one to hit, a red one one not to hit; both break into
// pieces at a hit and count only the first. Bonus plates pay cash, and the two spawners make plates from
// four templates by percentages, the launcher again and again, thrown upwards. A ring target is up to four
// zones, the middle and three rings around it; the zone a shot reaches first decides what it pays. None of
// them reacts to blasts.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/routine.h"
#include "game/targets/target.h"

namespace engine {
struct Material;
}

namespace game {

// What both plates share: the intact model, the pieces, the shatter sound and the first-hit count.
class PlateBase : public Target {
 public:
  engine::ObjectHandle plate;                                     // the intact plate, off once broken
  std::vector<engine::ObjectHandle> explodedParts;                // the pieces, waiting switched off
  std::vector<std::shared_ptr<engine::AudioClip>> shatterSounds;  // one plays per break
  bool white = true;                                              // a plate to hit
  bool red = false;                                               // a plate not to hit

  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
  void ReactToExplosion(float, engine::Vec3) override {}
  // Breaks the plate and scatters its pieces; the position is not used.
  virtual void Explode(engine::Vec3 pos);
  // A shatter clip after 0.3 s; start it with StartRoutine.
  engine::Routine playSound();

 protected:
  // What a bonus plate adds to a white plate's count, before its points.
  virtual void PayWhite() {}
};

// A plate of the range; while isDestroyed is set it does not break.
class Plate : public PlateBase {
 public:
  bool isDestroyed = false;

  void Explode(engine::Vec3 pos) override;
};

// A plate of the bonus stages: a white one also pays rewardAmount.
class PlateBonus : public PlateBase {
 public:
  int rewardAmount = 10;

 protected:
  void PayWhite() override;
};

// The four templates and their chances; plate D takes what the other three leave.
struct PlateTemplates {
  std::string plate_a, plate_b, plate_c, plate_d;  // prefab names
  int plate_a_spawn_percent = 0;
  int plate_b_spawn_percent = 0;
  int plate_c_spawn_percent = 0;
  int plate_d_spawn_percent = 0;  // never read

  // The template of a roll r in 1..100.
  const std::string& Choose(int r) const;
};

// A steady force on its object's body every physics step, not scaled for slow motion.
class ConstantForce : public engine::Component {
 public:
  engine::Vec3 force{0.0f};

  void OnPhysicsStep() override;
};

// Creates one plate, chosen from its templates, as its child when it starts.
class PlateBonusSpawner : public engine::Component {
 public:
  PlateTemplates templates;

  void OnStart() override;
};

// Creates plates from its templates at random intervals and throws each one upwards; it runs until its
// object goes.
class PlateBonusSpawnerLauncher : public engine::Component {
 public:
  PlateTemplates templates;

  void OnStart() override;
  // Creates and launches one plate and schedules the next. Called by name.
  void SpawnPlate();
  // Gives the new plate its body and its throw; start it with StartRoutine.
  engine::Routine LaunchPlateUp(engine::ObjectHandle plate);
};

// One zone of a ring target. The scene sets one zone flag; the first zone hit pays by the zone table and,
// with isOneHit, kills the whole target.
class RedRing : public Target {
 public:
  bool Middle = false;
  bool Ring1 = false;
  bool Ring2 = false;
  bool Ring3 = false;
  bool isOneHit = true;
  engine::Handle<RedRing> otherRing1;  // the other zones of the same target
  engine::Handle<RedRing> otherRing2;
  engine::Handle<RedRing> otherRing3;
  engine::Handle<RedRing> redRingMiddle;  // zones that take deadMaterial when the target dies
  engine::Handle<RedRing> redRing2;
  std::shared_ptr<engine::Material> deadMaterial;
  engine::ObjectHandle originalPart;                // shows this zone; hidden when it breaks
  std::vector<engine::ObjectHandle> explodedParts;  // the zone's pieces, held still until it breaks
  bool isBroken = false;                            // the zone has broken: it pays nothing more

  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
  void ReactToExplosion(float, engine::Vec3) override {}
  // Breaks this zone; the position is not used. A zone breaks once.
  void Explode(engine::Vec3 pos);
};

}  // namespace game
