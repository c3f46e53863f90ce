/*
 * Draws the interface's icons in code, as white and grey bitmaps with transparency. Each paint
 * function describes its icon with distance functions and passes them as lambdas to an
 * IconPainter, which measures every pixel against them and layers the results in call order.
 * PaintIcon finds the paint function in the kIcons table and returns the finished bitmap, while
 * IconSprite does the same once for each icon and shares the sprite from then on. Subtracting a
 * constant from a distance, as many paint functions do, grows the shape by that much and rounds
 * its corners.
 */
#include "content/screens/icons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "engine/base/log.h"

namespace content {
namespace {

using engine::Bitmap;
using engine::Vec2;

constexpr float kPi = 3.14159265f;

// Shapes are signed distances in icon space: the icon spans -1 to 1 on both axes, y up; negative inside.
float Circle(Vec2 p, Vec2 c, float r) { return glm::length(p - c) - r; }

// `half` is the final half size with the rounding included: the box is first shrunk by `round` and
// the distance then grown by it. With half width 0.17 and round 0.08, a point 0.17 to the side
// gives q.x = 0.08, and 0.08 - 0.08 = 0, so it still lies on the edge. The length term measures
// points outside and the min term points inside.
float Box(Vec2 p, Vec2 c, Vec2 half, float round = 0.0f) {
  const Vec2 q = glm::abs(p - c) - half + Vec2(round);
  return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - round;
}

// A stroke of half width `w` from a to b with round ends.
float Segment(Vec2 p, Vec2 a, Vec2 b, float w) {
  // `h` is how far along the stroke the nearest point lies, from 0 at a to 1 at b. The clamp is
  // what makes the ends round. The two points must differ, because their squared distance is the
  // divisor.
  const Vec2 pa = p - a, ba = b - a;
  const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - w;
}

// A round-jointed stroke through the points.
float Polyline(Vec2 p, std::initializer_list<Vec2> points, float w) {
  // Needs at least one point, as the loop looks one past the first. A single point makes no
  // segment, so the result stays at 1e9 and nothing is painted.
  float d = 1e9f;
  for (auto it = points.begin(); it + 1 != points.end(); ++it) d = std::min(d, Segment(p, *it, *(it + 1), w));
  return d;
}

// Any simple polygon, exact: the nearest edge gives the distance, crossings give the side.
float Polygon(Vec2 p, const Vec2* v, size_t n) {
  // Works with squared distances, so only one square root is needed at the end. Neighbouring
  // vertices must differ, since each edge's squared length is a divisor.
  float d = glm::dot(p - v[0], p - v[0]);
  float s = 1.0f;
  for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
    const Vec2 e = v[j] - v[i], w = p - v[i];
    const Vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
    d = std::min(d, glm::dot(b, b));
    // Tests whether this edge crosses the horizontal line through p to the right of p. Each
    // crossing flips the sign, so an odd number means inside. One end of the height test is
    // inclusive and the other is not, so a vertex shared by two edges isn't counted twice. Either
    // winding order works.
    const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

float Polygon(Vec2 p, std::initializer_list<Vec2> v) { return Polygon(p, v.begin(), v.size()); }

// `w` is half the band's width: a radius of 0.6 with 0.08 covers 0.52 to 0.68 from the centre.
float Ring(Vec2 p, Vec2 c, float r, float w) { return std::abs(glm::length(p - c) - r) - w; }

// An arc of a ring from angle `start` sweeping `sweep` radians anticlockwise, with round ends.
float Arc(Vec2 p, Vec2 c, float r, float w, float start, float sweep) {
  const Vec2 q = p - c;
  float a = std::atan2(q.y, q.x) - start;
  // Wraps the angle into 0 to 2 pi, because atan2 jumps from pi to -pi and the comparison with
  // `sweep` needs one continuous range. With start 0, a point straight below comes out of atan2 as
  // -pi/2 and becomes 3 pi/2, which is past a sweep of pi.
  a -= 2.0f * kPi * std::floor(a / (2.0f * kPi));
  if (a <= sweep) return std::abs(glm::length(q) - r) - w;
  // Beyond the sweep, the nearer of the arc's two end points gives the distance, which forms the
  // round ends.
  const Vec2 e0 = c + r * Vec2(std::cos(start), std::sin(start));
  const Vec2 e1 = c + r * Vec2(std::cos(start + sweep), std::sin(start + sweep));
  return std::min(glm::length(p - e0), glm::length(p - e1)) - w;
}

// Ten vertices, 36 degrees apart, alternate between the outer and inner radius. The first is an
// outer one pointing straight up.
float Star(Vec2 p, Vec2 c, float outer, float inner) {
  std::array<Vec2, 10> v;
  for (size_t i = 0; i < v.size(); ++i) {
    const float a = kPi * 0.5f + float(i) * kPi / 5.0f;
    v[i] = c + (i % 2 ? inner : outer) * Vec2(std::cos(a), std::sin(a));
  }
  return Polygon(p, v.data(), v.size());
}

// Turns the point clockwise, so a shape measured at the result appears turned anticlockwise by
// `radians`. A negative angle leans the shape to the right.
Vec2 Rotate(Vec2 p, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  return {c * p.x + s * p.y, -s * p.x + c * p.y};
}

float Union(float a, float b) { return std::min(a, b); }
// Negating b's distance swaps its inside and outside, so what remains is the part of a that lies
// outside b.
float Subtract(float a, float b) { return std::max(a, -b); }
float Intersect(float a, float b) { return std::max(a, b); }

// Layers shapes into grey and coverage, each over the last, then hands out the bitmap.
class IconPainter {
 public:
  // Pixels start white but fully transparent. The starting grey never mixes into a painted shade,
  // because Fill weighs it by an alpha of 0.
  explicit IconPainter(int pixels)
      : n_(pixels), grey_(size_t(pixels) * pixels, 1.0f), alpha_(size_t(pixels) * pixels, 0.0f) {}

  // Paints the inside of `shape` in `shade` (1 white) over what is there.
  template <class Shape>
  void Fill(Shape shape, float shade = 1.0f) {
    Each(shape, [&](size_t i, float a) {
      // Blends with plain, not premultiplied, alpha, so the mixed grey has to be divided by the
      // new coverage. Shade 0.7 at half coverage over solid white gives (0.35 + 0.5) / 1 = 0.85.
      // Over an empty pixel it gives 0.35 / 0.5, the shade itself. The check keeps the division
      // from meeting zero.
      const float out = a + alpha_[i] * (1.0f - a);
      if (out <= 0.0f) return;
      grey_[i] = (shade * a + grey_[i] * alpha_[i] * (1.0f - a)) / out;
      alpha_[i] = out;
    });
  }
  // Clears the inside of `shape`, so the background shows through.
  template <class Shape>
  void Cut(Shape shape) {
    // Lowers only the coverage and leaves the grey alone. A later Fill can paint into the hole
    // again, so the order of Fill and Cut calls decides the picture.
    Each(shape, [&](size_t i, float a) { alpha_[i] *= 1.0f - a; });
  }

  // Converts to four bytes a pixel, with the same grey in red, green and blue and the coverage in
  // alpha. The top row comes first. Values are clamped before rounding so that they fit a byte.
  Bitmap Result() const {
    Bitmap b;
    b.width = b.height = n_;
    b.rgba.resize(grey_.size() * 4);
    for (size_t i = 0; i < grey_.size(); ++i) {
      const auto g = uint8_t(std::lround(std::clamp(grey_[i], 0.0f, 1.0f) * 255.0f));
      b.rgba[i * 4 + 0] = b.rgba[i * 4 + 1] = b.rgba[i * 4 + 2] = g;
      b.rgba[i * 4 + 3] = uint8_t(std::lround(std::clamp(alpha_[i], 0.0f, 1.0f) * 255.0f));
    }
    return b;
  }

 private:
  // Calls `apply` with each pixel's coverage by the shape: a one-pixel ramp across its edge.
  template <class Shape, class Apply>
  void Each(Shape shape, Apply apply) {
    // The icon is two units wide, so a unit is half the bitmap: 32 pixels at a size of 64.
    const float pixelsPerUnit = float(n_) * 0.5f;
    for (int y = 0; y < n_; ++y)
      for (int x = 0; x < n_; ++x) {
        // Samples the middle of the pixel, and flips y because bitmap rows run downwards while
        // icon space runs up.
        const Vec2 p((float(x) + 0.5f) / pixelsPerUnit - 1.0f, 1.0f - (float(y) + 0.5f) / pixelsPerUnit);
        // The distance is turned into pixels first, so edges are equally soft at each size. Half a
        // pixel inside gives 1, the edge itself 0.5 and half a pixel outside 0.
        const float a = std::clamp(0.5f - shape(p) * pixelsPerUnit, 0.0f, 1.0f);
        if (a > 0.0f) apply(size_t(y) * n_ + x, a);
      }
  }

  // Side of the square bitmap in pixels; both vectors hold n_ * n_ entries, row by row.
  int n_;
  std::vector<float> grey_, alpha_;
};

// Shades: the lit face of an icon is white; shaded faces are darker so the tint shows depth.
constexpr float kLit = 1.0f, kFace = 0.86f, kShade = 0.7f, kDeep = 0.55f;
constexpr float kStroke = 0.13f;  // half width of line icons

void PaintPause(IconPainter& ip) {
  ip.Fill([](Vec2 p) {
    return Union(Box(p, {-0.3f, 0}, {0.17f, 0.64f}, 0.08f), Box(p, {0.3f, 0}, {0.17f, 0.64f}, 0.08f));
  });
}

void PaintPlay(IconPainter& ip) {
  // The 0.1 taken off rounds the triangle and widens it, so its tip reaches 0.7 rather than 0.6.
  ip.Fill([](Vec2 p) { return Polygon(p, {{-0.36f, 0.56f}, {-0.36f, -0.56f}, {0.6f, 0.0f}}) - 0.1f; });
}

void PaintClose(IconPainter& ip) {
  ip.Fill([](Vec2 p) {
    return Union(Segment(p, {-0.55f, -0.55f}, {0.55f, 0.55f}, kStroke),
                 Segment(p, {-0.55f, 0.55f}, {0.55f, -0.55f}, kStroke));
  });
}

void PaintBack(IconPainter& ip) {
  ip.Fill([](Vec2 p) {
    return Union(Polyline(p, {{-0.05f, 0.6f}, {-0.65f, 0.0f}, {-0.05f, -0.6f}}, kStroke),
                 Segment(p, {-0.6f, 0.0f}, {0.65f, 0.0f}, kStroke));
  });
}

void PaintCheck(IconPainter& ip) {
  ip.Fill([](Vec2 p) { return Polyline(p, {{-0.62f, 0.02f}, {-0.2f, -0.44f}, {0.64f, 0.5f}}, 0.15f); });
}

void PaintStar(IconPainter& ip) {
  // The smaller lit star goes on top of the shaded one, which leaves a darker rim around it.
  ip.Fill([](Vec2 p) { return Star(p, {0, -0.04f}, 0.9f, 0.42f) - 0.05f; }, kShade);
  ip.Fill([](Vec2 p) { return Star(p, {0, -0.02f}, 0.62f, 0.3f) - 0.03f; }, kLit);
}

void PaintStarEmpty(IconPainter& ip) {
  // Taking the absolute distance turns the filled star into an outline: all within 0.07 of its
  // edge is painted, on both sides.
  ip.Fill([](Vec2 p) { return std::abs(Star(p, {0, -0.04f}, 0.86f, 0.4f) - 0.02f) - 0.07f; });
}

void PaintLock(IconPainter& ip) {
  ip.Fill(
      [](Vec2 p) {
        // The arc covers the upper half of a ring, and the two legs carry on downwards from its
        // ends at x = -0.34 and 0.34. They stop below the body's top edge at 0.16, so the body
        // painted next hides where they end.
        const float shackle = Union(Arc(p, {0, 0.22f}, 0.34f, 0.1f, 0.0f, kPi),
                                    Union(Segment(p, {-0.34f, 0.22f}, {-0.34f, -0.1f}, 0.1f),
                                          Segment(p, {0.34f, 0.22f}, {0.34f, -0.1f}, 0.1f)));
        return shackle;
      },
      kShade);
  ip.Fill([](Vec2 p) { return Box(p, {0, -0.34f}, {0.62f, 0.5f}, 0.14f); }, kLit);
  ip.Cut([](Vec2 p) {
    return Union(Circle(p, {0, -0.24f}, 0.12f), Box(p, {0, -0.44f}, {0.05f, 0.16f}, 0.03f));
  });
}

void PaintGear(IconPainter& ip) {
  constexpr int kTeeth = 8;
  ip.Fill([](Vec2 p) {
    // Finds the nearest of the eight tooth positions and turns the point back by that angle, so
    // one box on the right-hand side stands for all the teeth. A point at 80 degrees gives 80 /
    // 45, rounded to 2, and is measured at 80 - 90 = -10 degrees.
    const float step = 2.0f * kPi / kTeeth;
    const float sector = std::round(std::atan2(p.y, p.x) / step);
    const Vec2 q = Rotate(p, sector * step);
    return Union(Circle(p, {0, 0}, 0.64f), Box(q, {0.76f, 0}, {0.2f, 0.15f}, 0.05f));
  });
  ip.Fill([](Vec2 p) { return Ring(p, {0, 0}, 0.42f, 0.05f); }, kShade);
  ip.Cut([](Vec2 p) { return Circle(p, {0, 0}, 0.24f); });
}

void PaintCash(IconPainter& ip) {
  // One outline for both notes. The order below matters: back note, then a cut slightly larger
  // than the front note, then the front note inside it. Cutting after the front note would erase
  // it.
  auto note = [](Vec2 p, Vec2 c) { return Box(p, c, {0.78f, 0.46f}, 0.1f); };
  ip.Fill([&](Vec2 p) { return note(p, {0.16f, 0.2f}); }, kDeep);
  ip.Cut([&](Vec2 p) { return note(p, {-0.06f, -0.08f}) - 0.06f; });  // a gap made the two notes
  ip.Fill([&](Vec2 p) { return note(p, {-0.06f, -0.08f}); }, kFace);
  ip.Fill([](Vec2 p) { return std::abs(Box(p, {-0.06f, -0.08f}, {0.6f, 0.3f}, 0.05f)) - 0.03f; }, kLit);
  ip.Fill([](Vec2 p) { return Circle(p, {-0.06f, -0.08f}, 0.2f); }, kLit);
  ip.Cut([](Vec2 p) { return Circle(p, {-0.06f, -0.08f}, 0.09f); });
}

void PaintGoldCoin(IconPainter& ip) {
  ip.Fill([](Vec2 p) { return Circle(p, {0, 0}, 0.9f); }, kShade);
  // Smaller than the disc below and raised by 0.03, so the shaded rim is 0.11 thick at the bottom
  // and 0.05 at the top, which gives the coin its thickness.
  ip.Fill([](Vec2 p) { return Circle(p, {0, 0.03f}, 0.82f); }, kFace);
  ip.Fill([](Vec2 p) { return Ring(p, {0, 0.03f}, 0.64f, 0.045f); }, kLit);
  ip.Fill([](Vec2 p) { return Star(p, {0, 0.0f}, 0.4f, 0.18f) - 0.02f; }, kShade);
}

void PaintShard(IconPainter& ip) {
  // The facets share these corners, so they meet without gaps. The whole outline is painted first,
  // and the left lower facet is simply the part of it that later layers leave uncovered.
  const Vec2 tl{-0.5f, 0.62f}, tr{0.5f, 0.62f}, r{0.9f, 0.16f}, l{-0.9f, 0.16f}, tip{0.0f, -0.9f};
  ip.Fill([&](Vec2 p) { return Polygon(p, {tl, tr, r, tip, l}) - 0.02f; }, kFace);
  ip.Fill([&](Vec2 p) { return Polygon(p, {tl, tr, r, l}); }, kLit);
  ip.Fill([&](Vec2 p) { return Polygon(p, {{0.34f, 0.16f}, r, tip}); }, kDeep);
  ip.Fill([&](Vec2 p) { return Polygon(p, {{-0.34f, 0.16f}, {0.34f, 0.16f}, tip}); }, kShade);
  ip.Fill(
      [&](Vec2 p) {
        return Polygon(p, {{-0.22f, 0.62f}, {0.22f, 0.62f}, {0.34f, 0.16f}, {-0.34f, 0.16f}});
      },
      0.94f);
}

void PaintReload(IconPainter& ip) {
  // The arc ends at 0.62 pi + 1.55 pi = 2.17 pi, about 31 degrees above the right-hand axis, and
  // the arrow head is placed there.
  constexpr float kStart = kPi * 0.62f, kSweep = kPi * 1.55f, kRadius = 0.58f;
  ip.Fill([&](Vec2 p) { return Arc(p, {0, 0}, kRadius, kStroke, kStart, kSweep); });
  // The head points along the arc's direction of travel at its end.
  const float end = kStart + kSweep;
  // `along` is `radial` turned a quarter anticlockwise, the way the sweep runs. Working from these
  // two keeps the head on the arc's end if the angles change.
  const Vec2 radial(std::cos(end), std::sin(end)), along(-radial.y, radial.x);
  const Vec2 at = kRadius * radial;
  ip.Fill([&](Vec2 p) {
    return Polygon(p, {at + radial * 0.32f, at + along * 0.36f, at - radial * 0.32f}) - 0.03f;
  });
}

void PaintCrosshair(IconPainter& ip) {
  ip.Fill([](Vec2 p) {
    float d = Ring(p, {0, 0}, 0.6f, 0.08f);
    d = Union(d, Segment(p, {0, 0.32f}, {0, 0.94f}, 0.07f));
    d = Union(d, Segment(p, {0, -0.32f}, {0, -0.94f}, 0.07f));
    d = Union(d, Segment(p, {0.32f, 0}, {0.94f, 0}, 0.07f));
    d = Union(d, Segment(p, {-0.32f, 0}, {-0.94f, 0}, 0.07f));
    return Union(d, Circle(p, {0, 0}, 0.09f));
  });
}

void PaintFire(IconPainter& ip) {
  // A cartridge standing tilted: an ogive bullet over a casing with a rim.
  constexpr float kTilt = -0.5f;
  // The overlap of two circles set apart by 1.0 forms the pointed nose, and the last term keeps
  // only what is above y = 0.12. Near its base the nose is 0.78 - 0.5 = 0.28 to each side, the
  // same as the casing's half width.
  auto tip = [](Vec2 q) {
    return Intersect(Intersect(Circle(q, {0.5f, 0.1f}, 0.78f), Circle(q, {-0.5f, 0.1f}, 0.78f)), 0.12f - q.y);
  };
  ip.Fill([&](Vec2 p) { return Box(Rotate(p, kTilt), {0, -0.34f}, {0.28f, 0.44f}, 0.04f); }, kFace);
  ip.Fill([&](Vec2 p) { return Box(Rotate(p, kTilt), {0, -0.74f}, {0.32f, 0.07f}, 0.03f); }, kShade);
  ip.Fill([&](Vec2 p) { return tip(Rotate(p, kTilt)); }, kLit);
  // Cut after all the fills, in the same tilted frame, to leave a thin gap between bullet and
  // casing.
  ip.Cut([&](Vec2 p) { return Box(Rotate(p, kTilt), {0, 0.1f}, {0.4f, 0.025f}); });
}

void PaintBoost(IconPainter& ip) {
  ip.Fill([](Vec2 p) {
    return Polygon(p, {{0.2f, 0.96f},
                       {-0.56f, -0.1f},
                       {-0.06f, -0.1f},
                       {-0.2f, -0.96f},
                       {0.56f, 0.14f},
                       {0.06f, 0.14f}}) -
           0.03f;
  });
}

void PaintEnergy(IconPainter& ip) {
  ip.Fill([](Vec2 p) {
    // The absolute distance makes the battery's case hollow, so the cells painted afterwards stand
    // inside it. The second box is its terminal.
    return Union(std::abs(Box(p, {-0.08f, 0}, {0.74f, 0.44f}, 0.14f)) - 0.07f,
                 Box(p, {0.8f, 0}, {0.08f, 0.18f}, 0.04f));
  });
  for (int i = 0; i < 3; ++i) {
    const float x = -0.5f + 0.36f * float(i);
    ip.Fill([x](Vec2 p) { return Box(p, {x, 0}, {0.12f, 0.24f}, 0.04f); }, kFace);
  }
}

void PaintChest(IconPainter& ip) {
  ip.Fill([](Vec2 p) { return Box(p, {0, -0.34f}, {0.86f, 0.44f}, 0.08f); }, kFace);
  ip.Fill(
      [](Vec2 p) {
        return Union(Box(p, {0, 0.32f}, {0.86f, 0.3f}, 0.26f), Box(p, {0, 0.14f}, {0.86f, 0.12f}, 0.04f));
      },
      kLit);
  ip.Fill(
      [](Vec2 p) {
        return Union(Box(p, {-0.52f, 0}, {0.09f, 0.78f}), Box(p, {0.52f, 0}, {0.09f, 0.78f}));
      },
      kDeep);
  // The gap between lid and body runs across the bands too, so it is cut after them. The clasp is
  // painted afterwards and covers its middle.
  ip.Cut([](Vec2 p) { return Box(p, {0, 0.0f}, {0.9f, 0.025f}); });
  ip.Fill([](Vec2 p) { return Box(p, {0, -0.02f}, {0.17f, 0.22f}, 0.05f); }, kLit);
  ip.Cut([](Vec2 p) { return Union(Circle(p, {0, 0.02f}, 0.06f), Box(p, {0, -0.08f}, {0.025f, 0.08f})); });
}

void PaintMapPin(IconPainter& ip) {
  ip.Fill([](Vec2 p) {
    const float head = Circle(p, {0, 0.28f}, 0.56f);
    // The triangle's upper corners lie almost exactly on the head's circle, about 0.56 from its
    // centre, so the pin narrows without a step.
    const float point = Polygon(p, {{-0.49f, 0.01f}, {0.49f, 0.01f}, {0.0f, -0.94f}}) - 0.03f;
    return Union(head, point);
  });
  ip.Cut([](Vec2 p) { return Circle(p, {0, 0.28f}, 0.22f); });
}

void PaintArrow(IconPainter& ip) {
  ip.Fill([](Vec2 p) {
    return Union(Segment(p, {-0.66f, 0}, {0.58f, 0}, kStroke),
                 Polyline(p, {{0.05f, 0.56f}, {0.62f, 0.0f}, {0.05f, -0.56f}}, kStroke));
  });
}

void PaintPlus(IconPainter& ip) {
  ip.Fill([](Vec2 p) {
    return Union(Segment(p, {-0.6f, 0}, {0.6f, 0}, 0.15f), Segment(p, {0, -0.6f}, {0, 0.6f}, 0.15f));
  });
}

void PaintVideo(IconPainter& ip) {
  ip.Fill([](Vec2 p) { return Box(p, {-0.16f, 0}, {0.62f, 0.46f}, 0.14f); });
  ip.Fill([](Vec2 p) { return Polygon(p, {{0.42f, 0.0f}, {0.92f, 0.38f}, {0.92f, -0.38f}}) - 0.04f; }, kFace);
  ip.Cut([](Vec2 p) { return Polygon(p, {{-0.38f, 0.22f}, {-0.38f, -0.22f}, {0.04f, 0.0f}}) - 0.03f; });
}

void PaintGun(IconPainter& ip) {
  // A pistol facing right: slide with serrations and sights over a frame, trigger guard and raked grip.
  constexpr float kRake = 0.28f;
  ip.Fill(
      [](Vec2 p) {
        return Box(Rotate(p - Vec2(-0.42f, -0.3f), kRake), {0, 0}, {0.19f, 0.4f}, 0.07f);
      },
      kShade);
  ip.Fill([](Vec2 p) { return Box(p, {0.14f, 0.08f}, {0.66f, 0.1f}, 0.04f); }, kFace);
  ip.Fill(
      [](Vec2 p) {
        // A smaller circle taken out of a larger one leaves a ring, and the next line keeps only
        // the part below y = 0.02, which forms the trigger guard.
        const float guard = Subtract(Circle(p, {0.06f, -0.06f}, 0.22f), Circle(p, {0.06f, -0.06f}, 0.13f));
        return Intersect(guard, p.y - 0.02f);
      },
      kFace);
  ip.Fill([](Vec2 p) { return Segment(p, {0.04f, 0.0f}, {0.0f, -0.12f}, 0.035f); }, kDeep);
  ip.Fill([](Vec2 p) { return Box(p, {0.1f, 0.33f}, {0.8f, 0.16f}, 0.04f); }, kLit);
  ip.Fill(
      [](Vec2 p) {
        return Union(Box(p, {-0.6f, 0.52f}, {0.07f, 0.05f}), Box(p, {0.8f, 0.52f}, {0.04f, 0.05f}));
      },
      kFace);
  for (int i = 0; i < 4; ++i) {
    // Four narrow grooves, centred from -0.58 to -0.31, near the rear end of the slide. They are
    // cut after the slide is painted, since its fill would close them again.
    const float x = -0.58f + 0.09f * float(i);
    ip.Cut([x](Vec2 p) { return Box(p, {x, 0.33f}, {0.018f, 0.11f}); });
  }
}

void PaintGoldBar(IconPainter& ip) {
  // An ingot seen from the front and above: a lit top, a front face and a shaded end.
  ip.Fill(
      [](Vec2 p) {
        return Polygon(p, {{-0.9f, -0.5f}, {0.9f, -0.5f}, {0.62f, 0.06f}, {-0.62f, 0.06f}}) - 0.04f;
      },
      kFace);
  ip.Fill(
      [](Vec2 p) {
        // Begins with the front face's right edge, from (0.9, -0.5) to (0.62, 0.06), so the end
        // joins the front along it.
        return Polygon(p, {{0.9f, -0.5f}, {0.62f, 0.06f}, {0.5f, 0.3f}, {0.74f, -0.28f}}) - 0.02f;
      },
      kShade);
  ip.Fill(
      [](Vec2 p) {
        return Polygon(p, {{-0.62f, 0.06f}, {0.62f, 0.06f}, {0.46f, 0.36f}, {-0.46f, 0.36f}}) - 0.03f;
      },
      kLit);
  ip.Fill([](Vec2 p) { return Box(p, {0, -0.22f}, {0.34f, 0.09f}, 0.04f); }, kLit);
}

void PaintSight(IconPainter& ip) {
  // Iron sights as the shooter sees them: the front post between the rear sight's two ears, their tops
  // level, under the mark they line up on.
  ip.Fill(
      [](Vec2 p) {
        return Union(
            Box(p, {0, -0.62f}, {0.86f, 0.16f}, 0.06f),
            Union(Box(p, {-0.5f, -0.3f}, {0.3f, 0.3f}, 0.05f), Box(p, {0.5f, -0.3f}, {0.3f, 0.3f}, 0.05f)));
      },
      kFace);
  // The post's top is at -0.36 + 0.36 = 0 and the ears' at -0.3 + 0.3 = 0. Moving one means moving
  // the other to keep them level.
  ip.Fill([](Vec2 p) { return Box(p, {0, -0.36f}, {0.08f, 0.36f}, 0.02f); }, kLit);
  ip.Fill(
      [](Vec2 p) {
        return Union(Circle(p, {-0.5f, -0.05f}, 0.06f), Circle(p, {0.5f, -0.05f}, 0.06f));
      },
      kDeep);
  ip.Fill([](Vec2 p) { return Ring(p, {0, 0.48f}, 0.26f, 0.07f); }, kLit);
  ip.Fill([](Vec2 p) { return Circle(p, {0, 0.48f}, 0.07f); }, kLit);
}

void PaintInfinity(IconPainter& ip) {
  // Each ring reaches 0.43 from its centre while the centres lie 0.4 from the middle, so the two
  // overlap slightly and read as one figure.
  ip.Fill([](Vec2 p) { return Union(Ring(p, {-0.4f, 0}, 0.32f, 0.11f), Ring(p, {0.4f, 0}, 0.32f, 0.11f)); });
}

// Ties an icon to its name and its paint function.
struct IconRow {
  Icon icon;
  std::string_view name;
  void (*paint)(IconPainter&);
};

// The rows must follow the order of the Icon enum, because RowOf uses the enum value as the index.
constexpr IconRow kIcons[] = {
    {Icon::Pause, "pause", PaintPause},
    {Icon::Play, "play", PaintPlay},
    {Icon::Close, "close", PaintClose},
    {Icon::Back, "back", PaintBack},
    {Icon::Check, "check", PaintCheck},
    {Icon::Star, "star", PaintStar},
    {Icon::StarEmpty, "star_empty", PaintStarEmpty},
    {Icon::Lock, "lock", PaintLock},
    {Icon::Gear, "gear", PaintGear},
    {Icon::Cash, "cash", PaintCash},
    {Icon::GoldCoin, "gold_coin", PaintGoldCoin},
    {Icon::Shard, "shard", PaintShard},
    {Icon::Reload, "reload", PaintReload},
    {Icon::Crosshair, "crosshair", PaintCrosshair},
    {Icon::Fire, "fire", PaintFire},
    {Icon::Boost, "boost", PaintBoost},
    {Icon::Energy, "energy", PaintEnergy},
    {Icon::Chest, "chest", PaintChest},
    {Icon::MapPin, "map_pin", PaintMapPin},
    {Icon::Arrow, "arrow", PaintArrow},
    {Icon::Plus, "plus", PaintPlus},
    {Icon::Video, "video", PaintVideo},
    {Icon::Gun, "gun", PaintGun},
    {Icon::GoldBar, "gold_bar", PaintGoldBar},
    {Icon::Sight, "sight", PaintSight},
    {Icon::Infinity, "infinity", PaintInfinity},
};
// Checks only the number of rows. A row in the wrong place still compiles and is caught by RowOf
// when the icon is asked for.
static_assert(std::size(kIcons) == size_t(Icon::Count), "every icon needs a row");

// Returns null for Icon::Count, for a value outside the enum and for a row out of order. A
// negative value becomes a huge size_t and fails the range check too.
const IconRow* RowOf(Icon icon) {
  const auto i = size_t(icon);
  return i < std::size(kIcons) && kIcons[i].icon == icon ? &kIcons[i] : nullptr;
}

}  // namespace

// Bad input is logged and still yields a usable bitmap, fully transparent and at least one pixel
// wide, so callers don't have to handle an empty one.
Bitmap PaintIcon(Icon icon, int pixels) {
  const IconRow* row = RowOf(icon);
  if (!row || pixels <= 0) {
    engine::LogError("PaintIcon: no icon {} at {} pixels; pass one of the Icon values and a positive size",
                     int(icon), pixels);
    return IconPainter(std::max(pixels, 1)).Result();
  }
  IconPainter painter(pixels);
  row->paint(painter);
  return painter.Result();
}

// Paints an icon on first use, at PaintIcon's default size, and returns the same shared sprite on
// later calls, so a change to it shows wherever it is used. An unknown icon is logged and gives
// null. The check must come before the cache is indexed, since the array has no slot for such a
// value. Slots are filled without a lock, so calls belong on one thread.
std::shared_ptr<engine::Sprite> IconSprite(Icon icon) {
  static std::array<std::shared_ptr<engine::Sprite>, size_t(Icon::Count)> cache;
  if (!RowOf(icon)) {
    engine::LogError("IconSprite: no icon {}; pass one of the Icon values", int(icon));
    return nullptr;
  }
  auto& slot = cache[size_t(icon)];
  if (!slot) slot = engine::Sprite::FromBitmap(PaintIcon(icon));
  return slot;
}

// The view points at a string literal, so it stays valid for the whole run; a value without a row
// gives "unknown".
std::string_view IconName(Icon icon) {
  const IconRow* row = RowOf(icon);
  return row ? row->name : "unknown";
}

}  // namespace content
