// The sector mastery prompt: which gun and sector were mastered, the gold, and the collect button.
#include "content/screens/mastery_screen.h"

#include "content/screens/widgets.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/economy/sector_mastery.h"
#include "game/menus/menu_manager.h"

namespace content {

namespace {
namespace w = widgets;
namespace c = theme::colour;
// In canvas units; the width also sets how wide the gun and sector lines may run.
constexpr engine::Vec2 kSize{980.0f, 600.0f};
}  // namespace

// Builds the dialog once and hands its parts to the prompt component through its fields. The
// component belongs to the holder object, so the returned reference is good only while that object
// lives.
game::SectorMasteryPrompt& BuildMasteryPrompt(engine::Object& canvas, game::menuManager& hub) {
  engine::Object& holder = canvas.CreateChild("SectorMasteryPrompt");
  // The holder stays active and fills the canvas; only the dialog beneath it is switched on and
  // off, so the component is not deactivated with it.
  holder.AddComponent<engine::UiRect>().Stretch();
  auto& prompt = holder.AddComponent<game::SectorMasteryPrompt>();
  w::DialogWidget d = w::MakeDialog(holder, "go_prompt", "SECTOR MASTERED", kSize);
  d.title.color = c::kGold;
  // The close button gets the same two handlers as COLLECT, so leaving by either one calls the
  // collect method as well as ending the hub's event. Keep the two pairs in step.
  d.close.button.onClick.Subscribe<&game::SectorMasteryPrompt::Button_CollectSectorMasteryReward>(&prompt);
  d.close.button.onClick.Subscribe<&game::menuManager::DeactivateMenuEvent>(&hub);
  const float inner = kSize.x - 2.0f * theme::space::kPad;
  // Both lines hang from the top of the body: this one takes 10 to 70 units down, and the sector
  // line starts at 80, leaving a gap of 10.
  prompt.txt_gun = w::MakeLabel(d.body, "txt_gun", "", theme::font::kHeading, c::kText, {inner, 60.0f},
                                {{0.5f, 1.0f}, {0.0f, -10.0f}}, engine::TextAnchor::MiddleCenter, true);
  prompt.txt_sector = w::MakeLabel(d.body, "txt_sector", "", theme::font::kBody, c::kTextDim, {inner, 50.0f},
                                   {{0.5f, 1.0f}, {0.0f, -80.0f}});
  w::MakeIcon(d.body, "gold", w::CurrencyIcon(w::Currency::Gold), 90.0f, c::kGold,
              {{0.5f, 0.5f}, {-70.0f, 10.0f}});
  prompt.txt_amount =
      w::MakeLabel(d.body, "txt_amount", "0", theme::font::kHuge * 0.8f, c::kGold, {200.0f, 100.0f},
                   {{0.5f, 0.5f}, {60.0f, 10.0f}}, engine::TextAnchor::MiddleLeft, true);
  w::ButtonWidget collect =
      w::MakeButton(d.body, "Button_CollectSectorMasteryReward",
                    {.label = "COLLECT", .icon = Icon::Check, .style = &theme::kGoldButton, .width = 420.0f},
                    {{0.5f, 0.0f}, {0.0f, 0.0f}});
  collect.button.onClick.Subscribe<&game::SectorMasteryPrompt::Button_CollectSectorMasteryReward>(&prompt);
  // Closing the prompt lets the next pending event of the visit show.
  collect.button.onClick.Subscribe<&game::menuManager::DeactivateMenuEvent>(&hub);
  prompt.go_prompt = d.root;
  // Hidden last, once the fields are filled; go_prompt is the handle through which it can be shown
  // again.
  d.root.SetActive(false);
  return prompt;
}

}  // namespace content
