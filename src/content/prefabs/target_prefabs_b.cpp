/*
 * Builds the floating, flying and launched targets, the orb and hypercube, and the goat's victory
 * hoop as prefabs, which RegisterTargetPrefabsB enters by name after their sounds. Three helpers
 * make up whatever hangs in the air: Buoyancy gives a balloon a steady lift, Tie hangs a load from
 * it on a spring, and AddString draws the ribbon between them. The order matters there: the models
 * come first, because the lift is worked out from the masses of their bodies, and the spring comes
 * before the ribbon that refers to it. MakeTarget makes an object a counting target with its own
 * sound source; the launcher and the orb's core carry a source without that label.
 */
#include "content/prefabs/target_prefabs_b.h"

#include <string>
#include <vector>

#include "content/models/model_kit.h"
#include "content/models/range_targets.h"
#include "content/models/targets_b/eagle_models.h"
#include "content/models/targets_b/floating_models.h"
#include "content/models/targets_b/health_bar_model.h"
#include "content/models/targets_b/hypercube_orb_models.h"
#include "content/models/targets_b/launcher_models.h"
#include "content/prefabs/effect_prefabs.h"
#include "content/prefabs/stage_sounds.h"
#include "content/prefabs/target_prefabs.h"
#include "content/prefabs/target_sounds_b.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/enemies/enemy_health.h"
#include "game/presentation/visual_effects.h"
#include "game/stage/movers.h"
#include "game/targets/explosives.h"
#include "game/targets/flight.h"
#include "game/targets/floating.h"
#include "game/targets/hypercubes.h"
#include "game/targets/launchers.h"
#include "game/targets/orbs.h"
#include "game/targets/target_health.h"

