// The challenges as rows: the key, the lent gun and its levels, the place, the clock, the quotas and
// where the targets stand. One builder makes every row.
#include "content/stages/challenge_stages.h"

#include <array>
#include <span>
#include <string>

#include "content/prefabs/target_prefabs.h"
#include "content/prefabs/target_prefabs_a.h"
#include "content/prefabs/target_prefabs_b.h"
#include "content/stages/stage_kit.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/data/stage_orders.h"
#include "game/guns/gun_spawner.h"
#include "game/stage/scene_manager.h"
#include "game/stage/scripts/boss_phase_scripts.h"
#include "game/stage/scripts/challenge_stages.h"
#include "game/stage/scripts/zen_stage.h"
#include "game/stage/stage_base.h"

namespace content::stages {
namespace {

using game::stage_base;
namespace pf = prefabs;

// Height handed to the bottles as their y, so that they rest on top of the stand. The stand itself
// keeps the default y and so starts from the ground.
constexpr float kOnStand = pf::kStandHeight;
constexpr std::string_view kOutOfTime = "Out of time";
constexpr std::string_view kInnocentHit = "Never shoot a blue target";

// ---- the targets of the rows ----
constexpr Quota kPins4[] = {{&stage_base::targetHit_pin, 4}};
// Four pins against a quota of four leave no spare, so each pin placed here has to be hit.
constexpr Placement kPinsWide[] = {
    {pf::kPin, -3.0f, 10.0f}, {pf::kPin, -1.0f, 12.0f}, {pf::kPin, 1.0f, 12.0f}, {pf::kPin, 3.0f, 10.0f}};
constexpr Quota kGongs3[] = {{&stage_base::targetHit_gong, 3}};
constexpr Placement kGongsFar[] = {
    {pf::kGong, -3.0f, 28.0f}, {pf::kGong, 0.0f, 32.0f}, {pf::kGong, 3.0f, 28.0f}};
// A quota of two entries counts each kind on its own. Two men and two pins are exactly the scoring
// targets of kMenAndPins, so a third hit on one kind cannot stand in for the other.
constexpr Quota kMenPins[] = {{&stage_base::targetHit_man, 2}, {&stage_base::targetHit_pin, 2}};
constexpr Placement kMenAndPins[] = {{pf::kPin, -1.4f, 10.0f},
                                     {pf::kInnocentPin, 0.0f, 10.0f},
                                     {pf::kPin, 1.4f, 10.0f},
                                     {pf::kMan, -2.4f, 15.0f},
                                     {pf::kMan, 2.4f, 15.0f}};
constexpr Quota kBottles5[] = {{&stage_base::targetHit_bottle, 5}};
// One stand carries all five bottles, half a metre apart from x = -1 to 1. They share the stand's
// z of 6.5, and a bottle moved off it would hang in the air at stand height.
constexpr Placement kBottleRow[] = {{pf::kStand, 0.0f, 6.5f},
                                    {pf::kBottle, -1.0f, 6.5f, kOnStand},
                                    {pf::kBottle, -0.5f, 6.5f, kOnStand},
                                    {pf::kBottle, 0.0f, 6.5f, kOnStand},
                                    {pf::kBottle, 0.5f, 6.5f, kOnStand},
                                    {pf::kBottle, 1.0f, 6.5f, kOnStand}};
constexpr Quota kPlates4[] = {{&stage_base::targetHit_plate_white, 4}};
// The quota that goes with this row reads the white plate counter, which its four white plates
// fill exactly. The red one stands farther back in the middle gap.
constexpr Placement kPlateRow[] = {{pf::kPlateWhite, -2.4f, 11.0f},
                                   {pf::kPlateWhite, -0.8f, 12.0f},
                                   {pf::kPlateWhite, 0.8f, 12.0f},
                                   {pf::kPlateWhite, 2.4f, 11.0f},
                                   {pf::kPlateRed, 0.0f, 14.0f}};
// s4: two plates at first, and ten seconds in a second pair farther back, so the quota needs them both.
constexpr Placement kPlatePairNear[] = {
    {pf::kPlateWhite, -1.6f, 11.0f}, {pf::kPlateWhite, 1.6f, 11.0f}, {pf::kPlateRed, 0.0f, 12.0f}};
// Only s4 uses this pair, as its second group. Together with the near pair it makes 2 + 2 = 4
// white plates, the number kPlates4 asks for.
constexpr Placement kPlatePairFar[] = {{pf::kPlateWhite, -2.4f, 15.0f}, {pf::kPlateWhite, 2.4f, 15.0f}};
constexpr Quota kPucks3[] = {{&stage_base::targetHit_puck, 3}};
// The innocent puck shares x = 0 with the scoring puck 2.5 m behind it, so a shot straight down
// the middle meets the innocent one first.
constexpr Placement kPuckRow[] = {{pf::kPuck, -2.0f, 10.0f},
                                  {pf::kInnocentPuck, 0.0f, 10.5f},
                                  {pf::kPuck, 0.0f, 13.0f},
                                  {pf::kPuck, 2.0f, 10.0f}};
constexpr Quota kGongPins[] = {{&stage_base::targetHit_pin, 3}, {&stage_base::targetHit_gong, 2}};
// The gongs show through the gaps between the pins. Seen from x = 0, the line to the gong at x =
// 2.5, z = 20 crosses the pins' z of 9 at 2.5 * 9 / 20 = 1.125, between the pins at 0 and 1.5.
constexpr Placement kGongsBehindPins[] = {{pf::kPin, -1.5f, 9.0f},
                                          {pf::kPin, 0.0f, 9.0f},
                                          {pf::kPin, 1.5f, 9.0f},
                                          {pf::kGong, -2.5f, 20.0f},
                                          {pf::kGong, 2.5f, 20.0f}};

// The loaner gun's part levels, bullet to action, and its variant.
struct Loan {
  // Goes both to the stage settings and to the loan script, so the two cannot disagree about which
  // gun is lent.
  int gun;
  // Anything a row leaves out stays at level 1: {.gun = 0, .bullet = 3} lends gun 0 with bullet
  // level 3 and all else at 1. Designated initializers have to follow this declaration order, so
  // reordering the fields can stop rows from compiling.
  int bullet = 1, magazine = 1, barrel = 1, trigger = 1, components = 1, shotNum = 1, stock = 1, weight = 1,
      action = 1, variant = 1;
};

// A row owns no targets or text: its key and spans only view other storage. The arrays it names
// must therefore live as long as the table does, as the constants above do.
struct Challenge {
  std::string_view key;
  Loan loan;
  StageSettings settings;
  // These stand from the start of the stage. Targets that come later belong in group2, not here.
  std::span<const Placement> targets;
  bool zen = false;                        // the stage floats without gravity
  // An empty span means neither a second group nor its script is built. As it comes after zen, a
  // row that fills it by position, as s4 does, has to write out false for zen first.
  std::span<const Placement> group2 = {};  // shown ten seconds in, by the stage's own script
};

// clang-format off
constexpr std::array<Challenge, game::kChallengeStages> kChallenges = {{
  {"s3",  {.gun = 0},                {.place = "range", .lengthSeconds = 10.0f, .timeToFail = 30.0f, .failText = kOutOfTime, .quotas = kPins4}, kPinsWide},
  {"s4",  {.gun = 1},                {.place = "range", .lengthSeconds = 10.0f, .timeToFail = 30.0f, .failText = kOutOfTime, .quotas = kPlates4}, kPlatePairNear, false, kPlatePairFar},
  {"s1",  {.gun = 2},                {.place = "range", .lengthSeconds = 12.0f, .timeToFail = 35.0f, .failText = kOutOfTime, .quotas = kGongs3}, kGongsFar},
  {"s2",  {.gun = 4},                {.place = "range", .lengthSeconds = 12.0f, .timeToFail = 35.0f, .failText = kInnocentHit, .quotas = kMenPins}, kMenAndPins},
  {"j1",  {.gun = 0, .bullet = 3},   {.place = "range", .lengthSeconds = 8.0f,  .timeToFail = 25.0f, .failText = kOutOfTime, .quotas = kBottles5}, kBottleRow},
  {"j2",  {.gun = 5},                {.place = "range", .lengthSeconds = 10.0f, .timeToFail = 30.0f, .failText = kOutOfTime, .quotas = kPlates4}, kPlateRow},
  {"j3",  {.gun = 6},                {.place = "range", .lengthSeconds = 10.0f, .timeToFail = 30.0f, .failText = kInnocentHit, .quotas = kPucks3}, kPuckRow},
  {"j4",  {.gun = 1, .magazine = 3}, {.place = "range", .lengthSeconds = 10.0f, .timeToFail = 30.0f, .failText = kOutOfTime, .quotas = kPlates4}, kPlateRow},
  {"j5",  {.gun = 4, .barrel = 2},   {.place = "range", .lengthSeconds = 10.0f, .timeToFail = 30.0f, .failText = kOutOfTime, .quotas = kPins4}, kPinsWide},
  {"j6",  {.gun = 2, .trigger = 3},  {.place = "range", .lengthSeconds = 12.0f, .timeToFail = 30.0f, .failText = kOutOfTime, .quotas = kGongPins}, kGongsBehindPins},
  {"j7",  {.gun = 5, .bullet = 2},   {.place = "range", .lengthSeconds = 10.0f, .timeToFail = 30.0f, .failText = kOutOfTime, .quotas = kGongPins}, kGongsBehindPins},
  {"j8",  {.gun = 0},                {.place = "range", .lengthSeconds = 12.0f, .timeToFail = 35.0f, .failText = kOutOfTime, .quotas = kGongPins}, kGongsBehindPins, true},
  {"j9",  {.gun = 6, .barrel = 3},   {.place = "range", .lengthSeconds = 10.0f, .timeToFail = 30.0f, .failText = kOutOfTime, .quotas = kPins4}, kPinsWide},
  {"j10", {.gun = 1},                {.place = "range", .lengthSeconds = 10.0f, .timeToFail = 30.0f, .failText = kOutOfTime, .quotas = kPlates4}, kPlateRow},
  {"j11", {.gun = 4, .stock = 3},    {.place = "range", .lengthSeconds = 9.0f,  .timeToFail = 25.0f, .failText = kOutOfTime, .quotas = kBottles5}, kBottleRow},
  {"j12", {.gun = 2},                {.place = "range", .lengthSeconds = 12.0f, .timeToFail = 35.0f, .failText = kInnocentHit, .quotas = kMenPins}, kMenAndPins},
  {"j13", {.gun = 5, .trigger = 2},  {.place = "range", .lengthSeconds = 12.0f, .timeToFail = 35.0f, .failText = kOutOfTime, .quotas = kGongs3}, kGongsFar},
  {"j14", {.gun = 6},                {.place = "range", .lengthSeconds = 10.0f, .timeToFail = 30.0f, .failText = kOutOfTime, .quotas = kMenPins}, kMenAndPins},
  {"j15", {.gun = 0, .action = 3},   {.place = "range", .lengthSeconds = 10.0f, .timeToFail = 30.0f, .failText = kInnocentHit, .quotas = kPucks3}, kPuckRow},
  {"j16", {.gun = 4},                {.place = "range", .lengthSeconds = 10.0f, .timeToFail = 30.0f, .failText = kOutOfTime, .quotas = kGongs3}, kGongsFar, true},
}};
// clang-format on

// The second group stands hidden until the challenge's script shows it.
void BuildSecondGroup(engine::Scene& scene, std::span<const Placement> targets) {
  // A common parent lets the script show the whole group by switching one object.
  engine::Object& group = scene.CreateObject("Group2");
  // A target that could not be placed comes back null and is left out of the group; the others are
  // still added.
  for (const Placement& p : targets)
    if (engine::Object* o = PlaceTarget(p)) o->GetTransform().SetParent(&group.GetTransform());
  group.SetActive(false);
  // The script sits on an object of its own rather than on the hidden group, and reaches the group
  // through the pointer set below. Any row with a second group gets this same script, whatever its
  // key.
  auto& script = scene.CreateObject("sc_Challenge_s4").AddComponent<game::sc_Challenge_s4>();
  script.Group2 = &group;
}

// The shared stage comes first, because the loan script needs its spawner and the controller has
// to exist before it can be marked as a challenge. Targets are placed last.
void BuildChallenge(engine::Scene& scene, const Challenge& row) {
  // The table is constant, so the gun number is filled in on a copy. The rows leave gunNum out of
  // their settings and name the gun only in their loan.
  StageSettings settings = row.settings;
  settings.gunNum = row.loan.gun;
  StageScene stage = BuildStageScene(scene, settings);
  stage.controller.isChallenge = true;
  auto& loan = scene.CreateObject("stage_Challenge").AddComponent<game::stage_Challenge>();
  // The script works on the spawner that BuildStageScene made for this scene; it gets a pointer,
  // not a spawner of its own.
  loan.gunSpawner = &stage.spawner;
  loan.GunNum = row.loan.gun;
  // Each level is copied by name, so a part added to Loan has no effect until it gets a line here
  // too.
  loan.Level_Bullet = row.loan.bullet;
  loan.Level_Magazine = row.loan.magazine;
  loan.Level_Barrel = row.loan.barrel;
  loan.Level_Trigger = row.loan.trigger;
  loan.Level_Components = row.loan.components;
  loan.Level_ShotNum = row.loan.shotNum;
  loan.Level_Stock = row.loan.stock;
  loan.Level_Weight = row.loan.weight;
  loan.Level_Action = row.loan.action;
  loan.Level_Variant = row.loan.variant;
  // The zen script is an extra object beside the usual stage. Clock, quotas and loan are set up
  // the same way for j8 and j16 as for the rest.
  if (row.zen) scene.CreateObject("stage_zen").AddComponent<game::stage_zen>();
  for (const Placement& p : row.targets) PlaceTarget(p);
  if (!row.group2.empty()) BuildSecondGroup(scene, row.group2);
}

}  // namespace

// Nothing is built here. Each scene name is tied to a builder that runs when that scene is made,
// so key "s3" becomes "sc_Challenge_s3".
void RegisterChallengeStages() {
  // The builders keep a reference to their row and run after this loop has ended. That works
  // because the loop binds to elements of a table with static storage; looping over copies would
  // leave every builder with a dangling reference.
  for (const Challenge& row : kChallenges)
    engine::Scenes::Register("sc_Challenge_" + std::string(row.key),
                             [&row](engine::Scene& scene) { BuildChallenge(scene, row); });
}

}  // namespace content::stages
