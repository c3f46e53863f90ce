/*
 * Lists the root canvases in drawing order, picks the camera for a world canvas, and combines the
 * canvas groups above an object. The CanvasGroup queries share ForEachGroup, which climbs from the
 * object itself through its parents and skips disabled groups, so an object without groups gets
 * alpha 1 and true.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"

namespace engine {

Camera* Canvas::DrawingCamera() const {
  if (mode != CanvasMode::World) return nullptr;
  if (Camera* c = worldCamera.Get()) return c;
  return Camera::Main();
}

std::vector<Canvas*> Canvas::All() {
  std::vector<Canvas*> roots;
  for (Canvas* c : FindAllOfType<Canvas>()) {
    if (!c->IsActiveAndEnabled()) continue;
    const Object* parent = c->GetObject().Parent();
    if (parent && parent->GetComponentInParent<Canvas>()) continue;  // part of the canvas above
    roots.push_back(c);
  }
  // The sort is stable, so canvases of the same mode and sortOrder keep the order in which they
  // were found.
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    const bool aWorld = a->mode == CanvasMode::World, bWorld = b->mode == CanvasMode::World;
    if (aWorld != bWorld) return aWorld;
    return a->sortOrder < b->sortOrder;
  });
  return roots;
}

namespace {
template <class Fn>
void ForEachGroup(const Object& object, Fn fn) {
  for (const Object* o = &object; o; o = o->Parent())
    if (const CanvasGroup* g = o->GetComponent<CanvasGroup>(); g && g->Enabled()) fn(*g);
}
}  // namespace

float CanvasGroup::AlphaAt(const Object& object) {
  float a = 1.0f;
  // Two nested groups at 0.5 give 0.25. Each alpha is clamped first, so that one above 1 cannot
  // brighten a branch faded by another.
  ForEachGroup(object, [&](const CanvasGroup& g) { a *= Clamp01(g.alpha); });
  return a;
}

bool CanvasGroup::InteractableAt(const Object& object) {
  bool yes = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { yes = yes && g.interactable; });
  return yes;
}

bool CanvasGroup::BlocksRaycastsAt(const Object& object) {
  bool yes = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { yes = yes && g.blocksRaycasts; });
  return yes;
}

}  // namespace engine
