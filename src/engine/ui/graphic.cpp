/*
 * Gives a graphic its rectangle: a UiRect is added at creation, or on access should it be missing
 * then.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/object.h"
#include "engine/ui/ui_rect.h"

namespace engine {

UiRect& Graphic::Rect() const {
  if (UiRect* r = GetComponent<UiRect>()) return *r;
  return GetObject().AddComponent<UiRect>();
}

void Graphic::OnCreate() {
  if (!GetComponent<UiRect>()) GetObject().AddComponent<UiRect>();
}

}  // namespace engine
