#pragma once
// Fonts for the interface: FreeType faces rasterised at the exact pixel size they are drawn at, into one
// shared glyph atlas, so text stays crisp at any scale. A font is a chain of faces: a character missing
// from the first face is taken from the next.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/ui_geometry.h"

namespace engine {

class Texture;

// A rasterised glyph: where it lies in the atlas and how it sits on the baseline, all in pixels.
struct Glyph {
  Rect atlas;            // region in the atlas, origin at its top-left corner
  Vec2 bearing{0.0f};    // from the pen on the baseline to the bitmap's top-left corner (y up)
  float advance = 0.0f;  // pen movement after this glyph
  uint32_t index = 0;    // glyph index in its face, 0 when no face of the chain has the character
  int face = -1;         // which face of the chain drew it
};

// Vertical metrics of a font at one pixel size, in pixels.
struct FontMetrics {
  float ascender = 0.0f;    // above the baseline
  float descender = 0.0f;   // below it, negative
  float lineHeight = 0.0f;  // baseline to baseline
};

// The one atlas that every glyph is rasterised into. Its pixels live on the CPU until drawing uploads them.
// When it is full it starts afresh and its generation changes, so laid-out text knows to lay out again.
class GlyphAtlas {
 public:
  static constexpr int kSize = 1024;
  static GlyphAtlas& Get();

  // Reserves a w x h region (with a margin) and copies an 8-bit coverage bitmap into it; false when full.
  bool Add(int w, int h, const uint8_t* coverage, int pitch, Rect& region);
  void Clear();  // forgets every glyph: the next layout rasterises again
  uint32_t Generation() const { return generation_; }
  const std::vector<uint8_t>& Pixels() const { return pixels_; }  // RGBA: white with coverage as alpha
  // The texture for drawing, made on first use and brought up to date with newly added glyphs.
  std::shared_ptr<Texture> GetTexture();

 private:
  GlyphAtlas();
  std::vector<uint8_t> pixels_;
  int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
  int dirtyTop_ = kSize, dirtyBottom_ = 0;  // rows changed since the last upload
  uint32_t generation_ = 1;
  std::shared_ptr<Texture> texture_;
};

class Font {
 public:
  // The interface's default font, found through FontSearchPaths(); a font without faces when none is found
  // (a logged error; text then draws nothing and the game goes on).
  static std::shared_ptr<Font> Default();
  // A font from chains of font files for regular and bold text; missing files are skipped.
  static std::shared_ptr<Font> FromFiles(const std::vector<std::filesystem::path>& regular,
                                         const std::vector<std::filesystem::path>& bold);
  ~Font();

  bool Valid() const;  // it has at least one face
  bool HasBold() const;
  FontMetrics Metrics(int pixelSize, bool bold);
  // The glyph for a character at a pixel size, rasterised into the atlas on first use. A character that
  // no face has gives the first face's missing-glyph box.
  const Glyph& GetGlyph(char32_t character, int pixelSize, bool bold);
  // Whether some face of the chain has the character.
  bool HasCharacter(char32_t character, bool bold);

  struct Impl;

 private:
  Font();
  std::unique_ptr<Impl> impl_;
};

// Folders searched for the default font files, in order: the POLVAR_FONT_DIR variable, the assets folder's
// "Fonts", then the system's font folders.
std::vector<std::filesystem::path> FontSearchPaths();

}  // namespace engine
