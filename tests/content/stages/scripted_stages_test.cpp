// The scripted stages as the game loads them: each names a stage of its gun, loads without an error with
// the gun of that stage, and its script has what it counts on.
#include <gtest/gtest.h>

#include <string>

#include "content/stages/scripted_stages.h"
#include "engine/physics/joint.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/core/global_var.h"
#include "game/data/gun_keys.h"
#include "game/data/stage_table.h"
#include "game/enemies/posed_ragdolls.h"
#include "game/enemies/waves.h"
#include "game/stage/scripts/animated_scripts.h"
#include "game/stage/scripts/popup_wave_scripts.h"
#include "game/targets/animals.h"
#include "game/targets/plates.h"
#include "game/targets/popups_gongs_buttons.h"
#include "game/targets/shatter_targets.h"
#include "game/targets/target.h"
#include "stage_fixture.h"

namespace content::stages::testing {
namespace {

class ScriptedStageTest : public StageTest {};

TEST_F(ScriptedStageTest, EveryScriptedSceneIsAStageOfItsGunAndLoadsWithItsScriptWired) {
  for (std::string_view name : ScriptedStageScenes()) {
    const std::string scene(name);
    SCOPED_TRACE(scene);
    const size_t gunAt = scene.find('_') + 1, keyAt = scene.find('_', gunAt) + 1;
    const std::string gun = scene.substr(gunAt, keyAt - 1 - gunAt);
    EXPECT_TRUE(game::DefaultStageRecord(gun, scene.substr(keyAt))) << "no such stage of its gun";
    game::sceneManager& sm = Load(scene);
    EXPECT_EQ(game::globalVar.gunNum, game::GunNumberOf(gun));
    if (auto* waves = engine::FindFirstOfType<game::PopupWaveScript>()) {
      EXPECT_EQ(waves->sceneManager.Get(), &sm);
      EXPECT_GE(static_cast<int>(waves->targets.size()), 5);
      int raised = 0;
      for (const game::PopupWave& wave : waves->Waves()) raised += wave.count;
      EXPECT_LE(waves->targetTotal, raised) << "the waves must raise enough to win";
    }
    if (auto* animated = engine::FindFirstOfType<game::AnimatedStageScript>()) {
      EXPECT_EQ(animated->sceneManager.Get(), &sm);
      EXPECT_TRUE(animated->anim);
    }
    // The robots the waves send and the gunmen the script brings on are the enemies of the stage's record.
    if (auto* waves = engine::FindFirstOfType<game::DummyBossManager>()) {
      int enemies = 0;
      for (int n : waves->dummiesPerWave) enemies += n;
      for (const game::RagdollDummy* d : engine::FindAllOfType<game::RagdollDummy>(true))
        enemies += !d->Innocent;
      EXPECT_EQ(enemies, game::DefaultStageRecord(gun, scene.substr(keyAt))->dummiesInStage);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
    errors.clear();
    engine::Scenes::UnloadAsync(scene);
    Step(3);
  }
}

enum class Outcome { Won, Failed, NotEnded, Driven };

// How a stage ends when every target in view is hit as soon as it shows (Driven: it hangs on physics, on
// the gun or on the order of the hits, and the driver plays it whole), and within how many game seconds it
// fails for a player who never fires (0: it has no rule that fails an idle player).
struct Ending {
  const char* scene;
  Outcome hitEverything;
  float idleFailsWithin;
};

constexpr Ending kEndings[] = {
    {"sc_glock_s17", Outcome::Won, 0.0f},       {"sc_usp_s3", Outcome::Won, 0.0f},
    {"sc_glock_s4", Outcome::Won, 0.0f},        {"sc_m590_s3", Outcome::Failed, 0.0f},
    {"sc_micro_j3", Outcome::Won, 0.0f},        {"sc_usp_j12", Outcome::Won, 0.0f},
    {"sc_usp_j9", Outcome::Won, 0.0f},          {"sc_micro_j5", Outcome::Failed, 0.0f},
    {"sc_mp5_j19", Outcome::Failed, 0.0f},      {"sc_glock_s15", Outcome::Won, 0.0f},
    {"sc_usp_j6", Outcome::Won, 0.0f},          {"sc_usp_s15", Outcome::Failed, 0.0f},
    {"sc_usp_s16", Outcome::Failed, 20.0f},     {"sc_usp_s6", Outcome::Won, 0.0f},
    {"sc_usp_s12", Outcome::Won, 0.0f},         {"sc_usp_s2", Outcome::Won, 0.0f},
    {"sc_usp_s8", Outcome::Won, 0.0f},          {"sc_usp_s11", Outcome::Won, 0.0f},
    {"sc_m590_j13", Outcome::Won, 0.0f},        {"sc_glock_s22", Outcome::Driven, 0.0f},
    {"sc_usp_j22", Outcome::Won, 33.0f},        {"sc_m590_jBOSS3", Outcome::Driven, 20.0f},
    {"sc_usp_sBOSS1", Outcome::Driven, 60.0f},  {"sc_usp_jBOSS16", Outcome::Driven, 60.0f},
    {"sc_usp_sBOSS10", Outcome::Driven, 60.0f}, {"sc_usp_jBOSS10", Outcome::Driven, 60.0f},
    {"sc_usp_s9", Outcome::Driven, 0.0f},       {"sc_m590_s4", Outcome::Driven, 0.0f},
    {"sc_m590_s5", Outcome::Driven, 0.0f},      {"sc_usp_s25", Outcome::Driven, 0.0f},
    {"sc_glock_s20", Outcome::Driven, 0.0f},
};

// Hits every living target in the view once; the number hit.
int HitEverythingInView() {
  const engine::Camera* camera = engine::Camera::Main();
  int hit = 0;
  for (game::Target* t : engine::FindAllOfType<game::Target>()) {
    if (!t->alive || !camera) continue;
    const engine::Vec3 at = t->GetTransform().Position();
    const engine::Vec3 screen = camera->WorldToScreenPoint(at);
    if (screen.z <= 0.0f || screen.x < 0.0f || screen.x > 1280.0f || screen.y < 0.0f || screen.y > 720.0f)
      continue;
    t->TakeDamage(at, {0.0f, 0.0f, -1.0f}, 100.0f, 100.0f);
    ++hit;
  }
  return hit;
}

// A pop-up row as the player meets it: every plate lies hidden behind its bank until a wave raises it,
// also after lying still long enough to sleep, and then it stands up to be shot.
TEST_F(ScriptedStageTest, EveryPopupLiesDownUntilRaisedAndThenStands) {
  constexpr float kLying = -20.0f, kStanding = -80.0f;  // hinge degrees
  for (std::string_view name : ScriptedStageScenes()) {
    const std::string scene(name);
    game::sceneManager& sm = Load(scene);
    auto* waves = engine::FindFirstOfType<game::PopupWaveScript>();
    if (!waves) {
      engine::Scenes::UnloadAsync(scene);
      Step(3);
      continue;
    }
    SCOPED_TRACE(scene);
    waves->live = false;  // the test raises the plates itself
    Begin(sm);
    StepSeconds(4.0f);
    for (auto& target : waves->targets) {
      EXPECT_GT(target->hj->Angle(), kLying) << target->GetTransform().Position().x << " m across";
      target->popUpTarget();
    }
    StepSeconds(1.5f);
    for (auto& target : waves->targets)
      EXPECT_LT(target->hj->Angle(), kStanding) << target->GetTransform().Position().x << " m across";
    auto unload = engine::Scenes::UnloadAsync(scene);
    while (!unload->IsDone()) Step();
  }
}

class ScriptedEndingTest : public StageTest {
 protected:
  static constexpr float kAfterTheEnd = 20.0f;

  Outcome PlayUntilEnd(game::sceneManager& sm, float seconds, bool hitting) {
    for (float t = 0.0f; t < seconds && sm.live; t += 0.25f) {
      if (hitting) HitEverythingInView();
      StepSeconds(0.25f);
    }
    if (sm.live) return Outcome::NotEnded;
    return sm.isStageFailed ? Outcome::Failed : Outcome::Won;
  }
};

TEST_F(ScriptedEndingTest, EachScriptEndsItsStageAsItsRulesSay) {
  for (const Ending& e : kEndings) {
    SCOPED_TRACE(e.scene);
    if (e.hitEverything != Outcome::Driven) {
      game::sceneManager& sm = Load(e.scene);
      Begin(sm);
      EXPECT_EQ(PlayUntilEnd(sm, 60.0f, true), e.hitEverything) << "hitting every target in view";
      EXPECT_GT(sm.targetHit_universal + sm.stat_shotHit, 0) << "the hits were counted";
      auto unload = engine::Scenes::UnloadAsync(e.scene);
      while (!unload->IsDone()) Step();
    }
    game::sceneManager& idle = Load(e.scene);
    Begin(idle);
    const Outcome waited = PlayUntilEnd(idle, e.idleFailsWithin > 0.0f ? e.idleFailsWithin : 30.0f, false);
    EXPECT_EQ(waited, e.idleFailsWithin > 0.0f ? Outcome::Failed : Outcome::NotEnded) << "never firing";
    if (waited == Outcome::Failed) StepSeconds(kAfterTheEnd);  // nothing the script still had to show
    EXPECT_TRUE(NoErrors()) << Errors();
    errors.clear();
    auto unload = engine::Scenes::UnloadAsync(e.scene);
    while (!unload->IsDone()) Step();
  }
}

// Hits every living target of kind T, or only those `which` picks; the number hit.
template <class T, class Pick>
int HitEach(Pick which) {
  int hit = 0;
  for (T* t : engine::FindAllOfType<T>())
    if (t->alive && which(*t)) {
      t->TakeDamage(t->GetTransform().Position(), {0.0f, 0.0f, -1.0f}, 100.0f, 100.0f);
      ++hit;
    }
  return hit;
}
constexpr auto kAny = [](const auto&) { return true; };

// The stages whose ending hangs on one forbidden hit or on the random draw, each played to its end.
TEST_F(ScriptedEndingTest, TheTrapsAndTheDrawDecideTheirStages) {
  const auto play = [&](const char* scene, auto&& act, Outcome want) {
    SCOPED_TRACE(scene);
    game::sceneManager& sm = Load(scene);
    Begin(sm);
    StepSeconds(1.0f);
    Outcome got = Outcome::NotEnded;
    for (int i = 0; i < 40 && got == Outcome::NotEnded; ++i) {
      act();
      StepSeconds(0.25f);
      got = sm.live ? Outcome::NotEnded : sm.isStageFailed ? Outcome::Failed : Outcome::Won;
    }
    EXPECT_EQ(got, want);
    EXPECT_TRUE(NoErrors()) << Errors();
    errors.clear();
    auto unload = engine::Scenes::UnloadAsync(scene);
    while (!unload->IsDone()) Step();
  };
  // The alarm: half a second later the gunman shoots his hostage.
  play(
      "sc_glock_s22", [] { HitEach<game::target_Button>(kAny); }, Outcome::Failed);
  // A can hit first, then the goat knocked over.
  play(
      "sc_m590_s4", [] { HitEach<game::Can>(kAny) || HitEach<game::Goat>(kAny); }, Outcome::Failed);
  // The goat alone wins.
  play(
      "sc_m590_s4", [] { HitEach<game::Goat>(kAny); }, Outcome::Won);
  play(
      "sc_m590_s5", [] { HitEach<game::Pig>(kAny); }, Outcome::Won);
  // Every white plate the draw shows wins; a red one fails.
  const auto shown = [](const game::PlateBase& p) { return p.GetObject().ActiveInHierarchy(); };
  play(
      "sc_glock_s20",
      [&] { HitEach<game::PlateBase>([&](const game::PlateBase& p) { return p.white && shown(p); }); },
      Outcome::Won);
  play(
      "sc_usp_s25",
      [&] { HitEach<game::PlateBase>([&](const game::PlateBase& p) { return p.white && shown(p); }); },
      Outcome::Won);
  play(
      "sc_glock_s20",
      [&] { HitEach<game::PlateBase>([&](const game::PlateBase& p) { return p.red && shown(p); }); },
      Outcome::Failed);
}

// Each scene a moment after Ready, for the eye: /tmp/polvar_stages/scripted_<scene>.png.
TEST_F(ScriptedStageTest, EachScriptedSceneBeginsWithNoErrorAndKeepsAPicture) {
  for (std::string_view name : ScriptedStageScenes()) {
    const std::string scene(name);
    SCOPED_TRACE(scene);
    game::sceneManager& sm = Load(scene);
    Begin(sm);
    StepSeconds(2.5f);
    Shot("scripted_" + scene + ".png");
    EXPECT_TRUE(NoErrors()) << Errors();
    errors.clear();
    auto unload = engine::Scenes::UnloadAsync(scene);
    while (!unload->IsDone()) Step();
  }
}

}  // namespace
}  // namespace content::stages::testing
