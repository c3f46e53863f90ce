/*
 * Swaps materials and colours on the mesh renderers of paired bullet and casing objects. Both
 * BulletChange methods go through ForEachRound, which hands them one pair at a time, and they
 * dress each half with the free functions defined here. No level is remembered: each call sets the
 * material again on both halves, so levels can be applied in any order.
 */
#include "game/guns/bullet_change.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/render/mesh_renderer.h"

namespace game {
namespace {

constexpr int kLastTintedBulletLevel = 3;  // above it the bullet turns dark and the casing takes the colour
constexpr int kTopLevel = 7;

std::vector<engine::MeshRenderer*> Renderers(engine::Object& object) {
  std::vector<engine::MeshRenderer*> out;
  // Inactive children are included, so a part that is hidden now already has the right look when
  // it is shown.
  object.GetComponentsInChildren(out, /*includeInactive=*/true);
  return out;
}

// Runs `dress` on bullet i and casing i for every bullet; a display with fewer casings than bullets is a
// scene fault, named once.
template <class F>
void ForEachRound(const BulletChange& display, F&& dress) {
  if (display.bulletCasing.size() < display.bullet.size())
    engine::LogError("BulletChange on {}: {} bullets but {} casings; give every bullet its casing",
                     display.GetObject().Name(), display.bullet.size(), display.bulletCasing.size());
  // With 5 bullets and 3 casings only pairs 0 to 2 are dressed; bullets 3 and 4 keep their look.
  const size_t rounds = std::min(display.bullet.size(), display.bulletCasing.size());
  for (size_t i = 0; i < rounds; ++i)
    if (display.bullet[i] && display.bulletCasing[i]) dress(*display.bullet[i], *display.bulletCasing[i]);
}

}  // namespace

void DressObject(engine::Object& object, const std::shared_ptr<engine::Material>& material) {
  for (engine::MeshRenderer* r : Renderers(object)) r->SetMaterial(material);
}

void TintObject(engine::Object& object, const std::shared_ptr<engine::Material>& material,
                engine::Color color) {
  for (engine::MeshRenderer* r : Renderers(object)) {
    // The material goes first because setting it leaves the renderer untinted, which would undo an
    // earlier colour.
    r->SetMaterial(material);
    r->SetColor(color);
  }
}

void TintOnly(engine::Object& object, engine::Color color) {
  for (engine::MeshRenderer* r : Renderers(object)) r->SetColor(color);
}

void BulletChange::ChangeBullets() {
  ForEachRound(*this, [&](engine::Object& b, engine::Object& c) {
    DressObject(b, skin_bullet);
    DressObject(c, skin_bullet);
  });
}

void BulletChange::ChangeBulletsColor(engine::Color color, int bulletLevel) {
  ForEachRound(*this, [&](engine::Object& b, engine::Object& c) {
    // Level 0 would be tinted here too, so the plain display needs ChangeBullets.
    if (bulletLevel <= kLastTintedBulletLevel) {
      TintObject(b, skin_bullet_color, color);
      DressObject(c, skin_bullet);
    } else if (bulletLevel < kTopLevel) {
      DressObject(b, skin_bullet_dark);
      TintObject(c, skin_bullet_color_Metal, color);
    } else {
      DressObject(b, skin_bullet_Gold);
      DressObject(c, skin_bullet_Gold);
    }
  });
}

}  // namespace game
