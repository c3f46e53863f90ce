// The campaign's rows and set-ups: every scene name the game forms loads a stage, every set-up's quotas can
// be met by what it places and what it places is in view, and the rows of a gun differ and grow harder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "content/models/places.h"
#include "content/prefabs/target_prefabs.h"
#include "content/prefabs/target_prefabs_a.h"
#include "content/prefabs/target_prefabs_b.h"
#include "content/stages/campaign/campaign_stages.h"
#include "content/stages/campaign/robot_waves.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "game/core/global_var.h"
#include "game/data/gun_keys.h"
#include "game/data/stage_orders.h"
#include "game/data/stage_table.h"
#include "game/enemies/waves.h"
#include "game/guns/gun_spawner.h"
#include "game/presentation/hud.h"
#include "game/stage/stage_base.h"
#include "game/targets/floating.h"
#include "game/targets/popups_gongs_buttons.h"
#include "game/targets/wind_warp.h"
#include "scene_names.h"
#include "stage_fixture.h"

namespace content::stages::campaign {
namespace {

namespace pf = prefabs;
using game::stage_base;
using Counter = int32_t stage_base::*;

// The counter each placed target kind raises; props and innocents raise none that a quota reads.
const std::map<std::string_view, Counter>& CounterOfPrefab() {
  static const std::map<std::string_view, Counter> table = {
      {pf::kPin, &stage_base::targetHit_pin},
      {pf::kMan, &stage_base::targetHit_man},
      {pf::kGong, &stage_base::targetHit_gong},
      {pf::kBottle, &stage_base::targetHit_bottle},
      {pf::kCan, &stage_base::targetHit_can},
      {pf::kFloatingCan, &stage_base::targetHit_can},
      {pf::kDynamite, &stage_base::targetHit_dynamite},
      {pf::kFloatingDynamite, &stage_base::targetHit_dynamite},
      {pf::kBowlingPin, &stage_base::targetHit_bowlingPin},
      {pf::kPuck, &stage_base::targetHit_puck},
      {pf::kPlateWhite, &stage_base::targetHit_plate_white},
      {pf::kPlateSpawner, &stage_base::targetHit_plate_white},   // the stake grows a white plate
      {pf::kPlateLauncher, &stage_base::targetHit_plate_white},  // the trap throws them without end
      {pf::kRing, &stage_base::targetHit_redring},
      {pf::kApple, &stage_base::targetHit_apple},
      {pf::kWatermelon, &stage_base::targetHit_watermelon},
      {pf::kBasketball, &stage_base::targetHit_basketball},
      {pf::kSoccerball, &stage_base::targetHit_soccerball},
      {pf::kChicken, &stage_base::targetHit_chicken},
      {pf::kPig, &stage_base::targetHit_pig},
      {pf::kTurkey, &stage_base::targetHit_turkey},
      {pf::kGoat, &stage_base::targetHit_goat},
      {pf::kFloatingGoat, &stage_base::targetHit_goat},
      {pf::kDonkey, &stage_base::targetHit_donkey},
      {pf::kBalloon, &stage_base::targetHit_balloon},
      {pf::kBonusBalloon, &stage_base::targetHit_balloon},
      {pf::kBonusBalloonBlue, &stage_base::targetHit_balloon},
      {pf::kBonusBalloonGold, &stage_base::targetHit_balloon},
      {pf::kBonusBalloonStar, &stage_base::targetHit_balloon},
      {pf::kRisingBalloon, &stage_base::targetHit_balloon},
      {pf::kEagle, &stage_base::targetHit_eagle},
      {pf::kEagleBoss, &stage_base::targetHit_eagle},  // it calls its escort of eagles
      {pf::kHypercube, &stage_base::targetHit_hyperCube},
      {pf::kOrb, &stage_base::targetHit_orb},
      {pf::kProjectile, &stage_base::targetHit_projectileEnemy},
  };
  return table;
}

const std::set<std::string_view> kInnocentPrefabs = {pf::kInnocentPin, pf::kInnocentMan, pf::kInnocentGong,
                                                     pf::kInnocentPuck, pf::kPlateRed};

// Values from the gentlest row to the hardest a gun gives, and the bounds of the data that breaks layouts.
// clang-format off
const SetUpValues kValueCases[] = {
    {.count = 1, .distance = 5.0f, .width = 3.0f, .extra = 0},
    {.count = 3, .distance = 6.0f, .width = 3.0f, .extra = 1},
    {.count = 7, .distance = 12.0f, .width = 6.0f, .extra = 2, .tier = 1},
    {.count = 14, .distance = 18.0f, .width = 12.0f, .extra = 3, .tier = 3},
    {.count = 6, .distance = 40.0f, .width = 16.0f, .extra = 8},
};
// clang-format on

TEST(CampaignSetUps, EveryQuotaIsMetByWhatTheSetUpPlacesAndInnocentsAreNeverNeeded) {
  for (int s = 0; s < kSetUpCount; ++s) {
    const SetUpKind setUp = SetUpKind(s);
    for (const SetUpValues& v : kValueCases) {
      SCOPED_TRACE(std::string(SetUpName(setUp)) + " with " + std::to_string(v.count) + " at " +
                   std::to_string(v.distance));
      const Layout layout = LayOut(setUp, v);
      // Placed targets that raise a counter (member pointers have no order, so they are counted per quota).
      const auto placed = [&](Counter counter) {
        return std::count_if(layout.placements.begin(), layout.placements.end(),
                             [&](const stages::Placement& p) {
                               const auto it = CounterOfPrefab().find(p.prefab);
                               return it != CounterOfPrefab().end() && it->second == counter;
                             });
      };
      bool innocent = false;
      for (const stages::Placement& p : layout.placements) {
        innocent = innocent || kInnocentPrefabs.contains(p.prefab);
        // Inside the lanes, ahead of the firing line and short of the backstop.
        EXPECT_LE(std::abs(p.x), 8.0f) << p.prefab;
        EXPECT_GE(p.z, 3.0f) << p.prefab;
        EXPECT_LE(p.z, 56.0f) << p.prefab;
      }
      // Survival is won by outlasting its waves; every other set-up by its quotas.
      if (setUp != SetUpKind::Survival) {
        ASSERT_FALSE(layout.quotas.empty()) << "a stage without quotas is never won";
      }
      for (const stages::Quota& q : layout.quotas) {
        EXPECT_GT(q.count, 0);
        if (q.counter == &stage_base::targetHit_dummy) {
          EXPECT_TRUE(layout.robots);
          EXPECT_EQ(q.count, v.count) << "the robots sent are the robots to stop";
        } else if (setUp != SetUpKind::ClayPigeons &&
                   (q.counter != &stage_base::targetHit_eagle || placed(q.counter) > 0)) {
          EXPECT_LE(q.count, placed(q.counter)) << "a quota asks for more than is placed";
        }
      }
      // The traps throw their red plates; every other set-up with innocents places them.
      EXPECT_EQ(innocent, HasInnocents(setUp) && !(setUp == SetUpKind::PlateRack && v.extra == 0) &&
                              !(setUp == SetUpKind::PuckSlide && v.extra == 0) &&
                              setUp != SetUpKind::ClayPigeons);
    }
  }
}

TEST(CampaignSetUps, RobotWavesShareOutTheRowsCount) {
  for (const SetUpValues& v : kValueCases) {
    const std::vector<int> waves = RobotsPerWave(v);
    int sum = 0;
    for (int n : waves) {
      EXPECT_GT(n, 0);
      sum += n;
    }
    EXPECT_EQ(sum, v.count);
    EXPECT_GE(int(waves.size()), std::min(std::max(v.extra, 1), v.count));
  }
}

using testing::SceneNamesTheGameForms;

TEST(CampaignRows, EveryNameTheGameFormsHasARowAndABriefing) {
  const auto assets = engine::FindAssetsDir(engine::AssetsDirCandidates(engine::ExecutableDir()));
  std::ifstream in(assets / "Locale" / "locale_en.json");
  ASSERT_TRUE(in);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto names = SceneNamesTheGameForms();
  EXPECT_EQ(names.size(), 586u - 16u + 28u + 20u + 4u);  // all the orders but the colt's 16 keys
  for (const std::string& name : names) {
    EXPECT_NE(FindCampaignRow(name), nullptr) << name << " has no campaign row";
    EXPECT_NE(text.find("\"key\": \"" + name + "\""), std::string::npos) << name << " has no briefing";
  }
  const auto rows = CampaignRows();
  EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](const CampaignRow& a, const CampaignRow& b) {
    return a.scene < b.scene;
  })) << "rows are found by halving: keep them in scene name order";
}

