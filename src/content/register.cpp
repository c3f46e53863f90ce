#include "content/register.h"

namespace content {

// Each area of the content adds its own registration call here, in the order the boot needs them.
void RegisterAll() {}

}  // namespace content
