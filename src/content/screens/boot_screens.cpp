/*
 * Registers the root scene, then the menu scene the boot ends in.
 */
#include "content/screens/boot_screens.h"

namespace content {

void RegisterBootScreens() {
  RegisterRootScene();
  RegisterMenuPlaceholderScene();
}

}  // namespace content
