#pragma once
// The daily challenge stage's loaner gun: the challenge's own gun at fixed part levels, built without
// touching the player's own levels, which are put back as soon as the gun stands.
//
//   challenge.GunNum = 3;             // the hunter,
//   challenge.Level_Bullet = 2;       // at the levels the challenge lends it
#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace game {

class GunSpawner;

class stage_Challenge final : public engine::Component {
 public:
  static constexpr float kCreateDelay = 0.1f;  // from start to the loan
  static constexpr float kSpawnDelay = 0.1f;   // the loan's steps, counted from the loan
  static constexpr float kResetDelay = 0.2f;
  static constexpr float kGunNumDelay = 0.3f;

  engine::Handle<GunSpawner> gunSpawner;  // the stage's gun spawner (scene-set)
  int GunNum = 0;                         // the challenge gun, 0-9
  int Level_Bullet = 1, Level_Magazine = 1, Level_Barrel = 1, Level_Trigger = 1, Level_Components = 1,
      Level_ShotNum = 1, Level_Stock = 1, Level_Weight = 1, Level_Action = 1, Level_Variant = 1;
  int previousGunNum = 0;  // the current gun before the loan

  void OnStart() override;  // the loan follows shortly
  // Delayed calls, in order: removes the gun in hand and writes the loan's levels; spawns the loaner;
  // puts the player's levels back; puts the current gun back.
  void CreateChallengeGun();
  void CallSpawnNewGun();
  void CallResetGunPartLevelsToSavedValues();
  void ResetGunNumAfterSpawning();
};

}  // namespace game
