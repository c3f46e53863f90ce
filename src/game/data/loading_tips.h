/*
 * Holds the tip texts as one compile-time array that every including source file shares, and that
 * globalData::proTips refers to.
 */
#pragma once
// Short gameplay tips, shown one per showing in this order; not localized.
#include <array>
#include <string_view>

namespace game {

// The size is written out, so it must change together with the list: an extra tip fails to
// compile, while a missing one still compiles and leaves an empty view at the end. The views point
// at string literals, which live as long as the program, so a tip can be kept without copying.
inline constexpr std::array<std::string_view, 19> kProTips = {
    "Change movement sensitivity in the pause menu",
    "Using iron sights (ADS) gives you high accuracy",
    "Complete your daily operations to get extra cash and gold",
    "Don’t forget to collect your achievement rewards for extra gold",
    "Bullets are free! Shoot lots to win more",
    "Activate boost to reload faster",
    "Headshots are a great way to slow down SoldierBots",
    "If you're feeling spicy, try Challenge modes",
    "Using ADS with the shotgun greatly increases accuracy and reduces spread",
    "Experiencing lag? Change “quality” to low in POLVAR settings",
    "When you can't see anything to shoot, perform a tactical reload",
    "Keep failing a level? Recharge your boost and use it",
    "Upgrading the “shot” part of your shotgun will make it shoot more bullets",
    "Boost does more than slow down time, it makes your gun more powerful too",
    "Play endurance mode when you need extra cash and gold",
    "If SoldierBots are getting close, headshot them to buy some time!",
    "Left-handed? Toggle the left-handed setting to play POLVAR in comfort",
    "Join the POLVAR community on discord (See 'Info' link in main menu)",
    "Enjoying POLVAR? Give us a 5 star rating <3",
};

}  // namespace game
