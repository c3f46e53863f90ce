// The physical range targets' rules where a shot alone cannot show them: upright windows, pins felled by
// other pins, ring zones that pay once, late hits on broken plates, short clip and paint lists, plate
// templates, boards and their joints, ropes, doors, wind, and the frame-stepped movers held by a pause.
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/joint.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "game/stage/movers.h"
#include "game/targets/animals.h"
#include "game/targets/bowling.h"
#include "game/targets/fruit_balls.h"
#include "game/targets/plates.h"
#include "game/targets/surfaces.h"
#include "game/targets/wind_warp.h"
#include "game/targets/wood.h"
#include "targets_fixture.h"

namespace game {
namespace {

// 4410 mono samples at 44100 Hz make a clip of 0.1 s, with one constant level throughout.
std::shared_ptr<engine::AudioClip> Clip(const char* name) {
  return engine::AudioClip::Make(name, std::vector<float>(4410, 0.1f), 1, 44100);
}

class TargetsATest : public testing::TargetsTest {
 protected:
  // A target kind set up by `setup` before it is created, as a scene or prefab sets its fields.
  template <class T, class Setup>
  static T& Prepared(const char* name, engine::Vec3 position, Setup setup) {
    engine::Object& o = engine::Object::Create(name);
    // Held inactive until setup has written the fields, so the target's creation code first runs
    // at SetActive(true) and finds them filled in. Adding the target to an active object would run
    // it too early for that.
    o.SetActive(false);
    o.SetLabel("target");
    o.GetTransform().SetPosition(position);
    o.AddComponent<engine::BoxCollider>().size = engine::Vec3(0.5f);
    o.AddComponent<engine::Rigidbody>();
    T& t = o.AddComponent<T>();
    setup(t);
    o.SetActive(true);
    return t;
  }
  // Stands a target upright (x angle 270) or tipped to `xDegrees`.
  static void Tip(Target& t, float xDegrees) { t.GetTransform().SetEulerAngles({xDegrees, 0, 0}); }
};

// ---- upright windows ----

struct WindowCase {
  float xDegrees;
  bool down;
};
// The window is 60 degrees either side of upright, 270, and both edges belong to it: 210 and 330
// still stand, while a tenth of a degree beyond either one is down.
constexpr WindowCase kPinWindow[] = {{270.0f, false}, {210.0f, false}, {330.0f, false},
                                     {209.9f, true},  {330.1f, true},  {0.0f, true}};

TEST_F(TargetsATest, APinStandsInsideItsWindowAndCountsOnceWhenItTipsUnshot) {
  for (const WindowCase& c : kPinWindow) {
    SCOPED_TRACE(c.xDegrees);
    stage->usePoints = true;
    BowlingPin& pin = MakeTarget<BowlingPin>("pin");
    // Physics must not turn the pin, or the angle tested at the edge of the window would no longer
    // be the one set.
    pin.GetObject().GetComponent<engine::Rigidbody>()->isKinematic = true;
    // Upright for its first frame, so that the start itself cannot count a fall before the figures
    // are noted.
    Tip(pin, 270.0f);
    Run(1);
    // All cases share one stage whose totals keep growing, so each case compares against the
    // figures noted here instead of absolute values.
    const int before = stage->targetHit_bowlingPin_knockdown;
    const int points = stage->stat_points, universal = stage->targetHit_universal;
    Tip(pin, c.xDegrees);
    Run(2);
    EXPECT_EQ(pin.isKnockedOver, c.down);
    // Knocked over by another pin and never shot: 100 points, one universal hit, one knock-down.
    EXPECT_EQ(stage->targetHit_bowlingPin_knockdown - before, c.down ? 1 : 0);
    EXPECT_EQ(stage->stat_points - points, c.down ? 100 : 0);
    EXPECT_EQ(stage->targetHit_universal - universal, c.down ? 1 : 0);
    engine::Destroy(pin.GetObject());
    Run(1);
  }
}

TEST_F(TargetsATest, APinShotAfterItTippedAddsOneUniversalHitAndItsPoints) {
  stage->usePoints = true;
  BowlingPin& pin = MakeTarget<BowlingPin>("pin");
  Tip(pin, 0.0f);
  Run(2);
  ASSERT_TRUE(pin.isKnockedOver);
  // The fall has already given one universal hit and 100 points. The shot adds the same again,
  // which makes 2 and 200, and it is the only one to raise the pin's own hit count.
  Shoot(pin);
  EXPECT_EQ(stage->targetHit_bowlingPin, 1);
  EXPECT_EQ(stage->targetHit_universal, 2);
  EXPECT_EQ(stage->stat_points, 200);
  EXPECT_TRUE(pin.GetObject().HasLabel("target")) << "a pin keeps its label";
}

TEST_F(TargetsATest, AChickenShotAndTippedCountsTwoUniversalHits) {
  stage->usePoints = true;
  Chicken& chicken = MakeTarget<Chicken>("chicken");
  // Upright before the first frame, so the knock-down counted later comes from the second Tip
  // alone.
  Tip(chicken, 270.0f);
  Run(1);
  Shoot(chicken);
  // Unlike the pin, the chicken gets no points for falling once it has been shot: the universal
  // count goes from 1 to 2 while the points stay at 100.
  Tip(chicken, 0.0f);
  chicken.GetObject().GetComponent<engine::Rigidbody>()->isKinematic = true;
  Run(2);
  EXPECT_EQ(stage->targetHit_chicken, 1);
  EXPECT_EQ(stage->targetHit_chicken_knockdown, 1);
  EXPECT_EQ(stage->targetHit_universal, 2);
  EXPECT_EQ(stage->stat_points, 100) << "scored at the hit, not again at the fall";
}

// ---- plates and rings ----

TEST_F(TargetsATest, ARingZonePaysOnceAndZonesThatDiedWithItPayNothing) {
  RedRing& middle = MakeTarget<RedRing>("middle", {0, 1, 0}, false);
  RedRing& outer = MakeTarget<RedRing>("outer", {0, 1, 0.1f}, false);
  middle.Middle = true;
  outer.Ring3 = true;
  // The zones are linked both ways, and a hit on one reaches the other through this link. That is
  // how the shot at the middle also clears alive on the outer zone.
  middle.otherRing1 = &outer;
  outer.otherRing1 = &middle;
  middle.originalPart = &middle.GetObject();
  Run(1);
  Shoot(middle);
  EXPECT_EQ(stage->stat_points, 200);
  EXPECT_EQ(stage->targetHit_redring, 1);
  EXPECT_FALSE(outer.alive);
  EXPECT_FALSE(middle.GetObject().GetComponent<engine::Collider>()->Enabled()) << "a broken zone hides";
  // A second hit on the broken zone (its own alive stays set) and a hit on a zone that died with it.
  Shoot(middle);
  // Shoot calls TakeDamage directly, so a disabled collider does not keep the shot away. All three
  // shots count as shot hits, but only the first one pays.
  Shoot(outer);
  EXPECT_EQ(stage->stat_points, 200);
  EXPECT_EQ(stage->targetHit_redring, 1);
  EXPECT_EQ(stage->stat_shotHit, 3);
}

TEST_F(TargetsATest, ALateHitOnABrokenPlateSkipsThePiecesAlreadyGone) {
  Plate& plate = MakeTarget<Plate>("plate", {0, 1, 0}, false);
  engine::Object& piece = plate.GetObject().CreateChild("piece");
  piece.AddComponent<engine::SphereCollider>().radius = 0.05f;
  piece.AddComponent<engine::Rigidbody>();
  piece.SetActive(false);
  // The plate holds plain references to its pieces, and this list outlives them, which is what the
  // late hit has to cope with.
  plate.explodedParts = {&piece};
  Run(1);
  Shoot(plate);
  EXPECT_EQ(stage->targetHit_plate_white, 1);
  // Stops between the two removals, when the plate can still be hit but its list names pieces that
  // are already destroyed.
  RunSeconds(3.5f);  // the pieces go after 3 s, the plate after 4 s
  ASSERT_TRUE(plate.GetObject().ActiveInHierarchy());
  Shoot(plate);
  Run(2);
  EXPECT_EQ(stage->targetHit_plate_white, 1);
  EXPECT_EQ(stage->stat_shotHit, 2);
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST(PlateTemplatesTest, ARollPicksByTheFirstThreePercentagesAndDTakesTheRest) {
  PlateTemplates t;
  t.plate_a = "a", t.plate_b = "b", t.plate_c = "c", t.plate_d = "d";
  // The shares add up in the order a, b, c: rolls 1 to 30 give a, 31 to 60 b, 61 to 90 c, and 91
  // to 100 are left for d, which needs no percentage of its own.
  t.plate_a_spawn_percent = t.plate_b_spawn_percent = t.plate_c_spawn_percent = 30;
  EXPECT_EQ(t.Choose(1), "a");
  EXPECT_EQ(t.Choose(30), "a");
  EXPECT_EQ(t.Choose(31), "b");
  EXPECT_EQ(t.Choose(90), "c");
  EXPECT_EQ(t.Choose(91), "d");
  EXPECT_EQ(t.Choose(100), "d");
  // The three shares now total 160. Since a is tested first, it takes the full range and the
  // excess of b and c has no effect.
  t.plate_a_spawn_percent = 100;
  EXPECT_EQ(t.Choose(100), "a");
}

TEST_F(TargetsATest, ASpawnerThatRollsAMissingTemplateSaysSoAndMakesNothing) {
  engine::Object& o = engine::Object::Create("spawner");
  auto& spawner = o.AddComponent<PlateBonusSpawner>();
  // A full share for the unset template makes it the certain choice, so the test does not depend
  // on the roll.
  spawner.templates.plate_a_spawn_percent = 100;  // plate_a is not set
  Run(2);
  EXPECT_EQ(o.GetTransform().ChildCount(), 0);
  EXPECT_TRUE(LoggedErrorContaining("template that is not set"));
}

TEST_F(TargetsATest, TheLauncherThrowsItsFirstPlateUpThreeToTenSecondsAfterItStarts) {
  // The prefab is built from code under a path. The instance is looked up below by the last part
  // of that path, so the two strings must stay in step.
  engine::Resources::RegisterPrefab("Test/launched_plate", [](engine::Object& root) {
    root.CreateChild("Plate").AddComponent<engine::BoxCollider>().size = {0.2f, 0.2f, 0.02f};
  });
  engine::Object& o = engine::Object::Create("launcher");
  auto& launcher = o.AddComponent<PlateBonusSpawnerLauncher>();
  launcher.templates.plate_a = "Test/launched_plate";
  launcher.templates.plate_a_spawn_percent = 100;
  RunSeconds(2.9f);
  EXPECT_EQ(engine::FindByName("launched_plate"), nullptr);
  engine::Object* plate = nullptr;
  // The delay is random, so the plate is polled for in short steps. Stopping at the first find
  // leaves it freshly thrown, and its upward speed can be read before gravity has used it up.
  for (int i = 0; i < 400 && !plate; ++i) {
    RunSeconds(0.02f);
    plate = engine::FindByName("launched_plate");
  }
  ASSERT_NE(plate, nullptr) << "no plate by 10 s";
  EXPECT_EQ(plate->Parent(), nullptr) << "it flies free of the launcher";
  RunSeconds(0.1f);
  auto* body = plate->GetComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_GT(body->Velocity().y, 1.0f) << "thrown upwards";
}

// ---- animals' helpers ----

TEST_F(TargetsATest, AChickenGetsLighterWithEachHitDownToOne) {
  Chicken& chicken = MakeTarget<Chicken>("chicken");
  auto& changer = chicken.GetObject().AddComponent<target_RigidBodyChanger>();
  auto* body = chicken.GetObject().GetComponent<engine::Rigidbody>();
  // The changer needs the body and the chicken needs the changer; both links are set by hand
  // before the first frame.
  changer.rb = body;
  chicken.rigidBodyChanger = &changer;
  Run(1);
  EXPECT_FLOAT_EQ(body->mass, 4.0f);
  // From the starting mass of 4 each hit takes off 1: 3, 2, 1. The repeated 1 is the fourth hit,
  // which shows that the mass stops there and does not reach 0.
  for (float expected : {3.0f, 2.0f, 1.0f, 1.0f}) {
    Shoot(chicken);
    EXPECT_FLOAT_EQ(body->mass, expected);
  }
  // Four shots lighten the chicken, but they count as one chicken hit.
  EXPECT_EQ(stage->targetHit_chicken, 1);
}

// ---- short lists ----

TEST_F(TargetsATest, ADeathClipIsDrawnFromTheDeathList) {
  Watermelon& melon = MakeTarget<Watermelon>("melon");
  melon.isRandomlyRotated = false;
  melon.hitSounds = {Clip("hit1"), Clip("hit2"), Clip("hit3"), Clip("hit4")};
  // An index drawn over the four hit clips would mostly point past the end of this one-clip list,
  // so the draw has to use the list's own length.
  melon.dieSounds = {Clip("die")};  // fewer clips than hits
  auto& source = melon.GetObject().AddComponent<engine::AudioSource>();
  melon.audioSrc = &source;
  // One shot must kill, because only a death draws from dieSounds.
  melon.health = 1;
  Run(1);
  Shoot(melon);
  // Leaves time for a clip that is played a little after the hit and not within it.
  RunSeconds(0.15f);
  EXPECT_EQ(stage->targetHit_watermelon, 1);
  EXPECT_EQ(source.OneShotCount(), 1) << "the one death clip plays";
}

TEST_F(TargetsATest, ATruckWithFewerPaintsThanSlotsKeepsItsOwnWhenAnEmptySlotComesUp) {
  // The slot is drawn at random, so one truck might miss the empty ones. If the three slots are
  // equally likely, six trucks all miss them with a chance of only 1 in 729.
  for (int run = 0; run < 6; ++run) {
    Truck& truck = MakeTarget<Truck>("truck");
    auto& renderer = truck.GetObject().AddComponent<engine::MeshRenderer>();
    auto own = std::make_shared<engine::Material>();
    auto paint = std::make_shared<engine::Material>();
    renderer.SetMaterial(own);
    truck.truckMat[0] = paint;  // slots 1 and 2 left empty
    Run(1);
    // Either material is a valid outcome of the draw. What the check rules out is a renderer left
    // with no material after an empty slot.
    EXPECT_TRUE(renderer.SharedMaterial() == own || renderer.SharedMaterial() == paint);
    engine::Destroy(truck.GetObject());
    Run(1);
  }
  EXPECT_TRUE(errors.empty());
}

// ---- surfaces ----

TEST_F(TargetsATest, SurfacesAnswerByTheirRowAndNeverRegisterAHit) {
  // Without gravity, the speeds read below come from the hits alone. The setting is shared by the
  // whole engine, so it is put back at the end; the checks between are all EXPECT, which carry on
  // after a failure and so still reach that line.
  engine::Physics::SetGravity({0, 0, 0});
  auto& plastic = MakeTarget<Plastic>("plastic", {0, 1, 0});
  plastic.applyBulletForces = true;
  auto& box = MakeTarget<Cardboard>("box", {3, 1, 0});
  box.Moveable = true;
  // Starts kinematic, so that finding it otherwise afterwards proves the hit changed it.
  box.GetObject().GetComponent<engine::Rigidbody>()->isKinematic = true;
  auto& concrete = MakeTarget<Concrete>("concrete", {6, 1, 0}, false);
  auto& glass = MakeTarget<GlassPane>("glass", {9, 1, 0}, false);
  Run(1);
  // Shot on a face whose normal points along +x: plastic goes into the face (-x), the box along the aim (+z).
  plastic.TakeDamage(plastic.GetTransform().Position(), {1, 0, 0}, 1.0f, 1.0f);
  box.TakeDamage(box.GetTransform().Position(), {1, 0, 0}, 1.0f, 1.0f);
  Shoot(concrete);
  Shoot(glass);
  // A force shows up as velocity only once physics has stepped.
  Steps(2);
  EXPECT_LT(plastic.GetObject().GetComponent<engine::Rigidbody>()->Velocity().x, -0.1f);
  EXPECT_FALSE(box.GetObject().GetComponent<engine::Rigidbody>()->isKinematic) << "a hit wakes the box";
  EXPECT_GT(box.GetObject().GetComponent<engine::Rigidbody>()->Velocity().z, 0.1f);
  EXPECT_EQ(stage->stat_shotHit, 0);
  EXPECT_EQ(stage->targetHit_universal, 0);
  engine::Physics::SetGravity({0, engine::kGravity, 0});
}

// ---- wood, ropes and doors ----

TEST_F(TargetsATest, ABoardDropsOutAtItsLastHitOrBlastAndCountsOnce) {
  // The joint has to be on the object before the board starts, since the start is what fills
  // board.fixed.
  stage->usePoints = true;
  WoodWithHealth& board = Prepared<WoodWithHealth>("board", {0, 1, 0}, [](WoodWithHealth& b) {
    b.GetObject().AddComponent<engine::FixedJoint>();
    b.health = 2;
  });
  Run(2);
  ASSERT_TRUE(board.fixed[0]);
  Shoot(board);
  EXPECT_TRUE(board.alive);
  // The shot took health from 2 to 1 and this blast takes the last point. The universal hit comes
  // with the drop-out, while the shot hit was already counted when the board survived.
  board.ReactToExplosion(100.0f, {0, 0, 1});
  Run(1);
  EXPECT_FALSE(board.alive);
  EXPECT_FALSE(board.fixed[0]) << "its joint is gone";
  EXPECT_EQ(stage->targetHit_universal, 1);
  EXPECT_EQ(stage->stat_shotHit, 1) << "a blast counts no shot hit";
  Shoot(board);
  EXPECT_EQ(stage->targetHit_universal, 1);
}

TEST_F(TargetsATest, BoardsJoinTheBodiesAroundThemAndAJointPastTheFoundKeepsItsConnection) {
  // A WoodenJoint finds the ground (no body: a joint to the world) and a neighbour board.
  engine::Object& ground = engine::Object::Create("ground");
  // The heights make the boxes just touch: the ground's top is at 0.05, lower reaches from 0.05 to
  // 0.55, and upper begins at 0.55. Moving any of them can lose a joint.
  ground.AddComponent<engine::BoxCollider>().size = {4, 0.1f, 4};
  engine::Object& upper = engine::Object::Create("upper");
  upper.GetTransform().SetPosition({0, 0.8f, 0});
  upper.AddComponent<engine::BoxCollider>().size = engine::Vec3(0.5f);
  upper.AddComponent<engine::Rigidbody>();
  WoodenJoint& lower = MakeTarget<WoodenJoint>("lower", {0, 0.3f, 0});
  Run(2);
  int joints = 0;
  // Places in fixed may be empty, so the filled ones are counted instead of taking its size. Two
  // are expected: the ground and the upper board.
  for (const auto& j : lower.fixed) joints += j ? 1 : 0;
  EXPECT_EQ(joints, 2);

  // A board with three scene joints that finds only itself and one neighbour.
  engine::Object& anchor = engine::Object::Create("anchor");
  auto& anchorBody = anchor.AddComponent<engine::Rigidbody>();
  anchorBody.isKinematic = true;
  MakeTarget<Wood>("beside", {5.5f, 1, 0});
  WoodWithHealth& board = Prepared<WoodWithHealth>("board", {5, 1, 0}, [&](WoodWithHealth& b) {
    b.isAutoSetJoints = true;
    // The board's faces are 0.25 from its centre and the neighbour begins exactly there, so a
    // radius of 0.3 reaches the neighbour and the board itself but nothing else. That gives two
    // colliders for three joints.
    b.autoSetFindRadius = 0.3f;
    // Every joint starts on the anchor, so afterwards a joint that still holds it was left alone
    // and one that does not was reassigned.
    for (int i = 0; i < 3; ++i) b.GetObject().AddComponent<engine::FixedJoint>().connectedBody = &anchorBody;
  });
  Run(2);
  EXPECT_TRUE(errors.empty());
  ASSERT_TRUE(board.fixed[2]);
  EXPECT_TRUE(board.fixed[1]->connectedBody.Get() == nullptr) << "the place of its own collider: nothing";
  EXPECT_EQ(board.fixed[2]->connectedBody.Get(), &anchorBody) << "past the colliders found: kept";
  EXPECT_NE(board.fixed[0]->connectedBody.Get(), &anchorBody) << "the neighbour found";
}

TEST_F(TargetsATest, ARopeSegmentBreaksAtItsLastHitAndTheBarrierOnItsRopeFalls) {
  engine::Object& base = engine::Object::Create("base");
  auto& explainer = base.AddComponent<RopeBaseExplainer>();
  // A second rope base as the control: its event must stay silent when a segment under the first
  // one breaks.
  engine::Object& other = engine::Object::Create("other base");
  auto& otherExplainer = other.AddComponent<RopeBaseExplainer>();
  Rope& segment = MakeTarget<Rope>("segment");
  // The segment is given no explainer of its own; its place under the base is what ties it to that
  // rope.
  segment.GetTransform().SetParent(&base.GetTransform());
  segment.health = 3;
  // The rope is set before the barrier is created, so its start-up already knows which rope to
  // follow.
  Barrier& barrier = Prepared<Barrier>("barrier", {2, 1, 0}, [&](Barrier& b) { b.rope = &explainer; });
  int otherBreaks = 0;
  otherExplainer.OnRopeBreak.Subscribe([&] { ++otherBreaks; });
  Run(1);
  const float mass = barrier.GetObject().GetComponent<engine::Rigidbody>()->mass;
  Shoot(segment);
  Shoot(segment);
  EXPECT_FALSE(segment.GetObject().IsDestroying());
  Shoot(segment);
  EXPECT_TRUE(segment.GetObject().IsDestroying());
  // No frame runs between the last shot and this check, so the break reaches the barrier within
  // the shot itself.
  EXPECT_EQ(barrier.GetObject().GetComponent<engine::Rigidbody>()->mass, 200.0f);
  // Guards the check above, which would prove nothing if the barrier had weighed 200 from the
  // start.
  EXPECT_NE(mass, 200.0f);
  EXPECT_EQ(otherBreaks, 0) << "only its own rope's event";
}

TEST_F(TargetsATest, ADoorOpensOnceAndCountsOneUniversalHit) {
  Door& door = MakeTarget<Door>("door");
  door.boxCollider = door.GetObject().GetComponent<engine::BoxCollider>();
  door.sfx_doorOpen = Clip("open");
  auto& source = door.GetObject().AddComponent<engine::AudioSource>();
  door.audioSrc = &source;
  Run(1);
  Shoot(door);
  // This shot reaches the door although its collider is already off, because Shoot bypasses the
  // physics. It must change neither the count nor the sound.
  Shoot(door);
  EXPECT_TRUE(door.isOpen);
  EXPECT_FALSE(door.boxCollider->Enabled());
  EXPECT_EQ(stage->targetHit_universal, 1);
  EXPECT_EQ(source.OneShotCount(), 1) << "the opening sound plays once";
}

// ---- wind ----

TEST_F(TargetsATest, WindPushesWhatIsInsideAlongItsDirectionAndLeavingAnyAreaStopsIt) {
  engine::Physics::SetGravity({0, 0, 0});
  // The return type is spelled out because a lambda would otherwise deduce a plain WindArea and
  // return a copy, not the component on the object.
  auto area = [](const char* name, engine::Vec3 at) -> WindArea& {
    engine::Object& o = engine::Object::Create(name);
    o.SetLabel("windArea");
    o.GetTransform().SetPosition(at);
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.size = {4, 4, 4};
    // As a trigger the box reports what is inside without pushing it out, so the balls can float
    // within it.
    box.isTrigger = true;
    auto& wind = o.AddComponent<WindArea>();
    wind.direction = {5, 0, 0};
    return wind;
  };
  area("wind", {0, 1, 0});
  Target& ball = MakeTarget<Basketball>("ball", {0, 1, 0});
  auto& drift = ball.GetObject().AddComponent<WindTarget>();
  drift.sizeMultiplier = 1.0f;
  // One unit to the side in z, which is still inside the area's reach of 2, so only the multiplier
  // sets this ball apart from the first.
  Target& still = MakeTarget<Basketball>("still", {0, 1, 1});
  still.GetObject().AddComponent<WindTarget>();  // sizeMultiplier 0: feels nothing
  RunSeconds(1.0f);
  EXPECT_TRUE(drift.inWindZone);
  EXPECT_GT(ball.GetTransform().Position().x, 0.05f);
  EXPECT_NEAR(still.GetTransform().Position().x, 0.0f, 1e-3f);
  engine::Physics::SetGravity({0, engine::kGravity, 0});
}

TEST_F(TargetsATest, AWarpMovesThePlayerAndLightsTheLampsByTheirDistanceFromIt) {
  engine::Object& player = engine::Object::Create("player");
  engine::Object& point = engine::Object::Create("warp point");
  point.GetTransform().SetPosition({10, 0, 5});
  engine::Object& lamps = engine::Object::Create("lamps");
  auto& manager = lamps.AddComponent<WarpLightManager>();
  manager.baseIntensity = 1.0f;
  manager.intensityMultiplier = 0.5f;
  // The lamps share the warp's height, so x is the distance itself. From 1 on, the intensity is
  // base + distance squared * multiplier: 1 + 1 * 0.5 = 1.5 and 1 + 9 * 0.5 = 5.5. At 0.99 it is
  // the base alone, which puts the edge at exactly 1.
  for (float x : {0.99f, 1.0f, 3.0f}) {
    engine::Object& lamp = engine::Object::Create("lamp");
    lamp.GetTransform().SetPosition({x, 1, 0});
    manager.lights.emplace_back(&lamp.AddComponent<engine::Light>());
  }
  WarpPlayer& warp = Prepared<WarpPlayer>("warp", {0, 1, 0}, [&](WarpPlayer& w) {
    w.player = &player;
    w.warpPosition = &point;
    w.warpHeightAdjustment = 1.5f;
    w.lightIntensityMultiplier = &manager;
  });
  Run(1);
  Shoot(warp);
  // The height adjustment is added to the warp point's y: 0 + 1.5.
  EXPECT_EQ(player.GetTransform().Position(), engine::Vec3(10, 1.5f, 5));
  EXPECT_FLOAT_EQ(manager.lights[0]->intensity, 1.0f) << "within a unit: the base";
  EXPECT_FLOAT_EQ(manager.lights[1]->intensity, 1.5f);
  EXPECT_FLOAT_EQ(manager.lights[2]->intensity, 1.0f + 9.0f * 0.5f);
  // A warp can be used again: the hit neither kills it nor counts as a shot hit.
  EXPECT_TRUE(warp.alive);
  EXPECT_EQ(stage->stat_shotHit, 0);
}

// ---- movers ----

TEST_F(TargetsATest, AFrameSteppedMoverSwingsByTheFrameAndHoldsWhilePaused) {
  engine::Object& o = engine::Object::Create("mover");
  auto& mover = o.AddComponent<PhysicsMover>();
  mover.moveX = true;
  // Counts steps and not units: ten steps of 0.1 take the mover to x = 1 before it turns.
  mover.moveXDistance = 10;
  Run(1);  // starts, then its first step
  Run(9);
  EXPECT_NEAR(o.GetTransform().Position().x, 1.0f, 1e-4f) << "10 frames out";
  // Twenty paused frames are twice a full swing, so a mover that went on stepping would have
  // turned and come back by now.
  engine::Time::SetScale(0.0f);
  Run(20);
  EXPECT_NEAR(o.GetTransform().Position().x, 1.0f, 1e-4f) << "held while paused";
  engine::Time::SetScale(1.0f);
  // The turn uses up a frame of its own without moving, so the way back is complete only after 1 +
  // 10 frames.
  Run(1);  // the turn
  EXPECT_NEAR(o.GetTransform().Position().x, 1.0f, 1e-4f);
  Run(10);
  EXPECT_NEAR(o.GetTransform().Position().x, 0.0f, 1e-4f) << "and 10 frames back";
}

TEST_F(TargetsATest, AMoveTowardsMoverHoldsWhilePaused) {
  engine::Object& goal = engine::Object::Create("goal");
  goal.GetTransform().SetPosition({10, 0, 0});
  engine::Object& o = engine::Object::Create("mover");
  auto& mover = o.AddComponent<PhysicsMoveTowards>();
  mover.target = &goal;
  Run(2);
  // The position is noted and first checked to be past 0, or a mover that had not yet started
  // would pass the pause check too.
  const float x = o.GetTransform().Position().x;
  EXPECT_GT(x, 0.0f);
  engine::Time::SetScale(0.0f);
  Run(10);
  EXPECT_FLOAT_EQ(o.GetTransform().Position().x, x);
  engine::Time::SetScale(1.0f);
}

TEST_F(TargetsATest, AMoveObjectStoppedDuringItsDelayNeverStarts) {
  engine::Object& o = engine::Object::Create("mover");
  auto& mover = o.AddComponent<MoveObject>();
  mover.Move = true;
  mover.Move_Red = true;
  mover.Move_Delay = 0.5f;
  // One frame starts the mover and leaves it waiting in its 0.5 s delay, which is when the stop
  // has to take effect.
  Run(1);
  mover.StopMoving();
  // Runs well past the delay, so a start that was still pending would show in both checks.
  RunSeconds(1.0f);
  EXPECT_FALSE(mover.moving);
  EXPECT_FLOAT_EQ(o.GetTransform().Position().x, 0.0f);
}

TEST_F(TargetsATest, ATweenMoverStoppedMidwayStaysWhereItIs) {
  engine::Object& goal = engine::Object::Create("goal");
  goal.GetTransform().SetPosition({4, 0, 0});
  engine::Object& o = engine::Object::Create("mover");
  auto& mover = o.AddComponent<TweenObject>();
  mover.TargetPosition = &goal;
  mover.TweenTime = 1.0f;
  RunSeconds(0.5f);
  mover.StopMoving();
  const float x = o.GetTransform().Position().x;
  EXPECT_GT(x, 0.5f);
  // Twice the tween's full time: a tween still running would have carried the object on to the
  // goal at x = 4.
  RunSeconds(2.0f);
  EXPECT_FLOAT_EQ(o.GetTransform().Position().x, x);
}

}  // namespace
}  // namespace game
