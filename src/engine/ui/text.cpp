#include "engine/ui/text.h"

#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

constexpr Vec2 kOutlineDirections[] = {{1, 0},       {-1, 0},       {0, 1},        {0, -1},
                                       {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};

// Text up to this many pixels high is rasterised at its exact size, so small text stays sharp.
constexpr float kExactPixelSizes = 40.0f;
// Larger text is rasterised at sizes a few percent apart and drawn scaled between them, so a title that
// grows under a tween reuses a few sizes of glyphs instead of filling the atlas with a new size each frame.
constexpr float kRasterSizeStep = 1.06f;

float RasterPixelsPerUnit(float fontSize, float pixelsPerUnit) {
  const float pixels = fontSize * pixelsPerUnit;
  if (pixels <= kExactPixelSizes || fontSize <= 0.0f) return pixelsPerUnit;
  const float steps = std::round(std::log(pixels / kExactPixelSizes) / std::log(kRasterSizeStep));
  return kExactPixelSizes * std::pow(kRasterSizeStep, steps) / fontSize;
}

}  // namespace

Font& Text::UsedFont() { return font ? *font : *Font::Default(); }

const TextLayout& Text::LayoutFor(Vec2 size, float pixelsPerUnit) {
  lastSize_ = size;
  lastPixelsPerUnit_ = pixelsPerUnit;
  pixelsPerUnit = RasterPixelsPerUnit(fontSize, pixelsPerUnit);
  Font& f = UsedFont();
  Key key{text,
          // Laid out opaque: fading the label changes only the mesh, never the layout.
          {fontSize, alignment, wrap, overflow, bestFit, minSize, maxSize, lineSpacing, richText, bold,
           color.WithAlpha(1.0f)},
          size,
          pixelsPerUnit,
          GlyphAtlas::Get().Generation(),
          &f};
  if (!(key == key_)) {
    layout_ = LayoutText(text, key.settings, size, pixelsPerUnit, f);
    // Laying out may have started the atlas afresh; the key then names the new generation.
    key.atlasGeneration = GlyphAtlas::Get().Generation();
    key_ = std::move(key);
  }
  return layout_;
}

const TextLayout& Text::Layout() {
  Canvas* canvas = Rect().GetCanvas();
  const float ppu = canvas ? canvas->ScaleFactor() : lastPixelsPerUnit_;
  return LayoutFor(Rect().Size(), ppu > 0.0f ? ppu : 1.0f);
}

void Text::BuildMesh(UiMesh& mesh, const engine::Rect& rect, const MeshContext& context) {
  const TextLayout& layout = LayoutFor(rect.Size(), context.pixelsPerUnit);
  const Vec2 atlasSize{float(GlyphAtlas::kSize)};
  const Vec2 origin = rect.Min() + context.pixelSnap;
  auto emit = [&](Vec2 offset, bool asEffect) {
    for (const PlacedGlyph& g : layout.glyphs) {
      const Vec2 min = origin + offset + g.quad.Min();
      // The atlas stores rows from the top: the quad's lower edge samples the region's bottom row.
      const Vec2 uvMin = Vec2(g.atlas.x, g.atlas.y + g.atlas.height) / atlasSize;
      const Vec2 uvMax = Vec2(g.atlas.x + g.atlas.width, g.atlas.y) / atlasSize;
      const Color own = UnpackColor(g.color);
      const float alpha = own.a * color.a;
      const uint32_t c = asEffect ? PackColor(effectColor.WithAlpha(effectColor.a * alpha))
                                  : PackColor(own.WithAlpha(alpha));
      mesh.AddQuad(min, min + g.quad.Size(), uvMin, uvMax, c);
    }
  };
  if (effect == TextEffect::Shadow) {
    emit(effectDistance, true);
  } else if (effect == TextEffect::Outline) {
    for (Vec2 d : kOutlineDirections) emit(d * effectDistance.x, true);
  }
  emit(Vec2(0.0f), false);
}

std::shared_ptr<Texture> Text::MainTexture() { return GlyphAtlas::Get().GetTexture(); }

}  // namespace engine
