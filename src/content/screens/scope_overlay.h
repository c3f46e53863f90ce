#pragma once
// The scope overlays that cover the screen when a scoped gun aims down its sight: the sniper rifle's scope
// view (a dark tube around a round lens with a duplex reticle and range dots) and the battle rifle's scope
// with its two reticles, one per variant look. Each is a screen canvas of its own under the gun object,
// drawn under the stage's interface so the touch controls stay on top, and built switched off.
//
//   game::Sniper& sniper = ...;
//   sniper.scopeView = &BuildSniperScopeView(gunObject);
namespace engine {
class Object;
}  // namespace engine

namespace content::screens {

// The sniper rifle's scope view under `parent`, switched off.
engine::Object& BuildSniperScopeView(engine::Object& parent);

// What the battle-rifle scope builder made: the overlay and its two reticles.
struct BattleRifleScope {
  engine::Object& root;      // switched off
  engine::Object& reticle0;  // the base look's chevron
  engine::Object& reticle1;  // the first variant's ringed cross
};
BattleRifleScope BuildBattleRifleScope(engine::Object& parent);

}  // namespace content::screens
