/*
 * Builds the physical range targets, animals, props and hit effects as prefabs, one builder
 * function or lambda for each name. RegisterTargetPrefabsA registers the sounds and then the
 * builders. A typical builder has a models function hang the model under the root, finds the
 * object that takes the shots by name, and puts the game component on it through MakeTarget, which
 * also gives it a sound source; the builder then fills in the fields that belong to that kind
 * alone. The two sides are joined by strings, so a child renamed in a model must be renamed here
 * too. Prefabs refer to one another by name, as the plate spawners do to the bonus plates.
 */
#include "content/prefabs/target_prefabs_a.h"

#include <string>
#include <vector>

#include "content/models/targets_a/farm_animals.h"
#include "content/models/targets_a/range_props.h"
#include "content/models/targets_a/range_targets_a.h"
#include "content/prefabs/effect_prefabs.h"
#include "content/prefabs/stage_sounds.h"
#include "content/prefabs/target_sounds_a.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "game/presentation/visual_effects.h"
#include "game/stage/movers.h"
#include "game/targets/animals.h"
#include "game/targets/bowling.h"
#include "game/targets/fruit_balls.h"
#include "game/targets/plates.h"
#include "game/targets/surfaces.h"
#include "game/targets/wind_warp.h"
#include "game/targets/wood.h"

