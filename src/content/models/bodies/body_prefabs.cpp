/*
 * Assembles complete enemies on a bare object: game logic and a voice on the root, the body from
 * BuildBody, then the parts that need the finished rig. BuildBody therefore runs before the limbs
 * are dressed, the props attached or the navigation added, because these steps reach into
 * rig.muscles and the animated bones. The active dummy gets balance, a navigation agent and
 * posture triggers, while the posed and walking ones are made kinematic and given another animator
 * controller. RegisterBodyPrefabs binds the builders to prefab names with fixed looks and health.
 */
#include "content/models/bodies/body_prefabs.h"

#include <string>

#include "content/models/bodies/body_animations.h"
#include "content/models/model_kit.h"
#include "content/prefabs/effect_prefabs.h"
#include "content/prefabs/stage_sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ragdoll/ragdoll.h"
#include "engine/render/mesh_kit.h"
#include "engine/scene/resources.h"
#include "game/enemies/dummy.h"
#include "game/enemies/dummy_limbs.h"
#include "game/enemies/dummy_navigation.h"
#include "game/enemies/posed_ragdolls.h"
#include "game/enemies/walking_ragdolls.h"
#include "game/targets/target.h"

namespace content::models {

namespace {

constexpr float kBodySpatialBlend = 0.7f;
constexpr float kAgentRadius = 0.35f;
// Equals the default height in BodyParams but is not derived from it: a taller or smaller body
// keeps an agent of this size.
constexpr float kAgentHeight = 1.8f;
constexpr float kPostureBoxDepth = 0.15f;  // the front and back boxes stand this far off the chest's middle

// Returns the new source so that the caller can store its address in its own audioSrc.
engine::AudioSource& AddVoice(Object& o) {
  auto& source = o.AddComponent<engine::AudioSource>();
  source.spatialBlend = kBodySpatialBlend;
  return source;
}

// Dresses every limb of the rig as a target of kind T; the head's hits are critical.
template <class T, class Setup>
void DressLimbs(engine::RagdollRig& rig, Setup setup) {
  for (size_t i = 0; i < rig.muscles.size(); ++i) {
    Object& limb = rig.muscles[i].body->GetObject();
    limb.SetLabel(game::kTargetLabel);
    auto& part = limb.AddComponent<T>();
    part.rb = rig.muscles[i].body;
    // Each limb has a source of its own, next to the one on the root that the builders give to the
    // enemy itself.
    part.audioSrc = &AddVoice(limb);
    part.hitSound = prefabs::StageSound("sfx_hit_man");
    part.ricochetSounds = prefabs::Ricochets();
    part.fx = std::string(prefabs::kDecalSteel);
    part.fx2 = std::string(prefabs::kImpactSparks);
    // Relies on the muscles standing in Limb order: the head is index 2.
    setup(part, i == size_t(Limb::Head));
  }
}

// Turns a limb name into its physical object. It works only on a rig filled by BuildBody in Limb
// order, and the index is not checked.
Object& LimbObject(engine::RagdollRig& rig, Limb limb) { return rig.muscles[int(limb)].body->GetObject(); }

void AddNavAgent(Object& animated, float speed, float acceleration, float angularSpeed) {
  auto& agent = animated.AddComponent<engine::NavAgent>();
  agent.speed = speed;
  agent.acceleration = acceleration;
  agent.angularSpeed = angularSpeed;
  agent.radius = kAgentRadius;
  agent.height = kAgentHeight;
}

// ---- props of the posed ragdolls ----

Object& CowboyHat(Object& head) {
  // Outline of radius and height, spun round the vertical axis. The brim reaches out to 0.20, the
  // crown narrows from 0.10 to 0.07, and the last point drops from 0.14 to 0.13 at the centre,
  // which makes the dent on top. Starting and ending at radius 0 closes the shape.
  const engine::Vec2 crown[] = {{0.0f, 0.0f},    {0.20f, 0.0f},  {0.20f, 0.012f}, {0.10f, 0.02f},
                                {0.095f, 0.12f}, {0.07f, 0.14f}, {0.0f, 0.13f}};
  return AddPart(head, "CowboyHat", engine::meshkit::Lathe(crown, 16),
                 Paint("hat_felt", Color::Hex(0x8a5a2b)), Vec3(0.0f, 0.09f, 0.0f));
}
Object& Apple(Object& head) {
  const engine::Vec2 apple[] = {{0.0f, -0.05f},  {0.035f, -0.045f}, {0.05f, -0.01f},
                                {0.048f, 0.03f}, {0.02f, 0.045f},   {0.0f, 0.035f}};
  return AddPart(head, "Apple", engine::meshkit::Lathe(apple, 12),
                 Paint("apple_red", Color::Hex(0xd8262b), 0.3f), Vec3(0.0f, 0.2f, 0.0f));
}
Object& Beer(Object& forearm) {
  const engine::Vec2 bottle[] = {{0.0f, -0.09f},  {0.032f, -0.09f}, {0.033f, 0.02f},
                                 {0.013f, 0.06f}, {0.011f, 0.1f},   {0.0f, 0.1f}};
  // Sits 0.2 down the forearm, at the hand. The tilt of 80 degrees swings the bottle almost at
  // right angles to the arm, so it stands roughly upright when the forearm is held out forward.
  return AddPart(forearm, "Beer", engine::meshkit::Lathe(bottle, 12),
                 Glass("beer_glass", Color(0.45f, 0.25f, 0.05f, 0.85f)), Vec3(0.0f, -0.2f, 0.06f),
                 Vec3(80.0f, 0.0f, 0.0f));
}
Object& Pistol(Object& forearm) {
  const MeshData slide = engine::meshkit::BevelBox(Vec3(0.03f, 0.035f, 0.17f), 0.006f);
  const MeshData grip = engine::meshkit::BevelBox(Vec3(0.028f, 0.09f, 0.04f), 0.006f);
  // Slide and grip are merged into a single mesh and so share one paint. The grip sits below and
  // behind the slide's middle, which makes +z the muzzle end.
  const MeshData gun =
      engine::meshkit::Merge({engine::meshkit::Part(slide),
                              engine::meshkit::Part(grip, engine::meshkit::Pose(Vec3(0.0f, -0.05f, -0.055f),
                                                                                Vec3(-15.0f, 0.0f, 0.0f)))});
  // Turning by 90 degrees about x takes the barrel's +z to the forearm's -y, so the gun points
  // away from the elbow, in line with the arm.
  Object& pistol = AddPart(forearm, "Pistol", gun, Paint("pistol_black", Color::Hex(0x26282c), 0.5f),
                           Vec3(0.0f, -0.22f, 0.06f), Vec3(90.0f, 0.0f, 0.0f));
  // Unlike the other props, the pistol gets a body and a collider of its own.
  AddBody(pistol, 0.8f, true);
  AddBoxCollider(pistol, Vec3(0.03f, 0.05f, 0.17f));
  return pistol;
}

}  // namespace

void BuildActiveDummy(Object& root, const BodyParams& body, const ActiveDummySettings& settings) {
  auto& dummy = root.AddComponent<game::DummyAI>();
  // Current health is set along with the maximum, so the dummy starts full.
  dummy.maxHealth = dummy.currentHealth = settings.health;
  dummy.Innocent = settings.innocent;
  dummy.InnocentForBullets = settings.innocentForBullets;
  dummy.IsBoss = settings.boss;
  dummy.rewardAmount = settings.rewardAmount;
  dummy.audioSrc = &AddVoice(root);
  dummy.sfx_deathsound = prefabs::StageSound("sfx_hit_popper");
  root.AddComponent<game::DummyAIPartForceModifier>();
  engine::RagdollRig& rig = BuildBody(root, body);
  Object& animated = *rig.animatedRoot;
  // The "Ragdoll" child is created by BuildBody, so this lookup has to follow it; the result is
  // used without a null check.
  Object& ragdoll = *root.FindChild("Ragdoll");
  dummy.dummySkeleton = ragdoll;
  // One balance component serves both the navigation and the validator below, so it has to exist
  // before either is wired up.
  auto* balance = &root.AddComponent<engine::RagdollBalance>();
  balance->rig = rig;
  DressLimbs<game::DummyAIPart>(rig, [](game::DummyAIPart& part, bool head) {
    part.isHeadshot = head;
    part.isCrit = head;
  });

  // The agent and the navigation sit on the animated bones and not on the root, so it is the
  // animated body that is steered.
  AddNavAgent(animated, settings.speed, settings.acceleration, settings.angularSpeed);
  auto& legs = animated.AddComponent<game::DummyNavigation>();
  legs.ragdollBehaviour = balance;
  Object& chest = LimbObject(rig, Limb::Chest);
  // Two thin triggers on the physical chest, 0.15 in front of and behind its middle. As children
  // they turn with the chest when it falls, and the sign of z decides which of them the navigation
  // knows as front and which as back.
  for (const auto& [name, z] :
       {std::pair{"FrontPosture", kPostureBoxDepth}, std::pair{"BackPosture", -kPostureBoxDepth}}) {
    Object& side = chest.CreateChild(name);
    side.GetTransform().SetLocalPosition(Vec3(0.0f, 0.0f, z));
    auto& box = side.AddComponent<engine::BoxCollider>();
    box.size = Vec3(0.2f, 0.3f, 0.02f);
    box.isTrigger = true;
    if (z > 0.0f)
      legs.frontCollider = box;
    else
      legs.backCollider = box;
  }

  // Links both halves of the dummy: the animated body that carries the agent and the pelvis of the
  // ragdoll.
  auto& validator = root.AddComponent<game::DummyAIConnectionValidator>();
  validator.agentRoot = animated;
  validator.ragdollRoot = LimbObject(rig, Limb::Pelvis);
  validator.ragdollBehaviour = balance;
}

void BuildPosedDummy(Object& root, const BodyParams& body, int health, int pose, bool animated) {
  auto& dummy = root.AddComponent<game::RagdollDummy>();
  dummy.maxHealth = dummy.currentHealth = health;
  dummy.isAnimatedOnAwake = animated;
  // The number is cast to the enum without a range check, so callers must pass a value that
  // StartingAnimation defines.
  dummy.startingAnimation = game::StartingAnimation(pose);
  dummy.audioSrc = &AddVoice(root);
  dummy.deathSound = prefabs::StageSound("sfx_hit_popper");
  engine::RagdollRig& rig = BuildBody(root, body);
  rig.mode = engine::RagdollMode::Kinematic;
  Object& bones = *rig.animatedRoot;
  // Replaces the controller on the animator that BuildBody made; the held poses exist as states
  // only in this one.
  bones.GetComponent<engine::Animator>()->controller = PosedAnimatorController();
  auto& watcher = bones.AddComponent<game::RagdollDummyNavigation>();
  watcher.animator = bones.GetComponent<engine::Animator>();
  watcher.ragdollDummy = dummy;
  // The limbs' bodies are made kinematic as well as the rig's mode, so that forces and gravity do
  // not move them. Code that lets the body fall has to undo both.
  for (auto& m : rig.muscles) m.body->isKinematic = true;
  DressLimbs<game::RagdollDummyPart>(rig,
                                     [](game::RagdollDummyPart& part, bool head) { part.isCrit = head; });
  Object& head = LimbObject(rig, Limb::Head);
  Object& leftHand = LimbObject(rig, Limb::ForearmL);
  // All four props are built whatever the pose is, and the dummy receives a reference to each.
  // Beer and pistol share the left forearm.
  dummy.prop_cowboyHat = CowboyHat(head);
  dummy.prop_appleHead = Apple(head);
  dummy.prop_beerLeft = Beer(leftHand);
  dummy.prop_pistolLeft = Pistol(leftHand);
}

void BuildWalkingDummy(Object& root, const BodyParams& body, int health) {
  auto& walker = root.AddComponent<game::RagdollDummyWalker>();
  walker.maxHealth = walker.currentHealth = health;
  walker.audioSrc = &AddVoice(root);
  walker.deathSound = prefabs::StageSound("sfx_hit_popper");
  engine::RagdollRig& rig = BuildBody(root, body);
  // Kinematic mode and bodies as for the posed dummy, but here an agent moves the bones.
  rig.mode = engine::RagdollMode::Kinematic;
  Object& bones = *rig.animatedRoot;
  bones.GetComponent<engine::Animator>()->controller = WalkerAnimatorController();
  AddNavAgent(bones, 1.5f, 6.0f, 240.0f);
  bones.AddComponent<game::RagdollDummyWalkerNavigate>();
  for (auto& m : rig.muscles) m.body->isKinematic = true;
  DressLimbs<game::RagdollDummyWalkerPart>(
      rig, [](game::RagdollDummyWalkerPart& part, bool head) { part.isCrit = head; });
}

void RegisterBodyPrefabs() {
  using engine::Resources;
  // The lambdas below use both values without capturing them, which works because they are
  // constants passed by value.
  constexpr int kPosedHealth = 20;
  constexpr int kWalkerHealth = 30;
  Resources::RegisterPrefab(std::string(kActiveDummyPrefab),
                            [](Object& r) { BuildActiveDummy(r, SoldierBotBody(), ActiveDummySettings{}); });
  Resources::RegisterPrefab(std::string(kTrainingDummyPrefab), [](Object& r) {
    BuildActiveDummy(r, TrainingDummyBody(), ActiveDummySettings{});
  });
  Resources::RegisterPrefab(std::string(kPosedDummyPrefab),
                            [](Object& r) { BuildPosedDummy(r, SoldierBotBody(), kPosedHealth, 0, true); });
  Resources::RegisterPrefab(std::string(kPosedInnocentPrefab), [](Object& r) {
    BuildPosedDummy(r, InnocentBody(), kPosedHealth, int(game::StartingAnimation::STANDING_HOSTAGE), true);
    // The builder has no parameter for this flag, so it is set on the finished component, which
    // the builder has added to the same object.
    r.GetComponent<game::RagdollDummy>()->Innocent = true;
  });
  Resources::RegisterPrefab(std::string(kWalkerPrefab),
                            [](Object& r) { BuildWalkingDummy(r, SoldierBotBody(), kWalkerHealth); });
  Resources::RegisterPrefab(std::string(kInnocentWalkerPrefab), [](Object& r) {
    BuildWalkingDummy(r, InnocentBody(), kWalkerHealth);
    r.GetComponent<game::RagdollDummyWalker>()->Innocent = true;
  });
}

}  // namespace content::models
