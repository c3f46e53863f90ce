// The stage gun's own keys: Space fires, W toggles the sight and R reloads, as on a desktop.
#include "engine/input/input.h"
#include "game/guns/gun.h"

namespace game {

void Gun::ReadKeys() {
  using engine::Input;
  using engine::Key;
  if (Input::GetKeyDown(Key::Space)) fireButtonDown = true;
  if (Input::GetKeyUp(Key::Space)) {
    firing = false;
    fireButtonDown = false;
  }
  if (Input::GetKeyDown(Key::W)) checkIron();
  if (Input::GetKeyDown(Key::R)) checkReload();
}

}  // namespace game
