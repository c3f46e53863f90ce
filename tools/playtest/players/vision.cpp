#include "vision.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace playtest {
namespace {

constexpr int kStep = 1;  // every pixel is looked at: a can at twenty metres is a handful of them
// Targets are at least this saturated and this far from grey (the largest channel less the smallest); a
// red barn in the sun, a hay bale or a wooden table is one but not the other.
constexpr float kTargetSaturation = 0.6f;
constexpr float kTargetChroma = 0.45f;
constexpr float kWhiteSaturation = 0.18f;  // a heart is nearly colourless...
constexpr float kWhiteValue = 0.82f;       // ...and bright
constexpr float kSameHue = 35.0f;          // neighbours within this many degrees are one surface
constexpr float kMinShare = 0.00001f;      // smaller blobs than this share of the screen are noise,
constexpr int kMinCells = 5;               // and so are blobs of fewer pixels than this
constexpr float kMaxShare = 0.25f;         // larger ones are the surroundings, not a target...
constexpr float kMaxSpan = 0.5f;           // ...and so are ones wider or taller than this share (the sky)
constexpr float kInnocentHueLow = 190.0f, kInnocentHueHigh = 260.0f;  // blue
constexpr float kHeartShare = 0.03f;
constexpr float kMarkColourReach = 0.3f;  // per channel: a mark's edge blends with what lies beneath  //
                                          // white cells in an innocent's bounds, as a share of them

struct Cell {
  float hue = 0.0f;
  bool saturated = false;
  bool white = false;
};

Cell Classify(const uint8_t* p) {
  const float r = p[0] / 255.0f, g = p[1] / 255.0f, b = p[2] / 255.0f;
  const float hi = std::max({r, g, b}), lo = std::min({r, g, b});
  const float chroma = hi - lo;
  const float saturation = hi > 0.0f ? chroma / hi : 0.0f;
  Cell c;
  c.saturated = saturation >= kTargetSaturation && chroma >= kTargetChroma;
  c.white = saturation <= kWhiteSaturation && hi >= kWhiteValue;
  if (chroma > 0.0f) {
    float h = hi == r   ? std::fmod((g - b) / chroma, 6.0f)
              : hi == g ? (b - r) / chroma + 2.0f
                        : (r - g) / chroma + 4.0f;
    c.hue = h * 60.0f;
    if (c.hue < 0.0f) c.hue += 360.0f;
  }
  return c;
}

// Whether a pixel is (close to) a mark's colour.
bool DrawnIn(const uint8_t* p, engine::Color c) {
  return std::abs(p[0] / 255.0f - c.r) <= kMarkColourReach &&
         std::abs(p[1] / 255.0f - c.g) <= kMarkColourReach &&
         std::abs(p[2] / 255.0f - c.b) <= kMarkColourReach;
}

float HueGap(float a, float b) {
  float d = std::fabs(a - b);
  return std::min(d, 360.0f - d);
}

}  // namespace

std::vector<Blob> FindBlobs(const Perception& seen) {
  const Picture& pic = seen.picture;
  std::vector<Blob> blobs;
  if (pic.Empty()) return blobs;
  const int w = pic.width / kStep, h = pic.height / kStep;
  std::vector<Cell> cells(size_t(w) * size_t(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) cells[size_t(y) * w + x] = Classify(pic.At(x * kStep, y * kStep));
  // The interface hides the world beneath it: nothing there is part of a target.
  // A mark hides only what is drawn in its colour: the world shows through beside its strokes.
  for (const OverlayPart& part : seen.overlay) {
    const engine::Rect& r = part.rect;
    const int x0 = std::max(0, int(r.x) / kStep), x1 = std::min(w - 1, int(r.x + r.width) / kStep);
    const int y0 = std::max(0, int(r.y) / kStep), y1 = std::min(h - 1, int(r.y + r.height) / kStep);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        if (!part.mark || DrawnIn(pic.At(x * kStep, y * kStep), part.colour))
          cells[size_t(y) * w + x] = Cell{};
  }

  const float screenCells = float(w) * float(h);
  std::vector<int> label(cells.size(), -1);
  std::vector<int> stack;
  for (int start = 0; start < int(cells.size()); ++start) {
    if (!cells[start].saturated || label[start] >= 0) continue;
    const int id = int(blobs.size());
    int count = 0, minX = w, minY = h, maxX = 0, maxY = 0;
    double sumX = 0, sumY = 0, hueX = 0, hueY = 0;
    stack.assign(1, start);
    label[start] = id;
    while (!stack.empty()) {
      const int i = stack.back();
      stack.pop_back();
      const int x = i % w, y = i / w;
      ++count;
      sumX += x;
      sumY += y;
      hueX += std::cos(cells[i].hue * 0.0174533);
      hueY += std::sin(cells[i].hue * 0.0174533);
      minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
      const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
      for (const auto& n : next) {
        if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h) continue;
        const int j = n[1] * w + n[0];
        if (label[j] >= 0 || !cells[j].saturated || HueGap(cells[i].hue, cells[j].hue) > kSameHue) continue;
        label[j] = id;
        stack.push_back(j);
      }
    }
    Blob b;
    b.pixels = count * kStep * kStep;
    b.center = {float(sumX / count + 0.5) * kStep, float(sumY / count + 0.5) * kStep};
    b.min = {float(minX * kStep), float(minY * kStep)};
    b.max = {float((maxX + 1) * kStep), float((maxY + 1) * kStep)};
    b.hue = float(std::atan2(hueY, hueX) * 57.29578);
    if (b.hue < 0.0f) b.hue += 360.0f;
    const float share = float(count) / screenCells;
    // Rejected blobs keep their label so their cells are not grown again, but carry no pixels.
    const bool spans =
        float(maxX - minX + 1) > kMaxSpan * float(w) || float(maxY - minY + 1) > kMaxSpan * float(h);
    if (count < kMinCells || share < kMinShare || share > kMaxShare || spans) b.pixels = 0;
    if (b.pixels > 0 && b.hue >= kInnocentHueLow && b.hue <= kInnocentHueHigh) {
      int white = 0, box = 0;
      for (int y = minY; y <= maxY; ++y)
        for (int x = minX; x <= maxX; ++x, ++box) white += cells[size_t(y) * w + x].white ? 1 : 0;
      b.innocent = float(white) >= kHeartShare * float(box);
    }
    blobs.push_back(b);
  }
  std::erase_if(blobs, [](const Blob& b) { return b.pixels == 0; });
  std::sort(blobs.begin(), blobs.end(), [](const Blob& a, const Blob& b) { return a.pixels > b.pixels; });
  return blobs;
}

}  // namespace playtest
