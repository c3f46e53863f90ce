#pragma once
// Trigger zones: invisible trigger volumes of a stage scene that judge the stage when something touches
// them. Targets reaching the player's line fail the stage (or win it), escaping targets fail it, objects
// carried into a goal win or score, destroy zones remove what falls in, and a few zones push objects. All
// share one base (the controller and the HUD found at start, the tests on the touching collider), and the
// zones that only judge are rows of one table.
#include <cstdint>
#include <deque>
#include <set>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Collider;
}

namespace game {

class sceneManager;
class AbstractTargetManager;
class BossLoseExplosion;
class DummyAI;
class RagdollDummy;
class Target;
class HUD;
class HUDDamageDisplay;

class TriggerZone : public engine::Component {
 public:
  engine::Handle<game::sceneManager> sceneManager;  // found by its label at start

  void OnStart() override;

 protected:
  // The Target of the touching collider's object (or of the object it belongs to), or null.
  static Target* TargetOf(const engine::Collider& other);
  static Target* LiveTargetOf(const engine::Collider& other);
  // The touching collider's object carries the label "target".
  static bool IsLabelledTarget(const engine::Collider& other);
  // The HUD and its damage display, for the zones that score: the display among the children of the
  // object labelled "HUD", the HUD of the child "HUD" of the object labelled "GUI".
  void FindHud();
  // +100 points with their pop-up and the score counter's refresh.
  void ScorePoints();

  engine::Handle<HUD> hud;
  engine::Handle<HUDDamageDisplay> hudDamageDisplay;
};

// ---- zones that only judge the stage ----

// Which contact a judging zone answers, what it asks of the touching object, and how it ends the stage.
struct JudgingRule {
  enum class Contact { Enter, Exit };
  Contact contact;
  bool needsLabel;                        // the object must be labelled "target"
  bool needsAlive;                        // its Target must be alive (else any Target, alive or not)
  bool win;                               // stageEnd(true) rather than stageEnd(false)
  bool (*kind)(const Target&) = nullptr;  // the kind of target it answers; null for any
};

class JudgingZone : public TriggerZone {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 protected:
  explicit JudgingZone(const JudgingRule& rule) : rule_(&rule) {}
  JudgingZone(const JudgingZone&) = default;

 private:
  void Judge(engine::Collider& other);
  const JudgingRule* rule_;
};

namespace zone_rules {
using C = JudgingRule::Contact;
inline constexpr JudgingRule kFail{C::Enter, false, true, false};
inline constexpr JudgingRule kFailOnTouch{C::Enter, true, true, false};
inline constexpr JudgingRule kEscape{C::Exit, true, false, false};
inline constexpr JudgingRule kWin{C::Enter, false, true, true};
inline constexpr JudgingRule kWinAliveOrDead{C::Enter, false, false, true};
bool IsRisingBalloon(const Target& t);
bool IsHangingCan(const Target& t);
inline constexpr JudgingRule kBalloonEscape{C::Enter, true, true, false, &IsRisingBalloon};
inline constexpr JudgingRule kCanEscape{C::Enter, true, true, false, &IsHangingCan};
}  // namespace zone_rules

// Fails the stage when anything with a live Target enters.
class enterTriggerFail final : public JudgingZone {
 public:
  enterTriggerFail() : JudgingZone(zone_rules::kFail) {}
};
// The same zone where the stage's bullets die.
class enterTriggerFailBulletDeath final : public JudgingZone {
 public:
  enterTriggerFailBulletDeath() : JudgingZone(zone_rules::kFail) {}
};
// Fails the stage when a live target labelled "target" touches it.
class FailOnTouchTarget final : public JudgingZone {
 public:
  FailOnTouchTarget() : JudgingZone(zone_rules::kFailOnTouch) {}
};
// Fails the stage when a target labelled "target" leaves it, alive or not.
class TargetEscapeArea final : public JudgingZone {
 public:
  TargetEscapeArea() : JudgingZone(zone_rules::kEscape) {}
};
// Wins the stage when anything with a live Target enters.
class enterTriggerWin final : public JudgingZone {
 public:
  enterTriggerWin() : JudgingZone(zone_rules::kWin) {}
};
// Wins the stage when anything with a Target enters, alive or not.
class enterTriggerWinAliveOrDead final : public JudgingZone {
 public:
  enterTriggerWinAliveOrDead() : JudgingZone(zone_rules::kWinAliveOrDead) {}
};

// Fails the stage when a live, free-rising balloon labelled "target" gets away into it.
class EnterBalloonTriggerFail final : public JudgingZone {
 public:
  EnterBalloonTriggerFail() : JudgingZone(zone_rules::kBalloonEscape) {}
};
// Fails the stage when a live can hanging under a balloon, labelled "target", gets away into it.
class EnterPopCanTriggerFail final : public JudgingZone {
 public:
  EnterPopCanTriggerFail() : JudgingZone(zone_rules::kCanEscape) {}
};

// ---- zones with effects of their own ----

// Finishes a live attacker that reaches it.
class DummyKillZone final : public TriggerZone {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

// A live target reaching it destroys `destroyTarget` with three hits and fails the stage 0.5 s later.
class TargetDestroyArea final : public TriggerZone {
 public:
  static constexpr int kHits = 3;
  static constexpr float kLoseDelay = 0.5f;  // game seconds
  engine::Handle<Target> destroyTarget;

