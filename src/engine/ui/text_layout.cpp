/*
 * Turns UTF-8 text into placed glyphs for a rectangle. The text is decoded and styled once, broken
 * into lines at a pixel size (at several sizes when best fit searches), cut if it may not
 * overflow, then aligned and placed. Measuring happens in whole-size pixels, and only the results
 * are divided by `ppu` into canvas units. Fetching glyphs can restart the shared atlas, which
 * would leave earlier glyphs pointing at lost pictures, so LayoutText compares its generation
 * before and after and lays out again on a change.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/ui/font.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kEllipsis = 0x2026;
constexpr float kFitSlackPixels = 0.5f;  // rounding in the font's metrics must not push text out

struct NamedColor {
  std::u32string_view name;
  unsigned rgb;
};
constexpr NamedColor kNamedColors[] = {
    {U"white", 0xffffff}, {U"black", 0x000000},  {U"red", 0xff0000},    {U"green", 0x00ff00},
    {U"blue", 0x0000ff},  {U"yellow", 0xffff00}, {U"orange", 0xffa500}, {U"grey", 0x808080},
};

int HexDigit(char32_t c) {
  if (c >= '0' && c <= '9') return int(c - '0');
  if (c >= 'a' && c <= 'f') return int(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return int(c - 'A' + 10);
  return -1;
}

// Takes a lower-case name from the table, or # with 3, 6 or 8 hex digits. Anything else gives no
// colour, and ParseRichText then shows the tag as plain text.
std::optional<Color> ParseColor(std::u32string_view v) {
  for (const auto& named : kNamedColors)
    if (v == named.name) return Color::Hex(named.rgb);
  if (v.empty() || v[0] != '#') return std::nullopt;
  v.remove_prefix(1);
  std::vector<int> d;
  for (char32_t c : v) {
    const int h = HexDigit(c);
    if (h < 0) return std::nullopt;
    d.push_back(h);
  }
  // Two digits make one channel: F9 is 15 * 16 + 9 = 249, about 0.976.
  auto pair = [&](size_t i) { return float(d[i] * 16 + d[i + 1]) / 255.0f; };
  switch (d.size()) {
    case 3:
      // Dividing by 15 equals doubling the digit: 8 / 15 is the same as 0x88 / 255.
      return Color(d[0] / 15.0f, d[1] / 15.0f, d[2] / 15.0f);
    case 6:
      return Color(pair(0), pair(2), pair(4));
    case 8:
      return Color(pair(0), pair(2), pair(4), pair(6));
    default:
      return std::nullopt;
  }
}

struct Item {
  char32_t c;
  uint32_t color;
  bool bold;
  Glyph glyph;
};
using Line = std::vector<Item>;

float LineWidth(const Line& line) {
  size_t end = line.size();
  while (end > 0 && line[end - 1].c == ' ') --end;  // trailing spaces take no room
  float w = 0.0f;
  for (size_t i = 0; i < end; ++i) w += line[i].glyph.advance;
  return w;
}

// Text broken into lines at one pixel size, all measures in pixels. Shape leaves at least one line
// in it, even for empty text.
struct Shaped {
  std::vector<Line> lines;
  FontMetrics metrics;
  int pixelSize = 0;
  float lineStep = 0.0f;
  float BlockHeight(size_t n) const {
    // The first line takes its full glyph height and each further one a step. With ascender 30,
    // descender -10 and step 48, three lines take 2 * 48 + 40 = 136.
    return n == 0 ? 0.0f : float(n - 1) * lineStep + (metrics.ascender - metrics.descender);
  }
};

struct Styled {
  char32_t c;
  uint32_t color;
  bool bold;
};

// Styles do not depend on the size, so best fit can shape this list repeatedly without parsing
// again.
std::vector<Styled> Flatten(std::string_view utf8, const TextSettings& s) {
  std::vector<Styled> out;
  if (s.richText) {
    for (const TextRun& run : ParseRichText(utf8, s.color, s.bold))
      for (char32_t c : run.text) out.push_back({c, PackColor(run.color), run.bold});
  } else {
    const uint32_t color = PackColor(s.color);
    for (char32_t c : DecodeUtf8(utf8)) out.push_back({c, color, s.bold});
  }
  return out;
}

// Breaks styled characters into lines at a pixel size; `maxWidth` <= 0 means no wrapping.
Shaped Shape(const std::vector<Styled>& chars, const TextSettings& s, float fontSize, float ppu,
             float maxWidth, Font& font) {
  Shaped out;
  // Glyphs come in whole pixel sizes: 36 units at 1.5 pixels a unit is 54.
  out.pixelSize = std::max(1, int(std::lround(fontSize * ppu)));
  // Metrics follow the overall bold setting; bold tags inside the text do not change the line
  // spacing.
  out.metrics = font.Metrics(out.pixelSize, s.bold);
  out.lineStep = std::round(out.metrics.lineHeight * s.lineSpacing);
  Line line;
  float x = 0.0f;
  constexpr size_t kNoSpace = ~size_t(0);
  size_t lastSpace = kNoSpace;  // index in `line` of its last space, where a wrap may break
  for (const Styled& ch : chars) {
    if (ch.c == '\n') {
      // Pushed even when empty, so two newlines in a row leave a blank line.
      out.lines.push_back(std::move(line));
      line.clear();
      x = 0.0f;
      lastSpace = kNoSpace;
      continue;
    }
    // Dropped so that a CR LF pair breaks the line once.
    if (ch.c == '\r') continue;
    Item item{ch.c, ch.color, ch.bold, font.GetGlyph(ch.c, out.pixelSize, ch.bold)};
    // A space never wraps; it may hang past the edge, where LineWidth ignores it. The check for an
    // empty line lets a glyph wider than the whole width still take a line of its own.
    if (maxWidth > 0.0f && ch.c != ' ' && !line.empty() && x + item.glyph.advance > maxWidth) {
      // A space at index 0 is no break point, as breaking there would leave an empty line above.
      // When "e" overflows after "ab cd", lastSpace is 2: "ab" is finished, the space is dropped,
      // and "cd" starts the next line, where "e" joins it.
      if (lastSpace != kNoSpace && lastSpace > 0) {  // break after the last space; the word moves down
        Line rest(line.begin() + long(lastSpace) + 1, line.end());
        line.resize(lastSpace);
        out.lines.push_back(std::move(line));
        line = std::move(rest);
      } else {  // one word longer than the line: break it where it overflows
        out.lines.push_back(std::move(line));
        line.clear();
      }
      x = 0.0f;
      // The moved word already takes room on the new line, so the pen position is summed afresh.
      for (const Item& i : line) x += i.glyph.advance;
      lastSpace = kNoSpace;
    }
    if (ch.c == ' ') lastSpace = line.size();
    x += item.glyph.advance;
    line.push_back(item);
  }
  out.lines.push_back(std::move(line));
  return out;
}

// The width check matters even with wrapping on, since a single glyph can be wider than the
// rectangle.
bool Fits(const Shaped& shaped, Vec2 sizePx) {
  if (shaped.BlockHeight(shaped.lines.size()) > sizePx.y + kFitSlackPixels) return false;
  for (const Line& l : shaped.lines)
    if (LineWidth(l) > sizePx.x + kFitSlackPixels) return false;
  return true;
}

// Cuts a line until it fits `width`, ending it in an ellipsis when asked.
void CutLine(Line& line, float width, bool ellipsis, Font& font, int pixelSize) {
  std::vector<Item> tail;
  if (ellipsis && !line.empty()) {
    const Item& last = line.back();
    // The ending takes the style of the line's last character before cutting, and becomes three
    // dots when the font has no ellipsis. An empty line gets none.
    const bool single = font.HasCharacter(kEllipsis, last.bold);
    for (int i = 0; i < (single ? 1 : 3); ++i) {
      const char32_t c = single ? kEllipsis : U'.';
      tail.push_back({c, last.color, last.bold, font.GetGlyph(c, pixelSize, last.bold)});
    }
  }
  float tailWidth = 0.0f;
  for (const Item& i : tail) tailWidth += i.glyph.advance;
  // Room for the ending is kept free: width 100 with an ending of 12 leaves 88 plus the slack.
  // Spaces at the cut go too, so the ending follows a visible character.
  while (!line.empty() && (LineWidth(line) + tailWidth > width + kFitSlackPixels || line.back().c == ' '))
    line.pop_back();
  line.insert(line.end(), tail.begin(), tail.end());
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xe ? 2 : (b >> 3) == 0x1e ? 3 : -1;
    // This test also keeps the loop below from reading past the end of the text.
    if (extra < 0 || i + size_t(extra) >= text.size()) {  // a stray or cut-off byte
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // Strips the length bits from the lead byte; each following byte adds six bits. E2 80 A6 gives
    // 0x2, then 0x80, then 0x2026.
    char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1f) : extra == 2 ? (b & 0x0f) : (b & 0x07);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto cb = static_cast<unsigned char>(text[i + size_t(k)]);
      if ((cb >> 6) != 0x2) {
        ok = false;
        break;
      }
      c = (c << 6) | (cb & 0x3f);
    }
    // Surrogates and values above 0x10FFFF are not characters. Only one byte is skipped, so
    // decoding resumes at the next possible start; ED A0 80 yields three replacement characters.
    if (!ok || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    out.push_back(c);
    i += size_t(extra) + 1;
  }
  return out;
}

// The reverse of DecodeUtf8: 0x2026 becomes E2 80 A6. Values are not checked, so the input must
// hold valid code points.
std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xc0 | (c >> 6));
      out += char(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
      out += char(0xe0 | (c >> 12));
      out += char(0x80 | ((c >> 6) & 0x3f));
      out += char(0x80 | (c & 0x3f));
    } else {
      out += char(0xf0 | (c >> 18));
      out += char(0x80 | ((c >> 12) & 0x3f));
      out += char(0x80 | ((c >> 6) & 0x3f));
      out += char(0x80 | (c & 0x3f));
    }
  }
  return out;
}

// Splits text into runs of one colour and weight. Tags must match exactly; unknown ones stay
// visible, and unclosed ones last to the end of the text.
std::vector<TextRun> ParseRichText(std::string_view utf8, Color baseColor, bool baseBold) {
  const std::u32string text = DecodeUtf8(utf8);
  // A stack with the base colour at the bottom, which a stray closing tag cannot remove, so back()
  // has a value to return.
  std::vector<Color> colors{baseColor};
  int boldDepth = 0;
  std::vector<TextRun> runs;
  auto emit = [&](char32_t c) {
    const Color color = colors.back();
    const bool bold = baseBold || boldDepth > 0;
    // Compares styles rather than tags, so a tag that changes nothing does not split a run.
    if (runs.empty() || runs.back().color != color || runs.back().bold != bold)
      runs.push_back({{}, color, bold});
    runs.back().text.push_back(c);
  };
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {
      // Takes the nearest '>'. In "< <b>" the first try reads " <b", which is no tag, so only that
      // '<' is printed and the real tag is found later.
      const size_t close = text.find('>', i + 1);
      if (close != std::u32string::npos) {
        const std::u32string_view tag(text.data() + i + 1, close - i - 1);
        bool understood = true;
        if (tag == U"b") {
          ++boldDepth;
        } else if (tag == U"/b") {
          boldDepth = std::max(0, boldDepth - 1);
        } else if (tag == U"/color") {
          if (colors.size() > 1) colors.pop_back();
        } else if (tag.starts_with(U"color=")) {
          std::u32string_view value = tag.substr(6);
          if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
              value.back() == value.front())
            value = value.substr(1, value.size() - 2);
          if (auto c = ParseColor(value))
            colors.push_back(*c);
          else
            understood = false;
        } else {
          understood = false;
        }
        if (understood) {
          // The loop's own increment then steps past the '>'.
          i = close;
          continue;
        }
      }
    }
    emit(text[i]);
  }
  return runs;
}

namespace {

TextLayout LayoutOnce(std::string_view utf8, const TextSettings& s, Vec2 size, float ppu, Font& font) {
  TextLayout out;
  if (!font.Valid() || ppu <= 0.0f) return out;
  const std::vector<Styled> chars = Flatten(utf8, s);
  const Vec2 sizePx = size * ppu;
  // Shape reads a width of 0 as no wrapping, so an empty rectangle is given one pixel to keep
  // wrapping on.
  const float wrapWidth = s.wrap ? std::max(sizePx.x, 1.0f) : 0.0f;

  float fontSize = s.fontSize;
  if (s.bestFit) {  // the largest whole size that fits; the smallest allowed when none does
    // A binary search, assuming that when a size fits, smaller ones do too. From 10 to 60 it tries
    // 35, then 48 if that fits or 22 if not. The set fontSize plays no part.
    int lo = int(std::ceil(s.minSize)), hi = int(std::floor(std::max(s.maxSize, s.minSize)));
    int best = lo;
    while (lo <= hi) {
      const int mid = (lo + hi) / 2;
      if (Fits(Shape(chars, s, float(mid), ppu, wrapWidth, font), sizePx)) {
        best = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    fontSize = float(best);
  }
  Shaped shaped = Shape(chars, s, fontSize, ppu, wrapWidth, font);
  out.fontSize = fontSize;

  if (s.overflow != TextOverflow::Overflow) {
    // Keeps at least one line, even one too tall, so back() below has a line to cut.
    size_t shown = shaped.lines.size();
    while (shown > 1 && shaped.BlockHeight(shown) > sizePx.y + kFitSlackPixels) --shown;
    if (shown < shaped.lines.size()) {
      out.truncated = true;
      shaped.lines.resize(shown);
      if (s.overflow == TextOverflow::Ellipsis)
        CutLine(shaped.lines.back(), sizePx.x, true, font, shaped.pixelSize);
    }
    // Catches lines that wrapping did not keep within the width, such as all long lines when
    // wrapping is off.
    for (Line& line : shaped.lines)
      if (LineWidth(line) > sizePx.x + kFitSlackPixels) {
        out.truncated = true;
        CutLine(line, sizePx.x, s.overflow == TextOverflow::Ellipsis, font, shaped.pixelSize);
      }
  }

  // Relies on TextAnchor listing left, centre, right within top, middle, bottom: 5 is column 2,
  // row 1, the middle right.
  const int column = int(s.alignment) % 3, row = int(s.alignment) / 3;
  const float blockHeight = shaped.BlockHeight(shaped.lines.size());
  // The block's upper edge, with y pointing up. A block of 40 in a height of 100 starts at 100, 70
  // or 40.
  const float top = row == 0 ? sizePx.y : row == 1 ? (sizePx.y + blockHeight) * 0.5f : blockHeight;
  float widest = 0.0f;
  for (size_t li = 0; li < shaped.lines.size(); ++li) {
    const Line& line = shaped.lines[li];
    const float width = LineWidth(line);
    widest = std::max(widest, width);
    const float baseline = std::round(top - shaped.metrics.ascender - float(li) * shaped.lineStep);
    float pen = std::round(column == 0 ? 0.0f : column == 1 ? (sizePx.x - width) * 0.5f : sizePx.x - width);
    std::u32string lineText;
    for (const Item& item : line) {
      lineText.push_back(item.c);
      const Glyph& g = item.glyph;
      // Glyphs without a picture only move the pen.
      if (g.atlas.width > 0) {
        // The bearing reaches from the baseline up to the glyph's top: baseline 20, bearing 15 and
        // height 18 put the bottom at 17. Only the drawn position is rounded; the pen keeps its
        // fraction, so errors do not add up.
        const Rect px{std::round(pen) + g.bearing.x, baseline + g.bearing.y - g.atlas.height, g.atlas.width,
                      g.atlas.height};
        out.glyphs.push_back(
            {{px.x / ppu, px.y / ppu, px.width / ppu, px.height / ppu}, g.atlas, item.color});
      }
      pen += g.advance;
    }
    out.lines.push_back(std::move(lineText));
  }
  // Measured after wrapping and cutting, so it depends on the rectangle given.
  out.preferredSize = Vec2(widest, blockHeight) / ppu;
  return out;
}

}  // namespace

TextLayout LayoutText(std::string_view utf8, const TextSettings& s, Vec2 size, float ppu, Font& font) {
  // When the shared atlas fills up part way through, it starts afresh and the glyphs placed before that
  // point are gone: the text is laid out again, into the fresh atlas.
  const uint32_t generation = GlyphAtlas::Get().Generation();
  TextLayout out = LayoutOnce(utf8, s, size, ppu, font);
  if (GlyphAtlas::Get().Generation() != generation) out = LayoutOnce(utf8, s, size, ppu, font);
  return out;
}

}  // namespace engine
