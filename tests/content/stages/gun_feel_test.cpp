// The gun's feel on a real usp stage, played by touch: the iron sights line up with where the shot lands,
// the boost slows time and lowers the sounds, drains in real time and comes through a pause whole, and
// the refill panel and the scope overlays look finished. Pictures go to /tmp/polvar_stages/.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/models/model_kit.h"
#include "content/prefabs/bullet_prefabs.h"
#include "content/prefabs/effect_prefabs.h"
#include "content/screens/scope_overlay.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "game/core/global_var.h"
#include "game/guns/boost.h"
#include "game/guns/gun.h"
#include "game/guns/gun_sight.h"
#include "game/guns/gun_spawner.h"
#include "stage_fixture.h"

namespace content::stages::testing {
namespace {

constexpr int kReadyFrames = 60 * 4;
constexpr float kSightSettle = 0.6f;        // seconds for the camera's move into the sight
constexpr float kSightPixels = 1.0f;        // how far from the middle the rear sight may show at rest
constexpr float kSightLineDegrees = 0.05f;  // how far the gun camera may look off the barrel's line
constexpr int kBreathFrames = 180;          // one idle breath of the rig
constexpr float kBreathPixels = 10.0f;      // the breath moves the notch this little at most ...
constexpr float kBreathDegrees = 1.0f;      // ... and turns the barrel off the shot this little

class GunFeelTest : public StageTest {
 protected:
  game::Gun& ReadyGun(game::sceneManager& sm) {
    for (int i = 0; i < kReadyFrames && sm.gun->gunState != "idle"; ++i) Step();
    return *sm.gun;
  }
  static engine::Object& Pin() {
    for (engine::Object* o : engine::FindAllWithLabel("target"))
      if (o->Name() == "Pin") return *o;
    return *engine::FindAllWithLabel("target").front();
  }
  static engine::Camera& GunCamera() {
    return *engine::FindWithLabel("camGun")->GetComponent<engine::Camera>();
  }
  // Pixels from the middle of the screen at which the gun camera shows a point of the rig.
  static engine::Vec2 OffCentre(engine::Object& gun, const char* path) {
    const engine::Vec3 at = GunCamera().WorldToScreenPoint(gun.FindChild(path)->GetTransform().Position());
    return {at.x - kWidth * 0.5f, at.y - kHeight * 0.5f};
  }
};

TEST_F(GunFeelTest, TheIronSightsLineUpWithWhereTheShotLands) {
  game::sceneManager& sm = Load("sc_usp_j21");
  Begin(sm);
  game::Gun& gun = ReadyGun(sm);
  engine::Object& pin = Pin();
  AimAt(models::WorldBounds(pin).Center());
  Tap("Button_Iron");
  StepSeconds(kSightSettle);
  ASSERT_TRUE(gun.ironSightOn);

  engine::Object& rig = gun.GetObject();
  const engine::Vec3 place = rig.FindChild("SightPosition0")->GetTransform().Position();
  EXPECT_LT(glm::distance(GunCamera().GetTransform().Position(), place), 0.01f)
      << "the gun camera stands behind the iron sights";
  // The rear notch sits in the middle of the screen and the camera looks along the barrel, so the sights
  // cover the point the player camera's ray goes to. The rig breathes while it idles: measured across one
  // breath, the sights are exact at its rest and stray a few pixels from it.
  float best = 1e9f, bestLine = 1e9f, worst = 0.0f, worstLine = 0.0f;
  for (int i = 0; i < kBreathFrames; ++i) {
    const float off = glm::length(OffCentre(rig, "Rig/Holder/usp/RearSight"));
    const engine::Vec3 barrel = rig.FindChild("Rig/Holder/usp")->GetTransform().Forward();
    const float line = glm::degrees(std::acos(
        std::clamp(glm::dot(glm::normalize(barrel), GunCamera().GetTransform().Forward()), -1.0f, 1.0f)));
    best = std::min(best, off);
    bestLine = std::min(bestLine, line);
    worst = std::max(worst, off);
    worstLine = std::max(worstLine, line);
    if (i == kBreathFrames / 2) Shot("usp_iron_sight.png");
    Step();
  }
  RecordProperty("rear sight off the middle at most, px", std::to_string(worst));
  RecordProperty("sight line off the shot at most, degrees", std::to_string(worstLine));
  EXPECT_LT(best, kSightPixels) << "at rest the notch is on the shot";
  EXPECT_LT(bestLine, kSightLineDegrees) << "at rest the camera looks along the barrel";
  EXPECT_LT(worst, kBreathPixels);
  EXPECT_LT(worstLine, kBreathDegrees);

  Fire();
  StepSeconds(0.5f);
  EXPECT_EQ(sm.stat_shotHit, 1) << "the shot lands where the sights point";
  Tap("Button_Iron");
  StepSeconds(kSightSettle);
  EXPECT_FALSE(gun.ironSightOn);
  EXPECT_LT(glm::distance(GunCamera().GetTransform().Position(),
                          rig.FindChild("HipView")->GetTransform().Position()),
            0.01f)
      << "the gun camera goes back to the hip";
  EXPECT_TRUE(NoErrors()) << Errors();
}

TEST_F(GunFeelTest, TheBoostButtonSlowsTimeDrainsInRealTimeAndComesThroughAPause) {
  game::globalVar.tut_boost = true;
  game::globalVar.boost_time_remaining = 25.0f;  // over the refill offer's share, so the card shows
  game::sceneManager& sm = Load("sc_usp_j21");
  Begin(sm);
  game::Gun& gun = ReadyGun(sm);
  const float power = gun.power;
  Tap("Button_Boost");
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.5f);
  EXPECT_FLOAT_EQ(engine::Time::FixedDelta(), 0.01f);
  EXPECT_FLOAT_EQ(game::globalVar.defaultPitchModifier, 0.6f);
  EXPECT_FLOAT_EQ(gun.power, power * 1.5f);
  const float before = game::globalVar.boost_time_remaining;
  StepSeconds(2.0f);
  EXPECT_NEAR(before - game::globalVar.boost_time_remaining, 2.0f, 0.1f)
      << "the meter drains in real seconds";
  AimAt(models::WorldBounds(Pin()).Center());
  Fire();
  Step(3);
  Shot("usp_boost.png");

