/*
 * Lays pairs of pictures out on canvases held in memory and saves each canvas as a numbered image.
 * WriteContactSheets takes the entries in slices of at most eighteen, sizes a canvas to the slice,
 * and gives each entry two thumbnails, a bar in the outcome's colour and a label. All drawing
 * after the buffer is made ends in Canvas::Put, which clips at the edges, so the callers do no
 * bounds checks of their own.
 */
#include "contact_sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "engine/base/math.h"
#include "engine/ui/font.h"

namespace playtest {
namespace {

constexpr int kThumbWidth = 400, kThumbHeight = 225;  // each frame, shrunk
constexpr int kGap = 8;                               // between the two frames and round each cell
constexpr int kLabelHeight = 34;
constexpr int kLabelPixels = 22;  // font size of the labels
constexpr int kStagesPerRow = 3, kRowsPerSheet = 6;
constexpr uint8_t kBackground[3] = {24, 28, 34};
constexpr uint8_t kEmptyCell[3] = {70, 74, 80};

struct Rgb {
  uint8_t r, g, b;
};
constexpr Rgb kWon{90, 200, 90}, kFailed{225, 80, 70}, kOther{230, 170, 50}, kText{235, 238, 242};

class Canvas {
 public:
  // The buffer starts at 255 throughout because Put changes only the three colour bytes: the
  // fourth, alpha, stays opaque.
  Canvas(int w, int h) : pic_{w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4, 255)} {
    Fill(0, 0, w, h, {kBackground[0], kBackground[1], kBackground[2]});
  }
  // x, y from the top left.
  void Put(int x, int y, Rgb c, float alpha = 1.0f) {
    if (x < 0 || y < 0 || x >= pic_.width || y >= pic_.height) return;
    uint8_t* p = &pic_.rgba[(size_t(y) * size_t(pic_.width) + size_t(x)) * 4];
    // Moves the pixel towards the new colour by alpha: 24 under 235 at 0.5 gives 24 + 105.5, cut
    // to 129. The difference is taken as int, so a darker colour works too.
    p[0] = uint8_t(p[0] + (c.r - p[0]) * alpha);
    p[1] = uint8_t(p[1] + (c.g - p[1]) * alpha);
    p[2] = uint8_t(p[2] + (c.b - p[2]) * alpha);
  }
  void Fill(int x, int y, int w, int h, Rgb c) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) Put(i, j, c);
  }
  // The picture shrunk into a w x h box at x, y, by averaging the source pixels each target pixel covers.
  void Thumb(const Picture& src, int x, int y, int w, int h) {
    // An empty picture must stop here, since the averaging below would read from a buffer without
    // pixels.
    if (src.Empty()) {
      Fill(x, y, w, h, {kEmptyCell[0], kEmptyCell[1], kEmptyCell[2]});
      return;
    }
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) {
        // The source span of one target pixel. From 640 wide to 400, pixel 0 covers column 0 and
        // pixel 1 covers columns 1 and 2. The max keeps at least one column when the source is
        // smaller than the box, so n is never zero. Width and height scale separately, so another
        // aspect ratio is stretched.
        const int x0 = i * src.width / w, x1 = std::max(x0 + 1, (i + 1) * src.width / w);
        const int y0 = j * src.height / h, y1 = std::max(y0 + 1, (j + 1) * src.height / h);
        unsigned sum[3] = {0, 0, 0}, n = 0;
        for (int sy = y0; sy < y1; ++sy)
          for (int sx = x0; sx < x1; ++sx, ++n) {
            const uint8_t* p = &src.rgba[(size_t(sy) * size_t(src.width) + size_t(sx)) * 4];
            sum[0] += p[0], sum[1] += p[1], sum[2] += p[2];
          }
        Put(x + i, y + j, {uint8_t(sum[0] / n), uint8_t(sum[1] / n), uint8_t(sum[2] / n)});
      }
  }
  // A line of text with its baseline at y.
  void Write(engine::Font& font, const std::string& text, int x, int y, Rgb c) {
    // The pen stays a float so that fractional advances add up, and is cut to a whole pixel only
    // for each glyph.
    float pen = float(x);
    // Each byte is looked up as one character; unsigned keeps bytes above 127 from turning
    // negative in the cast.
    for (unsigned char ch : text) {
      const engine::Glyph& g = font.GetGlyph(char32_t(ch), kLabelPixels, true);
      const auto& atlas = engine::GlyphAtlas::Get().Pixels();  // after the glyph is rasterised into it
      // The bearing is subtracted because y grows downwards here and the glyph's top lies above
      // the baseline.
      const int left = int(pen + g.bearing.x), top = y - int(g.bearing.y);
      for (int j = 0; j < int(g.atlas.height); ++j)
        for (int i = 0; i < int(g.atlas.width); ++i) {
          const size_t at =
              (size_t(g.atlas.y + j) * engine::GlyphAtlas::kSize + size_t(g.atlas.x + i)) * 4 + 3;
          if (at < atlas.size() && atlas[at]) Put(left + i, top + j, c, atlas[at] / 255.0f);
        }
      pen += g.advance;
    }
  }
  const Picture& Result() const { return pic_; }

 private:
  Picture pic_;
};

Rgb OutcomeColour(const std::string& outcome) {
  if (outcome == "won") return kWon;
  if (outcome == "failed") return kFailed;
  return kOther;
}

}  // namespace

std::vector<std::filesystem::path> WriteContactSheets(const std::vector<SheetEntry>& entries,
                                                      const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> written;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  auto font = engine::Font::Default();
  // A cell is 824 x 275: two frames with three gaps across, and a frame, the label strip and two
  // gaps down.
  const int cellW = 2 * kThumbWidth + 3 * kGap, cellH = kThumbHeight + kLabelHeight + 2 * kGap;
  const size_t perSheet = size_t(kStagesPerRow) * kRowsPerSheet;
  for (size_t first = 0; first < entries.size(); first += perSheet) {
    const size_t count = std::min(perSheet, entries.size() - first);
    // Rounded up, so that 7 entries take 3 rows. A last sheet of 2 entries shrinks to 1 row and 2
    // columns.
    const int rows = int((count + kStagesPerRow - 1) / kStagesPerRow);
    const int cols = int(std::min<size_t>(count, kStagesPerRow));
    Canvas sheet(cols * cellW, rows * cellH);
    for (size_t k = 0; k < count; ++k) {
      const SheetEntry& e = entries[first + k];
      const int x = int(k % kStagesPerRow) * cellW, y = int(k / kStagesPerRow) * cellH;
      sheet.Thumb(e.start, x + kGap, y + kGap, kThumbWidth, kThumbHeight);
      sheet.Thumb(e.end, x + 2 * kGap + kThumbWidth, y + kGap, kThumbWidth, kThumbHeight);
      const int labelTop = y + kGap + kThumbHeight;
      sheet.Fill(x + kGap, labelTop + 4, 6, kLabelHeight - 8, OutcomeColour(e.outcome));
      // Without a usable font the sheet is still written, and the bar alone shows the outcome.
      if (font && font->Valid())
        sheet.Write(*font, e.scene + "   " + e.outcome, x + kGap + 14, labelTop + kLabelHeight - 10, kText);
    }
    auto file = dir / fmt::format("sheet_{}.png", first / perSheet + 1);
    // A sheet that cannot be written is left out of the result and the rest still follow.
    if (WritePicture(sheet.Result(), file)) written.push_back(file);
  }
  return written;
}

}  // namespace playtest
