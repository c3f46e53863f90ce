#include "content/register.h"

#include "content/screens/boot_screens.h"

namespace content {

// Each area of the content adds its own registration call here, in the order the boot needs them.
void RegisterAll() { RegisterBootScreens(); }

}  // namespace content
