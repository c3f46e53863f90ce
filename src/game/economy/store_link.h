#pragma once
// The way to the store screen. The wallet's buttons and the message centre's shortage popups ask for a tab;
// the store screen, a long-lived manager of the boot scene, listens and opens on it.
#include "engine/scene/event.h"

namespace game {

// The store screen's tabs that other screens open it on.
enum class StoreTab { Gold, Cash, Skins };

struct StoreLink {
  // Raised with the tab to open; the store screen subscribes when it is readied.
  static inline engine::Event<StoreTab> OnOpenStore;
  // Asks for the store on `tab`; without a store screen in the game it logs how to add one.
  static void Open(StoreTab tab);
};

}  // namespace game
