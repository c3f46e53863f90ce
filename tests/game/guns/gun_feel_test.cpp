// Projectile bullets, the sights and the sniper scope, and the boost, on the stage gun in miniature.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/engine.h"
#include "engine/scene/resources.h"
#include "engine/tween/tween.h"
#include "game/core/global_var.h"
#include "game/core/invoke_unscaled_time.h"
#include "game/data/enumerations.h"
#include "game/guns/boost.h"
#include "game/guns/bullet.h"
#include "game/guns/gun_sight.h"
#include "gun_fixture.h"

namespace game::testing {
namespace {

using engine::Vec3;

// Tests three things around the gun: bullets that fly as objects, aiming through sights and scope,
// and the timed boost. Each fixture builds a small stage through MakeStage, whose callback fits
// the gun with the parts under test, and Begin starts play where a test needs it. Choices held in
// globalVar, such as the gun number and variant, are made before MakeStage when the set-up has to
// see them. Tests then call the gun, scope or boost directly and step frames, since flight, camera
// moves and the boost's end all take time.
constexpr const char* kBulletPrefab = "FX/test_bullet";

// A target that keeps where each hit landed.
class PlaceTarget : public CountingTarget {
 public:
  std::vector<Vec3> points;
  void targetHit(Vec3 pos, Vec3 norm, float power, float damage) override {
    // The point is noted before the base class counts the hit, so both the places and the
    // inherited hits and lastPower are available.
    points.push_back(pos);
    CountingTarget::targetHit(pos, norm, power, damage);
  }
};

class BulletTest : public GunTest {
 protected:
  void SetUp() override {
    GunTest::SetUp();
    // The prefab is registered before the stage is made, and the gun refers to it by name. The
    // builder runs for each bullet fired, so it sets up a whole bullet and wires its references
    // itself.
    engine::Resources::RegisterPrefab(kBulletPrefab, [](engine::Object& o) {
      auto& body = o.AddComponent<engine::Rigidbody>();
      // Without gravity the bullet stays on the line x = y = 0, where the targets stand.
      body.useGravity = false;
      auto& trigger = o.AddComponent<engine::SphereCollider>();
      trigger.radius = 0.05f;
      // As a trigger the bullet passes through what it touches, so it can go on after a penetrable
      // target.
      trigger.isTrigger = true;
      // The trail is a child object of its own, which lets it stay behind and fade once the bullet
      // has gone.
      engine::Object& trail = o.CreateChild("trail");
      auto& emitter = trail.AddComponent<engine::ParticleSystem>();
      auto& spawn = trail.AddComponent<BulletTrailSpawn>();
      spawn.particleSystem = &emitter;
      auto& bullet = o.AddComponent<Bullet>();
      bullet.bullet = &o;
      bullet.bulletTrail = &spawn;
    });
    MakeStage([](Gun& g) {
      g.isBulletGO = true;
      g.bulletPrefab = kBulletPrefab;
    });
    gun->bulletSpeed = 100;
    Begin();
  }
  PlaceTarget& AddPlaceTarget(float z, bool penetrable, const char* name) {
    engine::Object& o = Plain(name);
    o.SetLabel("target");
    o.GetTransform().SetPosition({0.0f, 0.0f, z});
    o.AddComponent<engine::BoxCollider>();
    auto& t = o.AddComponent<PlaceTarget>();
    t.isPenetrable = penetrable;
    return t;
  }
  static std::vector<Bullet*> Bullets() { return engine::FindAllOfType<Bullet>(); }
};

TEST_F(BulletTest, ThePelletFliesThroughAPenetrableTargetAndEndsAtTheFirstThatIsNot) {
  PlaceTarget& paper = AddPlaceTarget(5.0f, true, "paper");
  PlaceTarget& wall = AddPlaceTarget(10.0f, false, "wall");
  PlaceTarget& behind = AddPlaceTarget(15.0f, false, "behind");
  gun->fireGun();
  ASSERT_EQ(Bullets().size(), 1u) << "one bullet per pellet, no ray";
  EXPECT_EQ(paper.hits, 0) << "nothing is hit before the bullet gets there";
  // The wall and the target behind it are both in the line of fire, so the zero hits on the latter
  // show that the wall stopped the bullet.
  StepSeconds(0.5f);
  EXPECT_EQ(paper.hits, 1);
  EXPECT_EQ(wall.hits, 1);
  EXPECT_EQ(behind.hits, 0);
  EXPECT_FLOAT_EQ(wall.lastPower, gun->power);
  // The hit lies on the face the bullet went in at, though the face is on the line x = y = 0.
  ASSERT_EQ(wall.points.size(), 1u);
  // The wall is one unit deep about z = 10, so its near face is at 9.5. A hit taken from the
  // target's centre would give 10.
  EXPECT_NEAR(wall.points[0].z, 9.5f, 0.01f);
  EXPECT_TRUE(Bullets().empty()) << "the wall ends the bullet";
  ASSERT_EQ(engine::FindAllOfType<BulletTrailSpawn>().size(), 1u) << "its trail is left to fade";
  StepSeconds(BulletTrailSpawn::kFadeSeconds + 0.2f);
  EXPECT_TRUE(engine::FindAllOfType<BulletTrailSpawn>().empty());
  // The miniature stage's targets miss a full HUD; nothing of the gun or its bullets may complain.
  for (const std::string& e : errors) EXPECT_EQ(e.find("Gun"), std::string::npos) << e;
}

TEST_F(BulletTest, ATargetOfTwoCollidersTakesOneHitAndAStrayBulletEndsAfterItsLife) {
  PlaceTarget& two = AddPlaceTarget(6.0f, true, "two");
  engine::Object& second = two.GetObject().CreateChild("second");
  // The child lies 2 units beyond its parent, at z = 8, so the two unit boxes have a gap between
  // them. The bullet leaves one collider before entering the other, and still may count one hit
  // for the target.
  second.GetTransform().SetLocalPosition({0.0f, 0.0f, 2.0f});
  second.AddComponent<engine::BoxCollider>();
  gun->fireGun();
  // Checked 0.2 s before the end of its life and again 0.2 s after it, which pins the lifetime
  // without depending on an exact frame.
  StepSeconds(Bullet::kLifeSeconds - 0.2f);
  EXPECT_EQ(two.hits, 1);
  EXPECT_EQ(Bullets().size(), 1u) << "it flies on past a penetrable target";
  StepSeconds(0.4f);
  EXPECT_TRUE(Bullets().empty()) << "gone 3 s after it was fired";
}

TEST_F(BulletTest, TheTriggerStretchesWithTheSpeed) {
  // The length scale is the speed over 100: 200 gives 2 and 50 gives 0.5. Only z, the direction of
  // flight, stretches.
  for (const auto& [speed, scale] : {std::pair{200, 2.0f}, {50, 0.5f}}) {
    gun->bulletSpeed = speed;
    gun->fireGun();
    const std::vector<Bullet*> bullets = Bullets();
    ASSERT_FALSE(bullets.empty());
    const Vec3 s = bullets.back()->GetTransform().LocalScale();
    EXPECT_FLOAT_EQ(s.z, scale) << speed;
    EXPECT_FLOAT_EQ(s.x, 1.0f);
    // Clears the field for the next speed, then waits out the fire rate and puts the gun back to
    // idle by hand, so that the second fireGun is not held back by the first shot.
    for (Bullet* b : bullets) b->DestroySelf();
    StepSeconds(gun->fireRate + 0.1f);
    gun->gunState = "idle";
  }
}

// ---- sights ----

class SightTest : public GunTest {
 protected:
  // The gun object with a hip place, three sight places and a GunSight, for gun `g` at `variant`.
  void MakeSightStage(int g, int variant, const std::function<void(Gun&)>& more = {}) {
    // Gun and variant are chosen first because the sight is set up from them while the stage is
    // made.
    globalVar.gunNum = g;
    globalVar.partUpgradeLevelsUnsaved.At(PartUpgradeTypes::VARIANT)[g] = variant;
    MakeStage([&](Gun& gun) {
      engine::Object& o = gun.GetObject();
      auto& sight = o.AddComponent<GunSight>();
      engine::Object& hip = o.CreateChild("hip");
      hip.GetTransform().SetLocalPosition({-0.1f, 0.0f, -1.0f});
      sight.hipPosition = &hip;
      // The places differ only in height, 0, 0.03 and 0.06, so the camera's position tells which
      // sight is in use.
      for (int s = 0; s < 3; ++s) {
        engine::Object& place = o.CreateChild("sight" + std::to_string(s));
        place.GetTransform().SetLocalPosition({0.0f, 0.03f * s, -0.8f});
        sight.sightPositions[s] = &place;
      }
      // A known starting zoom: a row in the tests that still expects 7 shows that the set-up left
      // it alone.
      gun.zoom = 7;
      // Runs last, so a test's additions find the GunSight already on the gun and can change what
      // was set above.
      if (more) more(gun);
    });
    sight = gun->gunSight.Get();
  }
  Vec3 GunCameraPosition() { return engine::FindWithLabel("camGun")->GetTransform().Position(); }
  GunSight* sight = nullptr;
};

TEST_F(SightTest, EachGunAndVariantSetsUpItsOwnSight) {
  struct Row {
    int gun, variant, sight, zoom;
    bool reticle, suppressed;
  };
  // The columns are gun, variant, then the expected sight, zoom, reticle and suppressor. Gun 0
  // shows the usual pattern: variant 0 keeps sight 0 and zoom 7, while variant 2 gets sight 2,
  // zoom 25, a reticle and a suppressor.
  constexpr Row kRows[] = {
      {0, 0, 0, 7, false, false},  {0, 1, 1, 20, true, false}, {0, 2, 2, 25, true, true},
      {1, 2, 1, 25, true, false},  // the m590's second variant keeps the first sight
      {2, 1, 1, 7, true, false},   // the micro's reticle leaves its zoom
      {3, 0, 0, 30, false, false}, {9, 2, 0, 7, false, false},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(::testing::Message() << "gun " << r.gun << " variant " << r.variant);
    MakeSightStage(r.gun, r.variant);
    EXPECT_EQ(sight->gunSightNum, r.sight);
    EXPECT_EQ(gun->zoom, r.zoom);
    EXPECT_EQ(sight->isShowReticleOn, r.reticle);
    EXPECT_EQ(gun->isSuppressed, r.suppressed);
    EXPECT_EQ(sight->isSniperRifle, r.gun == 3);
    // Each row builds a stage of its own, so the last one must go first, or lookups by label could
    // find the old gun.
    ClearStage();
  }
}

TEST_F(SightTest, TheGunCameraMovesToTheSightAndBackToTheHip) {
  MakeSightStage(0, 1);
  EXPECT_NEAR(glm::distance(GunCameraPosition(), Vec3(-0.1f, 0.0f, -1.0f)), 0.0f, 1e-4f)
      << "starts at the hip";
  Begin();
  // checkIron is a toggle: this call raises the sight and the next one lowers it. Variant 1 of gun
  // 0 uses sight 1, hence the height of 0.03 expected below.
  gun->checkIron();
  StepSeconds(0.3f);
  EXPECT_NEAR(glm::distance(GunCameraPosition(), Vec3(0.0f, 0.03f, -0.8f)), 0.0f, 1e-4f);
  EXPECT_FLOAT_EQ(aiming->touchMoveMultiplier, 1.0f);
  gun->checkIron();
  StepSeconds(0.4f);
  EXPECT_NEAR(glm::distance(GunCameraPosition(), Vec3(-0.1f, 0.0f, -1.0f)), 0.0f, 1e-4f);
}

TEST_F(SightTest, LeavingABattleRifleSightAtOnceCallsTheOverlayOff) {
  engine::Object* scope = nullptr;
  MakeSightStage(7, 0, [&](Gun& g) {
    auto& s = *g.GetObject().GetComponent<GunSight>();
    s.isBattleRifle = true;
    scope = &g.GetObject().CreateChild("scope");
    // Starts hidden, so finding it active later can only come from the sight.
    scope->SetActive(false);
    s.GunScope = scope;
  });
  Begin();
  gun->checkIron();
  // Two frames are too few for the move to the sight to finish, so the second toggle arrives while
  // the overlay is still to come. The half second after it gives a leftover call time to show
  // itself.
  Step(2);
  gun->checkIron();
  StepSeconds(0.5f);
  EXPECT_FALSE(scope->ActiveSelf()) << "the overlay does not cover a view the player has left";
  gun->checkIron();
  StepSeconds(0.3f);
  EXPECT_TRUE(scope->ActiveSelf());
  // The m14 narrows by 60 in one step, but never to nothing: from a 60-degree view that would leave none.
  EXPECT_FLOAT_EQ(player->fieldOfView, std::max(gun->camPlayerFov - 60.0f, 15.0f))
      << "the m14 narrows in one step";
  EXPECT_GT(player->fieldOfView, 0.0f);
}

TEST_F(SightTest, AScopeMeshNarrowsAndComesBackToItsOwnScale) {
  engine::Object* mesh = nullptr;
  MakeSightStage(0, 0, [&](Gun& g) {
    mesh = &g.GetObject().CreateChild("scopeMesh");
    // An uneven scale unlike the default of 1, so that returning to a fixed scale instead of the
    // remembered one would fail.
    mesh->GetTransform().SetLocalScale({2.0f, 2.0f, 3.0f});
    g.GetObject().GetComponent<GunSight>()->ScopeToScale = mesh;
  });
  Begin();
  gun->checkIron();
  StepSeconds(0.3f);
  EXPECT_NEAR(mesh->GetTransform().LocalScale().z, 0.6f, 1e-4f);
  gun->checkIron();
  StepSeconds(0.3f);
  EXPECT_NEAR(glm::distance(mesh->GetTransform().LocalScale(), Vec3(2.0f, 2.0f, 3.0f)), 0.0f, 1e-4f)
      << "a mesh on any gun keeps the scale it had at set-up";
}

// ---- the sniper scope ----

class SniperTest : public GunTest {
 protected:
  void SetUp() override {
    GunTest::SetUp();
    globalVar.gunNum = 3;
    // The object that the scope sways; it has to carry this label for the scope to have something
    // to move.
    Labelled("camTargetHolder");
    MakeStage([&](Gun& g) {
      view = &g.GetObject().CreateChild("scopeView");
      auto& s = g.GetObject().AddComponent<Sniper>();
      s.scopeView = view;
    });
    sniper = gun->sniper.Get();
  }
  engine::Object* view = nullptr;
  Sniper* sniper = nullptr;
};

TEST_F(SniperTest, TheScopeZoomsAtBothLevelsFromTheFirstFrame) {
  ASSERT_TRUE(gun->isSniperRifle);
  sniper->setScopeView(true);
  // No frame has run since the scope was opened, so the value must be set at once and not reached
  // by a tween.
  EXPECT_FLOAT_EQ(player->fieldOfView, 50.0f) << "the near level is right before the set-up tween ends";
  EXPECT_TRUE(view->ActiveSelf());
  EXPECT_FLOAT_EQ(aiming->touchMoveMultiplier, 0.5f);
  sniper->ZoomIn();
  // Unlike opening, zooming in is given time to settle. The far level also slows aiming from 0.5
  // to 0.1.
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(player->fieldOfView, 35.0f);
  EXPECT_FLOAT_EQ(aiming->touchMoveMultiplier, 0.1f);
  sniper->setScopeView(false);
  EXPECT_FALSE(view->ActiveSelf());
  // Closing restores the near multiplier but does not forget the level, as the next opening shows
  // by going straight to 0.1.
  EXPECT_FLOAT_EQ(aiming->touchMoveMultiplier, 0.5f);
  sniper->setScopeView(true);
  EXPECT_FLOAT_EQ(aiming->touchMoveMultiplier, 0.1f) << "the far level survives the closing";
}

TEST_F(SniperTest, OpeningTheScopeAgainKeepsOneSwayAndClosingItStopsTheSway) {
  // Each round leaves the scope open for a frame, long enough to start a sway. If closing did not
  // stop it, four would be running by the end.
  for (int i = 0; i < 4; ++i) {
    sniper->setScopeView(true);
    Step();
    sniper->setScopeView(false);
    Step();
  }
  sniper->setScopeView(true);
  Step();
  EXPECT_EQ(engine::Tween::IsTweening("camTargetHolderTween"), true);
  EXPECT_TRUE(sniper->IsInvoking("CameraStabilityMovement"));
  engine::Object* holder = engine::FindWithLabel("camTargetHolder");
  sniper->setScopeView(false);
  // The angles are read right after closing, wherever the sway had brought the holder. A tween or
  // a repeating call still alive would move it from there during the 25 s.
  const Vec3 rest = holder->GetTransform().LocalEulerAngles();
  StepSeconds(25.0f);
  EXPECT_FALSE(sniper->IsInvoking("CameraStabilityMovement")) << "the sway belongs to the open scope";
  EXPECT_EQ(holder->GetTransform().LocalEulerAngles(), rest);
}

// ---- the boost ----

// Stands in for the boost tutorial's script, which is told of every press.
struct Listener : engine::Component {
  // Pressed writes through this pointer without a check, so it must be set before the first press.
  int* count = nullptr;
  void Pressed() { ++*count; }
};

class BoostTest : public GunTest {
 protected:
  void SetUp() override {
    GunTest::SetUp();
    MakeStage();
    boost = &Plain("boost").AddComponent<BoostManager>();
    Begin();
    StepSeconds(1.1f);  // the boost finds the gun a second after it starts
    // Taken before any boost, so the tests can check both the raised values and their return
    // against them.
    basePower = gun->power;
    baseRate = gun->fireRate;
  }
  void TearDown() override {
    // The time scale is global and a test may end with its boost still running, which would slow
    // the tests after it.
    engine::Time::SetScale(1.0f);
    GunTest::TearDown();
  }
  // Real seconds of frames: headless real time follows the frames.
  void RealSeconds(float seconds) { StepSeconds(seconds); }
  BoostManager* boost = nullptr;
  float basePower = 0.0f, baseRate = 0.0f;
};

TEST_F(BoostTest, HalfASecondOrLessOnlyStartsTheCooldown) {
  // The limit itself is excluded: exactly 0.5 s is refused and 0.51 s is enough. The second press
  // follows without a frame between, so the cooldown just started does not block it.
  globalVar.boost_time_remaining = 0.5f;
  boost->ButtonBoost();
  EXPECT_FALSE(boost->boostActive);
  EXPECT_FLOAT_EQ(boost->boostCooldownTimer, boost->BOOST_COOLDOWN_TIME);
  globalVar.boost_time_remaining = 0.51f;
  boost->ButtonBoost();
  EXPECT_TRUE(boost->boostActive);
  RealSeconds(0.2f);
  EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.5f);
  // 0.2 + 0.6 = 0.8 s of real time is more than the 0.51 s stored. Counted in game time at half
  // scale only 0.4 s would have passed, and the boost would still be on.
  RealSeconds(0.6f);
  EXPECT_FALSE(boost->boostActive) << "it ends when the stored seconds have passed in real time";
  EXPECT_FLOAT_EQ(engine::Time::Scale(), 1.0f);
  EXPECT_GE(globalVar.boost_time_remaining, 0.0f) << "the meter never goes below empty";
}

TEST_F(BoostTest, TheBoostedGunIsStrongerAndOnlyItGetsItsValuesBack) {
  globalVar.boost_time_remaining = 10.0f;
  boost->ButtonBoost();
  EXPECT_FLOAT_EQ(gun->power, basePower * 1.5f);
  // fireRate is the time between shots, so halving it doubles the rate of fire.
  EXPECT_FLOAT_EQ(gun->fireRate, baseRate * 0.5f);
  // A gun brought in during the boost (the pause screen's tools respawn it) keeps its own values.
  Gun* old = gun;
  engine::Object& other = Labelled("otherGun");
  other.AddComponent<engine::Animator>().controller = GunAnimationSet();
  Gun& fresh = other.AddComponent<Gun>();
  Step();
  // The label moves as well as the pointer, so that a lookup by label and boost->gun lead to the
  // same new gun.
  old->GetObject().SetLabel("old");
  other.SetLabel("stageGun");
  const float freshPower = fresh.power;
  boost->gun = &fresh;
  // The second press ends the boost while boost->gun is the new gun. The values must go back to
  // the gun they were taken from: the old one returns to basePower and the new one is left as it
  // was.
  boost->ButtonBoost();
  EXPECT_FALSE(boost->boostActive);
  EXPECT_FLOAT_EQ(fresh.power, freshPower) << "the new gun was never boosted";
  EXPECT_FLOAT_EQ(old->power, basePower);
}

TEST_F(BoostTest, SteadyRateGunsKeepTheirRateAndTheTutorialDoublesPower) {
  // Changed after the gun was made, so its power and rate are still the base values; the boost
  // reads the number when the button is pressed.
  globalVar.gunNum = 5;
  globalVar.boost_time_remaining = 10.0f;
  boost->isTutorialBoost = true;
  int told = 0;
  auto& listener = Plain("script").AddComponent<Listener>();
  listener.count = &told;
  // Subscribed before the press, so the listener's count shows that one press is reported once.
  boost->OnTutorialBoostPressed.Subscribe<&Listener::Pressed>(&listener);
  boost->ButtonBoost();
  EXPECT_EQ(told, 1);
  EXPECT_FLOAT_EQ(gun->power, basePower * 2.0f);
  EXPECT_FLOAT_EQ(gun->fireRate, baseRate) << "the m4 keeps its rate of fire";
  boost->ButtonBoost();
  EXPECT_FLOAT_EQ(gun->power, basePower);
}

TEST_F(BoostTest, TutorialModeDoesNotDrainAndTheFullShineShowsOnce) {
  engine::Object& shine = Plain("shine");
  boost->FullShine = &shine;
  // A full meter makes the shine appear in the next frame, without a press.
  globalVar.boost_time_remaining = globalVar.BOOST_MAX_TIME;
  Step();
  EXPECT_TRUE(shine.ActiveSelf());
  boost->isTutorial = true;
  boost->ButtonBoost();
  EXPECT_FALSE(shine.ActiveSelf());
  // Long enough for an ordinary boost to drain visibly; in tutorial mode the meter must still be
  // exactly full.
  RealSeconds(3.0f);
  EXPECT_FLOAT_EQ(globalVar.boost_time_remaining, globalVar.BOOST_MAX_TIME);
  // This ends the boost with the meter still full, the same condition that showed the shine
  // before, so a second appearance would be caught here.
  boost->ButtonBoost();
  Step();
  EXPECT_FALSE(shine.ActiveSelf()) << "once a stage";
}

TEST_F(BoostTest, ThePauseKeyCannotStartABoostBehindThePause) {
  globalVar.boost_time_remaining = 10.0f;
  // Pausing sets the time scale to 0. A boost started now would set its own scale and let the game
  // run on behind the pause.
  sm->pauseGame();
  boost->ButtonBoost();
  EXPECT_FALSE(boost->boostActive);
  EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.0f);
  // Leaves the pause before the fixture is torn down.
  sm->resumeGame();
}

}  // namespace
}  // namespace game::testing
