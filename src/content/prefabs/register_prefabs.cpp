/*
 * Makes everything a stage spawns by name available through one call, which runs each content
 * group's registration in turn. The stage sounds go first, because the target builders look their
 * clips up by name while they dress an object.
 */
#include "content/prefabs/register_prefabs.h"

#include "content/models/bodies/body_prefabs.h"
#include "content/prefabs/bullet_prefabs.h"
#include "content/prefabs/effect_prefabs.h"
#include "content/prefabs/gun_prefabs.h"
#include "content/prefabs/scripted_target_prefabs.h"
#include "content/prefabs/stage_sounds.h"
#include "content/prefabs/target_prefabs.h"
#include "content/prefabs/target_prefabs_a.h"
#include "content/prefabs/target_prefabs_b.h"

namespace content::prefabs {

void RegisterPrefabs() {
  RegisterStageSounds();
  RegisterEffectPrefabs();
  RegisterTargetPrefabs();
  RegisterTargetPrefabsA();
  RegisterTargetPrefabsB();
  RegisterGunPrefabs();
  models::RegisterBodyPrefabs();
  RegisterBulletPrefabs();
  RegisterScriptedTargetPrefabs();
}

}  // namespace content::prefabs
