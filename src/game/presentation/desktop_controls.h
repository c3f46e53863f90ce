#pragma once
// DesktopControls: on a computer one pointer cannot aim and fire at once, so mouse buttons and keys press
// the HUD's own buttons (fire, sight, reload, boost, pause) while the mouse aims. A key presses a button
// only while that button is shown, so nothing fires through the briefing or the pause screen. While the
// stage is live and not paused the pointer is captured: hidden, held in the window, and moving the aim
// rather than a finger; otherwise it is released for the menus.
#include <array>

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace game {

class HUD;
class sceneManager;

// The HUD buttons that the desktop can press.
enum class HudAction { Fire, Sight, Reload, Boost, Pause };

// One row of the desktop's controls: the keys and the mouse button that press one HUD button.
struct DesktopBinding {
  HudAction action;
  engine::Key key;
  engine::Key altKey;  // Key::Unknown for none
  int mouseButton;     // an engine::MouseButton, or -1 for none
};

inline constexpr int kNoMouseButton = -1;
// The mouse moved with the left button held aims (the aiming's own mouse handling); the other buttons and
// the keys do the rest. The README's controls list says the same.
inline constexpr std::array<DesktopBinding, 5> kDesktopBindings{{
    {HudAction::Fire, engine::Key::Space, engine::Key::F, static_cast<int>(engine::MouseButton::Right)},
    {HudAction::Sight, engine::Key::E, engine::Key::Unknown, static_cast<int>(engine::MouseButton::Middle)},
    {HudAction::Reload, engine::Key::R, engine::Key::Unknown, kNoMouseButton},
    {HudAction::Boost, engine::Key::B, engine::Key::Unknown, kNoMouseButton},
    {HudAction::Pause, engine::Key::Escape, engine::Key::P, kNoMouseButton},
}};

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
