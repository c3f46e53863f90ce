// Paints the game's desktop icon: the interface's crosshair in the accent colour on a dark rounded tile,
// in the theme's own colours and with the same distance-field painter as the in-game icons, at the sizes a
// desktop asks for. Run by the build; `cmake --install` copies the pictures into the icon theme's folders.
//
//   polvar-icon OUT_DIR   writes OUT_DIR/<N>x<N>/apps/polvar.png for every size below
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include "content/screens/icons.h"
#include "content/screens/theme.h"
#include "engine/render/gl_context.h"

namespace {

using engine::Color;
using engine::Vec2;

constexpr std::array kSizes = {32, 48, 64, 128, 256};
constexpr float kTileHalf = 0.94f;   // of the picture's half side: a little margin, as icon themes expect
constexpr float kTileRound = 0.38f;  // the tile's corner radius, of the half side
constexpr float kMarkScale = 0.74f;  // the crosshair's side, of the picture's side
constexpr float kRimWidth = 0.035f;  // the light hairline inside the tile's edge
constexpr Color kTileTop = Color::Hex(0x2c3d54);
constexpr Color kTileBottom = content::theme::colour::kPanel;

// Signed distance to a rounded square centred at the origin; negative inside.
float RoundedSquare(Vec2 p, float half, float round) {
  const Vec2 q = glm::abs(p) - Vec2(half - round);
  return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - round;
}

// Paints `over` with coverage `a` over the colour `under`.
Color Over(Color under, Color over, float a) {
  return {under.r + (over.r - under.r) * a, under.g + (over.g - under.g) * a,
          under.b + (over.b - under.b) * a, 1.0f};
}

engine::Bitmap PaintAppIcon(int pixels) {
  const int markPixels = int(std::lround(pixels * kMarkScale));
  const engine::Bitmap mark = content::PaintIcon(content::Icon::Crosshair, markPixels);
  const int markOrigin = (pixels - markPixels) / 2;
  const float pixelSize = 2.0f / float(pixels);  // one pixel in the -1..1 space, for the anti-aliased edge
  engine::Bitmap out;
  out.width = out.height = pixels;
  out.rgba.resize(size_t(pixels) * pixels * 4);
  for (int y = 0; y < pixels; ++y) {
    for (int x = 0; x < pixels; ++x) {
      const Vec2 p{(float(x) + 0.5f) * pixelSize - 1.0f, 1.0f - (float(y) + 0.5f) * pixelSize};
      const float d = RoundedSquare(p, kTileHalf, kTileRound);
      const float coverage = std::clamp(0.5f - d / pixelSize, 0.0f, 1.0f);
      const float down = float(y) / float(pixels - 1);
      Color c = Over(kTileTop, kTileBottom, down);
      c.a = 1.0f;
      const float rim =
          std::clamp(0.5f - (std::abs(d + kRimWidth) - kRimWidth * 0.5f) / pixelSize, 0.0f, 1.0f);
      c = Over(c, Color(1.0f, 1.0f, 1.0f, 1.0f), rim * 0.12f * (1.0f - down));
      const int mx = x - markOrigin, my = y - markOrigin;
      if (mx >= 0 && my >= 0 && mx < markPixels && my < markPixels) {
        const size_t i = (size_t(my) * markPixels + mx) * 4;
        const float shade = mark.rgba[i] / 255.0f, alpha = mark.rgba[i + 3] / 255.0f;
        const Color accent = content::theme::colour::kAccent;
        c = Over(c, Color(accent.r * shade, accent.g * shade, accent.b * shade, 1.0f), alpha);
      }
      uint8_t* px = &out.rgba[(size_t(y) * pixels + x) * 4];
      px[0] = uint8_t(std::lround(std::clamp(c.r, 0.0f, 1.0f) * 255.0f));
      px[1] = uint8_t(std::lround(std::clamp(c.g, 0.0f, 1.0f) * 255.0f));
      px[2] = uint8_t(std::lround(std::clamp(c.b, 0.0f, 1.0f) * 255.0f));
      px[3] = uint8_t(std::lround(coverage * 255.0f));
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    fmt::print(stderr, "usage: polvar-icon OUT_DIR (writes OUT_DIR/<N>x<N>/apps/polvar.png)\n");
    return 2;
  }
  for (const int size : kSizes) {
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / fmt::format("{0}x{0}", size) / "apps";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const engine::Bitmap icon = PaintAppIcon(size);
    if (!engine::WritePng((dir / "polvar.png").string(), icon.width, icon.height, icon.rgba)) {
      fmt::print(stderr, "polvar-icon: cannot write {}; is the folder writable?\n",
                 (dir / "polvar.png").string());
      return 1;
    }
  }
  return 0;
}