// The briefing text of a scene in the language file, or empty.
std::string BriefingOf(const std::string& text, std::string_view scene) {
  const std::string key = "\"key\": \"" + std::string(scene) + "\", \"value\": \"";
  const size_t at = text.find(key);
  if (at == std::string::npos) return {};
  const size_t from = at + key.size();
  return text.substr(from, text.find("\"}", from) - from);
}

std::string Spelled(int n) {
  static const char* kWords[] = {"no",     "one",      "two",      "three",   "four",   "five",
                                 "six",    "seven",    "eight",    "nine",    "ten",    "eleven",
                                 "twelve", "thirteen", "fourteen", "fifteen", "sixteen"};
  return n < int(std::size(kWords)) ? kWords[n] : std::to_string(n);
}

class CampaignStageTest : public stages::testing::StageTest {};

// Briefings written for stages built by hand, which hold these names before the rows do.
const std::set<std::string_view> kHandBriefed = {
    "sc_usp_j15", "sc_usp_j21",     "sc_usp_j14",   "sc_usp_j16",    "sc_usp_j10",
    "sc_usp_j20", "sc_usp_j22",     "sc_usp_s33",   "sc_usp_s34",    "sc_usp_s50",
    "sc_usp_s51", "sc_usp_sBOSS12", "sc_usp_WAVES", "sc_usp_jBOSS17"};

