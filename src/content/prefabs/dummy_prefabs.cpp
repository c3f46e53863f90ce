/*
 * Turns two constant tables into dummy prefabs: one row per DummyType gives a gait family and a
 * health, and one row per gait gives the look and the motion. RegisterDummyTemplates registers a
 * closure per template; when it runs, GaitOf joins the two rows and BuildDummy assembles the
 * figure. The order inside BuildDummy matters, since the balance, the walker, the limb parts and
 * the health bar all point into the rig that BuildBody returns. The gunman shares none of this
 * path: he is a posed body with fixed colours and health.
 */
#include "content/prefabs/dummy_prefabs.h"

#include <array>
#include <string>

#include "content/models/bodies/body.h"
#include "content/models/bodies/body_prefabs.h"
#include "content/prefabs/effect_prefabs.h"
#include "content/prefabs/stage_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/navigation.h"
#include "engine/ragdoll/ragdoll.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_rect.h"
#include "game/enemies/dummy.h"
#include "game/enemies/dummy_limbs.h"
#include "game/enemies/dummy_navigation.h"
#include "game/enemies/enemy_health.h"
#include "game/enemies/posed_ragdolls.h"

namespace content::prefabs {
namespace {

using G = Gait;
using T = game::DummyType;

// How each family looks and moves: its shell colour, its size, and its agent's motion.
struct GaitRow {
  Gait gait;
  engine::Color shell;
  float height;  // metres
  // The Giant's 1.6 gives thick, heavy limbs and the Sprinter's 0.85 slim, light ones.
  float bulk;    // factor on the limbs' thickness and mass
  float speed, acceleration, angularSpeed;
  bool zombie;  // arms forward, a lurching walk
};
// Rows are found by their gait, so their order is free except for the first, which GaitOf returns
// when nothing matches. A new Gait needs a row here, or its dummies silently look and move like
// Walk.
constexpr std::array<GaitRow, 10> kGaits = {{
    {G::Walk, engine::Color::Hex(0xff7a1a), 1.8f, 1.0f, 1.6f, 6.0f, 240.0f, false},
    {G::Jog, engine::Color::Hex(0xf0452b), 1.8f, 1.0f, 2.6f, 8.0f, 300.0f, false},
    {G::Run, engine::Color::Hex(0xe8288c), 1.8f, 0.95f, 3.6f, 10.0f, 360.0f, false},
    {G::Sprinter, engine::Color::Hex(0xffd21f), 1.75f, 0.85f, 5.0f, 14.0f, 420.0f, false},
    {G::Slow, engine::Color::Hex(0xc8641e), 1.8f, 1.1f, 1.0f, 4.0f, 180.0f, false},
    {G::Giant, engine::Color::Hex(0xb81d1d), 2.7f, 1.6f, 1.3f, 4.0f, 150.0f, false},
    {G::ZombieWalk, engine::Color::Hex(0x8fd42a), 1.8f, 1.0f, 1.2f, 5.0f, 200.0f, true},
    {G::ZombieJog, engine::Color::Hex(0x5fc232), 1.8f, 1.0f, 2.2f, 7.0f, 260.0f, true},
    {G::ZombieGiant, engine::Color::Hex(0x4f9e22), 2.7f, 1.6f, 1.1f, 4.0f, 150.0f, true},
    {G::Bonus, engine::Color::Hex(0xffffff), 1.7f, 0.9f, 3.2f, 10.0f, 360.0f, false},
}};
// The bonus men's shells: green, blue, gold and red.
constexpr std::array<engine::Color, 4> kBonusColours = {
    engine::Color::Hex(0x3ddc5a), engine::Color::Hex(0x1f6bff), engine::Color::Hex(0xffc21f),
    engine::Color::Hex(0xff2e2e)};
// Shared by the four bonus rows below, whose last number is the index into kBonusColours:
// BONUS_GOLD has 2 and gets 0xffc21f.
constexpr int kBonusHealth = 30;
// The gunman: a red shell over dark limbs and a red visor, so he reads as armed and hostile at a glance.
constexpr engine::Color kGunmanShell = engine::Color::Hex(0xd8342a);
constexpr engine::Color kGunmanLimbs = engine::Color::Hex(0x3a2a28);
constexpr engine::Color kGunmanVisor = engine::Color::Hex(0xff5a3c);
constexpr int kGunmanHealth = 20;

// clang-format off
constexpr std::array<DummyTemplate, game::kDummyTypeCount> kTemplates = {{
    {T::WALK_30, G::Walk, 30},       {T::WALK_80, G::Walk, 80},          {T::WALK_200, G::Walk, 200},
    {T::JOG_30, G::Jog, 30},         {T::JOG_15, G::Jog, 15},            {T::JOG_50, G::Jog, 50},
    {T::SLOW_1, G::Slow, 1},         {T::JOG_200, G::Jog, 200},          {T::RUN_15, G::Run, 15},
    {T::RUN_50, G::Run, 50},         {T::SLOW_15, G::Slow, 15},          {T::SLOW_30, G::Slow, 30},
    {T::GIANT_350, G::Giant, 350},   {T::GIANT_500, G::Giant, 500},      {T::GIANT_800, G::Giant, 800},
    {T::GIANT_1200, G::Giant, 1200}, {T::SLOW_200, G::Slow, 200},        {T::SLOW_350, G::Slow, 350},
    {T::SLOW_50, G::Slow, 50},       {T::SLOW_80, G::Slow, 80},          {T::ZOMBIE_WALK_120, G::ZombieWalk, 120},
    {T::ZOMBIE_JOG_120, G::ZombieJog, 120}, {T::ZOMBIE_GIANT_800, G::ZombieGiant, 800}, {T::JOG_1, G::Jog, 1},
    {T::RUN_1, G::Run, 1},           {T::WALK_1, G::Walk, 1},            {T::WALK_15, G::Walk, 15},
    {T::WALK_50, G::Walk, 50},       {T::WALK_120, G::Walk, 120},        {T::WALK_350, G::Walk, 350},
    {T::WALK_500, G::Walk, 500},     {T::WALK_800, G::Walk, 800},        {T::WALK_1200, G::Walk, 1200},
    {T::JOG_80, G::Jog, 80},         {T::JOG_120, G::Jog, 120},          {T::RUN_30, G::Run, 30},
    {T::RUN_80, G::Run, 80},         {T::RUN_120, G::Run, 120},          {T::RUN_200, G::Run, 200},
    {T::JOG_350, G::Jog, 350},       {T::JOG_500, G::Jog, 500},          {T::SLOW_120, G::Slow, 120},
    {T::SLOW_500, G::Slow, 500},     {T::SLOW_800, G::Slow, 800},        {T::SLOW_1200, G::Slow, 1200},
    {T::RUN_350, G::Run, 350},       {T::RUN_500, G::Run, 500},          {T::SPRINTER_1, G::Sprinter, 1},
    {T::SPRINTER_15, G::Sprinter, 15}, {T::SPRINTER_30, G::Sprinter, 30}, {T::SPRINTER_50, G::Sprinter, 50},
    {T::SPRINTER_80, G::Sprinter, 80}, {T::SPRINTER_120, G::Sprinter, 120}, {T::SPRINTER_200, G::Sprinter, 200},
    {T::BONUS_GREEN, G::Bonus, kBonusHealth, 0}, {T::BONUS_BLUE, G::Bonus, kBonusHealth, 1},
    {T::BONUS_GOLD, G::Bonus, kBonusHealth, 2},  {T::BONUS_RED, G::Bonus, kBonusHealth, 3},
}};
// clang-format on

// Every row stands at the place of its type, so the table and the enumeration cannot drift apart.
constexpr bool InTypeOrder() {
  // Compares each row's type with its index. A row left out at the end is caught too: the array
  // has kDummyTypeCount places, and an unfilled one is zeroed, so its type 0 does not match its
  // index.
  for (size_t i = 0; i < kTemplates.size(); ++i)
    if (static_cast<size_t>(kTemplates[i].type) != i) return false;
  return true;
}
// Checked while compiling, so adding, removing or moving a DummyType without the same change in
// the table stops the build.
static_assert(InTypeOrder(), "the dummy templates must follow the order of DummyType");

constexpr engine::Vec2 kBarSize{90.0f, 12.0f};  // canvas units of the bar over a dummy's head
// Used both for the canvas and, inverted, for the bar's scale, so the two change together.
constexpr float kBarPixelsPerUnit = 100.0f;
constexpr float kBarAboveHead = 0.35f;  // metres
constexpr float kLimbShade = 0.7f;
// Also serves as an index into the rig's muscles, which must therefore follow the order of Limb.
constexpr int kHeadLimb = static_cast<int>(models::Limb::Head);

// The bar that floats over the dummy's head: a dark track and a fill that its health drives.
void BuildHealthBar(engine::Object& root, engine::Object& head, float height) {
  engine::Object& bar = root.CreateChild("HealthBar");
  bar.SetActive(false);  // it wakes with its fields set
  // The bar hangs from the root and not from the head, so its height comes from the body's: 1.8 +
  // 0.35 = 2.15 for a walker, 2.7 + 0.35 = 3.05 for a giant. The head is handed over separately as
  // targetTransform.
  bar.GetTransform().SetLocalPosition({0.0f, height + kBarAboveHead, 0.0f});
  bar.GetTransform().SetLocalScale(engine::Vec3(1.0f / kBarPixelsPerUnit));
  auto& canvas = bar.AddComponent<engine::Canvas>();
  canvas.mode = engine::CanvasMode::World;
  canvas.pixelsPerUnit = kBarPixelsPerUnit;
  bar.AddComponent<engine::UiRect>().SetSize(kBarSize);
  auto& track = bar.AddComponent<engine::Image>();
  track.color = engine::Color::Hex(0x000000, 0.55f);
  engine::Object& fillObject = bar.CreateChild("Fill");
  // Stretched over the whole bar, so the fill covers the track and takes its size from kBarSize
  // alone.
  fillObject.AddComponent<engine::UiRect>().Stretch();
  auto& fill = fillObject.AddComponent<engine::Image>();
  // A filled image can be drawn in part, which is how the health shows without resizing the
  // rectangle.
  fill.type = engine::ImageType::Filled;
  fill.color = engine::Color::Hex(0x5ad66c);
  auto& health = bar.AddComponent<game::HealthBar>();
  health.foregroundImage = &fill;
  health.targetTransform = &head;
  bar.SetActive(true);
}

// A whole dummy: the jointed body on its active ragdoll, each limb a shootable part, the walk on the
// navigation mesh, and the health bar.
void BuildDummy(engine::Object& root, const DummyTemplate& t, const GaitRow& g) {
  // Added before DummyAI, which is given this same source near the end through GetComponent.
  root.AddComponent<engine::AudioSource>();
  models::BodyParams body =
      t.gait == G::Giant || t.gait == G::ZombieGiant ? models::SoldierBotBody() : models::TrainingDummyBody();
  // A bonusColour of -1 means the family's own shell. From 0 up it replaces that shell, so the
  // white in the Bonus gait row shows only on a template without an index.
  body.primary = t.bonusColour >= 0 ? kBonusColours[static_cast<size_t>(t.bonusColour)] : g.shell;
  // Limbs in a deeper shade of the shell: the whole figure reads as one saturated target on the range.
  body.secondary = {body.primary.r * kLimbShade, body.primary.g * kLimbShade, body.primary.b * kLimbShade};
  // Height and bulk are set before BuildBody, because the rig is made from these parameters.
  body.height = g.height;
  body.bulk = g.bulk;
  engine::RagdollRig& rig = models::BuildBody(root, body);
  auto& balance = rig.GetObject().AddComponent<engine::RagdollBalance>();
  balance.rig = &rig;

  // The agent and the navigation go on the animated figure, not on the physical limbs. The mesh
  // walk moves that figure, and the muscles belong to the ragdoll that goes with it.
  engine::Object& walker = *rig.animatedRoot.Get();
  auto& agent = walker.AddComponent<engine::NavAgent>();
  agent.speed = g.speed;
  agent.acceleration = g.acceleration;
  agent.angularSpeed = g.angularSpeed;
  auto& navigation = walker.AddComponent<game::DummyNavigation>();
  // Ties the legs to the balance made above, so the balance has to exist first.
  navigation.ragdollBehaviour = &balance;
  navigation.dummyAnimationType =
      g.zombie ? game::DummyAnimationType::ZOMBIE : game::DummyAnimationType::NORMAL;
  // The body ties the balance's events to these legs when it starts (DummyAI::OnStart).

  const auto hit = StageSound("sfx_hit_man");
  const auto ricochets = Ricochets();
  for (size_t i = 0; i < rig.muscles.size(); ++i) {
    engine::Object& limb = rig.muscles[i].body->GetObject();
    limb.SetLabel(game::kTargetLabel);
    auto& part = limb.AddComponent<game::DummyAIPart>();
    // The muscle's position in the list decides this, not its name. The head alone counts as a
    // headshot and as a critical hit; every other limb gets false for both.
    part.isHeadshot = static_cast<int>(i) == kHeadLimb;
    part.isCrit = part.isHeadshot;
    part.hitSound = hit;
    part.ricochetSounds = ricochets;
    part.fx = std::string(kDecalHole);
    part.fx2 = std::string(kImpactDust);
  }
  // Comes after the limbs are set up and takes its health from the template, so WALK_30 and
  // WALK_1200 differ here and nowhere else in their build.
  auto& dummy = root.AddComponent<game::DummyAI>();
  dummy.maxHealth = t.health;
  dummy.audioSrc = root.GetComponent<engine::AudioSource>();
  dummy.sfx_deathsound = StageSound("sfx_hit_popper");
  dummy.sfx_headshots = {StageSound("sfx_hit_gong")};
  BuildHealthBar(root, rig.muscles[kHeadLimb].body->GetObject(), g.height);
}

// A linear search over ten rows, run only when a dummy is built. Each of the ten gaits has a row,
// so the fallback to Walk is not reached by the present table.
const GaitRow& GaitOf(Gait gait) {
  for (const GaitRow& row : kGaits)
    if (row.gait == gait) return row;
  return kGaits[0];
}

// The gait is looked up when the prefab is built, not when it is registered.
void BuildTemplate(engine::Object& root, const DummyTemplate& t) { BuildDummy(root, t, GaitOf(t.gait)); }

// Goes through BuildPosedDummy instead of BuildDummy, so no navigation agent or floating health
// bar is added here. The pistol stance is passed as a plain integer.
void BuildGunman(engine::Object& root) {
  models::BodyParams body = models::SoldierBotBody();
  body.primary = kGunmanShell;
  body.secondary = kGunmanLimbs;
  body.visorColor = kGunmanVisor;
  models::BuildPosedDummy(root, body, kGunmanHealth,
                          static_cast<int>(game::StartingAnimation::STANDING_PISTOL), true);
}

}  // namespace

// A view of the static table, not a copy: it stays valid for the whole run and the rows cannot be
// changed through it.
std::span<const DummyTemplate> DummyTemplates() { return kTemplates; }

void RegisterDummyTemplates() {
  // The loop variable must stay a reference. The closure captures it by reference and outlives the
  // loop, which works because it then refers to the static table row; a copy made for each turn
  // would be gone by the time a dummy is built.
  for (const DummyTemplate& t : kTemplates)
    engine::Resources::RegisterPrefab(game::DummyPrefabPath(t.type),
                                      [&t](engine::Object& root) { BuildTemplate(root, t); });
  engine::Resources::RegisterPrefab(std::string(kGunmanPrefab), BuildGunman);
}

}  // namespace content::prefabs
