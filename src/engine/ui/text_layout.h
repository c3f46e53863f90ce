#pragma once
// Text shaping without a drawing context: UTF-8 decoding, rich-text colour and bold tags, line breaking,
// alignment, overflow with an ellipsis and best fit. The result is a list of glyph quads in the local space
// of the text's rectangle.
//
//   "<color=#ffcc00>gold</color> and <b>bold</b>"
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/ui_geometry.h"

namespace engine {

class Font;

// Decodes UTF-8; a malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// A stretch of text with one look.
struct TextRun {
  std::u32string text;
  Color color;
  bool bold = false;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits rich text into runs. Understood tags: <color=#RGB>, <color=#RRGGBB>, <color=#RRGGBBAA>,
// <color=NAME> (white, black, red, green, blue, yellow, orange, grey), </color>, <b>, </b>; they nest.
// Anything else that looks like a tag stays as text.
std::vector<TextRun> ParseRichText(std::string_view utf8, Color baseColor, bool baseBold);

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// What happens to text that does not fit its rectangle.
enum class TextOverflow {
  Overflow,  // drawn beyond the rectangle
  Truncate,  // lines that do not fit are dropped, an unwrapped line is cut
  Ellipsis   // like Truncate, and the last shown line ends in "…"
};

struct TextSettings {
  float fontSize = 36.0f;  // canvas units
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;
  TextOverflow overflow = TextOverflow::Overflow;
  bool bestFit = false;  // the largest whole size between minSize and maxSize that fits
  float minSize = 10.0f;
  float maxSize = 60.0f;
  float lineSpacing = 1.0f;  // multiple of the font's line height
  bool richText = true;
  bool bold = false;
  Color color;
  friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

struct PlacedGlyph {
  Rect quad;   // local units, relative to the rectangle's lower-left corner
  Rect atlas;  // pixels in the glyph atlas, origin top-left
  uint32_t color = 0xffffffffu;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  std::vector<std::u32string> lines;  // the characters of each shown line
  float fontSize = 0.0f;              // the size used (best fit may choose it)
  Vec2 preferredSize{0.0f};           // of the shown block, in local units
  bool truncated = false;             // some text was left out
};

// Lays text out in a rectangle of `size` local units; `pixelsPerUnit` is how many screen pixels one unit
// covers, so glyphs are rasterised at their real size.
TextLayout LayoutText(std::string_view utf8, const TextSettings& settings, Vec2 size, float pixelsPerUnit,
                      Font& font);

}  // namespace engine