TEST_F(CampaignStageTest, EachBriefingTellsItsRowsCountDistanceAndClock) {
  const auto assets = engine::FindAssetsDir(engine::AssetsDirCandidates(engine::ExecutableDir()));
  std::ifstream in(assets / "Locale" / "locale_en.json");
  ASSERT_TRUE(in);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  int briefed = 0;  // rows whose own stage holds the name; the others are briefed by their stage
  for (const CampaignRow& row : CampaignRows()) {
    if (kHandBriefed.contains(row.scene) || !IsCampaignStage(row.scene)) continue;
    ++briefed;
    std::string briefing = BriefingOf(text, row.scene);
    std::transform(briefing.begin(), briefing.end(), briefing.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    const std::string count = Spelled(row.values.count);
    EXPECT_NE(briefing.find(count + " "), std::string::npos)
        << row.scene << " has " << count << ": " << briefing;
    const std::string distance = std::to_string(int(std::lround(row.values.distance))) + " m";
    EXPECT_NE(briefing.find(distance), std::string::npos)
        << row.scene << " is at " << distance << ": " << briefing;
    if (row.timeToFail > 0.0f) {
      const std::string clock = std::to_string(int(std::lround(row.timeToFail))) + " seconds";
      EXPECT_NE(briefing.find(clock), std::string::npos) << row.scene << " fails after " << clock;
    }
    // What is to be spared is named by its colour, and by its number where there are several.
    int spared = 0;
    for (const stages::Placement& p : LayOut(row.setUp, row.values).placements)
      spared += kInnocentPrefabs.contains(p.prefab);
    const bool redPlates = row.setUp == SetUpKind::PlateRack || row.setUp == SetUpKind::PlateStakes;
    if (spared > 0) {
      EXPECT_NE(briefing.find(redPlates ? "red" : "blue"), std::string::npos)
          << row.scene << ": " << briefing;
    }
    if (spared > 1) {
      EXPECT_NE(briefing.find(Spelled(spared) + " "), std::string::npos)
          << row.scene << " spares " << spared << ": " << briefing;
    }
    EXPECT_EQ(briefing.find("out out"), std::string::npos) << row.scene << ": " << briefing;
  }
  EXPECT_GT(briefed, 400);
}

// A gun's rows in its campaign order.
std::vector<const CampaignRow*> RowsOf(const game::GunCampaign& c) {
  std::vector<const CampaignRow*> out;
  for (std::string_view key : c.stageOrder)
    if (key.find("gauntlet") == std::string_view::npos)
      out.push_back(FindCampaignRow("sc_" + std::string(c.gun) + "_" + std::string(key)));
  return out;
}

TEST(CampaignRows, AGunsStagesDifferNeighboursDifferInSetUpAndTheyGrowHarder) {
  std::set<SetUpKind> reached;
  std::set<std::string_view> layouts;
  for (const game::GunCampaign& c : game::Campaigns()) {
    SCOPED_TRACE(std::string(c.gun));
    const auto rows = RowsOf(c);
    std::set<std::tuple<int, std::string_view, int, float, float, int, int>> seen;
    float firstHalf = 0.0f, secondHalf = 0.0f;
    int plainFirst = 0, plainSecond = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
      const CampaignRow* r = rows[i];
      ASSERT_NE(r, nullptr);
      const SetUpValues& v = r->values;
      EXPECT_TRUE(
          seen.insert({int(r->setUp), r->place, v.count, v.distance, v.width, v.extra, v.tier}).second)
          << r->scene << " repeats another stage of the gun";
      if (i > 0) {
        EXPECT_NE(rows[i - 1]->setUp, r->setUp) << r->scene << " repeats the set-up before it";
      }
      EXPECT_LT(r->scoreStar1, r->scoreStar3) << r->scene;
      EXPECT_TRUE(r->timeToFail == 0.0f || r->timeToFail > r->lengthSeconds) << r->scene;
      reached.insert(r->setUp);
      layouts.insert(r->place.substr(0, r->place.find('_')));
      if (LayOut(r->setUp, v).robots) continue;
      // What a stage asks grows with the targets and the distance to them.
      const float demand = float(v.count) * (1.0f + v.distance / 10.0f);
      (i < rows.size() / 2 ? firstHalf : secondHalf) += demand;
      ++(i < rows.size() / 2 ? plainFirst : plainSecond);
    }
    ASSERT_GT(plainFirst, 0);
    ASSERT_GT(plainSecond, 0);
    EXPECT_LT(firstHalf / float(plainFirst), secondHalf / float(plainSecond));
  }
  EXPECT_EQ(int(reached.size()), kSetUpCount) << "a set-up no campaign stage uses";
  EXPECT_EQ(layouts.size(), models::PlaceLayouts().size()) << "a place no campaign stage uses";
  // The library the stages are made from: at least thirty set-ups, eight places and several lightings.
  EXPECT_GE(kSetUpCount, 30);
  EXPECT_GE(models::PlaceLayouts().size(), 8u);
  EXPECT_GE(models::PlaceLightings().size(), 3u);
}

