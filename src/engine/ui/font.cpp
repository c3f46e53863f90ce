/*
 * Opens font faces with FreeType, renders glyphs on demand and packs them into one atlas texture
 * shared by the fonts. GetGlyph finds a face that has the character, looks in the font's own
 * cache, and otherwise renders the glyph and copies it into the atlas; GetTexture later uploads
 * the rows that changed. When one font clears a full atlas the generation rises, and another font
 * drops its cached glyphs at its next GetGlyph.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdlib>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

constexpr int kAtlasMargin = 1;  // empty pixels between glyphs, so that filtering never bleeds
constexpr const char* kRegularFiles[] = {"DejaVuSans.ttf"};
constexpr const char* kBoldFiles[] = {"DejaVuSans-Bold.ttf"};
constexpr const char* kSystemFontDirs[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF",
                                           "/usr/share/fonts/truetype", "/usr/local/share/fonts"};

// FreeType is started once, on first use. If that fails the library stays null and is not tried
// again, and FromFiles then opens no face.
FT_Library Library() {
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) LogError("FreeType could not start: text will not be drawn");
    return lib;
  }();
  return library;
}

// The first folder that has the file wins, in the order of FontSearchPaths. The error code keeps a
// folder that cannot be read from throwing; an empty path means not found.
std::filesystem::path FindFile(const char* name) {
  for (const auto& dir : FontSearchPaths()) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(dir / name, ec)) return dir / name;
  }
  return {};
}

}  // namespace

// ---- atlas ----

GlyphAtlas& GlyphAtlas::Get() {
  static GlyphAtlas atlas;
  return atlas;
}

GlyphAtlas::GlyphAtlas() : pixels_(size_t(kSize) * kSize * 4, 0) {
  // Each pixel is white with alpha 0, and glyphs write only alpha, so filtering at a glyph's edge
  // mixes in no dark colour.
  for (size_t i = 0; i < pixels_.size(); i += 4) pixels_[i] = pixels_[i + 1] = pixels_[i + 2] = 255;
}

// Packs glyphs left to right on shelves, each as tall as its tallest glyph. Returns false, with
// region untouched, when the glyph does not fit. The pitch is the length of a source row in bytes,
// which can be more than w.
bool GlyphAtlas::Add(int w, int h, const uint8_t* coverage, int pitch, Rect& region) {
  if (w + 2 * kAtlasMargin > kSize || h + 2 * kAtlasMargin > kSize) return false;
  if (shelfX_ + w + kAtlasMargin > kSize) {  // next shelf
    shelfY_ += shelfHeight_ + kAtlasMargin;
    shelfX_ = kAtlasMargin;
    shelfHeight_ = 0;
  }
  if (shelfY_ + h + kAtlasMargin > kSize) return false;
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col)
      pixels_[(size_t(shelfY_ + row) * kSize + shelfX_ + col) * 4 + 3] = coverage[row * pitch + col];
  region = {float(shelfX_), float(shelfY_), float(w), float(h)};
  dirtyTop_ = std::min(dirtyTop_, shelfY_);
  dirtyBottom_ = std::max(dirtyBottom_, shelfY_ + h);
  // A glyph 10 wide placed at x 1 covers pixels 1 to 10 and moves the shelf to 12, which leaves
  // pixel 11 empty.
  shelfX_ += w + kAtlasMargin;
  shelfHeight_ = std::max(shelfHeight_, h);
  return true;
}

void GlyphAtlas::Clear() {
  for (size_t i = 3; i < pixels_.size(); i += 4) pixels_[i] = 0;
  shelfX_ = shelfY_ = kAtlasMargin;
  shelfHeight_ = 0;
  // Marks all rows as changed, so that the next GetTexture also wipes the old glyphs from the
  // texture.
  dirtyTop_ = 0;
  dirtyBottom_ = kSize;
  ++generation_;
}

std::shared_ptr<Texture> GlyphAtlas::GetTexture() {
  if (!texture_) {
    texture_ = Texture::FromPixels(kSize, kSize, pixels_.data(), TextureFilter::Linear);
  } else if (dirtyTop_ < dirtyBottom_) {
    texture_->Update(0, dirtyTop_, kSize, dirtyBottom_ - dirtyTop_,
                     pixels_.data() + size_t(dirtyTop_) * kSize * 4);
  }
  // An empty range, top past bottom, from which the min and max in Add start afresh.
  dirtyTop_ = kSize;
  dirtyBottom_ = 0;
  return texture_;
}

// ---- font ----

struct Font::Impl {
  std::vector<FT_Face> regular, bold;
  std::unordered_map<uint64_t, Glyph> glyphs;  // by face chain, face, pixel size and glyph index
  std::unordered_map<uint64_t, std::pair<int, uint32_t>> charMap;  // character to face and glyph index
  uint32_t atlasGeneration = 0;
  FT_Face sizedFace = nullptr;
  int sizedPixels = 0;

  // A font without bold faces answers bold requests with its regular ones.
  std::vector<FT_Face>& Chain(bool wantBold) { return wantBold && !bold.empty() ? bold : regular; }
  void SetSize(FT_Face face, int pixels) {
    // The pixel size is state held by the FreeType face, so it must be set before metrics are read
    // or a glyph is loaded; repeats for the same face and size are skipped.
    if (face == sizedFace && pixels == sizedPixels) return;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
    sizedFace = face;
    sizedPixels = pixels;
  }
  std::pair<int, uint32_t> Find(char32_t c, bool wantBold) {
    const uint64_t key = (uint64_t(wantBold) << 32) | c;
    if (auto it = charMap.find(key); it != charMap.end()) return it->second;
    auto& chain = Chain(wantBold);
    // When no face has the character the result is glyph 0 of the first face, the font's
    // missing-glyph shape. Only an empty chain gives face -1. Misses are remembered as well.
    std::pair<int, uint32_t> found{chain.empty() ? -1 : 0, 0};
    for (size_t i = 0; i < chain.size(); ++i)
      if (FT_UInt index = FT_Get_Char_Index(chain[i], c)) {
        found = {int(i), index};
        break;
      }
    charMap.emplace(key, found);
    return found;
  }
};

Font::Font() : impl_(std::make_unique<Impl>()) {}

Font::~Font() {
  for (auto* chain : {&impl_->regular, &impl_->bold})
    for (FT_Face f : *chain) FT_Done_Face(f);
}

std::shared_ptr<Font> Font::FromFiles(const std::vector<std::filesystem::path>& regular,
                                      const std::vector<std::filesystem::path>& bold) {
  std::shared_ptr<Font> font(new Font());
  auto open = [](const std::vector<std::filesystem::path>& files, std::vector<FT_Face>& into) {
    for (const auto& file : files) {
      FT_Face face = nullptr;
      // A file that does not open is passed over without an error, so callers learn from Valid
      // whether a regular face was found.
      if (Library() && FT_New_Face(Library(), file.c_str(), 0, &face) == 0) into.push_back(face);
    }
  };
  open(regular, font->impl_->regular);
  open(bold, font->impl_->bold);
  return font;
}

std::shared_ptr<Font> Font::Default() {
  // The search runs once, at the first call; a change to the search folders after that has no
  // effect. The font is returned even when it is not valid.
  static std::shared_ptr<Font> font = [] {
    std::vector<std::filesystem::path> regular, bold;
    for (const char* name : kRegularFiles)
      if (auto p = FindFile(name); !p.empty()) regular.push_back(p);
    for (const char* name : kBoldFiles)
      if (auto p = FindFile(name); !p.empty()) bold.push_back(p);
    auto f = FromFiles(regular, bold);
    if (!f->Valid())
      LogError(
          "No interface font found (looked for {} in the font folders, e.g. /usr/share/fonts/truetype/"
          "dejavu); install fonts-dejavu-core, or set POLVAR_FONT_DIR",
          kRegularFiles[0]);
    return f;
  }();
  return font;
}

bool Font::Valid() const { return !impl_->regular.empty(); }
bool Font::HasBold() const { return !impl_->bold.empty(); }

FontMetrics Font::Metrics(int pixelSize, bool bold) {
  auto& chain = impl_->Chain(bold);
  if (chain.empty()) return {};
  FT_Face face = chain.front();
  impl_->SetSize(face, pixelSize);
  const auto& m = face->size->metrics;
  // FreeType measures in 64ths of a pixel, so 1216 means 19 pixels. The first face sets the
  // metrics, even for text that takes glyphs from later ones.
  return {float(m.ascender) / 64.0f, float(m.descender) / 64.0f, float(m.height) / 64.0f};
}

bool Font::HasCharacter(char32_t character, bool bold) {
  auto& chain = impl_->Chain(bold);
  for (FT_Face f : chain)
    if (FT_Get_Char_Index(f, character)) return true;
  return false;
}

// The reference points into the font's cache, which is emptied when the atlas starts afresh, so
// copy the glyph if it is needed past another GetGlyph call.
const Glyph& Font::GetGlyph(char32_t character, int pixelSize, bool bold) {
  static const Glyph kNone;
  GlyphAtlas& atlas = GlyphAtlas::Get();
  if (impl_->atlasGeneration != atlas.Generation()) {
    impl_->glyphs.clear();
    impl_->atlasGeneration = atlas.Generation();
  }
  const auto [faceIndex, glyphIndex] = impl_->Find(character, bold);
  if (faceIndex < 0) return kNone;
  const bool useBold = bold && HasBold();
  // The glyph index fills the low 32 bits, the pixel size bits 32 to 47, the face starts at bit 56
  // and bold is bit 63. With useBold in place of bold, a font without bold faces keeps one entry
  // for both requests.
  const uint64_t key = (uint64_t(useBold) << 63) | (uint64_t(faceIndex) << 56) |
                       (uint64_t(pixelSize & 0xffff) << 32) | glyphIndex;
  if (auto it = impl_->glyphs.find(key); it != impl_->glyphs.end()) return it->second;

  FT_Face face = impl_->Chain(bold)[size_t(faceIndex)];
  impl_->SetSize(face, pixelSize);
  Glyph g;
  g.index = glyphIndex;
  g.face = faceIndex;
  if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0) {
    const FT_GlyphSlot slot = face->glyph;
    g.advance = float(slot->advance.x) / 64.0f;
    g.bearing = {float(slot->bitmap_left), float(slot->bitmap_top)};
    const int w = int(slot->bitmap.width), h = int(slot->bitmap.rows);
    // A glyph without pixels, such as a space, keeps its advance and takes no room in the atlas.
    if (w > 0 && h > 0 && !atlas.Add(w, h, slot->bitmap.buffer, slot->bitmap.pitch, g.atlas)) {
      // The atlas is full: start it afresh. Text laid out earlier sees the new generation and lays out again.
      atlas.Clear();
      impl_->glyphs.clear();
      impl_->atlasGeneration = atlas.Generation();
      atlas.Add(w, h, slot->bitmap.buffer, slot->bitmap.pitch, g.atlas);
    }
  }
  // A glyph that failed to load is cached too, so it is not tried again until the cache is
  // emptied.
  return impl_->glyphs.emplace(key, g).first->second;
}

// The order is the preference: the folder from the environment, then the Fonts folder in the
// assets, then the system's. Exists is asked first because a font may be wanted while no engine is
// there.
std::vector<std::filesystem::path> FontSearchPaths() {
  std::vector<std::filesystem::path> dirs;
  if (const char* env = std::getenv("POLVAR_FONT_DIR"); env && *env) dirs.emplace_back(env);
  if (Engine::Exists() && !Engine::Get().Config().assetsDir.empty())
    dirs.push_back(Engine::Get().Config().assetsDir / "Fonts");
  for (const char* d : kSystemFontDirs) dirs.emplace_back(d);
  return dirs;
}

}  // namespace engine
