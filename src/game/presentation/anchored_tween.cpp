/*
 * Moves UI rects by tweening their anchored position: a plain slide to a point, and a shake that
 * sets a panel off its home and reuses the slide to bring it back.
 */
#include "game/presentation/anchored_tween.h"

#include "engine/base/random.h"
#include "engine/scene/engine.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_rect.h"

namespace game {

engine::Tween TweenAnchored(engine::UiRect& rect, engine::Vec2 end, float seconds) {
  const engine::Handle<engine::UiRect> h(&rect);
  // Both callbacks go through the handle, so once the rect is gone the getter answers zero and the
  // setter does nothing.
  return engine::Tween::To<engine::Vec2>([h] { return h ? h->AnchoredPosition() : engine::Vec2(0.0f); },
                                         [h](engine::Vec2 p) {
                                           if (h) h->SetAnchoredPosition(p);
                                         },
                                         end, seconds)
      .SetOwner(rect);
}

void ShakePanel(engine::UiRect& rect, engine::Vec2 home, int reach, float seconds, const char* id) {
  engine::Tween::Kill(id);
  engine::Random& rng = engine::Engine::Get().Rng();
  const engine::Vec2 kick(static_cast<float>(rng.Range(-reach, reach)),
                          static_cast<float>(rng.Range(-reach, reach)));
  // Offsetting from `home`, not the current position, keeps repeated shakes from drifting: a kick
  // of (3, -2) starts at home + (-3, 2).
  rect.SetAnchoredPosition(home - kick);
  TweenAnchored(rect, home, seconds).SetEase(engine::Ease::OutBack).SetId(id);
}

}  // namespace game
