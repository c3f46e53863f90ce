/*
 * Builds the glass circle, the button and the pallet by taking a bare model and, for the two that
 * are shot at, putting a target component on the child that takes the hit. MakeShotTarget does the
 * shared wiring, and each builder then fills in the fields of its own kind.
 */
#include "content/prefabs/scripted_target_prefabs.h"

#include <string>

#include "content/models/scripted_targets.h"
#include "content/prefabs/effect_prefabs.h"
#include "content/prefabs/stage_sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "game/targets/popups_gongs_buttons.h"
#include "game/targets/shatter_targets.h"

namespace content::prefabs {
namespace {

using engine::Object;

constexpr float kSpatialBlend = 0.6f;  // near targets sound nearer, far ones still carry

// The kind T on the shot object `o`, labelled as a counting target, with its own sound source.
template <class T>
T& MakeShotTarget(Object& o) {
  // The label and component go on the shot child, not on the prefab root, so the post is not
  // labelled as a target.
  o.SetLabel(game::kTargetLabel);
  auto& source = o.AddComponent<engine::AudioSource>();
  source.spatialBlend = kSpatialBlend;
  auto& t = o.AddComponent<T>();
  t.audioSrc = &source;
  t.ricochetSounds = Ricochets();
  return t;
}

void BuildGlassCirclePrefab(Object& root) {
  Object& glass = *models::BuildGlassCircle(root).FindChild("Glass");
  auto& g = MakeShotTarget<game::GlassCircle>(glass);
  g.original = glass.FindChild("original");
  // Looks are stored by number, so destroys[0] is "Broken0"; the names must run without a gap up
  // to kGlassCircleBrokenLooks - 1.
  for (int i = 0; i < models::kGlassCircleBrokenLooks; ++i)
    g.destroys.push_back(glass.FindChild("Broken" + std::to_string(i)));
  g.shatterSounds = StageSounds("sfx_glass_shatter");
}

void BuildButtonPrefab(Object& root) {
  Object& button = *models::BuildButton(root).FindChild("Button");
  auto& b = MakeShotTarget<game::target_Button>(button);
  b.green = button.FindChild("Green");
  b.dark = button.FindChild("Dark");
  b.animator = button.GetComponent<engine::Animator>();
  b.hitSound = StageSound("sfx_hit_popup");
  b.fx2 = std::string(kImpactSparks);
  b.isPenetrable = false;
}

}  // namespace

void RegisterScriptedTargetPrefabs() {
  using engine::Resources;
  Resources::RegisterPrefab(std::string(kGlassCircle), BuildGlassCirclePrefab);
  Resources::RegisterPrefab(std::string(kButton), BuildButtonPrefab);
  // The pallet is the model alone: no target label, sound source or target component is added
  // here.
  Resources::RegisterPrefab(std::string(kPallet), [](Object& root) { models::BuildPallet(root); });
}

}  // namespace content::prefabs
