#pragma once
// The pip stages' rule: pip figures wear one of four marks, the stage says which marks may be shot; the
// stage is won once every allowed figure is hit and lost on the first hit on another mark.
//
//   hunter.kill_cowboy = true;   // only the cowboys may be shot
#include <cstdint>
#include <string_view>

#include "engine/scene/handle.h"
#include "game/enemies/low_poly_men.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class HUD;
class HUDDamageDisplay;
class sceneManager;

// The mark's name as the log writes it ("COWBOY", "NONE").
std::string_view PipTypeName(PipType type);

class Stage_pip_hunter final : public PipRule {
 public:
  static constexpr int32_t kPointsPerHit = 100;  // with usePoints

  engine::Handle<game::sceneManager> sceneManager;  // found by its label at start
  engine::Handle<engine::Animator> animator;        // its own animator, if any
  engine::Handle<HUD> hud;                          // scene-set
  engine::Handle<HUDDamageDisplay> hudDamageDisplay;
  bool kill_cowboy = false, kill_watermelon = false, kill_pliers = false, kill_medal = false;
  int32_t target_total = 0;  // allowed figures, counted as they choose their marks
  int32_t targets_hit = 0;

  void OnStart() override;
  // Whether the stage lets this mark be shot.
  bool IsAllowed(PipType type) const;
  void IncrementTargetTotal(PipType type) override;
  void CheckTargetHit(PipType type) override;
};

}  // namespace game
