#pragma once
// Short helpers that the screen recipes share to place interface elements.
#include <string>

#include "engine/base/math.h"
#include "engine/ui/text.h"

namespace engine {
class Object;
class Image;
}  // namespace engine

namespace content::ui {

// A screen canvas scaled from the reference resolution, drawn in `sortOrder`.
engine::Object& ScreenCanvas(engine::Object& root, int sortOrder);
// A child rectangle anchored at one point of its parent, its pivot at its centre.
engine::Object& Place(engine::Object& parent, const char* name, engine::Vec2 anchor, engine::Vec2 size,
                      engine::Vec2 position);
// A child stretched over the whole of its parent.
engine::Object& Fill(engine::Object& parent, const char* name);
// A label that lets touches through.
engine::Text& Label(engine::Object& parent, const char* name, const std::string& text, float size,
                    engine::Color color, engine::Vec2 anchor, engine::Vec2 box, engine::Vec2 position,
                    bool bold = false);
// A rounded panel in `color`.
engine::Image& Panel(engine::Object& o, engine::Color color, int radius);
// A vertical gradient over the whole of `parent`.
void Backdrop(engine::Object& parent, engine::Color bottom, engine::Color top);

}  // namespace content::ui
