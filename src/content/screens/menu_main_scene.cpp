// "sc_menuMain" as the boot first reaches it: the title block over the game's backdrop, placed where the
// splash had it, and a line that says where the player is.
#include "content/screens/menu_main_scene.h"

#include "content/screens/root_widgets.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace content {

namespace {

constexpr const char* kMenuSceneName = "sc_menuMain";
constexpr int kMenuSortOrder = 0;      // beneath the boot scene's loading screen and fade
constexpr float kStripeHeight = 8.0f;  // the accent line along the foot of the screen
constexpr float kCaptionY = 150.0f;    // where the loading bar stood

void BuildMenu(engine::Scene& scene) {
  engine::Object& canvas = ui::ScreenCanvas(scene.CreateObject("MenuCanvas"), kMenuSortOrder);
  ui::Backdrop(canvas, look::kSkyBottom, look::kSkyTop);
  ui::TitleBlock(canvas, look::kTagline, look::kAccent);
  ui::Label(canvas, "Caption", "Main menu", 34.0f, look::kMutedText, {0.5f, 0.0f}, {1200, 60},
            {0, kCaptionY});

  engine::Object& stripe = ui::Place(canvas, "Stripe", {0.5f, 0.0f}, {0.0f, kStripeHeight}, {0, 0});
  stripe.GetComponent<engine::UiRect>()->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f});
  ui::Panel(stripe, look::kAccent, 0).raycastTarget = false;
}

}  // namespace

void RegisterMenuMainScene() { engine::Scenes::Register(kMenuSceneName, BuildMenu); }

}  // namespace content
