/*
 * Builds the loading and first-menu artwork as child objects of a given parent, using generated
 * sprites and labels instead of image files. The title block calls the emblem builder and then
 * adds its two labels; the backdrop stands apart, so a caller adds it first to keep it behind.
 * Nothing is kept between calls, so calling twice adds a second set of children.
 */
#include "content/screens/root_widgets.h"

#include "content/screens/widgets.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace content::ui {
namespace w = widgets;

void Backdrop(engine::Object& parent, engine::Color bottom, engine::Color top) {
  auto& image = w::MakeStretched(parent, "Backdrop").GetObject().AddComponent<engine::Image>();
  image.sprite = engine::SpriteKit::Gradient(bottom, top);
  // The picture fills its parent, so it must not take touches meant for controls.
  image.raycastTarget = false;
}

engine::Object& SightEmblem(engine::Object& parent, float size, engine::Vec2 position) {
  // Shares of `size`, so these parts scale with the emblem; the post width and dot below are fixed
  // canvas units and do not.
  constexpr float kHaloScale = 1.5f, kInnerScale = 0.46f, kPostLength = 0.26f, kPostReach = 0.39f;
  constexpr float kPostWidth = 14.0f, kDot = 26.0f;
  engine::Object& e = w::MakeRect(parent, "Emblem", {size, size}, {.offset = position}).GetObject();
  auto shape = [&e](const char* name, std::shared_ptr<engine::Sprite> sprite, engine::Vec2 box,
                    engine::Vec2 at, engine::Color colour) {
    w::MakePicture(e, name, std::move(sprite), box, {.offset = at}, colour);
  };
  // Made first, so the rings, posts and dot lie over it.
  shape("Halo", engine::SpriteKit::Circle(256), {size * kHaloScale, size * kHaloScale}, {0, 0},
        look::kSkyBottom.WithAlpha(0.45f));
  shape("Ring", engine::SpriteKit::Ring(256, 16), {size, size}, {0, 0}, look::kText);
  shape("InnerRing", engine::SpriteKit::Ring(256, 8), {size * kInnerScale, size * kInnerScale}, {0, 0},
        look::kAccent);
  // At size 300 a post is 78 long and centred 117 out, so it runs from 78 to 156: clear of the
  // inner ring's radius of 69 and just past the outer ring's 150.
  const float post = size * kPostLength, reach = size * kPostReach;
  // One sprite shared by all four posts; each call copies the pointer.
  auto bar = engine::SpriteKit::RoundedRect(6);
  shape("PostUp", bar, {kPostWidth, post}, {0, reach}, look::kText);
  shape("PostDown", bar, {kPostWidth, post}, {0, -reach}, look::kText);
  shape("PostLeft", bar, {post, kPostWidth}, {-reach, 0}, look::kText);
  shape("PostRight", bar, {post, kPostWidth}, {reach, 0}, look::kText);
  shape("Dot", engine::SpriteKit::Circle(64), {kDot, kDot}, {0, 0}, look::kAccent);
  return e;
}

void TitleBlock(engine::Object& parent, const std::string& line, engine::Color lineColor) {
  constexpr float kEmblemSize = 300.0f;
  constexpr engine::Vec2 kEmblemAt{0.0f, 150.0f};
  constexpr float kTitleSize = 150.0f;
  constexpr engine::Vec2 kTitleAt{0.0f, -90.0f};
  constexpr engine::Vec2 kLineAt{0.0f, -195.0f};
  SightEmblem(parent, kEmblemSize, kEmblemAt);
  auto& title = w::MakeLabel(parent, "Title", "POLVAR", kTitleSize, look::kText, {1200, 190},
                             {.offset = kTitleAt}, engine::TextAnchor::MiddleCenter, true);
  title.effect = engine::TextEffect::Shadow;
  title.effectDistance = {0.0f, -6.0f};
  title.effectColor = engine::Color(0.0f, 0.0f, 0.0f, 0.45f);
  w::MakeLabel(parent, "Line", line, 34.0f, lineColor, {1200, 60}, {.offset = kLineAt},
               engine::TextAnchor::MiddleCenter, true);
}

}  // namespace content::ui
