/*
 * Reads, writes and animates an element's position in whichever form it uses, so a place taken
 * from PlaceOf can be handed back later to SetPlace or MovePlace.
 */
#include "game/economy/screen_place.h"

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_rect.h"

namespace game {

engine::Vec3 PlaceOf(const engine::Object& element) {
  if (const auto* rect = element.GetComponent<engine::UiRect>())
    return engine::Vec3(rect->AnchoredPosition(), 0.0f);
  return element.GetTransform().Position();
}

void SetPlace(engine::Object& element, engine::Vec3 place) {
  if (auto* rect = element.GetComponent<engine::UiRect>()) {
    // The z part is dropped here, and PlaceOf reports it as 0.
    rect->SetAnchoredPosition({place.x, place.y});
    return;
  }
  element.GetTransform().SetPosition(place);
}

engine::Tween MovePlace(engine::Object& element, engine::Vec3 place, float seconds) {
  // The tween's callbacks hold a handle, not the reference, so a step after the element is gone
  // writes nothing.
  engine::Handle<engine::Object> h(element);
  return engine::Tween::To<engine::Vec3>([h] { return h ? PlaceOf(*h) : engine::Vec3(0.0f); },
                                         [h](engine::Vec3 p) {
                                           if (h) SetPlace(*h, p);
                                         },
                                         place, seconds)
      .SetOwner(element);
}

}  // namespace game
