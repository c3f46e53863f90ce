#include "game/services/notification_permission_dialog.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "game/economy/message_center.h"

namespace game {

void NotificationPermissionDialog::OnPressYes() {
  if (engine::Engine::Get().Config().platform == engine::PlatformKind::IPhone) {
    StartRoutine(RequestAuthorization());
    OnPressClose();
    return;
  }
  OnPressClose();
  MessageCenter::Instance()->MessageSimple(kPhoneSettingsMessage);
}

void NotificationPermissionDialog::OnPressClose() { engine::Destroy(GetObject()); }

// The game keeps no push service of its own, so the request asks the platform for nothing.
engine::Routine NotificationPermissionDialog::RequestAuthorization() {
  engine::Log("IOS: requesting iOS push authorization");
  co_return;
}

}  // namespace game