  void OnTriggerEnter(engine::Collider& other) override;
  void StageLose();
};

// Counts each Target that enters once, as a collider-trigger hit that may score.
class EnterTriggerTargetCount final : public TriggerZone {
 public:
  std::set<int> countedTargets;  // object ids already counted

  void OnStart() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

// An objective area: each target carried into it scores once; every entry stops its mover.
class EnterTriggerForPoints final : public TriggerZone {
 public:
  void OnStart() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

// Counts and scores each chicken that enters, once.
class EnterTriggerChickenCount final : public TriggerZone {
 public:
  std::set<int> chickensCounted;  // the chickens' object ids

  void OnStart() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

// Removes live targets that fall in, 0.1 s after each arrives, and counts them as destroyed.
class enterTriggerDestroy final : public TriggerZone {
 public:
  static constexpr float kDestroyDelay = 0.1f;  // game seconds
  bool removeObject = true;
  engine::Handle<engine::Collider> killShot;  // the latest collider to enter

  void OnTriggerEnter(engine::Collider& other) override;
  // Handles the earliest arrival still waiting.
  void DestroySelf();

 private:
  std::deque<engine::Handle<engine::Collider>> waiting_;  // arrivals in order, each handled once
};

// ---- zones that answer enemy bodies ----

// The player's line (or, set the other way, the goal): the first standing dummy or live pip figure to reach
// it wins for its side. A dummy that arrives as a ragdoll and stands up inside counts too.
class enterTrigger final : public TriggerZone {
 public:
  engine::Handle<BossLoseExplosion> bossLoseExplosion;  // the fail cinematic, found by its label at start
  bool isFailTrigger = true;                            // the arrival fails the stage; false: it wins it
  bool isTriggeredStageEnd = false;                     // the zone has acted, for good

  void OnStart() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;

 private:
  void Arrive(engine::Collider& other, bool dummiesOnly);
};

// Counts every limb of an enemy body that enters; enough of them win the stage.
class DummyVictoryArea final : public TriggerZone {
 public:
  int pointsForVictory = 0;
  int totalPoints = 0;

  void OnTriggerEnter(engine::Collider& other) override;
};

// Removes the dummies that reach it and counts them as destroyed (and, when set, as dummy hits).
class enterTriggerDestroyDummyAI final : public TriggerZone {
 public:
  bool isCountDummyHit = false;

  void OnTriggerEnter(engine::Collider& other) override;
};

// Tells the wave manager that a living dummy is near the player.
class enterWarningIndicatorTrigger final : public TriggerZone {
 public:
  engine::Handle<AbstractTargetManager> targetManager;  // among the zone's parents, found at start

  void OnStart() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

// The player walking in sets off the shooters, and a moment later pushes the props meant to fly.
class ShootTrigger final : public TriggerZone {
 public:
  engine::Handle<RagdollDummy> enemy1, enemy2, enemy3, enemy4, enemy5, enemy6;  // each optional
  float timeToWait = 0.0f;  // game seconds from the shot to the pushes
  engine::ObjectHandle gameObjectToMoveOnShot1, gameObjectToMoveOnShot2, gameObjectToMoveOnShot3;
  engine::Vec3 forceToApply1{0.0f}, forceToApply2{0.0f}, forceToApply3{0.0f};  // plain forces, not scaled

  void OnTriggerEnter(engine::Collider& other) override;
  void ShootOtherObjects();
};

// Anything entering hits `targetToAddForceTo` at the zone's position.
class EnterTriggerAddForce final : public TriggerZone {
 public:
  static constexpr float kPower = 10.0f;
  static constexpr float kDamage = 10.0f;
  engine::Handle<Target> targetToAddForceTo;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