  Tap("Button_Pause");
  EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.0f) << "the pause stops time, not the boost";
  EXPECT_FLOAT_EQ(gun.power, power);
  const float atPause = game::globalVar.boost_time_remaining;
  StepSeconds(3.0f);
  EXPECT_FLOAT_EQ(game::globalVar.boost_time_remaining, atPause) << "a paused stage keeps its boost";
  Tap("Button_Resume");
  Step(2);
  EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.5f) << "the resume brings the boost back";
  EXPECT_FLOAT_EQ(gun.power, power * 1.5f);

  sm.stageEnd(true);
  Step(2);
  EXPECT_FLOAT_EQ(engine::Time::Scale(), 1.0f);
  EXPECT_FLOAT_EQ(engine::Time::FixedDelta(), 0.02f);
  EXPECT_FLOAT_EQ(game::globalVar.defaultPitchModifier, 1.0f);
  EXPECT_FLOAT_EQ(game::globalVar.fixedDeltaTimeForceMultiplier, 1.0f);
  EXPECT_FLOAT_EQ(gun.power, power);
  EXPECT_TRUE(NoErrors()) << Errors();
}

// Orders of fire, reload, sight, boost, pause and the stage's end, as a player (or the stage) can give them:
// F a shot, E shots until the magazine is empty, R reload, S sight, B boost, P pause, U resume, W a win,
// L a failure, H a failure from hitting an innocent (which raises no end event); "." a few frames, "," a
// second. Buttons are tapped only while they are shown. The pistol's stage plays most orders; the guns that
// work an action, load shell by shell, fire automatic or look through a scope or an overlay play the
// orders that cross their own states, on their range stages.
struct Sequence {
  const char* name;
  const char* steps;
  const char* scene = "sc_usp_j21";
};
constexpr Sequence kSequences[] = {
    {"boost_then_win", "B,W"},
    {"pause_and_resume_in_a_boost_then_win", "B.P,U,W"},
    {"pause_before_slow_motion_begins", "BP,U,B"},
    {"boost_on_and_off_around_sight_and_reload", "SB,S,R,B"},
    {"sight_and_boost_while_reloading", "E.S,B,"},
    {"boost_empty_magazine_innocent_hit", "BE,H"},
    {"boost_then_innocent_hit", "B,H"},
    {"pause_in_the_sight", "SP,U,S"},
    {"pause_in_a_reload", "RP,U,"},
    {"boost_paused_then_failed", "B,PU,L"},
    {"shots_in_a_boost_then_win", "F.B.F.W"},
    {"quick_presses", "BB,B,B"},
    {"win_in_a_reload_in_the_sight", "SE.W"},
    {"fail_in_a_boost_in_the_sight", "SB.L"},
    {"pump_worked_through_a_pause_and_a_boost", "F.P,UB,E,B", "sc_m590_range0"},
    {"shells_loading_in_a_boost_then_win", "E.B,F.W", "sc_m590_range1"},
    {"bolt_in_the_scope_through_a_pause", "SF.P,US,B,", "sc_hunter_range0"},
    {"scope_left_mid_bolt_in_a_boost_then_fail", "SB.F.S.L", "sc_hunter_range2"},
    {"automatic_emptied_in_a_boost_and_paused", "BE.P,U,", "sc_micro_range0"},
    {"overlay_opening_and_left_in_a_boost", "S.S.B.S,S,", "sc_m14_range0"},
    {"overlay_through_a_pause_then_win", "SF.P,U.W", "sc_m14_range1"},
};

