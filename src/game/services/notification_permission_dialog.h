#pragma once
// NotificationPermissionDialog: the notification-permission prompt that the settings screen creates from
// its template. Yes asks the platform for the permission where the game can ask; elsewhere it tells the
// player where the switch lives. Either button closes the prompt.
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace game {

class NotificationPermissionDialog final : public engine::Component {
 public:
  static constexpr const char* kPhoneSettingsMessage =
      "Manage notification permissions in your Phone Settings.";

  // The Yes button: on iPhone requests the permission; elsewhere points the player to the phone settings.
  void OnPressYes();
  // The close button: removes the prompt.
  void OnPressClose();

 private:
  engine::Routine RequestAuthorization();
};

}  // namespace game
