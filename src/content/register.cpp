#include "content/register.h"

#include "content/screens/menu_main_scene.h"
#include "content/screens/root_scene.h"

namespace content {

// Each area of the content adds its own registration call here, in the order the boot needs them.
void RegisterAll() {
  RegisterRootScene();
  RegisterMenuMainScene();
}

}  // namespace content
