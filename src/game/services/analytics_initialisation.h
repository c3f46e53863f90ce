#pragma once
// The place in the boot scene where an analytics service would be started. None is connected, so its start
// step does nothing.
#include "engine/scene/component.h"

namespace game {

class AnalyticsInitialisation final : public engine::Component {};

}  // namespace game
