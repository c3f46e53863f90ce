#pragma once
// The campaign's stages: one row each, a set-up laid out in a place with the row's own values, and the
// registration that gives every scene name the game forms a stage. Rows register after every other
// stage family and skip the names those already hold, so a stage built by hand wins over its row.
#include <cstdint>
#include <span>
#include <string_view>

#include "content/stages/campaign/set_ups.h"

namespace content::stages::campaign {

// One campaign stage.
struct CampaignRow {
  std::string_view scene;  // the scene name it is registered under
  SetUpKind setUp;
  std::string_view place;  // layout[_lighting], see content/models/places.h
  SetUpValues values;
  float lengthSeconds;      // par time of the speed score
  int32_t scoreStar1;       // pass score
  int32_t scoreStar3;       // master score
  float timeToFail = 0.0f;  // seconds to a failure; 0 none
};

// Every row, in scene name order.
std::span<const CampaignRow> CampaignRows();
// The row of a scene name, or null.
const CampaignRow* FindCampaignRow(std::string_view scene);

// Builds a row's stage into the scene being loaded.
void BuildCampaignStage(engine::Scene& scene, const CampaignRow& row);

// Registers every row whose scene name is not registered yet; call it after every other stage family.
void RegisterCampaignStages();
// Whether the row of this scene name built its stage (no other stage family holds the name).
bool IsCampaignStage(std::string_view scene);

}  // namespace content::stages::campaign
