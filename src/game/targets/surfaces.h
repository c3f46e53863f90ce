#pragma once
// The scenery that answers shots: material surfaces (one family, each a row of what a hit does), a truck
// with a random paint, a barrier hung on a rope whose segments break, and a door that swings open at its
// first hit and can throw a posed ragdoll behind it. None of them registers a hit (no ricochet, no hit
// marker, no shot-hit count).
#include <array>
#include <memory>
#include <string>

#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "game/targets/target.h"

namespace engine {
class BoxCollider;
struct Material;
}  // namespace engine

namespace game {

class RagdollDummy;

// The surface kinds; each has a row of the surface table.
enum class SurfaceKind { Concrete, Metal, Plastic, Ground, Cardboard, GlassPane, Rubber, SkyWall, Wood };

// One material surface: a hit sounds and marks by its kind's row; some push or leave a bullet hole.
class Surface : public Target {
 public:
  explicit Surface(SurfaceKind kind) : kind_(kind) {}

  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
  void ReactToExplosion(float, engine::Vec3) override {}
  SurfaceKind Kind() const { return kind_; }

 protected:
  // What a kind adds to its row: a push before the hit sound, a push after it, a bullet hole last.
  virtual void PushBeforeSound(engine::Vec3 /*pos*/, float /*power*/) {}
  virtual void PushAfterSound(engine::Vec3 /*pos*/, engine::Vec3 /*norm*/, float /*power*/) {}
  virtual void LeaveBulletHole(engine::Vec3 /*pos*/, engine::Vec3 /*norm*/) {}

 private:
  SurfaceKind kind_;
};

class Concrete : public Surface {
 public:
  Concrete() : Surface(SurfaceKind::Concrete) {}
  bool isBulletHole = true;  // a hit also leaves the impact effect and a bullet-hole decal

 protected:
  void LeaveBulletHole(engine::Vec3 pos, engine::Vec3 norm) override;
};

class Metal : public Surface {
 public:
  Metal() : Surface(SurfaceKind::Metal) {}
};

class Plastic : public Surface {
 public:
  Plastic() : Surface(SurfaceKind::Plastic) {}
  bool applyBulletForces = false;  // a hit pushes the object into the surface hit

 protected:
  void PushAfterSound(engine::Vec3 pos, engine::Vec3 norm, float power) override;
};

class Ground : public Surface {
 public:
  Ground() : Surface(SurfaceKind::Ground) {}
};

class Cardboard : public Surface {
 public:
  Cardboard() : Surface(SurfaceKind::Cardboard) {}
  bool Moveable = false;      // a hit wakes the body and pushes it
  float force = 12.5f;        // the base push of a hit
  bool isWorthPoints = true;  // an objective area pays for it

  // A blast pushes the box away from its centre.
  void ReactToExplosion(float force, engine::Vec3 direction) override;

 protected:
  void PushBeforeSound(engine::Vec3 pos, float power) override;
};

class GlassPane : public Surface {
 public:
  GlassPane() : Surface(SurfaceKind::GlassPane) {}
};

class Rubber : public Surface {
 public:
  Rubber() : Surface(SurfaceKind::Rubber) {}
};

class SkyWall : public Surface {
 public:
  SkyWall() : Surface(SurfaceKind::SkyWall) {}
};

class Wood : public Surface {
 public:
  Wood() : Surface(SurfaceKind::Wood) {}
};

// A vehicle body that takes one of its paints at random when it starts.
class Truck : public Target {
 public:
  std::array<std::shared_ptr<engine::Material>, 3> truckMat;

  void OnStart() override;
  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
  void ReactToExplosion(float, engine::Vec3) override {}
};

// The base of a rope: raises OnRopeBreak when one of its segments breaks.
class RopeBaseExplainer : public engine::Component {
 public:
  std::string HOW_TO_USE =
      "Drag the target to hang into the connected body of this base's configurable joint.";
  engine::Event<> OnRopeBreak;

  void CallOnRopeBreak() { OnRopeBreak.Invoke(); }
};

// A barrier hung on a rope: it takes a mass of 200 once the rope breaks.
class Barrier : public Target {
 public:
  engine::Handle<RopeBaseExplainer> rope;  // required

  void OnCreate() override;
  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
  void ReactToExplosion(float, engine::Vec3) override {}
  void ApplyFallingEffects();
};

// One segment of a rope; it breaks when its health runs out.
class Rope : public Target {
 public:
  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
  void ReactToExplosion(float, engine::Vec3) override {}
};

// A door that swings open at its first hit and counts one universal hit.
class Door : public Target {
 public:
  bool isOpen = false;
  std::shared_ptr<engine::AudioClip> sfx_doorOpen;
  engine::Handle<RagdollDummy> knockTarget;  // an optional posed ragdoll standing behind it
  engine::Handle<engine::BoxCollider> boxCollider;

  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
  void ReactToExplosion(float, engine::Vec3) override {}
};

}  // namespace game
