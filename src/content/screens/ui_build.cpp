/*
 * Builds plain interface elements by adding a rectangle, and where needed a graphic, to an object.
 * Place and Fill make the child rectangles that Label and Backdrop draw on, while Panel and
 * ScreenCanvas dress an object the caller already has.
 */
#include "content/screens/ui_build.h"

#include "content/screens/boot_theme.h"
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
  root.AddComponent<engine::CanvasScaler>().referenceResolution = {theme::kReferenceWidth,
                                                                   theme::kReferenceHeight};
  return root;
}

engine::Object& Place(engine::Object& parent, const char* name, engine::Vec2 anchor, engine::Vec2 size,
                      engine::Vec2 position) {
  engine::Object& o = parent.CreateChild(name);
  auto& r = o.AddComponent<engine::UiRect>();
  // Both anchors sit on one point, so sizeDelta is the full size: {200, 80} stays 200 by 80
  // whatever the parent measures.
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
  // Slicing keeps the corners at their radius while the middle stretches to the size of the
  // rectangle.
  image.type = engine::ImageType::Sliced;
  image.color = color;
  return image;
}

// Call it before adding the other children, since later siblings draw over earlier ones and this
// one covers the whole parent.
void Backdrop(engine::Object& parent, engine::Color bottom, engine::Color top) {
  auto& image = Fill(parent, "Backdrop").AddComponent<engine::Image>();
  image.sprite = engine::SpriteKit::Gradient(bottom, top);
  image.raycastTarget = false;
}

}  // namespace content::ui
