// Image meshes: fills by amount and origin, sliced corners.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/sprite.h"

namespace engine {
namespace {

struct FillCase {
  FillMethod method;
  int origin;
  float amount;
  Vec2 mustCover;     // a point (fractions of the rectangle) inside the filled part
  Vec2 mustNotCover;  // a point outside it
};

bool Covers(const UiMesh& m, Vec2 p) {
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const Vec2 a(m.vertices[m.indices[i]].position), b(m.vertices[m.indices[i + 1]].position),
        c(m.vertices[m.indices[i + 2]].position);
    auto side = [&](Vec2 u, Vec2 v) { return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x); };
    const float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
    if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
  }
  return false;
}

TEST(UiImage, FillsCoverTheirShareFromTheirOrigin) {
  constexpr FillCase kCases[] = {
      {FillMethod::Horizontal, FillOrigin::kLeft, 0.25f, {0.1f, 0.5f}, {0.4f, 0.5f}},
      {FillMethod::Horizontal, FillOrigin::kRight, 0.25f, {0.9f, 0.5f}, {0.6f, 0.5f}},
      {FillMethod::Vertical, FillOrigin::kTop, 0.5f, {0.5f, 0.9f}, {0.5f, 0.3f}},
      {FillMethod::Vertical, FillOrigin::kBottom, 0.5f, {0.5f, 0.1f}, {0.5f, 0.7f}},
      // Clockwise from the top: a quarter covers the upper right.
      {FillMethod::Radial360, FillOrigin::kRadialTop, 0.25f, {0.7f, 0.7f}, {0.3f, 0.7f}},
      {FillMethod::Radial360, FillOrigin::kRadialBottom, 0.75f, {0.2f, 0.8f}, {0.8f, 0.2f}},
  };
  const Rect rect{0, 0, 200, 100};
  for (const FillCase& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "method " << int(c.method) << " origin " << c.origin);
    UiMesh m;
    BuildFilledMesh(m, rect, nullptr, c.method, c.origin, c.amount, true, true, 1.0f, 0xffffffffu);
    EXPECT_NEAR(m.Area(), rect.width * rect.height * c.amount, 0.5f);
    EXPECT_TRUE(Covers(m, rect.PointAt(c.mustCover)));
    EXPECT_FALSE(Covers(m, rect.PointAt(c.mustNotCover)));
  }
  UiMesh none;
  BuildFilledMesh(none, rect, nullptr, FillMethod::Radial360, 0, 0.0f, true, true, 1.0f, 0xffffffffu);
  EXPECT_TRUE(none.indices.empty());
  UiMesh over;
  BuildFilledMesh(over, rect, nullptr, FillMethod::Horizontal, 0, 3.0f, true, true, 1.0f, 0xffffffffu);
  EXPECT_NEAR(over.Area(), rect.width * rect.height, 0.5f);  // amounts beyond 1 are the whole
}

TEST(UiImage, SlicedPanelsKeepCornersAtAnySize) {
  const auto sprite = SpriteKit::RoundedRect(12);
  UiMesh m;
  BuildSlicedMesh(m, {0, 0, 300, 80}, *sprite, 1.0f, 0xffffffffu);
  ASSERT_EQ(m.vertices.size(), 9u * 4u);
  // The lower-left corner piece keeps the sprite's border size however large the panel.
  EXPECT_EQ(Vec2(m.vertices[2].position), Vec2(13, 13));
  EXPECT_NEAR(m.Area(), 300.0f * 80.0f, 0.5f);
  // The painted shape is rounded: its corner pixel is clear, its middle opaque.
  const Bitmap b = SpriteKit::PaintRoundedRect(40, 40, 12, 0);
  EXPECT_EQ(b.Alpha(0, 0), 0);
  EXPECT_EQ(b.Alpha(20, 20), 255);
}

}  // namespace
}  // namespace engine
