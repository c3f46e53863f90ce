#pragma once
// The load's rules for the stage table and the working part levels, and the one migration of gun
// ownership.
#include "engine/storage/save_value.h"

namespace game {

struct GlobalVar;

// Merges a saved stage table into the default one: the result has the default guns and stages in their
// order; a saved stage record is read over its default; a stage the file lacks keeps its default, and
// becomes NEW when the saved stage before it was beaten. Guns and stages only the file has are dropped.
// False, with the table untouched, when the saved table is damaged.
bool LoadStageData(GlobalVar& state, const engine::SaveValue& saved);
// The working part levels start as a copy of the owned ones, with every part kind and gun.
void CopyPartUpgradesToUnsavedPUVariable(GlobalVar& state);
// Older saves did not record guns 1-5 as owned when they were opened by play: a gun whose first stage is
// open is owned. Never clears ownership; running it again changes nothing.
void ReconcileGunsOwnedBeforeBuyGunsWithGoldPatch(GlobalVar& state);

}  // namespace game
