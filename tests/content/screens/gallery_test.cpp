// Draws the sample pages through a real off-screen context at 4:3, 16:9 and 21:9 into
// /tmp/polvar_theme/PAGE_ASPECT.png for a person to judge, and checks on the pixels that a held button and
// a disabled one look unlike the buttons beside them.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/screens/gallery.h"
#include "content/screens/text_check.h"
#include "engine/render/gl_context.h"
#include "ui/ui_fixture.h"

namespace content::testing {
namespace {

using engine::GlContext;

struct Shot {
  const char* name;
  int width, height;
};
constexpr Shot kShots[] = {{"4x3", 1440, 1080}, {"16x9", 1920, 1080}, {"21x9", 2520, 1080}};
constexpr const char* kFolder = "/tmp/polvar_theme";

class GalleryTest : public engine::testing::UiTest {
 protected:
  // Opens a drawing context of the shot's size, or says why there is none.
  bool Open(const Shot& shot, std::string* error) {
    gl.reset();
    gl = GlContext::CreateOffscreen(shot.width, shot.height, error);
    if (!gl) return false;
    gl->MakeCurrent();
    engine::Screen::SetSize(shot.width, shot.height);
    width = shot.width;
    height = shot.height;
    return true;
  }
  void TearDown() override {
    gl.reset();
    UiTest::TearDown();
  }
  // The colour at a screen point (pixels, origin bottom left) of the last read.
  engine::Color At(Vec2 p) const {
    const int x = std::clamp(int(p.x), 0, width - 1), y = std::clamp(int(p.y), 0, height - 1);
    const size_t i = (size_t(height - 1 - y) * size_t(width) + size_t(x)) * 4;
    return {pixels[i] / 255.0f, pixels[i + 1] / 255.0f, pixels[i + 2] / 255.0f, 1.0f};
  }
  // The colour of a button's face near its lower edge, clear of its icon and label.
  engine::Color FaceOf(const engine::Button& b) const {
    const engine::Rect r = b.GetObject().FindChild("face")->GetComponent<engine::UiRect>()->ScreenRect();
    const bool round = b.GetComponent<w::ThemedButton>()->style.round;
    return At(round ? Vec2(r.Center().x, r.y + r.height * 0.12f)
                    : Vec2(r.x + r.height * 0.4f, r.y + r.height * 0.15f));
  }

  std::unique_ptr<GlContext> gl;
  std::vector<uint8_t> pixels;
  int width = 0, height = 0;
};

float Distance(engine::Color a, engine::Color b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST_F(GalleryTest, PagesDrawAtEveryAspectWithHeldAndDisabledButtonsApart) {
  std::filesystem::create_directories(kFolder);
  for (const PageInfo& info : kPages)
    for (const Shot& shot : kShots) {
      if (info.page == Page::Icons && shot.width != 1920) continue;  // the sheet is centred; one is enough
      std::string error;
      if (!Open(shot, &error)) GTEST_SKIP() << "no OpenGL ES: " << error;
      Gallery g = BuildGallery(info.page);
      Run(1);
      if (g.pressed) Down(1, g.pressed->GetComponent<engine::UiRect>()->ScreenRect().Center());
      Run(1);
      pixels = gl->ReadPixels();
      const std::string path = std::string(kFolder) + "/" + info.name + "_" + shot.name + ".png";
      ASSERT_TRUE(engine::WritePng(path, width, height, pixels)) << path;
      ExpectTextsReadable(*g.canvas, {float(width), float(height)},
                          std::string(info.name) + " at " + shot.name);

      if (g.pressed && g.disabled && !g.normal.empty()) {
        // Held and disabled buttons are told apart from one of the same style that is left alone.
        const auto& pressedStyle = g.pressed->GetComponent<w::ThemedButton>()->style;
        const auto& disabledStyle = g.disabled->GetComponent<w::ThemedButton>()->style;
        for (engine::Button* b : g.normal) {
          const auto* look = b->GetComponent<w::ThemedButton>();
          if (!look) continue;
          const std::string where = std::string(info.name) + " " + shot.name + " " + b->GetObject().Name();
          if (look->style.fill == pressedStyle.fill) {
            EXPECT_GT(Distance(FaceOf(*b), FaceOf(*g.pressed)), 0.1f) << where << " beside the held button";
          }
          if (look->style.fill == disabledStyle.fill) {
            EXPECT_GT(Distance(FaceOf(*b), FaceOf(*g.disabled)), 0.3f)
                << where << " beside the disabled button";
          }
        }
      }
      engine::Input::FeedTouchUp(1, {0.0f, 0.0f});
      engine::Destroy(*g.canvas);
      Run(1);
    }
}

}  // namespace
}  // namespace content::testing
