#pragma once
// The sounds of a stage, registered under "SFX/" beside the menu's: the usp's shot and casings, the
// strikes of steel, glass and tin, ricochets, the dynamite's blast, and the controller's start signal.
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
}

namespace content::prefabs {

// Registers every stage sound; each is rendered on its first load.
void RegisterStageSounds();

// A registered sound by clip name ("sfx_usp_fire").
std::shared_ptr<engine::AudioClip> StageSound(std::string_view clipName);
// The clips whose names start with `prefix` ("sfx_ricochet" gives every ricochet), in name order.
std::vector<std::shared_ptr<engine::AudioClip>> StageSounds(std::string_view prefix);
// The ricochet clips that every target plays, one at random, after each counted hit.
std::vector<std::shared_ptr<engine::AudioClip>> Ricochets();

}  // namespace content::prefabs
