#pragma once
// DummyNavigation: walks an active-ragdoll dummy across the navigation mesh towards its goal. It sits on
// the dummy's animated body beside the animator and the navigation agent: the agent plans and simulates
// the position, the animator plays the walk from the agent's velocity, and the body is put on the agent's
// position at each animation step. The dummy stands up first, walks through up to five sets of way-points
// (A to E) and then to a random point near the goal, re-planning twice a second; it stops while knocked off
// balance, jumps over off-mesh links (carried by AgentLinkMoverDummy), goes limp at its death and makes
// every dummy dance once one has won.
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Animator;
class BoxCollider;
class MeshRenderer;
class NavAgent;
class RagdollBalance;
}  // namespace engine

namespace game {

class sceneManager;
class DummyAI;

enum class DummyAnimationType { NORMAL = 0, ZOMBIE = 1, SNEAK = 2 };

class DummyNavigation final : public engine::Component {
 public:
  static constexpr float kStandUpSeconds = 1.633f;   // the stand-up animation before walking
  static constexpr float kReplanPeriod = 0.5f;       // stage-clock seconds between forced re-plans
  static constexpr float kArrivalDistance = 0.5f;    // a way-point is reached this close
  static constexpr float kSmoothingSeconds = 0.15f;  // of the walk velocity fed to the animator
  static constexpr int kRandomPointTries = 30;
  static constexpr float kRandomPointReach = 1.0f;  // a random point must lie this close to the mesh
  static constexpr int kDanceOdds = 9;              // one chance in nine per call to start dancing
  static constexpr float kKnockDownCheckDelay = 0.05f;
  static constexpr float kSpeedVariationMin = 0.8f, kSpeedVariationMax = 1.2f;
  static constexpr float kAccelerationVariationMin = 0.5f, kAccelerationVariationMax = 1.5f;

  engine::Handle<game::sceneManager> sceneManager;          // found by its label at start
  engine::Handle<engine::Animator> animator;                // on the same object
  engine::Handle<engine::NavAgent> agent;                   // on the same object
  engine::Handle<DummyAI> dummyAI;                          // the body among the parents
  engine::Handle<engine::MeshRenderer> meshRenderer;        // the animated body's own mesh, never drawn
  engine::Vec2 smoothDeltaPosition{0.0f};                   // smoothed local movement
  engine::Vec2 velocity{0.0f};                              // fed to the animator
  float timerCheckpoint = 0.0f;                             // stage-clock time of the next forced re-plan
  engine::Handle<engine::RagdollBalance> ragdollBehaviour;  // the rig's balance (template-set)
  engine::Handle<engine::BoxCollider> frontCollider;        // on the front of the ragdoll (template-set)
  engine::Handle<engine::BoxCollider> backCollider;         // on its back (template-set)
  DummyAnimationType dummyAnimationType = DummyAnimationType::NORMAL;
  engine::ObjectHandle agentTarget;  // the goal; spawners set it and stage scripts may replace it
  std::vector<engine::ObjectHandle> agentTargetsA, agentTargetsB, agentTargetsC, agentTargetsD, agentTargetsE;
  engine::Vec3 agentTargetA{0.0f}, agentTargetB{0.0f}, agentTargetC{0.0f}, agentTargetD{0.0f},
      agentTargetE{0.0f};
  bool isTargetAComplete = false, isTargetBComplete = false, isTargetCComplete = false,
       isTargetDComplete = false, isTargetEComplete = false;
  float targetRandomization = 2.0f;  // radius round the goal of the final destination
  float wanderRange = 2.0f;          // radius of WanderAround
  float WaitToNavigate = 0.0f;       // extra seconds before walking
  bool isNavigating = false;         // walking has started
  bool isVariableSpeed = true;
  std::vector<engine::Handle<DummyNavigation>> dancers;  // every dummy navigation of the scene, taken once
  bool isGotDancers = false;
  bool isDancing = false;

  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnLateFrame() override;

  // Stores the goal and the five sets, and picks one member of each non-empty set at random; an empty set
  // keeps its previous point.
  void SetAgentTargets(engine::ObjectHandle target, const std::vector<engine::ObjectHandle>& aTargets,
                       const std::vector<engine::ObjectHandle>& bTargets,
                       const std::vector<engine::ObjectHandle>& cTargets,
                       const std::vector<engine::ObjectHandle>& dTargets,
                       const std::vector<engine::ObjectHandle>& eTargets);
  // Delayed call: the stand-up is over and walking starts.
  void StartNavigation();
  // Repeating delayed call: plays the jump while on an off-mesh link.
  void HandleJumpingAnimations();
  // Sends the agent to the first way-point still due, else near the goal.
  void NavigateToTarget();
  // A mesh point within `range` of `center`, from up to 30 random tries; false (and zero) when none.
  bool RandomPointOnNavmesh(engine::Vec3 center, float range, engine::Vec3& result);
  void WanderAround();
  // One chance in nine of starting to dance; a dancing dummy keeps dancing.
  void Dance();
  // Multiplies the agent's current velocity (a hit leaves 30 %).
  void ReduceVelocity(float pct);
  // Multiplies the agent's speed; both work before the navigation's own start.
  void SetAgentSpeed(float multiplier);
  float GetAgentSpeed();

  // Balance handlers, bound by the dummy template to the balance behaviour's events.
  void handleLoseBalance();
  void handleGetUpProne();
  void handleGetUpSupine();
  void handleGotUp();

 private:
  bool BodyAlive() const;
  bool Balanced() const;
  void SetBool(const char* name, bool value);
  void PlaceOnAgent();
  void CheckKnockDownPosture();
  void FindAgent();
  bool killStarted_ = false;
  bool bodyFound_ = false;  // a body was found at start
};

}  // namespace game
