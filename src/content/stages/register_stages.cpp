#include "content/stages/register_stages.h"

#include "content/prefabs/register_prefabs.h"
#include "content/stages/enemy_stages.h"
#include "content/stages/gun_range_stages.h"
#include "content/stages/opening_stages.h"
#include "content/stages/usp_stages.h"

namespace content::stages {

void RegisterStages() {
  prefabs::RegisterPrefabs();
  RegisterUspStages();
  RegisterEnemyPrefabs();
  RegisterEnemyStages();
  RegisterOpeningStages();
  RegisterGunRangeStages();
}

}  // namespace content::stages
