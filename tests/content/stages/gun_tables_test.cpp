// Each stage gun object, played by touch on a stage, fires, holds and reloads as the part tables say at
// the lowest and the highest levels: the time between shots is the trigger's rate, the magazine holds its
// capacity, and a reload lasts the reload clip at the reload speed. Gun objects not registered in this
// build are left out.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "content/models/guns/gun_rig.h"
#include "engine/animation/animator.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "game/core/global_var.h"
#include "game/data/global_data.h"
#include "game/guns/gun.h"
#include "game/guns/gun_spawner.h"
#include "stage_fixture.h"

namespace content::stages::testing {
namespace {

using game::PartUpgradeTypes;
using enum game::PartUpgradeTypes;

constexpr std::array<PartUpgradeTypes, 9> kParts = {BULLET,  MAGAZINE, BARREL, TRIGGER, COMPONENTS,
                                                    SHOTNUM, STOCK,    WEIGHT, ACTION};
constexpr int kGunNumbers = 9;  // every gun with part tables to the seventh level

// One gun at one end of its upgrades.
struct Loadout {
  int gun;
  int part;
  int variant;
};

// What the tables give at a loadout: the field sums of one row per part kind.
struct Expected {
  float fireRate = 0.0f, reloadSpeed = 0.0f;
  int magCap = 0;
};
Expected FromTables(const Loadout& l) {
  Expected e;
  const std::string_view key = game::GlobalVar::guns[l.gun];
  auto add = [&](PartUpgradeTypes kind, int level) {
    const game::PartCodeStatsData* row = game::globalData::FindPartCodeStats(key, kind, level);
    ASSERT_NE(row, nullptr) << key << " part " << static_cast<int>(kind) << " level " << level;
    e.fireRate += row->fireRate;
    e.reloadSpeed += row->reloadSpeed;
    e.magCap += row->magazineCapacity;
  };
  for (PartUpgradeTypes kind : kParts) add(kind, l.part);
  add(VARIANT, l.variant);
  return e;
}

class GunTablesTest : public StageTest, public ::testing::WithParamInterface<Loadout> {
 protected:
  void SetLevels(const Loadout& l) {
    for (PartUpgradeTypes kind : kParts) game::globalVar.partUpgradeLevelsUnsaved.At(kind)[l.gun] = l.part;
    game::globalVar.partUpgradeLevelsUnsaved.At(VARIANT)[l.gun] = l.variant;
  }
  // The stage's gun swapped for the loadout's, drawn and ready.
  game::Gun* Arm(game::sceneManager& sm, const Loadout& l) {
    auto* spawner = engine::FindAllOfType<game::GunSpawner>().front();
    spawner->RemoveGun();
    Step();
    spawner->GunNum = l.gun;
    spawner->SpawnGun();
    Step(2);
    game::Gun* gun = engine::FindWithLabel("stageGun")->GetComponent<game::Gun>();
    sm.gun = gun;
    gun->setDraw();
    WaitFor(*gun, "idle", 2.0f);
    return gun;
  }
  // Steps until the gun's state is `state`; the seconds it took, or a negative number after `limit`.
  float WaitFor(game::Gun& gun, const char* state, float limit) {
    for (int i = 0; i * kFrame < limit; ++i) {
      if (gun.gunState == state) return i * kFrame;
      Step();
    }
    return -1.0f;
  }
  static float ReloadClipSeconds(const game::Gun& gun) {
    const auto& controller = gun.anim->controller;
    const int state = controller->FindState(0, "anim_reload");
    return state < 0 ? 0.0f : controller->Layers()[0].states[state].clip->Length();
  }
};

TEST_P(GunTablesTest, FireRateMagazineAndReloadFollowTheTables) {
  const Loadout l = GetParam();
  const std::string object = std::string("GUNS/") + std::string(game::GunObjectName(l.gun, l.variant));
  if (!engine::Resources::HasPrefab(object)) GTEST_SKIP() << object << " is not in this build";
  SetLevels(l);
  const Expected want = FromTables(l);
  game::sceneManager& sm = Load("sc_usp_j21");
  Begin(sm);
  game::Gun* gun = Arm(sm, l);
  ASSERT_NE(gun, nullptr);
  ASSERT_EQ(gun->gunState, "idle");

  EXPECT_EQ(gun->magCap, want.magCap);
  EXPECT_EQ(gun->mag, want.magCap) << "the gun starts with a full magazine";
  EXPECT_FLOAT_EQ(gun->fireRate, want.fireRate);
  EXPECT_FLOAT_EQ(gun->reloadSpeed, want.reloadSpeed);

  // The trigger held down (or pressed again every frame for a gun that is not automatic) empties the
  // magazine at the trigger's rate; a gun with a manual action also cycles it between shots.
  int shots = 0;
  float firstShot = -1.0f, lastShot = 0.0f;
  for (int frame = 0; frame < 60 * 30 && gun->mag > 0; ++frame) {
    gun->FireButtonPressed();
    const int before = gun->mag;
    Step();
    if (gun->mag < before) {
      ++shots;
      if (firstShot < 0.0f) firstShot = frame * kFrame;
      lastShot = frame * kFrame;
    }
  }
  gun->FireButtonReleased();
  EXPECT_EQ(shots, want.magCap) << "one round a shot, the whole magazine";
  const float interval = (lastShot - firstShot) / static_cast<float>(std::max(1, shots - 1));
  RecordProperty("seconds between shots", std::to_string(interval));
  EXPECT_GE(interval, want.fireRate - kFrame) << "never faster than the trigger allows";
  if (!gun->gunAction) {
    EXPECT_LE(interval, want.fireRate + 2.0f * kFrame) << "the next shot is ready once the wait is over";
  }

  // The last round goes on into the reload, which lasts the reload clip at the reload speed.
  const float reload = WaitFor(*gun, "idle", 20.0f);
  ASSERT_GE(reload, 0.0f) << "the reload never ended";
  EXPECT_EQ(gun->mag, want.magCap);
  const float clip = ReloadClipSeconds(*gun) / want.reloadSpeed;
  RecordProperty("reload seconds", std::to_string(reload));
  const models::GunRig* rig = models::FindGunRig(game::GlobalVar::guns[l.gun]);
  if (rig && rig->loading != models::LoadingKind::Magazine) {
    // Shell after shell: the clip holds at each insertion, so the reload lasts as many shells as went in.
    EXPECT_LT(reload, clip * static_cast<float>(want.magCap) + 0.5f);
  } else {
    EXPECT_GT(reload, 0.8f * clip);
    EXPECT_LT(reload, clip + 0.5f) << "the reload clip and the last shot's clip before it";
  }
  EXPECT_TRUE(NoErrors()) << Errors();
}

std::vector<Loadout> Loadouts() {
  std::vector<Loadout> all;
  for (int gun = 0; gun < kGunNumbers; ++gun) {
    all.push_back({gun, 0, 0});
    all.push_back({gun, 7, 2});
  }
  return all;
}

INSTANTIATE_TEST_SUITE_P(EveryGun, GunTablesTest, ::testing::ValuesIn(Loadouts()),
                         [](const ::testing::TestParamInfo<Loadout>& info) {
                           return std::string(game::GlobalVar::guns[info.param.gun]) +
                                  (info.param.part == 0 ? "_lowest" : "_highest");
                         });

}  // namespace
}  // namespace content::stages::testing
