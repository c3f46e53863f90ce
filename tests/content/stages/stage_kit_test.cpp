// The kit's stages as a player meets them: each loads and plays without an error, a shot fired by touch
// at a target counts on the controller, meeting the quotas wins and an innocent hit fails. Pictures of
// every stage at its start and in play go to /tmp/polvar_stages/ to be judged by eye.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content/models/model_kit.h"
#include "content/stages/usp_stages.h"
#include "engine/scene/object.h"
#include "game/guns/gun.h"
#include "stage_fixture.h"

namespace content::stages::testing {
namespace {

constexpr int kIdleWaitFrames = 60 * 4;
constexpr float kEndingSeconds = 3.0f;
constexpr int kDynamiteTries = 8;

std::string SceneOf(std::string_view key) { return "sc_usp_" + std::string(key); }

class KitStageTest : public StageTest {
 protected:
  // Every shootable target standing in the stage, by object, with the middle of what is drawn of it.
  struct Standing {
    engine::ObjectHandle object;
    engine::Vec3 centre;
  };
  static std::vector<Standing> Targets() {
    std::vector<Standing> out;
    for (engine::Object* o : engine::FindAllWithLabel("target"))
      out.push_back({o, models::WorldBounds(*o).Center()});
    return out;
  }
  static engine::Object* Named(const std::vector<Standing>& all, const char* name) {
    for (const Standing& s : all)
      if (s.object && s.object->Name() == name) return s.object.Get();
    return nullptr;
  }
  // Waits for the gun to be ready (a reload may be under way), then aims and fires.
  void ShootAt(game::sceneManager& sm, engine::Vec3 point) {
    for (int i = 0; i < kIdleWaitFrames && sm.gun && sm.gun->gunState != "idle"; ++i) Step();
    AimAt(point);
    Fire();
  }
};

TEST_F(KitStageTest, EveryKitStageLoadsWithItsPartsAndPlaysWithoutError) {
  for (std::string_view key : UspStageKeys()) {
    SCOPED_TRACE(key);
    game::sceneManager& sm = Load(SceneOf(key));
    EXPECT_TRUE(sm.StageBase) << "every kit stage judges by its quotas";
    EXPECT_TRUE(sm.hud && sm.gui && sm.touchmove && sm.hitMarker);
    EXPECT_NE(engine::FindWithLabel("stageGun"), nullptr);
    EXPECT_FALSE(Targets().empty());
    StepSeconds(0.5f);
    Shot(std::string(key) + "_start.png");
    Begin(sm);
    StepSeconds(1.0f);
    const std::vector<Standing> targets = Targets();
    ASSERT_FALSE(targets.empty());
    ShootAt(sm, targets.back().centre);
    Step(2);
    Shot(std::string(key) + "_play.png");
    StepSeconds(0.5f);
    EXPECT_EQ(sm.stat_shotFired, 1);
    EXPECT_TRUE(NoErrors()) << Errors();
    errors.clear();
    auto op = engine::Scenes::UnloadAsync(SceneOf(key));
    while (!op->IsDone()) Step();
  }
}

TEST(KitStageBriefing, EveryKitStageHasABriefingInTheLanguageFile) {
  const auto assets = engine::FindAssetsDir(engine::AssetsDirCandidates(engine::ExecutableDir()));
  std::ifstream in(assets / "Locale" / "locale_en.json");
  ASSERT_TRUE(in) << "no English language file under " << assets;
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  for (std::string_view key : UspStageKeys())
    EXPECT_NE(text.find("\"key\": \"" + SceneOf(key) + "\""), std::string::npos) << key << " has no briefing";
}

TEST_F(KitStageTest, ATouchShotAtAPinCountsOnTheController) {
  game::sceneManager& sm = Load("sc_usp_j21");
  Begin(sm);
  engine::Object* pin = Named(Targets(), "Pin");
  ASSERT_NE(pin, nullptr);
  ShootAt(sm, models::WorldBounds(*pin).Center());
  StepSeconds(0.5f);
  EXPECT_EQ(sm.stat_shotFired, 1);
  EXPECT_EQ(sm.stat_shotHit, 1);
  EXPECT_EQ(sm.targetHit_pin, 1);
  EXPECT_EQ(sm.targetHit_universal, 1);
  EXPECT_FALSE(pin->HasLabel("target")) << "a felled pin no longer counts";
  EXPECT_TRUE(sm.live) << "one pin of five does not end the stage";
  EXPECT_TRUE(NoErrors()) << Errors();
}

// Counts the pixels of a frame for which `test(x, y, rgba)` holds.
template <typename Test>
int CountPixels(const engine::FrameCapture& f, Test test) {
  int n = 0;
  for (int y = 0; y < f.height; ++y)
    for (int x = 0; x < f.width; ++x) n += test(x, y, &f.rgba[(size_t(y) * f.width + x) * 4]) ? 1 : 0;
  return n;
}
const uint8_t* PixelAt(const engine::FrameCapture& f, int x, int y) {
  return &f.rgba[(size_t(y) * f.width + x) * 4];
}

TEST_F(KitStageTest, AShotShowsItsFlashAndItsHitInTheFrameAfterTheTouch) {
  constexpr int kTickInner = 22, kTickOuter = 48;  // pixels from the crosshair: the hit marker's ticks
  constexpr int kMinTickPixels = 40;               // new white pixels there: the marker, not noise
  constexpr int kMinFlashPixels = 300;             // new hot pixels of a muzzle flash on a 1280x720 frame
  game::sceneManager& sm = Load("sc_usp_j21");
  Begin(sm);
  engine::Object* pin = Named(Targets(), "Pin");
  ASSERT_NE(pin, nullptr);
  for (int i = 0; i < kIdleWaitFrames && sm.gun->gunState != "idle"; ++i) Step();
  AimAt(models::WorldBounds(*pin).Center());
  const engine::FrameCapture before = NextFrame();
  if (before.rgba.empty()) GTEST_SKIP() << "no OpenGL ES here";
  PressFire();
  const engine::FrameCapture after = NextFrame();
  ReleaseFire();
  Keep(before, "shot_before.png");
  Keep(after, "shot_after.png");
  ASSERT_EQ(sm.stat_shotFired, 1) << "the touch fired in that frame";

  // The hit: white ticks round the crosshair, outside the plate's own white rings, where none were.
  const int cx = after.width / 2, cy = after.height / 2;
  auto white = [](const uint8_t* p) { return p[0] > 235 && p[1] > 235 && p[2] > 235; };
  const int ticks = CountPixels(after, [&](int x, int y, const uint8_t* p) {
    const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
    return d2 >= kTickInner * kTickInner && d2 <= kTickOuter * kTickOuter && white(p) &&
           !white(PixelAt(before, x, y));
  });
  EXPECT_GE(ticks, kMinTickPixels) << "no hit marker round the crosshair";
  // The flash: hot, bright pixels where there were none (the muzzle sits low right, by the gun).
  auto hot = [](const uint8_t* p) { return p[0] > 235 && p[1] > 170 && p[2] < 160; };
  const int flash = CountPixels(
      after, [&](int x, int y, const uint8_t* p) { return hot(p) && !hot(PixelAt(before, x, y)); });
  EXPECT_GE(flash, kMinFlashPixels) << "no muzzle flash in the frame after the touch";
  EXPECT_TRUE(NoErrors()) << Errors();
}

TEST_F(KitStageTest, TheReloadButtonRefillsTheUspThroughItsClip) {
  game::sceneManager& sm = Load("sc_usp_j21");
  Begin(sm);
  ShootAt(sm, models::WorldBounds(*Targets().front().object).Center());
  for (int i = 0; i < kIdleWaitFrames && sm.gun->gunState != "idle"; ++i) Step();
  ASSERT_EQ(sm.gun->mag, sm.gun->magCap - 1);
  Tap("Button_Reload");
  EXPECT_EQ(sm.gun->gunState, "reload");
  for (int i = 0; i < kIdleWaitFrames && sm.gun->gunState != "idle"; ++i) Step();
  EXPECT_EQ(sm.gun->gunState, "idle") << "the reload clip ends the reload";
  EXPECT_EQ(sm.gun->mag, sm.gun->magCap) << "the clip's magazine event refills it";
  EXPECT_TRUE(NoErrors()) << Errors();
}

TEST_F(KitStageTest, MeetingEveryQuotaWinsTheStage) {
  game::sceneManager& sm = Load("sc_usp_j21");
  Begin(sm);
  for (const Standing& t : Targets()) {
    ShootAt(sm, t.centre);
    StepSeconds(0.3f);
    EXPECT_FALSE(t.object && t.object->HasLabel("target")) << t.object->Name() << " still stands";
  }
  StepSeconds(kEndingSeconds);
  EXPECT_EQ(sm.targetHit_pin, 5);
  EXPECT_EQ(sm.targetHit_gong, 2);
  EXPECT_TRUE(sm.stageEnded);
  EXPECT_TRUE(sm.stageWon);
  EXPECT_NE(engine::FindByName("--SCORE_MENU--"), nullptr) << "the won stage shows its result";
  Shot("j21_won.png");
  EXPECT_TRUE(NoErrors()) << Errors();
}

TEST_F(KitStageTest, ATimedStageFailsWhenItsClockRunsOut) {
  game::sceneManager& sm = Load("sc_usp_j21");
  Begin(sm);
  StepSeconds(sm.TimeToFail - 1.0f);
  EXPECT_TRUE(sm.live) << "the clock has not run out yet";
  StepSeconds(1.0f + kEndingSeconds);
  EXPECT_TRUE(sm.isStageFailed);
  EXPECT_FALSE(sm.stageWon);
  EXPECT_TRUE(NoErrors()) << Errors();
}

TEST_F(KitStageTest, HittingTheBluePinFailsTheStage) {
  game::sceneManager& sm = Load("sc_usp_j16");
  Begin(sm);
  engine::Object* innocent = nullptr;
  for (const Standing& t : Targets())
    if (t.object->Parent() && t.object->Parent()->Name() == "innocent_pin") innocent = t.object.Get();
  ASSERT_NE(innocent, nullptr);
  ShootAt(sm, models::WorldBounds(*innocent).Center());
  StepSeconds(kEndingSeconds);
  EXPECT_EQ(sm.targetHit_innocentPin, 1);
  EXPECT_TRUE(sm.isStageFailed);
  EXPECT_FALSE(sm.stageWon);
  EXPECT_TRUE(NoErrors()) << Errors();
}

TEST_F(KitStageTest, OneStickOfDynamiteSetsOffTheOther) {
  game::sceneManager& sm = Load("sc_usp_j10");
  Begin(sm);
  engine::Object* stick = Named(Targets(), "dynamite");
  ASSERT_NE(stick, nullptr);
  const engine::Vec3 at = models::WorldBounds(*stick).Center();
  // A small mark at the gun's spread: a player takes the sight, and may need another try.
  for (int i = 0; i < kIdleWaitFrames && sm.gun->gunState != "idle"; ++i) Step();
  Tap("Button_Iron");
  ASSERT_TRUE(sm.gun->ironSightOn);
  for (int tries = 0; tries < kDynamiteTries && sm.targetHit_dynamite == 0; ++tries) {
    ShootAt(sm, at);
    Step(6);
  }
  ASSERT_GE(sm.targetHit_dynamite, 1);
  Shot("j10_blast.png");
  StepSeconds(1.0f);
  EXPECT_EQ(sm.targetHit_dynamite, 2) << "the blast reaches the second stick";
  EXPECT_TRUE(sm.live) << "the cans are still to come";
  EXPECT_TRUE(NoErrors()) << Errors();
}

}  // namespace
}  // namespace content::stages::testing
