#include "content/stages/register_stages.h"

#include "content/prefabs/register_prefabs.h"
#include "content/stages/campaign/campaign_stages.h"
#include "content/stages/enemy_stages.h"
#include "content/stages/gun_range_stages.h"
#include "content/stages/usp_stages.h"

namespace content::stages {

void RegisterStages() {
  prefabs::RegisterPrefabs();
  RegisterUspStages();
  RegisterEnemyPrefabs();
  RegisterEnemyStages();
  RegisterGunRangeStages();
  campaign::RegisterCampaignStages();  // last: its rows fill every stage name the others leave
}

}  // namespace content::stages