TEST(CampaignRows, RobotStagesSendTheEnemiesTheirRecordCounts) {
  for (const game::GunCampaign& c : game::Campaigns())
    for (std::string_view key : c.stageOrder) {
      const auto record = game::DefaultStageRecord(c.gun, key);
      const CampaignRow* row = FindCampaignRow("sc_" + std::string(c.gun) + "_" + std::string(key));
      if (!record || !row || record->dummiesInStage == 0) continue;
      if (record->stageType == game::StageType::NORMAL) continue;
      EXPECT_TRUE(LayOut(row->setUp, row->values).robots) << row->scene;
      EXPECT_EQ(row->values.count, record->dummiesInStage) << row->scene;
    }
}

// One row of each set-up, built as the game loads it: no error, the quotas on the checker, and every target
// the quotas count in front of the player's view when the stage starts.
TEST_F(CampaignStageTest, ARowOfEachSetUpLoadsWithItsTargetsInView) {
  std::map<SetUpKind, const CampaignRow*> one;
  for (const CampaignRow& r : CampaignRows())
    // The colt has no gun object yet to play with; its stages are checked as rows above.
    if (r.scene.find("_BONUS_") == std::string_view::npos && !r.scene.starts_with("sc_colt_") &&
        IsCampaignStage(r.scene) && !one.contains(r.setUp))
      one[r.setUp] = &r;
  ASSERT_EQ(int(one.size()), kSetUpCount);
  for (const auto& [setUp, row] : one) {
    SCOPED_TRACE(std::string(row->scene));
    const std::string scene(row->scene);
    if (!engine::Scenes::IsRegistered(scene)) continue;
    game::sceneManager& sm = Load(scene);
    EXPECT_EQ(sm.scoreStar3, row->scoreStar3) << "another stage holds this name: pick a row of its own";
    // The stage is played with the gun its name gives.
    const game::GunSpawner* spawner = engine::FindFirstOfType<game::GunSpawner>();
    ASSERT_NE(spawner, nullptr);
    const std::string_view gunKey = row->scene.substr(3, row->scene.find('_', 3) - 3);
    if (game::GunNumberOf(gunKey) >= 0) {
      EXPECT_EQ(spawner->GunNum, game::GunNumberOf(gunKey)) << gunKey;
    }
    engine::Object* view = engine::FindWithLabel("MainCamera");
    ASSERT_NE(view, nullptr);
    const engine::Camera* camera = view->GetComponent<engine::Camera>();
    int inView = 0, counted = 0;
    for (const stages::Placement& p : LayOut(setUp, row->values).placements) {
      if (!CounterOfPrefab().contains(p.prefab)) continue;
      ++counted;
      const engine::Vec3 at = camera->WorldToScreenPoint({p.x, p.y - kEyeHeight + 0.3f, p.z});
      inView +=
          at.z > 0.0f && at.x >= 0.0f && at.x <= float(kWidth) && at.y >= 0.0f && at.y <= float(kHeight);
    }
    EXPECT_EQ(inView, counted) << "targets out of the first view";
    // A moment into the stage, for the eye: /tmp/polvar_stages/campaign_<set-up>.png.
    Begin(sm);
    StepSeconds(1.5f);
    Shot("campaign_" + std::to_string(int(setUp)) + ".png");
    EXPECT_TRUE(NoErrors()) << Errors();
    errors.clear();
    auto unload = engine::Scenes::UnloadAsync(scene);
    while (!unload->IsDone()) Step();
  }
}

