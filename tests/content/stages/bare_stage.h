#pragma once
// The least of a stage that robots need in a scene built by a test: the stage's controller and the HUD
// that their limbs, which are targets, report to.
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/presentation/hud.h"
#include "game/presentation/hud_damage_display.h"
#include "game/stage/scene_manager.h"

namespace content::stages::testing {

// Adds the stage controller and the HUD, each under the label the targets find it by.
inline void AddControllerAndHud(engine::Scene& s) {
  engine::Object& sm = s.CreateObject("sceneManager");
  sm.SetLabel("sceneManager");
  sm.AddComponent<game::sceneManager>();
  engine::Object& gui = s.CreateObject("GUI");
  gui.SetLabel("GUI");
  engine::Object& hud = gui.CreateChild("HUD");
  hud.SetLabel("HUD");
  hud.AddComponent<game::HUD>();
  hud.AddComponent<game::HUDDamageDisplay>().go_scoreText = hud.CreateChild("scoreText");
}

}  // namespace content::stages::testing
