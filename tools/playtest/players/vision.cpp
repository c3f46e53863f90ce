#include "vision.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

namespace playtest {
namespace {

// A pixel of strong colour is at least this saturated (which a brown board in the sun is not) and this far
// from grey (the largest channel less the smallest): the painted face of a target, also where it stands in
// its own shadow against the floodlights, not the grey noise of a dark corner.
constexpr float kColouredSaturation = 0.6f;
constexpr float kColouredChroma = 0.2f;
constexpr float kWhiteSaturation = 0.3f;  // white is nearly colourless (dusk light warms it)...
constexpr float kWhiteValue = 0.62f;      // ...and bright, also in the dusk
// A thing looks like a target when this share of its pixels is of strong colour, or this share white.
constexpr float kColouredShare = 0.15f;
constexpr float kWhiteShare = 0.35f;
constexpr int kMinPixels = 5;             // fewer pixels are a speck
constexpr float kMaxShare = 0.25f;        // of the screen: larger is the surroundings, not a target...
constexpr float kMaxSpan = 0.6f;          // ...and so is wider or taller than this share
constexpr float kHeartShare = 0.03f;      // white pixels on a blue thing that show an innocent's heart
constexpr float kMarkColourReach = 0.3f;  // per channel: a mark's edge blends with what lies beneath

// Hue bands of the named colours, in degrees: up to `below` is `colour` (red wraps round).
struct HueBand {
  float below;
  Colour colour;
};
constexpr HueBand kHueBands[] = {{15.0f, Colour::Red},    {38.0f, Colour::Orange}, {72.0f, Colour::Yellow},
                                 {170.0f, Colour::Green}, {262.0f, Colour::Blue},  {330.0f, Colour::Purple},
                                 {361.0f, Colour::Red}};

struct Look {
  float hue = 0.0f;
  bool coloured = false;
  bool white = false;
};

Look Classify(const uint8_t* p) {
  const float r = p[0] / 255.0f, g = p[1] / 255.0f, b = p[2] / 255.0f;
  const float hi = std::max({r, g, b}), lo = std::min({r, g, b});
  const float chroma = hi - lo;
  const float saturation = hi > 0.0f ? chroma / hi : 0.0f;
  Look c;
  c.coloured = saturation >= kColouredSaturation && chroma >= kColouredChroma;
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

Colour HueColour(float hue) {
  for (const HueBand& band : kHueBands)
    if (hue < band.below) return band.colour;
  return Colour::Red;
}

// Whether a pixel is (close to) a mark's colour.
bool DrawnIn(const uint8_t* p, engine::Color c) {
  return std::abs(p[0] / 255.0f - c.r) <= kMarkColourReach &&
         std::abs(p[1] / 255.0f - c.g) <= kMarkColourReach &&
         std::abs(p[2] / 255.0f - c.b) <= kMarkColourReach;
}

// Which pixels the interface hides: a mark only those drawn in its colour, anything else its rectangle.
std::vector<bool> Hidden(const Perception& seen) {
  const Picture& pic = seen.picture;
  std::vector<bool> hidden(size_t(pic.width) * size_t(pic.height), false);
  for (const OverlayPart& part : seen.overlay) {
    const engine::Rect& r = part.rect;
    const int x0 = std::max(0, int(r.x)), x1 = std::min(pic.width - 1, int(r.x + r.width));
    const int y0 = std::max(0, int(r.y)), y1 = std::min(pic.height - 1, int(r.y + r.height));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        if (!part.mark || DrawnIn(pic.At(x, y), part.colour)) hidden[size_t(y) * pic.width + x] = true;
  }
  return hidden;
}

struct Tally {
  int pixels = 0, coloured = 0, white = 0;
  int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
  double sumX = 0, sumY = 0, hueX = 0, hueY = 0;
};

// Sets each blob's aim to the middle of its own pixel nearest its ideal aim point.
void NearestOwnPixels(const Perception& seen, const std::vector<bool>& hidden, std::vector<Blob>& blobs) {
  std::map<uint32_t, size_t> index;
  std::vector<float> nearest(blobs.size(), std::numeric_limits<float>::max());
  for (size_t i = 0; i < blobs.size(); ++i) {
    index[blobs[i].thing] = i;
    blobs[i].aim = blobs[i].IdealAimPoint();
  }
  const engine::IdPicture& things = seen.things;
  for (int y = 0; y < things.height; ++y)
    for (int x = 0; x < things.width; ++x) {
      const uint32_t id = things.At(x, y);
      if (id == engine::IdPicture::kNothing || id == kGround || hidden[size_t(y) * things.width + x])
        continue;
      const auto it = index.find(id);
      if (it == index.end()) continue;
      Blob& b = blobs[it->second];
      const engine::Vec2 at{float(x) + 0.5f, float(y) + 0.5f};
      const engine::Vec2 d = at - b.IdealAimPoint();
      if (const float distance = glm::dot(d, d); distance < nearest[it->second])
        nearest[it->second] = distance, b.aim = at;
    }
}

}  // namespace

std::vector<Blob> FindBlobs(const Perception& seen) {
  const Picture& pic = seen.picture;
  const engine::IdPicture& things = seen.things;
  std::vector<Blob> blobs;
  if (pic.Empty() || things.width != pic.width || things.height != pic.height) return blobs;
  const std::vector<bool> hidden = Hidden(seen);
  std::map<uint32_t, Tally> tallies;
  for (int y = 0; y < pic.height; ++y)
    for (int x = 0; x < pic.width; ++x) {
      const uint32_t id = things.At(x, y);
      if (id == engine::IdPicture::kNothing || id == kGround || (id & engine::IdPicture::kHeldBit)) continue;
      if (hidden[size_t(y) * pic.width + x]) continue;
      Tally& t = tallies[id];
      const Look look = Classify(pic.At(x, y));
      ++t.pixels;
      t.sumX += x, t.sumY += y;
      t.minX = std::min(t.minX, x), t.maxX = std::max(t.maxX, x);
      t.minY = std::min(t.minY, y), t.maxY = std::max(t.maxY, y);
      if (look.white) ++t.white;
      if (look.coloured) {
        ++t.coloured;
        t.hueX += std::cos(look.hue * 0.0174533);
        t.hueY += std::sin(look.hue * 0.0174533);
      }
    }

  const float screen = float(pic.width) * float(pic.height);
  for (const auto& [id, t] : tallies) {
    if (t.pixels < kMinPixels) continue;
    Blob b;
    b.thing = id;
    b.pixels = t.pixels;
    b.center = {float(t.sumX / t.pixels) + 0.5f, float(t.sumY / t.pixels) + 0.5f};
    b.min = {float(t.minX), float(t.minY)};
    b.max = {float(t.maxX + 1), float(t.maxY + 1)};
    b.hue = float(std::atan2(t.hueY, t.hueX) * 57.29578);
    if (b.hue < 0.0f) b.hue += 360.0f;
    const float coloured = float(t.coloured) / float(t.pixels), white = float(t.white) / float(t.pixels);
    if (coloured >= kColouredShare)
      b.colour = HueColour(b.hue);
    else if (white >= kWhiteShare)
      b.colour = Colour::White;
    const bool surroundings = float(t.pixels) > kMaxShare * screen ||
                              float(t.maxX - t.minX + 1) > kMaxSpan * float(pic.width) ||
                              float(t.maxY - t.minY + 1) > kMaxSpan * float(pic.height);
    b.looksLikeTarget = b.colour != Colour::None && !surroundings;
    b.innocent = b.colour == Colour::Blue && white >= kHeartShare;
    blobs.push_back(b);
  }
  NearestOwnPixels(seen, hidden, blobs);
  std::sort(blobs.begin(), blobs.end(), [](const Blob& a, const Blob& b) { return a.pixels > b.pixels; });
  return blobs;
}

float SkyShare(const Perception& seen) {
  const engine::IdPicture& things = seen.things;
  if (things.Empty()) return 0.0f;
  const size_t sky = size_t(std::count(things.ids.begin(), things.ids.end(), engine::IdPicture::kNothing));
  return float(sky) / float(things.ids.size());
}

}  // namespace playtest