// Balloons let go from the ground climb through the briefing's countdown: when the stage begins, and a few
// seconds into it, every one of them is still in the player's view.
TEST_F(CampaignStageTest, LetGoBalloonsAreStillInViewWhenTheStageBegins) {
  for (const char* scene : {"sc_usp_s13", "sc_glock_j4"}) {
    SCOPED_TRACE(scene);
    game::sceneManager& sm = Load(scene);
    Begin(sm);
    StepSeconds(3.0f);
    const engine::Camera* camera = engine::FindWithLabel("MainCamera")->GetComponent<engine::Camera>();
    std::vector<game::FloatingTarget*> balloons;
    for (engine::Object* root : engine::Scenes::Active()->RootObjects())
      root->GetComponentsInChildren(balloons);
    ASSERT_FALSE(balloons.empty());
    for (const game::FloatingTarget* b : balloons) {
      const engine::Vec3 at = camera->WorldToScreenPoint(b->GetTransform().Position());
      EXPECT_TRUE(at.z > 0.0f && at.y >= 0.0f && at.y <= float(kHeight)) << "a balloon rose out of sight";
    }
    auto unload = engine::Scenes::UnloadAsync(scene);
    while (!unload->IsDone()) Step();
  }
}

// A shot through the warp portal carries the player's view most of the way down the range, and every gong
// still hangs ahead, in view.
TEST_F(CampaignStageTest, AShotThroughThePortalCarriesThePlayerCloserToTheGongs) {
  const CampaignRow* row = FindCampaignRow("sc_usp_s35");
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->setUp, SetUpKind::WarpGallery);
  const float ahead = LayOut(row->setUp, row->values).warpAhead;
  ASSERT_GT(ahead, 10.0f);
  game::sceneManager& sm = Load("sc_usp_s35");
  const auto* portal = engine::FindFirstOfType<game::WarpPlayer>();
  ASSERT_NE(portal, nullptr);
  Begin(sm);
  engine::Object* view = engine::FindWithLabel("MainCamera");
  ASSERT_NE(view, nullptr);
  EXPECT_LT(view->GetTransform().Position().z, 1.0f);
  AimAt(portal->GetTransform().Position());
  Fire();
  Step(10);
  EXPECT_NEAR(view->GetTransform().Position().z, ahead, 0.5f) << "the portal did not carry the player";
  AimAt({0.0f, 0.0f, row->values.distance});
  const engine::Camera* camera = view->GetComponent<engine::Camera>();
  std::vector<game::Gong*> gongs;
  for (engine::Object* root : engine::Scenes::Active()->RootObjects()) root->GetComponentsInChildren(gongs);
  ASSERT_EQ(int(gongs.size()), row->values.count);
  for (const game::Gong* g : gongs) {
    const engine::Vec3 at = camera->WorldToScreenPoint(g->GetTransform().Position());
    EXPECT_TRUE(at.z > 0.0f && at.x >= 0.0f && at.x <= float(kWidth) && at.y >= 0.0f &&
                at.y <= float(kHeight))
        << "a gong is out of view after the warp";
  }
  EXPECT_TRUE(NoErrors()) << Errors();
  auto unload = engine::Scenes::UnloadAsync("sc_usp_s35");
  while (!unload->IsDone()) Step();
}

