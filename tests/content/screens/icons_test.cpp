// Every drawn icon: something a player can see in the middle of its square, soft edges, and white to grey
// shades only, so that an image's tint alone gives it its colour.
#include <gtest/gtest.h>

#include "content/screens/icons.h"
#include "engine_fixture.h"

namespace content {
namespace {

class IconsTest : public engine::testing::EngineTest {};

TEST_F(IconsTest, EveryIconPaintsAShapeWithSoftEdgesInGreyOnly) {
  constexpr int kPixels = 64;
  for (int i = 0; i < int(Icon::Count); ++i) {
    const Icon icon = Icon(i);
    const engine::Bitmap b = PaintIcon(icon, kPixels);
    ASSERT_EQ(b.width, kPixels);
    ASSERT_EQ(b.height, kPixels);
    int solid = 0, partial = 0;
    for (int y = 0; y < kPixels; ++y)
      for (int x = 0; x < kPixels; ++x) {
        const uint8_t* p = &b.rgba[(size_t(y) * kPixels + x) * 4];
        EXPECT_TRUE(p[0] == p[1] && p[1] == p[2]) << IconName(icon) << " is coloured at " << x << "," << y;
        solid += p[3] == 255;
        partial += p[3] > 0 && p[3] < 255;
      }
    const float covered = float(solid) / float(kPixels * kPixels);
    EXPECT_GT(covered, 0.05f) << IconName(icon) << " is nearly empty";
    EXPECT_LT(covered, 0.8f) << IconName(icon) << " fills its square";
    EXPECT_GT(partial, kPixels) << IconName(icon) << " has hard edges";
    EXPECT_EQ(b.Alpha(0, 0), 0) << IconName(icon) << " reaches its corner";
    EXPECT_NE(IconName(icon), "unknown");
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(IconsTest, AnUnknownIconIsALoggedErrorAndAnEmptyPicture) {
  const engine::Bitmap b = PaintIcon(Icon::Count, 16);
  EXPECT_TRUE(LoggedErrorContaining("pass one of the Icon values"));
  for (size_t i = 3; i < b.rgba.size(); i += 4) EXPECT_EQ(b.rgba[i], 0);
  EXPECT_EQ(IconSprite(Icon::Count), nullptr);
  EXPECT_EQ(IconSprite(Icon::Star), IconSprite(Icon::Star));  // painted once, then shared
}

}  // namespace
}  // namespace content
