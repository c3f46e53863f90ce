/*
 * Runs the registration routines of all stage groups in one fixed order, prefabs first. The order
 * matters towards the end, where general recipes take only the scene names that earlier, more
 * specific ones have left free.
 */
#include "content/stages/register_stages.h"

#include "content/prefabs/register_prefabs.h"
#include "content/stages/arena_stages.h"
#include "content/stages/bonus_stages.h"
#include "content/stages/campaign/campaign_stages.h"
#include "content/stages/challenge_stages.h"
#include "content/stages/endurance_stages.h"
#include "content/stages/enemy_stages.h"
#include "content/stages/gauntlet_stages.h"
#include "content/stages/gun_range_stages.h"
#include "content/stages/opening_stages.h"
#include "content/stages/pip_zen_stages.h"
#include "content/stages/scripted_stages.h"
#include "content/stages/usp_stages.h"

namespace content::stages {

void RegisterStages() {
  prefabs::RegisterPrefabs();
  RegisterUspStages();
  RegisterEnemyPrefabs();
  RegisterEnemyStages();
  RegisterGauntletStages();
  RegisterArenaStages();
  RegisterOpeningStages();
  RegisterGunRangeStages();
  RegisterScriptedStages();
  RegisterEnduranceStages();
  RegisterBonusStages();
  RegisterChallengeStages();
  // Skips names already registered, so a group with its own recipe for a pip stage has to be
  // called above this line.
  RegisterPipStages();
  campaign::RegisterCampaignStages();  // last: its rows fill every stage name the others leave
}

}  // namespace content::stages
