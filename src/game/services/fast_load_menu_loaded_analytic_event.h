#pragma once
// Marks the fast "main menu loaded" journey step as soon as its object is created in the menu scene.
#include "engine/scene/component.h"
#include "game/services/analytics_manager.h"

namespace game {

class FastLoadMenuLoadedAnalyticEvent final : public engine::Component {
 public:
  void OnCreate() override {
    AnalyticsManager::LogUserJourney(AnalyticsManager::JOURNEY_LOADING_MAIN_MENU_FAST_EVENT);
  }
};

}  // namespace game
