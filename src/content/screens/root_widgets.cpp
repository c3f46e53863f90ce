#include "content/screens/root_widgets.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_rect.h"

namespace content::ui {

engine::Object& ScreenCanvas(engine::Object& root, int sortOrder) {
  root.AddComponent<engine::UiRect>();
  root.AddComponent<engine::Canvas>().sortOrder = sortOrder;
  theme::ConfigureScaler(root.AddComponent<engine::CanvasScaler>());
  return root;
}

engine::Object& Place(engine::Object& parent, const char* name, engine::Vec2 anchor, engine::Vec2 size,
                      engine::Vec2 position) {
  engine::Object& o = parent.CreateChild(name);
  auto& r = o.AddComponent<engine::UiRect>();
  r.SetAnchors(anchor, anchor, {0.5f, 0.5f});
  r.sizeDelta = size;
  r.SetAnchoredPosition(position);
  return o;
}

engine::Object& Fill(engine::Object& parent, const char* name) {
  engine::Object& o = parent.CreateChild(name);
  auto& r = o.AddComponent<engine::UiRect>();
  r.Stretch();
  return o;
}

engine::Text& Label(engine::Object& parent, const char* name, const std::string& text, float size,
                    engine::Color color, engine::Vec2 anchor, engine::Vec2 box, engine::Vec2 position,
                    bool bold) {
  auto& t = Place(parent, name, anchor, box, position).AddComponent<engine::Text>();
  t.text = text;
  t.fontSize = size;
  t.color = color;
  t.bold = bold;
  t.raycastTarget = false;
  return t;
}

engine::Image& Panel(engine::Object& o, engine::Color color, int radius) {
  auto& image = o.AddComponent<engine::Image>();
  image.sprite = engine::SpriteKit::RoundedRect(radius);
  image.type = engine::ImageType::Sliced;
  image.color = color;
  return image;
}

void Backdrop(engine::Object& parent, engine::Color bottom, engine::Color top) {
  auto& image = Fill(parent, "Backdrop").AddComponent<engine::Image>();
  image.sprite = engine::SpriteKit::Gradient(bottom, top);
  image.raycastTarget = false;
}

}  // namespace content::ui

namespace content::ui {

engine::Image& Shape(engine::Object& parent, const char* name, std::shared_ptr<engine::Sprite> sprite,
                     engine::Vec2 size, engine::Vec2 position, engine::Color color) {
  auto& image = Place(parent, name, {0.5f, 0.5f}, size, position).AddComponent<engine::Image>();
  image.sprite = std::move(sprite);
  if (image.sprite && image.sprite->border != engine::Vec4(0.0f)) image.type = engine::ImageType::Sliced;
  image.color = color;
  image.raycastTarget = false;
  return image;
}

engine::Object& SightEmblem(engine::Object& parent, float size, engine::Vec2 position) {
  constexpr float kHaloScale = 1.5f, kInnerScale = 0.46f, kPostLength = 0.26f, kPostReach = 0.39f;
  constexpr float kPostWidth = 14.0f, kDot = 26.0f;
  engine::Object& e = Place(parent, "Emblem", {0.5f, 0.5f}, {size, size}, position);
  Shape(e, "Halo", engine::SpriteKit::Circle(256), {size * kHaloScale, size * kHaloScale}, {0, 0},
        look::kSkyBottom.WithAlpha(0.45f));
  Shape(e, "Ring", engine::SpriteKit::Ring(256, 16), {size, size}, {0, 0}, look::kText);
  Shape(e, "InnerRing", engine::SpriteKit::Ring(256, 8), {size * kInnerScale, size * kInnerScale}, {0, 0},
        look::kAccent);
  const float post = size * kPostLength, reach = size * kPostReach;
  auto bar = engine::SpriteKit::RoundedRect(6);
  Shape(e, "PostUp", bar, {kPostWidth, post}, {0, reach}, look::kText);
  Shape(e, "PostDown", bar, {kPostWidth, post}, {0, -reach}, look::kText);
  Shape(e, "PostLeft", bar, {post, kPostWidth}, {-reach, 0}, look::kText);
  Shape(e, "PostRight", bar, {post, kPostWidth}, {reach, 0}, look::kText);
  Shape(e, "Dot", engine::SpriteKit::Circle(64), {kDot, kDot}, {0, 0}, look::kAccent);
  return e;
}

void TitleBlock(engine::Object& parent, const std::string& line, engine::Color lineColor) {
  constexpr float kEmblemSize = 300.0f;
  constexpr engine::Vec2 kEmblemAt{0.0f, 150.0f};
  constexpr float kTitleSize = 150.0f;
  constexpr engine::Vec2 kTitleAt{0.0f, -90.0f};
  constexpr engine::Vec2 kLineAt{0.0f, -195.0f};
  SightEmblem(parent, kEmblemSize, kEmblemAt);
  auto& title =
      Label(parent, "Title", "POLVAR", kTitleSize, look::kText, {0.5f, 0.5f}, {1200, 190}, kTitleAt, true);
  title.effect = engine::TextEffect::Shadow;
  title.effectDistance = {0.0f, -6.0f};
  title.effectColor = engine::Color(0.0f, 0.0f, 0.0f, 0.45f);
  Label(parent, "Line", line, 34.0f, lineColor, {0.5f, 0.5f}, {1200, 60}, kLineAt, true);
}

}  // namespace content::ui
