#include "content/stages/register_stages.h"

#include "content/prefabs/register_prefabs.h"
#include "content/stages/arena_stages.h"
#include "content/stages/enemy_stages.h"
#include "content/stages/gauntlet_stages.h"
#include "content/stages/gun_range_stages.h"
#include "content/stages/usp_stages.h"

namespace content::stages {

void RegisterStages() {
  prefabs::RegisterPrefabs();
  RegisterUspStages();
  RegisterEnemyPrefabs();
  RegisterEnemyStages();
  RegisterGauntletStages();
  RegisterArenaStages();
  RegisterGunRangeStages();
}

}  // namespace content::stages
