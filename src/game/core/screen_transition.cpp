/*
 * Turns two named triggers into a shown or hidden state and a fade of the object's CanvasGroup.
 * OnCreate sets the starting look without a fade; after that SetTrigger records the state and
 * FadeTo moves the alpha towards it. Without a CanvasGroup the state still changes.
 */
#include "game/core/screen_transition.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"

namespace game {

void ScreenTransition::OnCreate() {
  shown_ = startShown;
  if (auto* group = GetComponent<engine::CanvasGroup>()) {
    group->alpha = shown_ ? 1.0f : 0.0f;
    group->blocksRaycasts = shown_;
  }
}

void ScreenTransition::SetTrigger(std::string_view trigger) {
  if (trigger != showTrigger && trigger != hideTrigger) {
    engine::LogError("\"{}\" has no trigger \"{}\"; its triggers are \"{}\" and \"{}\".", GetObject().Name(),
                     trigger, showTrigger, hideTrigger);
    return;
  }
  lastTrigger_ = trigger;
  shown_ = trigger == showTrigger;
  FadeTo(shown_ ? 1.0f : 0.0f);
}

void ScreenTransition::FadeTo(float alpha) {
  auto* group = GetComponent<engine::CanvasGroup>();
  if (!group) return;                    // nothing to fade: the state alone is kept
  group->blocksRaycasts = alpha > 0.0f;  // a hidden screen lets touches through at once
  // The tween outlives this call, so it holds a handle and looks the group up at each use instead
  // of keeping a raw pointer.
  const engine::Handle<engine::CanvasGroup> target(group);
  // Ends the earlier fade first, so that two never write the same alpha.
  fade_.Stop();
  fade_ = engine::Tween::To<float>([target] { return target.Get() ? target.Get()->alpha : 0.0f; },
                                   [target](float a) {
                                     if (auto* g = target.Get()) g->alpha = a;
                                   },
                                   alpha, fadeSeconds)
              .SetRealTime()
              .SetOwner(*this);
}

}  // namespace game
