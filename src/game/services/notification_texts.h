/*
 * Holds the notification wording as compile-time pools, paired by name into titles and subtitles,
 * for the notification managers to inherit.
 */
#pragma once
// The texts of the game's local notifications: pools of titles and of texts, one drawn from each at random
// for a notice. Both platforms' notification managers hold the same pools.
#include <array>
#include <string_view>

namespace game {

// Title and subtitle are drawn separately, so every title has to read well with every subtitle of
// its pair: three energy titles and three subtitles make nine possible notices. The array sizes
// are written out, so change them together with the texts: a surplus text does not compile, while
// a missing one leaves an empty view that could be drawn.
struct NotificationTexts {
  static constexpr std::array<std::string_view, 3> energy_title = {"Full Energy", "Energy Recharged",
                                                                   "Energy is full"};
  static constexpr std::array<std::string_view, 3> energy_subtitle = {"Time to shoot!", "Time to play",
                                                                      "Play now"};
  // A pool of one always gives the same text; a draw has to take its range from the array's size,
  // as sizes differ between pools.
  static constexpr std::array<std::string_view, 1> daily_title = {"Challenge mode available"};
  static constexpr std::array<std::string_view, 1> daily_subtitle = {"Beat it now!"};
  static constexpr std::array<std::string_view, 3> daily_reward_title = {
      "Daily Reward Available!", "Don't forget your free daily reward!", "Daily reward is ready!"};
  static constexpr std::array<std::string_view, 3> daily_reward_subtitle = {
      "Shoot something to claim it!", "Collect it now!", "Shoot a target to collect!"};
  static constexpr std::array<std::string_view, 3> two_day_reminder_title = {
      "SoldierBots are primed", "Shoot shoot is ready", "Bullets are loaded"};
  static constexpr std::array<std::string_view, 3> two_day_reminder_subtitle = {
      "Come do some shoot shoot", "Fire away", "Unload your guns"};
  static constexpr std::array<std::string_view, 2> five_day_reminder_title = {"Locked and loaded",
                                                                              "Ammo is full"};
  static constexpr std::array<std::string_view, 2> five_day_reminder_subtitle = {"Shoot now", "Fire now"};
  static constexpr std::array<std::string_view, 1> fourteen_day_reminder_title = {"Unlock more guns"};
  static constexpr std::array<std::string_view, 1> fourteen_day_reminder_subtitle = {
      "Shoot more SoldierBots"};
};

}  // namespace game
