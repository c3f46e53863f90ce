/*
 * Remembers one-time events in a list in globalVar and in the preferences, so a record in either
 * is enough to count as sent. Checking records nothing: a caller marks the event itself through
 * SetAnalyticEventSent.
 */
#include "game/services/analytics_manager.h"

#include <algorithm>

#include "engine/storage/preferences.h"
#include "game/core/global_var.h"

namespace game {

bool AnalyticsManager::isFirstTimeAnalyticEventSent(std::string_view eventId) {
  const auto& sent = globalVar.analyticOneTimeEvents;
  const bool listed = std::find(sent.begin(), sent.end(), eventId) != sent.end();
  return !listed && engine::StoredPreferences().GetInt(eventId, 0) != 1;
}

void AnalyticsManager::SetAnalyticEventSent(std::string_view eventId) {
  globalVar.analyticOneTimeEvents.emplace_back(eventId);
  engine::StoredPreferences().SetInt(eventId, 1);  // stored preferences are written through on every change
}

}  // namespace game