class GunSequenceTest : public GunFeelTest, public ::testing::WithParamInterface<Sequence> {
 protected:
  // Long enough for the slowest thing a gun can be doing (a pump after a shell-by-shell reload) to end.
  static constexpr float kSettleSeconds = 8.0f;
  void TapIfShown(const char* name) {
    engine::Object* o = engine::FindByName(name);
    if (o && o->ActiveInHierarchy()) Tap(name);
  }
  void EmptyMagazine(game::sceneManager& sm) {
    for (int i = 0; i < 60 * 20 && sm.live && sm.gun->mag > 0; ++i) {
      if (sm.gun->gunState == "idle") sm.gun->FireButtonPressed();
      Step();
    }
    sm.gun->FireButtonReleased();  // an automatic gun's trigger is let go once the magazine is empty
  }
};

TEST_P(GunSequenceTest, NoOrderLeavesTheGunStuckOrTimeSlowed) {
  game::globalVar.tut_boost = true;
  game::globalVar.boost_time_remaining = game::globalVar.BOOST_MAX_TIME;
  game::sceneManager& sm = Load(GetParam().scene);
  Begin(sm);
  game::Gun& gun = ReadyGun(sm);
  const float power = gun.power, fireRate = gun.fireRate, reloadSpeed = gun.reloadSpeed;
  auto* boost = engine::FindAllOfType<game::BoostManager>().front();

  for (const char* c = GetParam().steps; *c; ++c) {
    switch (*c) {
      case 'F':
        if (sm.live) Fire();
        break;
      case 'E':
        EmptyMagazine(sm);
        break;
      case 'R':
        TapIfShown("Button_Reload");
        break;
      case 'S':
        TapIfShown("Button_Iron");
        break;
      case 'B':
        TapIfShown("Button_Boost");
        break;
      case 'P':
        TapIfShown("Button_Pause");
        break;
      case 'U':
        TapIfShown("Button_Resume");
        break;
      case 'W':
        sm.stageEnd(true);
        break;
      case 'L':
        sm.stageEnd(false);
        break;
      case 'H':
        sm.isFailFromHostageDeath = true;
        sm.stageEnd(false);
        break;
      case '.':
        Step(3);
        break;
      case ',':
        StepSeconds(1.0f);
        break;
    }
  }
  // The player puts things back the way a player can: out of the pause and out of a boost they chose.
  TapIfShown("Button_Resume");
  if (boost->boostActive && sm.live) TapIfShown("Button_Boost");
  StepSeconds(kSettleSeconds);

  EXPECT_FALSE(boost->boostActive);
  EXPECT_FLOAT_EQ(engine::Time::Scale(), 1.0f);
  EXPECT_FLOAT_EQ(engine::Time::FixedDelta(), game::globalVar.defaultFixedDeltaTime);
  EXPECT_FLOAT_EQ(game::globalVar.fixedDeltaTimeForceMultiplier, 1.0f);
  EXPECT_FLOAT_EQ(game::globalVar.defaultPitchModifier, 1.0f);
  EXPECT_FLOAT_EQ(gun.power, power);
  EXPECT_FLOAT_EQ(gun.fireRate, fireRate);
  EXPECT_FLOAT_EQ(gun.reloadSpeed, reloadSpeed);
  if (sm.live) {
    EXPECT_EQ(gun.gunState, "idle") << "a live stage's gun comes back to ready";
    const int mag = gun.mag;
    Fire();
    EXPECT_EQ(gun.mag, mag - 1) << "and fires";
  } else {
    EXPECT_EQ(gun.gunState, "ending") << "an ended stage's gun stays finished";
  }
  EXPECT_TRUE(NoErrors()) << Errors();
}

INSTANTIATE_TEST_SUITE_P(Orders, GunSequenceTest, ::testing::ValuesIn(kSequences),
                         [](const ::testing::TestParamInfo<Sequence>& info) { return info.param.name; });

TEST_F(GunFeelTest, AProjectileGunHitsByItsBulletInFlight) {
  game::sceneManager& sm = Load("sc_usp_j21");
  Begin(sm);
  game::Gun& gun = ReadyGun(sm);
  gun.isBulletGO = true;
  gun.bulletPrefab = std::string(prefabs::kBullet);
  gun.bulletSpeed = 40;
  AimAt(models::WorldBounds(Pin()).Center());
  Fire();
  EXPECT_EQ(sm.stat_shotHit, 0) << "the bullet is still on its way";
  Shot("usp_bullet_flight.png");
  StepSeconds(1.0f);
  EXPECT_EQ(sm.stat_shotHit, 1);
  EXPECT_EQ(sm.targetHit_pin, 1);
  EXPECT_TRUE(NoErrors()) << Errors();
}

