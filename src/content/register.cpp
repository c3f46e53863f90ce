#include "content/register.h"

#include "content/screens/badges.h"
#include "content/screens/daily_screen.h"
#include "content/screens/menu_main_scene.h"
#include "content/screens/message_centre.h"
#include "content/screens/root_scene.h"
#include "content/screens/stage_gui.h"
#include "content/screens/store_screen.h"
#include "content/screens/top_bar.h"
#include "content/sounds/register_sounds.h"
#include "content/stages/register_stages.h"

namespace content {

// Each area of the content adds its own registration call here, in the order the boot needs them.
void RegisterAll() {
  RegisterSounds();
  RegisterTopBar();
  RegisterMessageCentre();
  RegisterStoreScreen();
  RegisterDailyScreen();
  RegisterBadges();
  RegisterRootScene();
  RegisterMenuMainScene();
  screens::RegisterStageScreens();
  stages::RegisterStages();
}

}  // namespace content
