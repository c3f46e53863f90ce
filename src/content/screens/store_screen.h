#pragma once
// The store screen of the boot scene: gold, cash and skins sections on a scrolling strip under a tab bar,
// with the advert offers and the visit gifts.
#include <string_view>

namespace content {

inline constexpr std::string_view kStorePrefab = "Managers/MenuIAP";
inline constexpr int kStoreSortOrder = 65;  // over the menus and the currency bar, under popups

// Registers the prefab; the boot scene spawns it.
void RegisterStoreScreen();

}  // namespace content