TEST_F(GunFeelTest, ARedDotSightShowsItsReticleOnTheAim) {
  game::globalVar.partUpgradeLevelsUnsaved.At(game::PartUpgradeTypes::VARIANT)[0] = 1;
  game::sceneManager& sm = Load("sc_usp_j21");
  Begin(sm);
  game::Gun& gun = ReadyGun(sm);
  EXPECT_EQ(gun.zoom, 20);
  Tap("Button_Iron");
  StepSeconds(kSightSettle);
  auto* dot = engine::FindWithLabel("Reticle")->GetComponent<engine::Image>();
  EXPECT_TRUE(dot->Enabled());
  Shot("usp_red_dot.png");
  Tap("Button_Iron");
  EXPECT_FALSE(dot->Enabled());
  EXPECT_TRUE(NoErrors()) << Errors();
}

TEST_F(GunFeelTest, TheHuntersScopeOpensWhenItIsReadyAndItsSightButtonZooms) {
  game::sceneManager& sm = Load("sc_usp_j21");
  Begin(sm);
  auto* spawner = engine::FindAllOfType<game::GunSpawner>().front();
  spawner->RemoveGun();
  Step();
  spawner->GunNum = 3;
  spawner->SpawnGun();
  Step(2);
  game::Gun& gun = *engine::FindWithLabel("stageGun")->GetComponent<game::Gun>();
  sm.gun = &gun;
  gun.setDraw();
  game::Gun& ready = ReadyGun(sm);
  ASSERT_TRUE(ready.isSniperRifle);
  StepSeconds(1.2f);  // the camera settles on the scope's normal view
  engine::Object* view = gun.GetObject().FindChild("ScopeView");
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->ActiveSelf()) << "the rifle is at the eye once it is ready";
  EXPECT_FLOAT_EQ(engine::Camera::Main()->fieldOfView, 50.0f);
  AimAt(models::WorldBounds(Pin()).Center());
  Tap("Button_Iron");
  StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(engine::Camera::Main()->fieldOfView, 35.0f) << "the sight button takes the far level";
  Shot("hunter_scope.png");
  Fire();
  StepSeconds(0.5f);
  EXPECT_EQ(sm.targetHit_pin, 1) << "the shot lands on the scope's cross";
  EXPECT_TRUE(NoErrors()) << Errors();
}

TEST_F(GunFeelTest, ALowBoostIsOfferedARefillBeforeTheStage) {
  game::globalVar.tut_boost = true;
  game::globalVar.boost_time_remaining = 8.0f;
  Load("sc_usp_j21");
  StepSeconds(0.5f);
  engine::Object* panel = engine::FindByName("BoostStore");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->ActiveInHierarchy());
  EXPECT_TRUE(engine::FindByName("BoostIsLow")->ActiveInHierarchy()) << "8 of 30 seconds is low";
  Shot("boost_refill_panel.png");
  Tap("Button_Close");
  Step(3);
  EXPECT_EQ(engine::FindByName("BoostStore"), nullptr) << "the panel goes when it is closed";
  EXPECT_TRUE(engine::FindByName("Button_Ready")->ActiveInHierarchy()) << "and hands back to the briefing";
  EXPECT_TRUE(NoErrors()) << Errors();
}

TEST_F(GunFeelTest, TheScopeOverlaysCoverTheViewAroundTheirLens) {
  game::sceneManager& sm = Load("sc_usp_j21");
  Begin(sm);
  engine::Object& gun = *engine::FindWithLabel("stageGun");
  AimAt(models::WorldBounds(Pin()).Center());
  engine::Object& view = screens::BuildSniperScopeView(gun);
  gun.SetLayerRecursive(prefabs::kViewModelLayer);  // as a gun object is built: its overlay still draws
  view.SetActive(true);
  engine::Camera::Main()->fieldOfView = 35.0f;
  Step(2);
  Shot("scope_sniper.png");
  view.SetActive(false);
  const screens::BattleRifleScope scope = screens::BuildBattleRifleScope(gun);
  scope.root.SetActive(true);
  Step(2);
  Shot("scope_battle_rifle.png");
  scope.reticle0.SetActive(false);
  scope.reticle1.SetActive(true);
  Step(2);
  Shot("scope_battle_rifle_var1.png");
  EXPECT_TRUE(NoErrors()) << Errors();
}

}  // namespace
}  // namespace content::stages::testing
