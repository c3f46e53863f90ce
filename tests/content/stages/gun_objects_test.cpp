// Every gun object plays on its range stage as its kind does: it is drawn, fires a round a press, works its
// pump or bolt after a shot where it has one, and after its last round reloads, magazine or shell by
// shell, back to a full magazine and ready; its model shows the stage's variant, and it carries the points
// and camera places its sight lines up with.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "content/stages/gun_range_stages.h"
#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "game/core/global_var.h"
#include "game/guns/gun.h"
#include "game/guns/gun_models.h"
#include "stage_fixture.h"

namespace content::stages::testing {
namespace {

class GunObjectTest : public StageTest, public ::testing::WithParamInterface<GunRangeStage> {
 protected:
  // Steps until `done`, at most `limit` seconds; whether it came.
  template <class F>
  bool Until(F done, float limit) {
    for (int i = 0; i * kFrame < limit; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }
};

TEST_P(GunObjectTest, FiresCyclesAndReloadsAsItsKind) {
  const GunRangeStage stage = GetParam();
  game::sceneManager& sm = Load("sc_" + std::string(stage.gun) + "_" + std::string(stage.key));
  Begin(sm);
  engine::Object* object = engine::FindWithLabel("stageGun");
  ASSERT_NE(object, nullptr);
  game::Gun& gun = *object->GetComponent<game::Gun>();
  ASSERT_TRUE(Until([&] { return gun.gunState == "idle"; }, 2.0f)) << gun.gunState;

  // The model shows the stage's variant, and the places the sight needs are there.
  auto* model = object->GetComponentInChildren<game::GunModel>(/*includeInactive=*/true);
  ASSERT_NE(model, nullptr);
  for (const game::VariantObjectRow& row : model->Table().variantObjects) {
    engine::Object* part = model->GetObject().FindDescendant(row.object);
    ASSERT_NE(part, nullptr) << row.object;
    EXPECT_EQ(part->ActiveSelf(), bool((row.shownAt >> stage.variant) & 1)) << row.object;
  }
  for (const char* place : {"HipPosition", "SightPosition0", "SightPosition1", "SightPosition2"})
    EXPECT_NE(object->FindChild(place), nullptr) << place;
  ASSERT_TRUE(gun.muzzlePos);

  // One press, one round; a pump or a bolt is worked before the gun is ready again.
  const int full = gun.magCap;
  ASSERT_GT(full, 1);
  bool cycled = false;
  gun.FireButtonPressed();
  Step();
  gun.FireButtonReleased();
  EXPECT_EQ(gun.mag, full - 1);
  ASSERT_TRUE(Until(
      [&] {
        cycled |= gun.gunState == "boltAction";
        return gun.gunState == "idle";
      },
      3.0f))
      << gun.gunState;
  EXPECT_EQ(cycled, gun.gunAction) << "a manual action is worked after the shot, and only then";
  EXPECT_EQ(gun.mag, full - 1);

  // The rest of the magazine, then the reload the last round goes on into.
  for (int shots = 0; shots < 200 && gun.mag > 0; ++shots) {
    ASSERT_TRUE(Until([&] { return gun.gunState == "idle"; }, 3.0f)) << gun.gunState;
    gun.FireButtonPressed();
    Step();
    gun.FireButtonReleased();
  }
  EXPECT_EQ(gun.mag, 0);
  ASSERT_TRUE(Until([&] { return gun.gunState == "idle" && gun.mag == full; }, 30.0f))
      << gun.gunState << " with " << gun.mag << " of " << full;
  EXPECT_TRUE(NoErrors()) << Errors();
}

TEST(GunRangeBriefing, EveryRangeStageHasABriefingInTheLanguageFile) {
  const auto assets = engine::FindAssetsDir(engine::AssetsDirCandidates(engine::ExecutableDir()));
  std::ifstream in(assets / "Locale" / "locale_en.json");
  ASSERT_TRUE(in) << "no English language file under " << assets;
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  for (const GunRangeStage& s : GunRangeStages()) {
    const std::string scene = "sc_" + std::string(s.gun) + "_" + std::string(s.key);
    EXPECT_NE(text.find("\"key\": \"" + scene + "\""), std::string::npos) << scene << " has no briefing";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryGunAndVariant, GunObjectTest, ::testing::ValuesIn(GunRangeStages()),
                         [](const ::testing::TestParamInfo<GunRangeStage>& info) {
                           return std::string(info.param.gun) + "_variant" +
                                  std::to_string(info.param.variant);
                         });

}  // namespace
}  // namespace content::stages::testing
