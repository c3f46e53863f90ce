#pragma once
// The endurance screen: the run can be started once every four hours; between runs the screen counts
// down to the next, refreshing once a second while it is shown. The play button itself is the hub's
// Button_Play_Endurance.
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace game {

class MenuEndurance final : public engine::Component {
 public:
  static constexpr float kRefreshSeconds = 1.0f;

  engine::Handle<engine::Object> button_play;
  engine::Handle<engine::Object> countdown;
  engine::Handle<engine::Text> txt_countdown;

  void OnEnable() override;   // the screen is shown: refresh now and every second
  void OnDisable() override;  // the pending refresh is cancelled
  void RefreshUI();
  void SetPlayButtonOrLockout();
};

}  // namespace game
