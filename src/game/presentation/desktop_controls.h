#pragma once
// DesktopControls: on a computer one pointer cannot aim and fire at once, so mouse buttons and keys press
// the HUD's own buttons (fire, sight, reload, boost, pause) while the mouse aims. A key presses a button
// only while that button is shown, so nothing fires through the briefing or the pause screen. While the
// stage is live and not paused the pointer is captured: hidden, held in the window, and moving the aim
// rather than a finger; otherwise it is released for the menus.
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace game {

class HUD;
class sceneManager;

class DesktopControls : public engine::Component {
 public:
  engine::Handle<HUD> hud;                          // on the same object, or the object labelled "HUD"
  engine::Handle<game::sceneManager> sceneManager;  // found by label when it starts

  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

  // Whether the pointer should be captured now: the stage is live and not paused.
  bool WantsPointer() const;

 private:
  void PressButtons(HUD& h);
  void SetFireHeld(HUD& h, bool held);
  void SetPointerCaptured(bool captured);

  bool fireHeld_ = false;         // the fire button is held through a key or the mouse
  bool pointerWanted_ = false;    // what the last frame wanted
  bool pointerCaptured_ = false;  // we captured the pointer and changed the aiming's input for it
  bool savedTouchControls_ = true;
};

}  // namespace game