namespace content::prefabs {

using engine::Object;
using models::Side;

namespace {

constexpr float kSpatialBlend = 0.6f;
// Longer than the longest particle life in BuildChips, 0.8 s, so that the last chips fade before
// their object goes.
constexpr float kEffectLifetime = 1.2f;
// These three names serve both the targets that ask for an effect and the registration at the end
// of RegisterTargetPrefabsA, so the two cannot drift apart.
constexpr std::string_view kAppleJuice = "FX/apple_juice";
constexpr std::string_view kMelonJuice = "FX/melon_juice";
constexpr std::string_view kSplinters = "FX/splinters";
// Width, height and depth in metres.
constexpr engine::Vec3 kSkyWallSize{60.0f, 30.0f, 0.5f};
// The warp's lamps: their glow near the portal and how it grows with the square of their distance.
constexpr float kLampBase = 0.6f;
constexpr float kLampGrowth = 0.1f;
constexpr float kLampRange = 4.0f;
constexpr int kMelonHealth = 2;       // it jumps at the first hit and bursts at the second
constexpr int kFenceBoardHealth = 2;  // a board drops out at its second hit
constexpr int kTowerBoardHealth = 1;
constexpr int kRopeHealth = 2;
constexpr float kCratePush = 100.0f;       // an empty box hops away from a pistol shot
constexpr float kBallWindResponse = 1.0f;  // balls drift in a wind area
// The windsock is placed from this size as well, so it moves along when the area grows.
constexpr engine::Vec3 kWindAreaSize{6.0f, 4.0f, 6.0f};
constexpr engine::Vec3 kWindDirection{6.0f, 0.0f, 0.0f};
// Bonus plates: most are white, some red.
constexpr int kBonusWhitePercent = 70;
// Makes 100 together with the white share; a change to one calls for a change to the other.
constexpr int kBonusRedPercent = 30;

// The look of a kind's hits: its hit sound, its marks.
struct Dress {
  // Callers fill the struct by position in braces, so the order of the fields is part of each
  // call: hit sound, two marks, labelled, ricochet. Fields left off at the end keep their
  // defaults, so a plain {} is a silent, unmarked target that still counts and still has the
  // ricochet clips.
  std::string_view hitSound;
  // Both marks are prefab names, handed to the component as strings.
  std::string_view fx;
  std::string_view fx2;
  bool labelled = true;                        // a counting target (scenery that only sounds is not)
  std::string_view ricochet = "sfx_ricochet";  // the clips of the sound that follows a counted hit
};

// The kind T on the shot object `o`, with its own sound source and dress.
template <class T>
T& MakeTarget(Object& o, const Dress& dress) {
  if (dress.labelled) o.SetLabel(game::kTargetLabel);
  // The component below keeps the address of this source, and both sit on the same object.
  auto& source = o.AddComponent<engine::AudioSource>();
  source.spatialBlend = kSpatialBlend;
  auto& t = o.AddComponent<T>();
  t.audioSrc = &source;
  // An empty name skips the lookup and leaves the field as the component made it. Kinds that pick
  // from several clips take this way and get their hitSounds list from the builder.
  if (!dress.hitSound.empty()) t.hitSound = StageSound(dress.hitSound);
  t.fx = std::string(dress.fx);
  t.fx2 = std::string(dress.fx2);
  if (!dress.ricochet.empty()) t.ricochetSounds = StageSounds(dress.ricochet);
  return t;
}

// Finds a descendant by name or by a path such as "puck/Puck". The path has to exist in the model
// just built, since the result is turned into a reference with no null case.
Object& Part(Object& root, const char* path) { return *root.FindChild(path); }

// The pieces under a breakable object, in order.
std::vector<engine::ObjectHandle> Pieces(Object& o) {
  std::vector<engine::ObjectHandle> out;
  // Looks at direct children alone. The search with start 0 can match at the front of the name and
  // nowhere else, so "Piece3" is taken and "BigPiece" is not. With no match the list comes back
  // empty.
  for (engine::Transform* child : o.GetTransform().Children())
    if (child->GetObject().Name().rfind("Piece", 0) == 0) out.emplace_back(&child->GetObject());
  return out;
}

// ---- effects ----

// A burst of drops or chips thrown from a hit, gone after a second.
void BuildChips(Object& root, engine::Color a, engine::Color b, int count, float size, float gravity) {
  auto& p = AddBurst(root, count, a, b);
  // Alpha blending lets a chip cover what is behind it; additive blending would make it glow.
  p.blend = engine::ParticleBlend::Alpha;
  p.coneAngle = 40.0f;
  p.startSpeed = {1.0f, 3.0f};
  // Sizes run from half of the given size to the whole: 0.025 gives 0.0125 to 0.025.
  p.startSize = {size * 0.5f, size};
  p.lifetime = {0.35f, 0.8f};
  p.gravity = gravity;
  // Sits on the root, so the whole spawned effect goes and not just its particles.
  root.AddComponent<game::destroyer>().delay = kEffectLifetime;
}

// ---- range targets ----

void BuildBowlingPinPrefab(Object& root) {
  models::BuildBowlingPin(root);
  // The path starts at the prefab's root and so names the model's own node first. Builders that
  // search from the object a models function returns start one level lower, with "Plate" or
  // "Ring".
  auto& pin = MakeTarget<game::BowlingPin>(Part(root, "bowling_pin/BowlingPin"), {{}, kImpactDust, {}});
  pin.hitSounds = StageSounds("sfx_bowling_pin");
  pin.isPenetrable = false;
}

// Serves both sides. The side picks the model, the path to the shot object and the Innocent flag,
// and the three have to agree.
void BuildPuckPrefab(Object& root, Side side) {
  models::BuildPuck(root, side);
  Object& o = Part(root, side == Side::Innocent ? "innocent_puck/Puck" : "puck/Puck");
  auto& puck = MakeTarget<game::Puck>(o, {"sfx_puck_fold", kDecalHole, kImpactDust});
  puck.Innocent = side == Side::Innocent;
  // Taken from the shot object itself, not from the root, so the model has to carry its animator
  // there.
  puck.anim = o.GetComponent<engine::Animator>();
  puck.isPenetrable = false;
}

// Shared by staked and loose plates, which differ in the kind T. It expects the object that
// models::BuildPlate returned, and it finds two names that differ in one letter: Plate is the shot
// object, plate the child below it. The white and red flags are set as opposites, so exactly one
// of them is true.
template <class T>
T& DressPlate(Object& plateRoot, bool red) {
  Object& o = Part(plateRoot, "Plate");
  auto& plate = MakeTarget<T>(o, {});
  plate.plate = o.FindChild("plate");
  plate.explodedParts = Pieces(o);
  plate.shatterSounds = StageSounds("sfx_clay_break");
  plate.white = !red;
  plate.red = red;
  return plate;
}

// The plate on its stake, for a stage to place directly.
void BuildPlatePrefab(Object& root, bool red) {
  DressPlate<game::Plate>(models::BuildPlate(root, red, /*staked=*/true), red);
}

// The loose disc, without a stake. BonusTemplates names the two prefabs made here, so the spawner
// and the launcher depend on them.
void BuildBonusPlatePrefab(Object& root, bool red) {
  DressPlate<game::PlateBonus>(models::BuildPlate(root, red, /*staked=*/false), red);
}

// The plate mix shared by the stake spawner and the launcher. Slots a, c and d name the white disc
// and b the red one. Percentages are set for a and b alone, 70 and 30, so c and d keep the share
// that the struct starts with.
game::PlateTemplates BonusTemplates() {
  game::PlateTemplates t;
  t.plate_a = std::string(kPlateBonus);
  t.plate_b = std::string(kPlateBonusRed);
  t.plate_c = std::string(kPlateBonus);
  t.plate_d = std::string(kPlateBonus);
  t.plate_a_spawn_percent = kBonusWhitePercent;
  t.plate_b_spawn_percent = kBonusRedPercent;
  return t;
}

void BuildPlateSpawnerPrefab(Object& root) {
  // A stake with its plate still to come: the spawner stands where a staked plate hangs.
  Object& staked = models::BuildPlate(root, false, /*staked=*/true);
  // The staked model is built whole and its plate taken away again, so the stake is the same one
  // that a ready plate hangs on.
  engine::Destroy(Part(staked, "Plate"));
  Object& at = models::AddPoint(staked, "Spawn", {0, models::kPlateStakeHeight, 0});
  at.AddComponent<game::PlateBonusSpawner>().templates = BonusTemplates();
}

void BuildPlateLauncherPrefab(Object& root) {
  Object& trap = models::BuildPlateLauncher(root);
  // The component goes on the Throw child, so its own transform is that of the child and not that
  // of the trap's base.
  Part(trap, "Throw").AddComponent<game::PlateBonusSpawnerLauncher>().templates = BonusTemplates();
}

// Works in two passes, because each zone points to the other three: the first makes the zones, the
// second links them. It is written for exactly four zones, as the named indexes 0 to 3 and the
// three places in others show; a change to kRingZones needs a change here.
void BuildRingPrefab(Object& root) {
  Object& ring = Part(models::BuildRing(root), "Ring");
  game::RedRing* zones[models::kRingZones] = {};
  for (int i = 0; i < models::kRingZones; ++i) {
    Object& o = Part(ring, ("Zone" + std::to_string(i)).c_str());
    // The last entry replaces the usual ricochet clips with the ring's own.
    auto& zone = MakeTarget<game::RedRing>(o, {{}, kImpactDust, {}, true, "sfx_ring_hit"});
    // The zone's own object, while the pieces are children of it.
    zone.originalPart = &o;
    zone.explodedParts = Pieces(o);
    zone.deadMaterial = models::DeadRingMaterial();
    zones[i] = &zone;
  }
  // One flag for each zone, by its number in the model: Zone0 is the middle.
  zones[0]->Middle = true;
  zones[1]->Ring1 = true;
  zones[2]->Ring2 = true;
  zones[3]->Ring3 = true;
  for (int i = 0; i < models::kRingZones; ++i) {
    // Collects the zones other than i in rising order: for i = 1 these are zones 0, 2 and 3.
    // Skipping i leaves exactly three, so k ends at 3 and the array is full.
    game::RedRing* others[3];
    for (int j = 0, k = 0; j < models::kRingZones; ++j)
      if (j != i) others[k++] = zones[j];
    zones[i]->otherRing1 = others[0];
    zones[i]->otherRing2 = others[1];
    zones[i]->otherRing3 = others[2];
    // These two links are the same for each zone, so zone 0 receives itself as the middle and zone
    // 2 itself as redRing2.
    zones[i]->redRingMiddle = zones[0];
    zones[i]->redRing2 = zones[2];
  }
}

template <class T>
T& DressFruitBall(Object& o, std::string_view mark, std::string_view after) {
  // The single hit sound stays empty because the callers fill the hitSounds and dieSounds lists;
  // the last argument takes the place of the ricochet clips.
  return MakeTarget<T>(o, {{}, mark, {}, true, after});
}

// Sets no health, so the apple keeps the value its kind starts with, whereas the melon is given
// its own.
void BuildApplePrefab(Object& root) {
  Object& o = Part(models::BuildApple(root), "Apple");
  auto& apple = DressFruitBall<game::Apple>(o, kAppleJuice, "sfx_fruit_hit");
  apple.apple = o.FindChild("apple");
  apple.explodedParts = Pieces(o);
  apple.hitSounds = StageSounds("sfx_fruit_hit");
  apple.dieSounds = StageSounds("sfx_fruit_burst");
}

void BuildWatermelonPrefab(Object& root) {
  Object& o = Part(models::BuildWatermelon(root), "Watermelon");
  auto& melon = DressFruitBall<game::Watermelon>(o, kMelonJuice, "sfx_fruit_hit");
  melon.watermelon = o.FindChild("watermelon");
  melon.explodedParts = Pieces(o);
  melon.hitSounds = StageSounds("sfx_fruit_hit");
  melon.dieSounds = StageSounds("sfx_fruit_burst");
  melon.health = kMelonHealth;
}

template <class T>
void BuildBallPrefab(Object& root, Object& (*build)(Object&), const char* path) {
  // The returned object is dropped, since the path given by the caller runs from the prefab's
  // root.
  build(root);
  Object& o = Part(root, path);
  auto& ball = DressFruitBall<T>(o, kImpactDust, "sfx_ball_hit");
  ball.hitSounds = StageSounds("sfx_ball_hit");
  ball.dieSounds = StageSounds("sfx_ball_pop");
  // Balls drift in a wind area.
  o.AddComponent<game::WindTarget>().sizeMultiplier = kBallWindResponse;
}

// ---- animals ----

template <class T>
T& DressAnimal(Object& root, Object& (*build)(Object&), const char* path, const char* voice) {
  // The voice is passed as the hit sound, so the animal calls out when it is struck. The component
  // is returned for the chicken and pig builders to add to; the goat, donkey and turkey need
  // nothing more and are registered with this function directly.
  build(root);
  Object& o = Part(root, path);
  return MakeTarget<T>(o, {voice, kDecalHole, kImpactDust});
}

void BuildChickenPrefab(Object& root) {
  auto& chicken = DressAnimal<game::Chicken>(root, models::BuildChicken, "chicken/Chicken", "sfx_cluck");
  // Each hit leaves it lighter, so that a chicken that has been shot flies further.
  auto& changer = chicken.GetObject().AddComponent<game::target_RigidBodyChanger>();
  // The changer needs the body that the model put on the shot object, and the chicken needs the
  // changer, so both links are made here once the two components exist.
  changer.rb = chicken.GetObject().GetComponent<engine::Rigidbody>();
  chicken.rigidBodyChanger = &changer;
}

void BuildPigPrefab(Object& root) {
  auto& pig = DressAnimal<game::Pig>(root, models::BuildPig, "pig/Pig", "sfx_oink");
  // Sits on the same object as the Pig component and is given no fields here.
  pig.GetObject().AddComponent<game::PigKnockdownLevelCheck>();
}

// ---- props ----

template <class T>
T& DressProp(Object& o, const Dress& dress) {
  // Passes the dress on unchanged, so a prop counts as a target unless its dress says false in the
  // fourth place.
  return MakeTarget<T>(o, dress);
}

void BuildCratePrefab(Object& root) {
  Object& o = Part(models::BuildCrate(root), "Crate");
  auto& box = DressProp<game::Cardboard>(o, {"sfx_hit_cardboard", kDecalHole, {}});
  // Switches on the push whose strength is the force below. The crate is also labelled, unlike the
  // concrete, the sign and the planks.
  box.Moveable = true;
  box.force = kCratePush;
}

void BuildConcretePrefab(Object& root) {
  Object& o = Part(models::BuildConcreteBarrier(root), "Concrete");
  // The false leaves off the target label: the barrier sounds and shows marks but does not count.
  // Not being penetrable, it also stops the shot, so it gives cover to what stands behind it.
  DressProp<game::Concrete>(o, {"sfx_hit_concrete", kDecalHole, kImpactDust, false}).isPenetrable = false;
}

void BuildMetalSignPrefab(Object& root) {
  Object& o = Part(models::BuildSteelSign(root), "Sign");
  auto& metal = DressProp<game::Metal>(o, {"sfx_hit_metal", kImpactSparks, {}, false});
  metal.isPenetrable = false;
}

void BuildBarrelPrefab(Object& root) {
  Object& o = Part(models::BuildBarrel(root), "Barrel");
  // Labelled, since its dress stops before the fourth place.
  DressProp<game::Plastic>(o, {"sfx_hit_plastic", kImpactDust, {}}).applyBulletForces = true;
}

void BuildGlassPanePrefab(Object& root) {
  // No clip and no marks are given here, so what a hit looks like is left to the GlassPane kind.
  DressProp<game::GlassPane>(Part(models::BuildGlassPane(root), "Glass"), {{}, {}, {}, false});
}

void BuildTyresPrefab(Object& root) {
  DressProp<game::Rubber>(Part(models::BuildTyres(root), "Tyres"),
                          {"sfx_hit_rubber", kImpactDust, {}, false});
}

void BuildPlanksPrefab(Object& root) {
  DressProp<game::Wood>(Part(models::BuildPlanks(root), "Planks"), {"sfx_hit_wood", kSplinters, {}, false})
      .isPenetrable = false;
}

void BuildTruckPrefab(Object& root) {
  auto& truck = DressProp<game::Truck>(Part(models::BuildTruck(root), "Truck"),
                                       {"sfx_hit_metal", kImpactSparks, {}, false});
  // One paint for each of the three places in truckMat, in the order of the paint numbers.
  for (int i = 0; i < 3; ++i) truck.truckMat[i] = models::TruckPaint(i);
  truck.isPenetrable = false;
}

// Rope0 and Rope1 each get an explainer on their base and a Rope component on each segment. Every
// segment is a target with its own health, so two hits on different segments do not add up on one.
void BuildRopeBarrierPrefab(Object& root) {
  Object& barrier = models::BuildRopeBarrier(root);
  game::RopeBaseExplainer* first = nullptr;
  for (int r = 0; r < 2; ++r) {
    Object& base = Part(barrier, ("Rope" + std::to_string(r)).c_str());
    auto& explainer = base.AddComponent<game::RopeBaseExplainer>();
    // True in the first round alone, so this keeps the explainer of Rope0.
    if (!first) first = &explainer;
    for (int i = 0; i < models::kRopeSegments; ++i)
      DressProp<game::Rope>(Part(base, ("Segment" + std::to_string(i)).c_str()),
                            {"sfx_hit_wood", kSplinters, {}})
          .health = kRopeHealth;
  }
  // The beam is linked to one rope, the first. The pointer is set by now, because the loop above
  // has run.
  DressProp<game::Barrier>(Part(barrier, "Beam"), {"sfx_hit_wood", kSplinters, {}}).rope = first;
}

void BuildDoorPrefab(Object& root) {
  Object& o = Part(models::BuildDoor(root), "Door");
  auto& door = DressProp<game::Door>(o, {"sfx_hit_wood", kSplinters, {}});
  door.sfx_doorOpen = StageSound("sfx_door_open");
  // The animator and the box collider are both expected on the Door object, the same one that
  // takes the shots.
  door.anim = o.GetComponent<engine::Animator>();
  door.boxCollider = o.GetComponent<engine::BoxCollider>();
  door.isPenetrable = false;
}

void BuildFencePrefab(Object& root) {
  Object& fence = models::BuildFence(root);
  // Board names count from 0, and each board is a target with its own health, so damage to one
  // leaves its neighbours whole.
  for (int i = 0; i < models::kFenceBoards; ++i) {
    auto& board = DressProp<game::WoodWithHealth>(Part(fence, ("Board" + std::to_string(i)).c_str()),
                                                  {"sfx_hit_wood", kSplinters, {}});
    board.health = kFenceBoardHealth;
    board.isPenetrable = false;  // a shot stops in the board it hits
  }
}

void BuildTowerPrefab(Object& root) {
  Object& tower = models::BuildTower(root);
  for (int i = 0; i < models::kTowerBoards; ++i) {
    // The same loop as for the fence but with another kind, WoodenJoint, and a health of 1.
    auto& board = DressProp<game::WoodenJoint>(Part(tower, ("Board" + std::to_string(i)).c_str()),
                                               {"sfx_hit_wood", kSplinters, {}});
    board.health = kTowerBoardHealth;
    board.isPenetrable = false;
  }
}

void BuildWindAreaPrefab(Object& root) {
  // The box is centred on its object, so the object is raised by half the height: at 2 m the 4 m
  // box reaches from the ground up.
  Object& area = models::AddPoint(root, "WindArea", {0, kWindAreaSize.y * 0.5f, 0});
  area.SetLabel("windArea");
  auto& volume = area.AddComponent<engine::BoxCollider>();
  volume.size = kWindAreaSize;
  // A trigger, so that balls pass through the volume instead of bouncing off it.
  volume.isTrigger = true;
  area.AddComponent<game::WindArea>().direction = kWindDirection;
  Object& sock = models::BuildWindsock(root);
  // With a 6 m area this is (-3, 0, 3), the far corner on the side the wind comes from, as it
  // blows along +x.
  sock.GetTransform().SetLocalPosition({-kWindAreaSize.x * 0.5f, 0, kWindAreaSize.z * 0.5f});
}

void BuildBermPrefab(Object& root) {
  Object& o = Part(models::BuildBerm(root), "Berm");
  DressProp<game::Ground>(o, {"sfx_hit_ground", kImpactDust, {}, false}).isPenetrable = false;
}

void BuildSkyWallPrefab(Object& root) {
  // An unseen wall far behind the targets: it stops stray shots and answers nothing.
  Object& o = models::AddPoint(root, "SkyWall", {0, kSkyWallSize.y * 0.5f, 0});
  // The wall is a collider with no mesh. Its centre lies 15 m up, which puts the foot of the 30 m
  // wall at the root's level.
  models::AddBoxCollider(o, kSkyWallSize);
  DressProp<game::SkyWall>(o, {{}, {}, {}, false}).isPenetrable = false;
}

void BuildWarpPrefab(Object& root) {
  Object& warp = models::BuildWarpPortal(root);
  // The empty dress still labels the portal as a target and gives it the ricochet clips.
  auto& portal = DressProp<game::WarpPlayer>(Part(warp, "Portal"), {});
  portal.isPenetrable = false;
  // The stage sets the player and the warp point; the lamps come with the portal.
  auto& lamps = warp.AddComponent<game::WarpLightManager>();
  lamps.baseIntensity = kLampBase;
  lamps.intensityMultiplier = kLampGrowth;
  for (int i = 0; i < models::kWarpLamps; ++i) {
    // Lamp names count from 0, and each must be in the model.
    Object& lamp = Part(warp, ("Lamp" + std::to_string(i)).c_str());
    auto& light = lamp.AddComponent<engine::Light>();
    light.type = engine::LightType::Point;
    light.color = engine::Color::Hex(0x58e6ff);
    light.range = kLampRange;
    // Starts at the manager's base value, so that the lamps are lit at the right strength from the
    // start.
    light.intensity = kLampBase;
    lamps.lights.emplace_back(&light);
  }
  // Despite its name this field takes the light manager itself and not a number.
  portal.lightIntensityMultiplier = &lamps;
}

void BuildStageSoundsPrefab(Object& root) {
  // There is no model: the root carries the source and the component. The game::StageSounds added
  // here is a type, apart from the StageSounds function that fetches clip lists above.
  root.AddComponent<engine::AudioSource>();
  root.AddComponent<game::StageSounds>();
}

}  // namespace

void RegisterTargetPrefabsA() {
  using engine::Resources;
  // Comes first, so that the clips are known by the time a builder asks for one.
  RegisterTargetSoundsA();
  // The constants are string views, so each name is copied into a string of its own for the
  // registry.
  const auto reg = [](std::string_view name, engine::PrefabBuilder builder) {
    Resources::RegisterPrefab(std::string(name), std::move(builder));
  };
  reg(kBowlingPin, BuildBowlingPinPrefab);
  // A builder is called with the root alone; lambdas like this one bind the further arguments.
  reg(kPuck, [](Object& r) { BuildPuckPrefab(r, Side::Hostile); });
  reg(kInnocentPuck, [](Object& r) { BuildPuckPrefab(r, Side::Innocent); });
  reg(kPlateWhite, [](Object& r) { BuildPlatePrefab(r, false); });
  reg(kPlateRed, [](Object& r) { BuildPlatePrefab(r, true); });
  reg(kPlateBonus, [](Object& r) { BuildBonusPlatePrefab(r, false); });
  reg(kPlateBonusRed, [](Object& r) { BuildBonusPlatePrefab(r, true); });
  reg(kPlateSpawner, BuildPlateSpawnerPrefab);
  reg(kPlateLauncher, BuildPlateLauncherPrefab);
  reg(kRing, BuildRingPrefab);
  reg(kApple, BuildApplePrefab);
  reg(kWatermelon, BuildWatermelonPrefab);
  reg(kBasketball, [](Object& r) {
    BuildBallPrefab<game::Basketball>(r, models::BuildBasketball, "basketball/Basketball");
  });
  reg(kSoccerball, [](Object& r) {
    BuildBallPrefab<game::Soccerball>(r, models::BuildSoccerball, "soccerball/Soccerball");
  });
  reg(kChicken, BuildChickenPrefab);
  // The lambda also drops the component that DressAnimal returns, which a builder has no use for.
  reg(kGoat, [](Object& r) { DressAnimal<game::Goat>(r, models::BuildGoat, "goat/Goat", "sfx_bleat"); });
  reg(kPig, BuildPigPrefab);
  reg(kDonkey,
      [](Object& r) { DressAnimal<game::Donkey>(r, models::BuildDonkey, "donkey/Donkey", "sfx_bray"); });
  reg(kTurkey,
      [](Object& r) { DressAnimal<game::Turkey>(r, models::BuildTurkey, "turkey/Turkey", "sfx_gobble"); });
  reg(kWarp, BuildWarpPrefab);
  reg(kCrate, BuildCratePrefab);
  reg(kConcrete, BuildConcretePrefab);
  reg(kMetalSign, BuildMetalSignPrefab);
  reg(kBarrel, BuildBarrelPrefab);
  reg(kGlassPane, BuildGlassPanePrefab);
  reg(kTyres, BuildTyresPrefab);
  reg(kPlanks, BuildPlanksPrefab);
  reg(kTruck, BuildTruckPrefab);
  reg(kRopeBarrier, BuildRopeBarrierPrefab);
  reg(kDoor, BuildDoorPrefab);
  reg(kFence, BuildFencePrefab);
  reg(kTower, BuildTowerPrefab);
  reg(kWindArea, BuildWindAreaPrefab);
  reg(kBerm, BuildBermPrefab);
  reg(kSkyWall, BuildSkyWallPrefab);
  reg(kStageSounds, BuildStageSoundsPrefab);
  // After the two colours come the count, the largest size and the gravity.
  reg(kAppleJuice, [](Object& r) {
    BuildChips(r, engine::Color::Hex(0xf4f0d8, 0.9f), engine::Color::Hex(0xe23a2e, 0.9f), 16, 0.025f, 1.0f);
  });
  reg(kMelonJuice, [](Object& r) {
    BuildChips(r, engine::Color::Hex(0xff4a5e, 0.9f), engine::Color::Hex(0xff8a8a, 0.8f), 24, 0.03f, 1.0f);
  });
  // Slightly more gravity than the juices have, so the wood chips drop faster.
  reg(kSplinters, [](Object& r) {
    BuildChips(r, engine::Color::Hex(0xc9a06a), engine::Color::Hex(0x8b6a45), 12, 0.025f, 1.2f);
  });
}

}  // namespace content::prefabs
