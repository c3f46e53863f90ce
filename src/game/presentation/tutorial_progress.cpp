/*
 * Fills a tutorial progress bar by polling the stage controller each frame. The base class runs
 * the loop, while the derived classes supply the counter, the total and the label. Once the total
 * is reached the bar marks itself done and stops polling.
 */
#include "game/presentation/tutorial_progress.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/stage/scene_manager.h"

namespace game {

void TutorialProgressBar::OnStart() {
  if (!sceneManager)
    if (engine::Object* o = engine::FindWithLabel("sceneManager"))
      sceneManager = o->GetComponent<game::sceneManager>();
}

void TutorialProgressBar::OnFrame() {
  const game::sceneManager* sm = sceneManager.Get();
  if (!isLive || !sm) return;
  const int32_t count = Count(*sm);
  value = static_cast<float>(count) / static_cast<float>(Total());
  if (engine::Slider* slider = slider_progress.Get()) slider->SetValue(value);
  if (engine::Text* text = txt_progress.Get()) text->text = Label(count);
  // Checked after the slider and text are written, so the final count is shown before updates
  // stop. A count that jumps past the total also ends it.
  if (count >= Total()) {
    SetCheckMark();
    isLive = false;
  }
}

void TutorialProgressBar::SetCheckMark() {
  if (engine::Image* mark = img_checkmark.Get()) mark->color.a = 1.0f;
}

std::string progress_usp15::PercentText(float value) {
  // Rounds to nearest: 2 of 7 pins is 28.57, shown as 29%.
  const long percent = std::lround(value * 100.0f);
  return percent == 0 ? "0%" : fmt::format("{}%", percent);
}
int32_t progress_usp15::Count(const game::sceneManager& sm) const { return sm.targetHit_pin; }
std::string progress_usp15::Label(int32_t count) const {
  return PercentText(static_cast<float>(count) / static_cast<float>(kPins));
}

int32_t progress_usp50::Count(const game::sceneManager& sm) const { return sm.targetHit_dummy; }
std::string progress_usp50::Label(int32_t count) const { return fmt::format("{}/{}", count, kSoldierBots); }

}  // namespace game
