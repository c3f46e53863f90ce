/*
 * Lends the player a gun by overwriting the global gun number and part levels for a moment,
 * spawning from them, and then restoring both. CreateChallengeGun does the overwriting and
 * schedules the three calls that follow, which share globalVar and previousGunNum. Their order
 * matters: spawn first, then levels back, then gun number back.
 */
#include "game/stage/scripts/challenge_stages.h"

#include <utility>

#include "engine/base/log.h"
#include "game/core/global_var.h"
#include "game/data/enumerations.h"
#include "game/guns/gun_level.h"
#include "game/guns/gun_spawner.h"

namespace game {

void stage_Challenge::OnStart() {
  Invoke<&stage_Challenge::CreateChallengeGun>("CreateChallengeGun", kCreateDelay);
}

void stage_Challenge::CreateChallengeGun() {
  GunSpawner* spawner = gunSpawner.Get();
  if (!spawner) {
    engine::LogError("stage_Challenge on \"{}\" has no gunSpawner: set it to the stage's GunSpawner",
                     GetObject().Name());
    // Both early returns come before any global is changed, so nothing has to be restored after
    // them.
    return;
  }
  if (GunNum < 0 || GunNum >= kGunCount) {
    engine::LogError("stage_Challenge: GunNum {} names no gun; use 0-{}", GunNum, kGunCount - 1);
    return;
  }
  spawner->RemoveGun();
  previousGunNum = globalVar.gunNum;
  globalVar.gunNum = GunNum;
  spawner->GunNum = GunNum;
  // Has to run before the loop below writes the loan into the unsaved levels, or the later reset
  // would bring back the loan's levels.
  GunLevelChanger::SaveGunPartLevels();
  using enum PartUpgradeTypes;
  const std::pair<PartUpgradeTypes, int> loan[] = {{BULLET, Level_Bullet},         {MAGAZINE, Level_Magazine},
                                                   {BARREL, Level_Barrel},         {TRIGGER, Level_Trigger},
                                                   {COMPONENTS, Level_Components}, {SHOTNUM, Level_ShotNum},
                                                   {STOCK, Level_Stock},           {WEIGHT, Level_Weight},
                                                   {ACTION, Level_Action},         {VARIANT, Level_Variant}};
  // Only the entry of GunNum changes in each table, and the range check above bounds that index. A
  // part kind without a table is skipped.
  for (const auto& [kind, level] : loan)
    if (auto* levels = globalVar.partUpgradeLevelsUnsaved.Find(kind)) (*levels)[GunNum] = level;
  // The three delays all count from here, so the calls fall 0.1, 0.2 and 0.3 seconds after the
  // loan. A spawn delay longer than the reset delay would build the gun after the loan's levels
  // were gone.
  Invoke<&stage_Challenge::CallSpawnNewGun>("CallSpawnNewGun", kSpawnDelay);
  Invoke<&stage_Challenge::CallResetGunPartLevelsToSavedValues>("CallResetGunPartLevelsToSavedValues",
                                                                kResetDelay);
  Invoke<&stage_Challenge::ResetGunNumAfterSpawning>("ResetGunNumAfterSpawning", kGunNumDelay);
}

void stage_Challenge::CallSpawnNewGun() {
  if (GunSpawner* spawner = gunSpawner.Get()) spawner->SpawnNewGun();
}

void stage_Challenge::CallResetGunPartLevelsToSavedValues() {
  GunLevelChanger::ResetGunPartLevelsToSavedValues();
}

void stage_Challenge::ResetGunNumAfterSpawning() { globalVar.gunNum = previousGunNum; }

}  // namespace game
