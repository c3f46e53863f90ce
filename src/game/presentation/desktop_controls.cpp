#include "game/presentation/desktop_controls.h"

#include <array>

#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "game/core/global_var.h"
#include "game/presentation/hud.h"
#include "game/stage/scene_manager.h"

namespace game {

namespace {
using engine::Input;

// The HUD buttons that the desktop can press.
enum class HudAction { Fire, Sight, Reload, Boost, Pause };

// One row of the desktop's controls: the keys and the mouse button that press one HUD button.
struct DesktopBinding {
  HudAction action;
  engine::Key key;
  engine::Key altKey;  // Key::Unknown for none
  int mouseButton;     // an engine::MouseButton, or -1 for none
};

constexpr int kNoMouseButton = -1;
// The mouse moved with the left button held aims (the aiming's own mouse handling); the other buttons and
// the keys do the rest. The README's controls list says the same.
constexpr std::array<DesktopBinding, 5> kDesktopBindings{{
    {HudAction::Fire, engine::Key::Space, engine::Key::F, static_cast<int>(engine::MouseButton::Right)},
    {HudAction::Sight, engine::Key::E, engine::Key::Unknown, static_cast<int>(engine::MouseButton::Middle)},
    {HudAction::Reload, engine::Key::R, engine::Key::Unknown, kNoMouseButton},
    {HudAction::Boost, engine::Key::B, engine::Key::Unknown, kNoMouseButton},
    {HudAction::Pause, engine::Key::Escape, engine::Key::P, kNoMouseButton},
}};

bool Shown(const HUD::ObjectRef& button) {
  const engine::Object* o = button.Get();
  return o && o->ActiveInHierarchy();
}

bool WentDown(const DesktopBinding& b) {
  return Input::GetKeyDown(b.key) || (b.altKey != engine::Key::Unknown && Input::GetKeyDown(b.altKey)) ||
         (b.mouseButton != kNoMouseButton &&
          Input::GetMouseButtonDown(static_cast<engine::MouseButton>(b.mouseButton)));
}

bool Held(const DesktopBinding& b) {
  return Input::GetKey(b.key) || (b.altKey != engine::Key::Unknown && Input::GetKey(b.altKey)) ||
         (b.mouseButton != kNoMouseButton &&
          Input::GetMouseButton(static_cast<engine::MouseButton>(b.mouseButton)));
}

// Clicks the boost button of whichever layout is shown, as a tap would: the scene binds what it does.
void ClickShown(const HUD::ObjectRef& button) {
  if (!Shown(button)) return;
  if (engine::Button* b = button->GetComponent<engine::Button>()) b->Click();
}
}  // namespace

void DesktopControls::OnStart() {
  if (!hud) hud = GetComponent<HUD>();
  if (!hud)
    if (engine::Object* found = engine::FindWithLabel("HUD")) hud = found->GetComponent<HUD>();
  if (engine::Object* found = engine::FindWithLabel("sceneManager"))
    sceneManager = found->GetComponent<game::sceneManager>();
}

bool DesktopControls::WantsPointer() const {
  const game::sceneManager* sm = sceneManager.Get();
  return sm && sm->live && !sm->gameIsPaused;
}

void DesktopControls::OnFrame() {
  HUD* h = hud.Get();
  if (!h) return;
  PressButtons(*h);
  // Acts on a change only: where the pointer cannot be captured it is asked once, not every frame.
  const bool wanted = WantsPointer();
  if (wanted != pointerWanted_) {
    pointerWanted_ = wanted;
    SetPointerCaptured(wanted);
  }
}

void DesktopControls::PressButtons(HUD& h) {
  for (const DesktopBinding& b : kDesktopBindings) {
    switch (b.action) {
      case HudAction::Fire:
        SetFireHeld(h, Held(b) && Shown(h.Button_Fire));
        break;
      case HudAction::Sight:
        if (WentDown(b) && (Shown(h.Button_Iron) || Shown(h.Button_Iron_left))) h.ButtonIron();
        break;
      case HudAction::Reload:
        if (WentDown(b) && (Shown(h.Button_Reload) || Shown(h.Button_Reload_left))) h.ButtonReload();
        break;
      case HudAction::Boost:
        if (WentDown(b)) {
          ClickShown(h.Button_Boost);
          ClickShown(h.Button_Boost_left);
        }
        break;
      case HudAction::Pause:
        if (WentDown(b) && Shown(h.Button_Pause)) h.ButtonPause();
        break;
    }
  }
}

void DesktopControls::SetFireHeld(HUD& h, bool held) {
  if (held == fireHeld_) return;
  fireHeld_ = held;
  if (held)
    h.FireButtonPressed();
  else
    h.FireButtonReleased();
}

void DesktopControls::SetPointerCaptured(bool captured) {
  if (captured) {
    engine::CapturePointer(true);
    // Without a window (a headless run) there is nothing to capture, and touches go on aiming.
    if (!engine::PointerCaptured()) return;
    // A captured mouse no longer moves a finger: it aims through the aiming's mouse handling instead.
    savedTouchControls_ = globalVar.touchControls;
    globalVar.touchControls = false;
    Input::SetMouseIsFinger(false);
    pointerCaptured_ = true;
  } else if (pointerCaptured_) {
    engine::CapturePointer(false);
    globalVar.touchControls = savedTouchControls_;
    Input::SetMouseIsFinger(true);
    pointerCaptured_ = false;
  }
}

void DesktopControls::OnDisable() {
  if (HUD* h = hud.Get()) SetFireHeld(*h, false);
  SetPointerCaptured(false);
  pointerWanted_ = false;
}

void DesktopControls::OnApplicationPause(bool paused) {
  // Leaving the window gives the pointer back; the next frame takes it again if the stage still runs.
  if (paused) {
    SetPointerCaptured(false);
    pointerWanted_ = false;
  }
}

}  // namespace game
