#pragma once
// A part of the loading screen that is shown and hidden by named triggers, as an animator's would be: the
// splash and the loading bar ("Active", "Inactive") and the full-screen fade of scene switches ("fadeIn",
// "fadeOut"). It fades the CanvasGroup on its object in real time, so it also runs while time stands still.
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace game {

class ScreenTransition final : public engine::Component {
 public:
  std::string showTrigger = "Active";  // the trigger that fades it in
  std::string hideTrigger = "Inactive";
  float fadeSeconds = 0.35f;  // real seconds of one fade
  bool startShown = false;    // how it stands before any trigger

  void OnCreate() override;
  // Fades in on `showTrigger`, out on `hideTrigger`; any other name is logged with the two it knows.
  void SetTrigger(std::string_view trigger);
  // A trigger takes effect at once, so none is ever pending: resetting one leaves the fade as it is.
  void ResetTrigger(std::string_view /*trigger*/) {}

  bool Shown() const { return shown_; }
  const std::string& LastTrigger() const { return lastTrigger_; }

 private:
  void FadeTo(float alpha);
  engine::Tween fade_;  // the fade under way, stopped by the next trigger
  bool shown_ = false;
  std::string lastTrigger_;
};

}  // namespace game
