#pragma once
// A text label: UTF-8 with rich-text colour and bold tags, wrapped and aligned in its rectangle, drawn from
// glyphs rasterised at the size they appear on screen.
//
//   auto& t = obj.AddComponent<Text>();
//   t.text = "Sector <color=#F9DD84>3</color>"; t.fontSize = 40; t.alignment = TextAnchor::MiddleLeft;
#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

class Font;

enum class TextEffect { None, Shadow, Outline };

class Text : public Graphic {
 public:
  std::string text;
  std::shared_ptr<Font> font;  // the default font when null
  float fontSize = 36.0f;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;
  TextOverflow overflow = TextOverflow::Overflow;
  bool bestFit = false;
  float minSize = 10.0f;
  float maxSize = 60.0f;
  float lineSpacing = 1.0f;
  bool richText = true;
  bool bold = false;
  TextEffect effect = TextEffect::None;
  Color effectColor = Color(0.0f, 0.0f, 0.0f, 0.5f);
  Vec2 effectDistance{2.0f, -2.0f};  // canvas units; an outline uses its x

  // The layout for the rectangle and scale it was last drawn or measured at.
  const TextLayout& Layout();
  // The size the whole text wants (the widest line and the block's height), in canvas units.
  Vec2 PreferredSize() { return Layout().preferredSize; }

  void BuildMesh(UiMesh& mesh, const engine::Rect& rect, const MeshContext& context) override;
  std::shared_ptr<Texture> MainTexture() override;

 private:
  const TextLayout& LayoutFor(Vec2 size, float pixelsPerUnit);
  Font& UsedFont();

  // What the cached layout was made from; any change lays out again.
  struct Key {
    std::string text;
    TextSettings settings;
    Vec2 size{-1.0f};
    float pixelsPerUnit = 0.0f;
    uint32_t atlasGeneration = 0;
    const Font* font = nullptr;
    bool operator==(const Key&) const = default;
  };
  Key key_;
  TextLayout layout_;
  Vec2 lastSize_{0.0f};
  float lastPixelsPerUnit_ = 1.0f;
};

}  // namespace engine