namespace content::prefabs {

using engine::Object;
using engine::Vec3;
using models::BalloonColour;

namespace {

// The lift of the balloons is worked out with this value, so it has to equal the gravity of the
// physics world; otherwise balanced loads would slowly climb or sink.
constexpr float kGravity = 9.81f;
constexpr float kTargetSpatialBlend = 0.6f;
constexpr float kBalloonDrag = 2.0f;        // a floating balloon settles where the air leaves it
constexpr float kRisingBalloonMass = 3.0f;  // the rising kinds' lift is sized for this
constexpr float kRisingBalloonDrag = 3.0f;  // they climb at about two metres a second
constexpr float kStringSpring = 60.0f;      // a string stretches a few centimetres under a can
constexpr float kStringDamper = 1.5f;
// The floating can and dynamite use it to set the height of their balloon above the tie point; the
// goat's balloons have offsets of their own.
constexpr float kStringLength = 0.55f;  // knot to what hangs
// Just longer than the longest feather life in BuildFeathers, 1.4 s.
constexpr float kFeatherLifetime = 1.5f;

// The kind T on object `o`, labelled as a counting target, with its own sound source.
template <class T>
T& MakeTarget(Object& o, std::string_view hitSound) {
  // Unlike scenery, whatever comes through here counts as a target, so a part that should not
  // count has to get its components by hand.
  o.SetLabel(game::kTargetLabel);
  auto& source = o.AddComponent<engine::AudioSource>();
  source.spatialBlend = kTargetSpatialBlend;
  auto& t = o.AddComponent<T>();
  // Points to the source on the same object, which is why the source is added before the kind.
  t.audioSrc = &source;
  // An empty name leaves the field as the component made it.
  if (!hitSound.empty()) t.hitSound = StageSound(hitSound);
  t.ricochetSounds = Ricochets();
  return t;
}

// A floating balloon's buoyancy: it carries its own weight and `carried` kilograms, so what hangs from it
// floats until the balloon goes.
void Buoyancy(Object& balloon, float carried) {
  // The balloon must already have its body, with its final mass: the mass is read once here, and a
  // later change would not alter the lift.
  auto* body = balloon.GetComponent<engine::Rigidbody>();
  body->drag = kBalloonDrag;
  body->angularDrag = kBalloonDrag;
  // Upright: a light balloon tugged off its centre by its string would spin faster than a step can follow.
  body->constraints = engine::kFreezeRotation;
  // The force equals the weight of the balloon and its share of the load. A balloon of 0.1 kg that
  // carries 0.4 kg gets 0.5 × 9.81, about 4.9 N, so the pair hovers. Once the load is gone the
  // surplus of about 3.9 N takes the balloon up, held back by the drag.
  balloon.AddComponent<game::ConstantForce>().force = {0.0f, (body->mass + carried) * kGravity, 0.0f};
}

// The ribbon below a balloon's knot, to what it holds by `spring` or, with nothing, dangling.
void AddString(Object& balloon, Object* tiedTo = nullptr, engine::SpringJoint* spring = nullptr,
               Vec3 tiePoint = Vec3(0.0f)) {
  // Draws the string and nothing more; the pull comes from the spring that Tie makes. The ribbon
  // is a child of the balloon. With the default arguments it has no load and no spring and hangs
  // free.
  Object& s = balloon.CreateChild("String");
  auto& line = s.AddComponent<engine::LineRenderer>();
  line.startWidth = line.endWidth = 0.006f;
  line.startColor = line.endColor = engine::Color::Hex(0xf4f1e8);
  auto& string = s.AddComponent<game::BalloonString>();
  string.balloon = &balloon;
  string.tiedTo = tiedTo;
  // Callers pass the same point that they gave Tie as the anchor, so that the drawn end and the
  // pulling end meet.
  string.tiePoint = tiePoint;
  string.spring = spring;
}

// Ties `hanging` under `balloon` by a spring on the hanging body, as a string does.
engine::SpringJoint& Tie(Object& hanging, Object& balloon, Vec3 anchor) {
  // The spring sits on the load and not on the balloon, so one load can hang from several balloons
  // with a spring for each, as the goat does. Both objects need their bodies before this call.
  auto& spring = hanging.AddComponent<engine::SpringJoint>();
  spring.connectedBody = balloon.GetComponent<engine::Rigidbody>();
  spring.anchor = anchor;
  spring.spring = kStringSpring;
  spring.damper = kStringDamper;
  // Returned so that the caller can hand it to AddString.
  return spring;
}

// Makes a balloon that hovers at the given local position with the given kilograms below it. It
// does not tie anything: the caller adds the spring, the ribbon and the attachedObject link.
game::FloatingBalloon& MakeFloatingBalloon(Object& parent, BalloonColour colour, Vec3 at, float carried) {
  Object& b = models::BuildBalloon(parent, colour);
  b.GetTransform().SetLocalPosition(at);
  Buoyancy(b, carried);
  return MakeTarget<game::FloatingBalloon>(b, "sfx_balloon_pop");
}

// A rising balloon is lighter than air: its lift alone carries it, against the drag, not against gravity;
// so the lift that slow motion thins out slows its climb rather than bringing it down.
void RisingBody(engine::Rigidbody& body) {
  // Replaces the mass that came with the model, because the lift of the rising kinds does not
  // follow the mass.
  body.mass = kRisingBalloonMass;
  body.useGravity = false;
  body.drag = kRisingBalloonDrag;
  body.angularDrag = kRisingBalloonDrag;
}

void BuildBalloonPrefab(Object& root) {
  // With no load the lift equals the balloon's own weight, so it stays where it is placed.
  game::FloatingBalloon& b = MakeFloatingBalloon(root, BalloonColour::Red, Vec3(0.0f), 0.0f);
  AddString(b.GetObject());
}

void BuildRisingBalloonPrefab(Object& root) {
  Object& o = models::BuildBalloon(root, BalloonColour::Yellow);
  // Takes the place of Buoyancy: with gravity off there is no weight to balance, and the upward
  // force is left to the component.
  RisingBody(*o.GetComponent<engine::Rigidbody>());
  MakeTarget<game::FloatingUpBalloon>(o, "sfx_balloon_pop");
  AddString(o);
}

// One builder for the four bonus balloons, which differ in colour, reward and the big flag alone.
void BuildBonusBalloonPrefab(Object& root, engine::Color colour, int reward, bool big) {
  Object& o = models::BuildBonusBalloon(root, colour);
  RisingBody(*o.GetComponent<engine::Rigidbody>());
  auto& b = MakeTarget<game::FloatingBonusBalloon>(o, "sfx_balloon_pop");
  // Look and Reward are two children of the same model, handed over separately so that the
  // component can treat them apart.
  b.balloon = o.FindChild("Look");
  b.reward = o.FindChild("Reward");
  b.rewardAmount = reward;
  b.isBigReward = big;
  b.cashSound = StageSound("sfx_balloon_pop");
  AddString(o);
}

void BuildFloatingCanPrefab(Object& root) {
  Object& can = models::BuildCan(root);
  // Read from the model's body, so the lift follows if the can is made heavier.
  const float canMass = can.GetComponent<engine::Rigidbody>()->mass;
  const Vec3 top{0.0f, models::kCanHeight, 0.0f};
  // The balloon's origin lies one string length, 0.55, above the top of the can, which is also
  // where the spring takes hold.
  game::FloatingBalloon& balloon =
      MakeFloatingBalloon(root, BalloonColour::Green, top + Vec3(0.0f, kStringLength, 0.0f), canMass);
  auto& c = MakeTarget<game::FloatingCan>(can, "sfx_hit_can");
  c.original = can.FindChild("original");
  c.destroyed = can.FindChild("destroyed");
  c.fx2 = std::string(kCanSpray);
  // With attachedObject below this links the pair both ways: the can knows its balloon and the
  // balloon its can.
  c.floatationDevice = &balloon.GetObject();
  Object& sprayPoint = *can.FindChild("Spray");
  auto& spray = AddBurst(sprayPoint, 18, kDrink, kFoam, 0.3f);
  // The spray is built into the can and must stay quiet until the component plays it through the
  // pointer set below.
  spray.playOnEnable = false;
  spray.coneAngle = 30.0f;
  spray.startSpeed = {0.8f, 2.0f};
  spray.startSize = {0.01f, 0.025f};
  spray.lifetime = {0.3f, 0.6f};
  spray.gravity = 1.0f;
  c.spray = &spray;
  // Tied once both bodies exist and the balloon is in its place.
  engine::SpringJoint& spring = Tie(can, balloon.GetObject(), top);
  balloon.attachedObject = &can;
  AddString(balloon.GetObject(), &can, &spring, top);
}

void BuildFloatingGoatPrefab(Object& root) {
  Object& goat = models::BuildHarnessedGoat(root);
  MakeTarget<game::FloatingGoat>(goat, "sfx_goat_bleat");
  // Each of the three balloons lifts its own weight and a third of the goat. Together they hold it
  // level; with one gone, two thirds of the weight is carried and the goat sinks slowly instead of
  // dropping.
  const float share = models::kGoatMass / 3.0f;
  // A point just above the back, where the three springs meet.
  const Vec3 ring{0.0f, models::kGoatBackHeight + 0.05f, 0.0f};
  const BalloonColour colours[] = {BalloonColour::Red, BalloonColour::Yellow, BalloonColour::Green};
  // Offsets from the ring. The outer two stand 0.4 to the side and a little lower than the middle
  // one, which keeps the balloons apart.
  const Vec3 spread[] = {{-0.4f, 0.75f, 0.0f}, {0.0f, 0.95f, 0.0f}, {0.4f, 0.75f, 0.0f}};
  for (int i = 0; i < 3; ++i) {
    game::FloatingBalloon& b = MakeFloatingBalloon(root, colours[i], ring + spread[i], share);
    // Gives the three siblings the distinct names Balloon0 to Balloon2.
    b.GetObject().SetName("Balloon" + std::to_string(i));
    b.attachedObject = &goat;
    // Each pass adds another spring to the same goat, so it ends up with three.
    engine::SpringJoint& spring = Tie(goat, b.GetObject(), ring);
    AddString(b.GetObject(), &goat, &spring, ring);
  }
}

void BuildFloatingDynamitePrefab(Object& root) {
  Object& dynamite = models::BuildDynamite(root);
  // As with the can, the load's own mass sizes the lift.
  const float mass = dynamite.GetComponent<engine::Rigidbody>()->mass;
  const Vec3 top{0.0f, 0.07f, 0.0f};
  game::FloatingBalloon& balloon =
      MakeFloatingBalloon(root, BalloonColour::Red, top + Vec3(0.0f, kStringLength, 0.0f), mass);
  auto& d = MakeTarget<game::Dynamite>(dynamite, "");
  d.explosionEffect = std::string(kExplosion);
  // A list with a single clip.
  d.explosionSounds = {StageSound("sfx_explosion1")};
  d.radius = 6.0f;
  d.force = 400.0f;
  // Set together with the radius and force of the blast, which belong to the Dynamite component;
  // FloatingDynamite below is added beside it with no fields set.
  d.isChainReaction = true;
  dynamite.AddComponent<game::FloatingDynamite>();
  engine::SpringJoint& spring = Tie(dynamite, balloon.GetObject(), top);
  balloon.attachedObject = &dynamite;
  AddString(balloon.GetObject(), &dynamite, &spring, top);
}

// ---- eagles ----

constexpr int kEagleHealth = 3;
constexpr int kEagleBossHealth = 24;
constexpr float kEagleBarHeight = 0.5f;
constexpr float kEagleDrag = 3.5f;  // the air holds it near its anchor between flaps

// The flight settings shared by the eagle and the boss. The wing area is the one value that
// depends on the bird: 3 kg gives 3 × 9.81 / 1.5, about 19.6, so a heavier bird gets larger wings
// and needs no tuning of its own.
void SetFlight(game::EagleFlying& f, float mass) {
  f.flightActive = true;
  // The wings carry the bird's weight while it flies level; the flaps give the rest.
  f.wingSurfaceArea = mass * kGravity / 1.5f;
  // It circles its anchor: banks of 20 degrees turn it quickly, and slow forward flaps carry it round.
  f.isAutoWandering = true;
  f.wanderXZRange = 3.0f;
  f.wanderHeightRange = 4;
  f.maxBankAngle = 20.0f;
  f.turningSensitivity = 1.0f;
  f.bankingDriftSensitivity = 1.0f;
  f.maxFlapRate = 0.7f;
  f.targetHeight = 0.0f;
  f.targetVelocity = 0.6f;
}

// Fits out a component that MakeTarget has already put on the bird, and returns the same one so
// that the calls can be nested. It is a template because the Eagle and the EagleBoss are filled in
// through the same field names.
template <class T>
T& DressEagle(Object& bird, T& e) {
  e.fx2 = std::string(kFeathers);
  e.eagleSkin = bird.FindChild("Skin");
  // The broken look lies under the child Pieces, so the first path is "Pieces/Breast". A piece
  // added to the model has to be added to this list too.
  for (const char* piece : {"Breast", "Head", "Tail", "WingL", "WingR"})
    e.explodedParts.emplace_back(bird.FindChild(std::string("Pieces/") + piece));
  auto* body = bird.GetComponent<engine::Rigidbody>();
  body->drag = kEagleDrag;
  body->angularDrag = 3.0f;
  auto& flight = bird.AddComponent<game::EagleFlying>();
  // The mass comes from the body the model made, so this has to follow the model's construction.
  SetFlight(flight, body->mass);
  flight.anim = bird.GetComponent<engine::Animator>();
  return e;
}

void BuildEaglePrefab(Object& root) {
  Object& bird = models::BuildEagle(root, models::EagleKind::Eagle);
  auto& e = DressEagle(bird, MakeTarget<game::Eagle>(bird, "sfx_eagle_hit"));
  // The eagle takes its health as maxHealth, while the boss below has a field named health.
  e.maxHealth = kEagleHealth;
  // The bar is built under the bird, half a metre above its origin, and the component gets both
  // the image to fill and the bird it belongs to. The boss is given no bar.
  const models::HealthBarParts bar = models::BuildHealthBar(bird, {0.0f, kEagleBarHeight, 0.0f});
  auto& b = bar.bar->AddComponent<game::TargetHealthBar>();
  b.foregroundImage = bar.fill;
  b.targetTransform = &bird;
}

void BuildEagleBossPrefab(Object& root) {
  Object& bird = models::BuildEagle(root, models::EagleKind::Boss);
  auto& boss = DressEagle(bird, MakeTarget<game::EagleBoss>(bird, "sfx_eagle_hit"));
  boss.health = kEagleBossHealth;
  // A shot stops in the boss, whereas the plain eagle keeps the setting of its kind.
  boss.isPenetrable = false;
  auto& factory = bird.AddComponent<game::EagleFactory>();
  factory.eagleBoss = &boss;
  // Refers to the ordinary eagle by its prefab name, so eagles that the factory makes have the
  // health, the bar and the flight set up in BuildEaglePrefab.
  factory.prefab = std::string(kEagle);
  factory.spawnRate = 6;
  // A limit of four goes with the rate above.
  factory.maxCount = 4;
}

void BuildFeathers(Object& root) {
  // The burst is on a child and the timer below on the root, so both go together.
  Object& o = root.CreateChild("feathers");
  auto& p = AddBurst(o, 12, engine::Color::Hex(0x8a4a1e), engine::Color::Hex(0xf4efe4));
  p.blend = engine::ParticleBlend::Alpha;
  p.coneAngle = 70.0f;
  p.startSpeed = {0.5f, 1.8f};
  p.startSize = {0.03f, 0.07f};
  p.lifetime = {0.8f, 1.4f};
  // High drag and little gravity: the feathers are thrown out, slow down quickly and then drift.
  p.drag = 3.0f;
  p.gravity = 0.15f;
  root.AddComponent<game::destroyer>().delay = kFeatherLifetime;
}

// ---- launchers and rockets ----

void BuildLauncherPrefab(Object& root) {
  Object& launcher = models::BuildLauncher(root);
  // The sound source and the launcher component both sit on the Mouth child, so the throw is heard
  // from there. Neither it nor the base is labelled, as the launcher is not a target.
  Object& mouth = *launcher.FindChild("Mouth");
  mouth.AddComponent<engine::AudioSource>().spatialBlend = kTargetSpatialBlend;
  auto& l = mouth.AddComponent<game::TargetLauncher>();
  // Both target slots share one clip.
  l.target1LaunchSound = l.target2LaunchSound = StageSound("sfx_launcher_throw");
}

void BuildProjectilePrefab(Object& root) {
  Object& rocket = models::BuildRocket(root);
  auto& p = MakeTarget<game::ProjectileEnemy>(rocket, "");
  // One point of health.
  p.health = 1;
  rocket.AddComponent<game::TweenObject>().isYoyo = false;  // its spawner gives it the point to fly to
  p.hitSounds = StageSounds("sfx_rocket_hit");
  p.fireSound = StageSound("sfx_rocket_fire");
  Object& flashPoint = *rocket.FindChild("Flash");
  auto& flash = flashPoint.AddComponent<engine::ParticleSystem>();
  flash.playOnEnable = false;
  flash.looping = false;
  // With no rate, no looping and no play on enable, the flash emits nothing by itself; the
  // component gets the pointer to set it off.
  flash.rate = 0.0f;
  flash.startSpeed = {0.0f, 0.2f};
  flash.startSize = {0.35f, 0.5f};
  flash.lifetime = {0.12f, 0.18f};
  flash.startColor = {engine::Color::Hex(0xffd35a), engine::Color::Hex(0xfff1c0)};
  p.particle_MuzzleFlash = &flash;
  // The trail hangs on the same point as the flash. It widens from 0.08 to 0.25 while its opacity
  // falls from 0.7 to nothing, so the smoke spreads and thins out over 0.6 s.
  auto& smoke = flashPoint.AddComponent<engine::TrailRenderer>();
  smoke.time = 0.6f;
  smoke.startWidth = 0.08f;
  smoke.endWidth = 0.25f;
  // Plain blending keeps the smoke grey; additive blending would make it shine.
  smoke.additive = false;
  smoke.startColor = engine::Color::Hex(0xe6e2da, 0.7f);
  smoke.endColor = engine::Color::Hex(0xb9b5ad, 0.0f);
}

// ---- hypercubes and orbs ----

constexpr int kPlacedHypercubeHealth = 5;
constexpr int kOrbHealth = 8;
// Measured from the top of the orb, as the radius is added where the bar is built.
constexpr float kOrbBarHeight = 0.4f;

void BuildHypercubePrefab(Object& root) {
  const models::HypercubeParts parts = models::BuildHypercube(root);
  auto& cube = MakeTarget<game::HyperCube>(*parts.cube, "sfx_hypercube_hit");
  parts.cube->AddComponent<game::TweenObject>().isYoyo = false;  // its spawner gives it the point to glide to
  cube.maxHealth = kPlacedHypercubeHealth;
  cube.middle = parts.middle;
  // The model has several number texts, and the component gets them all so that they can show the
  // same health.
  for (engine::Text* t : parts.numbers) cube.txts_hp.emplace_back(t);
  // The model must have a child named Light with a light on it, as both lookups are followed
  // directly.
  cube.deathLight = parts.cube->FindChild("Light")->GetComponent<engine::Light>();
  cube.fx = std::string(kImpactSparks);
}

// The core holds the health, the sounds and the hopping, but it has no target label. The labelled
// targets are the panels around it, each with a pointer to the orb, while the orb keeps a list of
// the panels.
void BuildOrbPrefab(Object& root) {
  Object& core = models::BuildOrb(root);
  core.AddComponent<engine::AudioSource>().spatialBlend = kTargetSpatialBlend;
  auto& orb = core.AddComponent<game::Orb>();
  orb.maxHealth = kOrbHealth;
  // Percentages of the full health, from high to low: with a health of 8 they stand for 6, 4 and
  // 2.
  orb.losePartPercentages = {75, 50, 25};
  orb.isHopping = true;
  orb.hitSounds = StageSounds("sfx_orb_hit");
  orb.dieSounds = {StageSound("sfx_orb_die")};
  // One flash material is made and shared by the panels.
  auto flash = models::Paint("orb_flash", engine::Color::Hex(0xffffff), 0.2f);
  flash->emissive = engine::Color::Hex(0xd8c8ff);
  for (int i = 0; i < models::kOrbParts; ++i) {
    Object* partObject = core.FindChild("Part" + std::to_string(i));
    // A number with no panel in the model is passed over, so childParts holds just the panels that
    // exist.
    if (!partObject) continue;
    auto& part = MakeTarget<game::OrbPart>(*partObject, "");
    part.parent = &orb;
    part.isPenetrable = false;  // a shot stops at the panel it strikes
    // Keeps the panel's ordinary material beside the flash material, so that the look before the
    // flash is not lost.
    part.startingMaterial = partObject->GetComponent<engine::MeshRenderer>()->SharedMaterial();
    part.flashMaterial = flash;
    part.flashTime = 0.08f;
    orb.childParts.emplace_back(&part);
  }
  const models::HealthBarParts bar =
      models::BuildHealthBar(core, {0.0f, models::kOrbRadius + kOrbBarHeight, 0.0f});
  // This is the HealthBar component; the eagle's bar uses TargetHealthBar, though both are built
  // on the same model.
  auto& b = bar.bar->AddComponent<game::HealthBar>();
  b.foregroundImage = bar.fill;
  b.targetTransform = &core;
}

void BuildGoatVictoryArea(Object& root) {
  namespace mk = engine::meshkit;
  auto glow = models::Paint("victory_hoop", engine::Color::Hex(0x39e36b), 0.3f);
  glow->emissive = engine::Color::Hex(0x1f9c45);
  // The turn of 90 degrees about x stands the ring upright, so that it faces along z. With its
  // centre at 1.5 and an outer radius of 1.47, its lowest point is 0.03 above the ground.
  models::AddPart(root, "Hoop", mk::Torus(1.4f, 0.07f, 40, 10), glow, {0.0f, 1.5f, 0.0f},
                  {90.0f, 0.0f, 0.0f});
  auto& trigger = root.AddComponent<engine::BoxCollider>();
  // A trigger, so that the goat can pass through the hoop.
  trigger.isTrigger = true;
  // The box is 2.6 wide and high, just under the hoop's inner width of 2.66, and 1 deep, so that a
  // body crossing it is inside for a while. The centre matches that of the hoop.
  trigger.size = {2.6f, 2.6f, 1.0f};
  trigger.center = {0.0f, 1.5f, 0.0f};
  // Placed on the root, the same object that carries the trigger box.
  root.AddComponent<game::TargetVictoryArea>();
}

}  // namespace

void RegisterTargetPrefabsB() {
  using engine::Resources;
  // Goes first, so that the clips are known when a builder asks for them.
  RegisterTargetSoundsB();
  Resources::RegisterPrefab(std::string(kBalloon), BuildBalloonPrefab);
  Resources::RegisterPrefab(std::string(kRisingBalloon), BuildRisingBalloonPrefab);
  // The lambdas bind the colour, the reward and the big flag, since a builder is given the root
  // alone. The rewards rise from 10 through 25 and 50 to 100, and the last is the one marked as
  // big.
  Resources::RegisterPrefab(std::string(kBonusBalloon), [](Object& r) {
    BuildBonusBalloonPrefab(r, engine::Color::Hex(0xff5fa8), 10, false);
  });
  Resources::RegisterPrefab(std::string(kBonusBalloonBlue), [](Object& r) {
    BuildBonusBalloonPrefab(r, engine::Color::Hex(0x2fb5ff), 25, false);
  });
  Resources::RegisterPrefab(std::string(kBonusBalloonGold), [](Object& r) {
    BuildBonusBalloonPrefab(r, engine::Color::Hex(0xf6c343), 50, false);
  });
  Resources::RegisterPrefab(std::string(kBonusBalloonStar), [](Object& r) {
    BuildBonusBalloonPrefab(r, engine::Color::Hex(0xb04cff), 100, true);
  });
  Resources::RegisterPrefab(std::string(kFloatingCan), BuildFloatingCanPrefab);
  Resources::RegisterPrefab(std::string(kFloatingGoat), BuildFloatingGoatPrefab);
  Resources::RegisterPrefab(std::string(kFloatingDynamite), BuildFloatingDynamitePrefab);
  Resources::RegisterPrefab(std::string(kEagle), BuildEaglePrefab);
  Resources::RegisterPrefab(std::string(kEagleBoss), BuildEagleBossPrefab);
  Resources::RegisterPrefab(std::string(kFeathers), BuildFeathers);
  Resources::RegisterPrefab(std::string(kTargetLauncher), BuildLauncherPrefab);
  Resources::RegisterPrefab(std::string(kProjectile), BuildProjectilePrefab);
  Resources::RegisterPrefab(std::string(kHypercube), BuildHypercubePrefab);
  Resources::RegisterPrefab(std::string(kOrb), BuildOrbPrefab);
  Resources::RegisterPrefab(std::string(kGoatVictoryArea), BuildGoatVictoryArea);
}

}  // namespace content::prefabs
