/*
 * Turns the bare range models into targets that can be shot, and builds the stand they are set on.
 * A target builder first makes the model, then finds the part that takes the hit and has
 * MakeTarget add the label, sound source, target component and the look and sound of a hit. What
 * is left is specific to the kind: joints, animators, broken looks, sprays or blast values. The
 * order matters, because the parts are found by the names the model gives them.
 */
#include "content/prefabs/target_prefabs.h"

#include <string>

#include "content/models/model_kit.h"
#include "content/models/range_targets.h"
#include "content/prefabs/effect_prefabs.h"
#include "content/prefabs/stage_sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "game/targets/explosives.h"
#include "game/targets/pins_and_men.h"
#include "game/targets/popups_gongs_buttons.h"
#include "game/targets/shatter_targets.h"
#include "game/targets/target.h"

namespace content::prefabs {

using engine::Object;
using models::Side;

namespace {

// What a kind is dressed with: the clip of its delayed hit sound, and the dent and the impact a shot leaves.
// Every kind also carries the ricochets, the whine that follows each counted hit.
struct Dress {
  // Views do not own their text, so a Dress must be made from literals or constants that outlive
  // it.
  std::string_view hitSound;
  std::string_view decal;
  std::string_view impact;
};

constexpr Dress kSteel{"sfx_hit_pin", kDecalSteel, kImpactSparks};
constexpr Dress kPopperSteel{"sfx_hit_popper", kDecalSteel, kImpactSparks};
constexpr Dress kManSteel{"sfx_hit_man", kDecalSteel, kImpactSparks};
constexpr Dress kGongSteel{"sfx_hit_gong", kDecalSteel, kImpactSparks};
constexpr Dress kPopupSteel{"sfx_hit_popup", kDecalSteel, kImpactSparks};
constexpr Dress kTin{"sfx_hit_can", {}, kCanSpray};
// Glass and dynamite have no hit sound, decal or impact here; their builders give them shatter or
// explosion sounds instead.
constexpr Dress kGlass{{}, {}, {}};
constexpr Dress kBlast{{}, {}, {}};

constexpr int kPlainHealth = 1;              // one hit fells a pin or a man
constexpr float kTargetSpatialBlend = 0.6f;  // near targets sound nearer, far ones still carry

// The kind T on the shot object `o`, labelled as a counting target, with its own sound source.
template <class T>
T& MakeTarget(Object& o, const Dress& dress) {
  o.SetLabel(game::kTargetLabel);
  auto& source = o.AddComponent<engine::AudioSource>();
  source.spatialBlend = kTargetSpatialBlend;
  auto& t = o.AddComponent<T>();
  t.audioSrc = &source;
  // An empty name means the kind has no hit sound, so the lookup is skipped and hitSound keeps its
  // default. The decal and impact need no such test, as an empty view simply becomes an empty
  // string.
  if (!dress.hitSound.empty()) t.hitSound = StageSound(dress.hitSound);
  t.ricochetSounds = Ricochets();
  t.fx = std::string(dress.decal);
  t.fx2 = std::string(dress.impact);
  return t;
}

// The path runs from the root through child names split by slashes. It must exist, because the
// result is dereferenced without a check; a part renamed in the model has to be renamed here too.
Object& Part(Object& root, const char* path) { return *root.FindChild(path); }

void BuildPinPrefab(Object& root, Side side) {
  models::BuildPin(root, side);
  const char* path = side == Side::Innocent ? "innocent_pin/Pin" : "pin/Pin";
  Object& pin = Part(root, path);
  // A pin counts down its health before it falls; an innocent pin falls at its first hit.
  game::Target* t = nullptr;
  // The two sides are different classes, so the shared base pointer lets the animator and
  // penetration be set once below. Only the hostile pin is given health here.
  if (side == Side::Innocent) {
    t = &MakeTarget<game::InnocentPin>(pin, kSteel);
  } else {
    t = &MakeTarget<game::Pin>(pin, kSteel);
    t->health = kPlainHealth;
  }
  t->anim = pin.GetComponent<engine::Animator>();
  t->isPenetrable = false;
}

void BuildPopperPrefab(Object& root) {
  models::BuildPopper(root);
  MakeTarget<game::Popper>(Part(root, "popper/Paddle"), kPopperSteel).isPenetrable = false;
}

void BuildManPrefab(Object& root, Side side) {
  models::BuildMan(root, side);
  const char* base = side == Side::Innocent ? "innocent_man" : "man";
  Object& man = Part(root, (std::string(base) + "/Man").c_str());
  // The temporary path string lives until the end of this statement, which is long enough for the
  // lookup. The joint is needed by both sides: the innocent man has it switched off, while the
  // hostile man keeps it as his pole.
  auto* joint = Part(root, (std::string(base) + "/Pole").c_str()).GetComponent<engine::FixedJoint>();
  if (side == Side::Innocent) {
    // Every hit throws an innocent man back, so no joint holds it: it floats where it stands, without
    // gravity, until its first hit gives it gravity and the push.
    MakeTarget<game::InnocentMan>(man, kManSteel).isPenetrable = false;
    if (joint) joint->SetEnabled(false);
    if (auto* body = man.GetComponent<engine::Rigidbody>()) body->useGravity = false;
    return;
  }
  auto& m = MakeTarget<game::Man>(man, kManSteel);
  m.pole = joint;
  m.health = kPlainHealth;
  m.isPenetrable = false;
}

void BuildGongPrefab(Object& root, Side side) {
  models::BuildGong(root, side);
  auto& g = MakeTarget<game::Gong>(Part(root, side == Side::Innocent ? "innocent_gong/Gong" : "gong/Gong"),
                                   kGongSteel);
  // Both sides share one gong class and differ by this flag, unlike the pins and men, whose
  // innocent kinds have classes of their own.
  g.Innocent = side == Side::Innocent;
  g.isPenetrable = false;
}

void BuildPopupPrefab(Object& root) {
  Object& popup = models::BuildPopup(root);
  Object& carrier = Part(popup, "Carrier");
  // The moving carrier is the part that is shot, while the base component sits on the popup object
  // above it.
  auto& plate = MakeTarget<game::PopupTarget>(carrier, kPopupSteel);
  plate.isPenetrable = false;
  // A second source, apart from the one MakeTarget put on the carrier for the plate's hits.
  popup.AddComponent<engine::AudioSource>();
  auto& base = popup.AddComponent<game::PopupTargetBase>();
  base.hj = carrier.GetComponent<engine::HingeJoint>();
  base.target = &plate;
  base.popupSound = StageSound("sfx_popup");
  // Base and plate point at each other, so both components must exist before the links are set.
  plate.ptb = &base;
}

void BuildBottlePrefab(Object& root) {
  Object& bottle = models::BuildBottle(root);
  auto& b = MakeTarget<game::Bottle>(bottle, kGlass);
  b.original = bottle.FindChild("original");
  // Fills the list in number order, so index 0 is "Broken0". The model must name its looks without
  // a gap up to kBottleBrokenLooks - 1.
  for (int i = 0; i < models::kBottleBrokenLooks; ++i)
    b.destroys.push_back(bottle.FindChild("Broken" + std::to_string(i)));
  b.shatterSounds = StageSounds("sfx_glass_shatter");
}

void BuildCanPrefab(Object& root) {
  Object& can = models::BuildCan(root);
  auto& c = MakeTarget<game::Can>(can, kTin);
  c.original = can.FindChild("original");
  c.destroyed = can.FindChild("destroyed");
  // The fountain from the holes when the can is knocked away.
  Object& sprayPoint = Part(can, "Spray");
  // Tips the point's z axis up by 70 degrees, to within 20 degrees of vertical.
  sprayPoint.GetTransform().SetLocalEulerAngles({-70.0f, 0.0f, 0.0f});
  auto& spray = AddBurst(sprayPoint, 20, kDrink, kFoam, 0.3f);
  // Keeps the spray from starting as soon as the can appears; the can holds a pointer to it for
  // later. These settings come after AddBurst so that they replace whatever it chose.
  spray.playOnEnable = false;
  spray.blend = engine::ParticleBlend::Alpha;
  spray.coneAngle = 25.0f;
  spray.startSpeed = {1.0f, 2.5f};
  spray.startSize = {0.01f, 0.025f};
  spray.lifetime = {0.3f, 0.6f};
  spray.gravity = 1.0f;
  c.spray = &spray;
}

void BuildDynamitePrefab(Object& root) {
  Object& dynamite = models::BuildDynamite(root);
  auto& d = MakeTarget<game::Dynamite>(dynamite, kBlast);
  // The effect is kept by name, whereas the sound is loaded now, into a list of one clip.
  d.explosionEffect = std::string(kExplosion);
  d.explosionSounds = {StageSound("sfx_explosion1")};
  d.radius = 6.0f;
  d.force = 400.0f;
  d.isChainReaction = true;
}

// Builds the stand upwards from its origin, with the plank's top face exactly at kStandHeight: the
// centre is 0.025 below that, and half of the 0.05 thickness brings it back up. It gets no target
// component.
void BuildStand(Object& root) {
  namespace mk = engine::meshkit;
  const auto wood = models::Paint("stand_wood", engine::Color::Hex(0x9b7b58), 0.05f);
  const auto legs = models::Paint("stand_legs", engine::Color::Hex(0x6d5a47), 0.05f);
  constexpr float kPlank = 0.05f, kDepth = 0.36f;
  models::AddPart(root, "Plank", mk::BevelBox({kStandWidth, kPlank, kDepth}, 0.01f), wood,
                  {0, kStandHeight - kPlank * 0.5f, 0});
  engine::MeshData trestles;
  for (float x : {-kStandWidth * 0.4f, kStandWidth * 0.4f})
    for (float z : {-0.12f, 0.12f})
      trestles.Append(mk::BevelBox({0.06f, kStandHeight - kPlank, 0.06f}, 0.008f),
                      mk::Pose({x, (kStandHeight - kPlank) * 0.5f, z}, {z > 0 ? -8.0f : 8.0f, 0, 0}));
  // One crossbar per pair of legs, 0.3 above the ground, joined into the same mesh so that the
  // trestles are a single part.
  for (float x : {-kStandWidth * 0.4f, kStandWidth * 0.4f})
    trestles.Append(mk::BevelBox({0.05f, 0.05f, 0.3f}, 0.008f), mk::Pose({x, 0.3f, 0}));
  models::AddPart(root, "Trestles", std::move(trestles), legs);
  // Only the plank is covered by this collider, with the same size and centre as its mesh; change
  // the two together, or things will rest above or below the visible wood.
  models::AddBoxCollider(root, {kStandWidth, kPlank, kDepth}, {0, kStandHeight - kPlank * 0.5f, 0});
}

}  // namespace

// Kinds with two sides register one builder under two names, with a small lambda fixing the side,
// since a registered builder takes only the root object.
void RegisterTargetPrefabs() {
  using engine::Resources;
  Resources::RegisterPrefab(std::string(kPin), [](Object& r) { BuildPinPrefab(r, Side::Hostile); });
  Resources::RegisterPrefab(std::string(kInnocentPin), [](Object& r) { BuildPinPrefab(r, Side::Innocent); });
  Resources::RegisterPrefab(std::string(kPopper), BuildPopperPrefab);
  Resources::RegisterPrefab(std::string(kMan), [](Object& r) { BuildManPrefab(r, Side::Hostile); });
  Resources::RegisterPrefab(std::string(kInnocentMan), [](Object& r) { BuildManPrefab(r, Side::Innocent); });
  Resources::RegisterPrefab(std::string(kGong), [](Object& r) { BuildGongPrefab(r, Side::Hostile); });
  Resources::RegisterPrefab(std::string(kInnocentGong),
                            [](Object& r) { BuildGongPrefab(r, Side::Innocent); });
  Resources::RegisterPrefab(std::string(kPopup), BuildPopupPrefab);
  Resources::RegisterPrefab(std::string(kBottle), BuildBottlePrefab);
  Resources::RegisterPrefab(std::string(kCan), BuildCanPrefab);
  Resources::RegisterPrefab(std::string(kDynamite), BuildDynamitePrefab);
  Resources::RegisterPrefab(std::string(kStand), BuildStand);
}

}  // namespace content::prefabs
