#pragma once
// BulletChange: the row of bullets and casings that a menu model shows beside the gun. It dresses them by
// the gun's BULLET level: plain at level 0, tinted bullets up to level 3, dark bullets in tinted casings up
// to level 6 and all gold at level 7.
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
struct Material;
}

namespace game {

class BulletChange : public engine::Component {
 public:
  std::vector<engine::ObjectHandle> bullet;        // the bullets of the display, each with a mesh renderer
  std::vector<engine::ObjectHandle> bulletCasing;  // one casing per bullet, in the same order
  std::shared_ptr<engine::Material> skin_bullet;   // plain bullet and plain casing
  std::shared_ptr<engine::Material> skin_bullet_color;        // tintable bullet (levels 1 to 3)
  std::shared_ptr<engine::Material> skin_bullet_dark;         // dark bullet (levels 4 to 7)
  std::shared_ptr<engine::Material> skin_bullet_color_Metal;  // tintable casing (levels 4 to 6)
  std::shared_ptr<engine::Material> skin_bullet_Gold;         // bullet and casing at level 7

  // The whole display plain.
  void ChangeBullets();
  // The display for a BULLET level of 1 to 7, tinted with `color` where the level tints.
  void ChangeBulletsColor(engine::Color color, int bulletLevel);
};

// Gives every mesh renderer of `object` and its descendants `material`, untinted.
void DressObject(engine::Object& object, const std::shared_ptr<engine::Material>& material);
// The same, then tints each renderer's own colour with `color`; the shared material is never changed.
void TintObject(engine::Object& object, const std::shared_ptr<engine::Material>& material,
                engine::Color color);
// Only the tint, keeping whatever material each renderer has.
void TintOnly(engine::Object& object, engine::Color color);

}  // namespace game
