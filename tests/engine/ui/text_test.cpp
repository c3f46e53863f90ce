// Text: UTF-8, rich-text colour spans, wrapping and overflow, with the real interface font.
#include <gtest/gtest.h>

#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"

namespace engine {
namespace {

TEST(UiText, DecodesMultibyteUtf8AndReplacesBrokenBytes) {
  EXPECT_EQ(DecodeUtf8("Gr\xC3\xB6\xC3\x9F"
                       "e \xE2\x82\xAC \xF0\x9F\x98\x80"),
            U"Gr\u00F6\u00DFe \u20AC \U0001F600");
  // A stray continuation byte, a cut-off sequence and an overlong surrogate each become U+FFFD.
  EXPECT_EQ(DecodeUtf8("a\x80"
                       "b"),
            U"a\uFFFDb");
  EXPECT_EQ(DecodeUtf8("a\xE2\x82"), U"a\uFFFD\uFFFD");
  EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("\xC3\xB6\xE2\x82\xAC\xF0\x9F\x98\x80")),
            "\xC3\xB6\xE2\x82\xAC\xF0\x9F\x98\x80");
}

TEST(UiText, ColourTagsMakeSpansThatNestAndUnknownTagsStayText) {
  const Color white;
  const auto runs =
      ParseRichText("Sector <color=#ff8000>3 <color=#00ff00>ok</color></color> <i>x</i>", white, false);
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, U"Sector ");
  EXPECT_EQ(runs[1].text, U"3 ");
  EXPECT_EQ(runs[1].color, Color(1.0f, 128 / 255.0f, 0.0f));
  EXPECT_EQ(runs[2].text, U"ok");
  EXPECT_EQ(runs[2].color, Color(0, 1, 0));
  EXPECT_EQ(runs[3].text, U" <i>x</i>");
  EXPECT_EQ(runs[3].color, white);
  // A malformed colour is left as text; a stray closing tag changes nothing.
  EXPECT_EQ(ParseRichText("<color=#zz>a</color>", white, false)[0].text, U"<color=#zz>a");
}

class UiTextLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    font = Font::Default();
    if (!font->Valid()) GTEST_SKIP() << "no interface font installed";
  }
  std::shared_ptr<Font> font;
};

TEST_F(UiTextLayout, TextThatFillsTheAtlasPartWayThroughIsLaidOutAgainIntoTheFreshOne) {
  // Fill the atlas with tall blocks until one no longer fits, leaving room on the last shelf for small
  // glyphs only; then a text whose dots fit and whose capitals do not.
  GlyphAtlas& atlas = GlyphAtlas::Get();
  atlas.Clear();
  const std::vector<uint8_t> block(size_t{90} * 90, 255);
  Rect region;
  while (atlas.Add(90, 90, block.data(), 90, region)) {
  }
  const uint32_t before = atlas.Generation();
  TextSettings s;
  s.fontSize = 60;
  const TextLayout layout = LayoutText("....WWWWWWWW", s, {2000, 200}, 1.0f, *font);
  ASSERT_NE(atlas.Generation(), before) << "the capitals should not have fitted";
  ASSERT_EQ(layout.glyphs.size(), 12u);
  // Every glyph's region holds its own coverage in the atlas as it is now.
  for (const PlacedGlyph& g : layout.glyphs) {
    int covered = 0;
    for (int y = int(g.atlas.y); y < int(g.atlas.y + g.atlas.height); ++y)
      for (int x = int(g.atlas.x); x < int(g.atlas.x + g.atlas.width); ++x)
        covered += atlas.Pixels()[size_t(y * GlyphAtlas::kSize + x) * 4 + 3] > 0;
    EXPECT_GT(covered, 0) << "a glyph points into the atlas as it was before it started afresh";
  }
}

TEST_F(UiTextLayout, WrapsAtSpacesWithinTheWidthAndColoursEachGlyph) {
  TextSettings s;
  s.fontSize = 20;
  s.alignment = TextAnchor::UpperLeft;
  const std::string text = "one two <color=#ff0000>three</color> four five six seven";
  const TextLayout wide = LayoutText(text, s, {2000, 100}, 1.0f, *font);
  ASSERT_EQ(wide.lines.size(), 1u);
  const TextLayout narrow = LayoutText(text, s, {120, 400}, 1.0f, *font);
  ASSERT_GT(narrow.lines.size(), 2u);
  for (const auto& g : narrow.glyphs) EXPECT_LE(g.quad.Max().x, 120.5f);
  for (const auto& line : narrow.lines) EXPECT_NE(line.front(), U' ');  // words move down whole
  // The five glyphs of "three" are red; the rest keep the base colour.
  int red = 0;
  for (const auto& g : narrow.glyphs) red += g.color == PackColor(Color(1, 0, 0));
  EXPECT_EQ(red, 5);
  EXPECT_EQ(narrow.glyphs.size(), wide.glyphs.size());
}

TEST_F(UiTextLayout, MultibyteTextLaysOutOneGlyphPerCharacterAndRasterisesAtDrawnSize) {
  TextSettings s;
  s.fontSize = 20;
  const TextLayout small = LayoutText(
      "Gr\xC3\xB6\xC3\x9F"
      "e\xE2\x82\xAC",
      s, {400, 100}, 1.0f, *font);
  EXPECT_EQ(small.glyphs.size(), 6u);
  // The same text on a canvas scaled 2x takes glyphs rasterised twice as tall, not stretched ones.
  const TextLayout big = LayoutText(
      "Gr\xC3\xB6\xC3\x9F"
      "e\xE2\x82\xAC",
      s, {400, 100}, 2.0f, *font);
  ASSERT_EQ(big.glyphs.size(), 6u);
  // (Hinting rounds each size to whole pixels, so the two differ by a pixel or two.)
  EXPECT_NEAR(big.glyphs[0].atlas.height / small.glyphs[0].atlas.height, 2.0f, 0.3f);
  EXPECT_NEAR(big.glyphs[0].quad.height / small.glyphs[0].quad.height, 1.0f, 0.15f);
}

TEST_F(UiTextLayout, BestFitShrinksToFitAndEllipsisCutsWhatDoesNot) {
  TextSettings s;
  s.bestFit = true;
  s.minSize = 8;
  s.maxSize = 80;
  const TextLayout fit = LayoutText("A rather long line of text", s, {200, 40}, 1.0f, *font);
  EXPECT_LT(fit.fontSize, 80.0f);
  EXPECT_LE(fit.preferredSize.x, 200.5f);
  EXPECT_LE(fit.preferredSize.y, 40.5f);
  TextSettings e;
  e.fontSize = 24;
  e.wrap = false;
  e.overflow = TextOverflow::Ellipsis;
  const TextLayout cut = LayoutText("A rather long line of text", e, {120, 40}, 1.0f, *font);
  EXPECT_TRUE(cut.truncated);
  EXPECT_EQ(cut.lines[0].back(), U'\u2026');
  EXPECT_LE(cut.preferredSize.x, 120.5f);
}

}  // namespace
}  // namespace engine
