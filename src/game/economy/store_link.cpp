/*
 * Hands a requested store tab to whoever subscribed, or logs a warning when nobody has.
 */
#include "game/economy/store_link.h"

#include "engine/base/log.h"

namespace game {

void StoreLink::Open(StoreTab tab) {
  if (OnOpenStore.Empty()) {
    engine::LogWarning(
        "The store screen is not in the boot scene, so its tab cannot open; add the store prefab");
    return;
  }
  OnOpenStore.Invoke(tab);
}

}  // namespace game