// A failed robot stage switches its messages and damage numbers off while its waves still send robots: each
// robot that comes after the end still finds the stage's display, and nothing is logged.
TEST_F(CampaignStageTest, ARobotSentAfterTheStageEndsFindsTheStagesDisplay) {
  Load("sc_m4_jBOSS8");
  errors.clear();
  engine::Object* hud = engine::FindWithLabel("HUD");
  ASSERT_NE(hud, nullptr);
  hud->GetComponent<game::HUD>()->DeactivateMessages();
  ASSERT_NE(engine::Spawn(game::DummyPrefabPath(game::DummyType::WALK_1), {0.0f, -1.6f, 20.0f},
                          engine::IdentityQuat()),
            nullptr);
  Step(3);
  EXPECT_TRUE(NoErrors()) << Errors();
}

TEST_F(CampaignStageTest, EveryPlaceBuildsInEveryLighting) {
  Load("sc_usp_j21");
  errors.clear();
  for (std::string_view layout : models::PlaceLayouts())
    for (std::string_view lighting : models::PlaceLightings()) {
      engine::Object& root = engine::Scenes::Active()->CreateObject("root");
      const std::string name = std::string(layout) + "_" + std::string(lighting);
      engine::Object& place = models::BuildPlace(root, name);
      EXPECT_EQ(place.Name(), layout) << name;
      EXPECT_NE(place.FindChild("PlayerSpot"), nullptr) << name;
      engine::Destroy(root);
    }
  EXPECT_TRUE(NoErrors()) << Errors();
  models::BuildPlace(engine::Scenes::Active()->CreateObject("root"), "moon_dusk");
  EXPECT_FALSE(NoErrors()) << "an unknown place says how to mend it";
}

}  // namespace
}  // namespace content::stages::campaign
