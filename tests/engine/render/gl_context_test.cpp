#include "engine/render/gl_context.h"

#include <gtest/gtest.h>

#include <GLES3/gl3.h>

#include <filesystem>
#include <fstream>

#include "engine/render/texture.h"

namespace engine {
namespace {

TEST(GlContext, OffscreenClearReadsBackWithRowsTopFirst) {
  std::string error;
  auto context = GlContext::CreateOffscreen(64, 32, &error);
  ASSERT_TRUE(context) << error;
  EXPECT_EQ(context->Width(), 64);
  EXPECT_EQ(context->Height(), 32);
  EXPECT_NE(context->DefaultFramebuffer(), 0u);

  // Bottom half green, top half red, so a flipped read-back shows.
  glBindFramebuffer(GL_FRAMEBUFFER, context->DefaultFramebuffer());
  glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 16, 64, 16);
  glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);

  std::vector<uint8_t> pixels = context->ReadPixels();
  ASSERT_EQ(pixels.size(), 64u * 32u * 4u);
  auto at = [&](int x, int y) { return &pixels[(size_t(y) * 64 + size_t(x)) * 4]; };
  EXPECT_EQ(at(5, 2)[0], 255);  // first row: the top, red
  EXPECT_EQ(at(5, 2)[1], 0);
  EXPECT_EQ(at(5, 30)[0], 0);  // last rows: the bottom, green
  EXPECT_EQ(at(5, 30)[1], 255);
  EXPECT_EQ(at(5, 30)[3], 255);

  context->Resize(20, 10);
  EXPECT_EQ(context->ReadPixels().size(), 20u * 10u * 4u);
}

TEST(GlContext, ClosingOneOffscreenContextLeavesAnotherWorking) {
  std::string error;
  auto first = GlContext::CreateOffscreen(8, 8, &error);
  ASSERT_TRUE(first) << error;
  GlContext::CreateOffscreen(8, 8, &error).reset();  // the two share one EGL display
  first->MakeCurrent();
  glBindFramebuffer(GL_FRAMEBUFFER, first->DefaultFramebuffer());
  glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  const std::vector<uint8_t> pixels = first->ReadPixels();
  ASSERT_EQ(pixels.size(), 8u * 8u * 4u);
  EXPECT_EQ(pixels[2], 255);
  EXPECT_NE(glGetString(GL_VERSION), nullptr);
}

TEST(GlContext, WritesPngAndRefusesBadInput) {
  const std::vector<uint8_t> pixels(size_t{4} * 3 * 4, 200);
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "polvar_png_test.png";
  ASSERT_TRUE(WritePng(path.string(), 4, 3, pixels));
  std::ifstream in(path, std::ios::binary);
  char magic[4] = {};
  in.read(magic, 4);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  std::filesystem::remove(path);

  EXPECT_FALSE(WritePng(path.string(), 5, 3, pixels));  // too few pixels for the size
  EXPECT_FALSE(WritePng("/nonexistent-folder/x.png", 4, 3, pixels));
}

// A texture keeps its pixels on the CPU, clips updates to the image, and survives a change of context.
TEST(Texture, UploadsLazilyClipsUpdatesAndOutlivesItsContext) {
  const uint8_t blue[4] = {0, 0, 255, 255};
  auto texture = Texture::FromPixels(1, 1, blue);
  std::vector<uint8_t> white(size_t{4} * 4 * 4, 255);
  texture = Texture::FromPixels(4, 4, white.data());
  const std::vector<uint8_t> patch(size_t{3} * 3 * 4, 7);
  texture->Update(2, 2, 3, 3, patch.data());  // hangs over the corner: only 2x2 lands
  EXPECT_EQ(texture->Pixels()[size_t{3 * 4 + 3} * 4], 7);
  EXPECT_EQ(texture->Pixels()[size_t{1 * 4 + 1} * 4], 255);

  for (int round = 0; round < 2; ++round) {
    std::string error;
    auto context = GlContext::CreateOffscreen(4, 4, &error);
    ASSERT_TRUE(context) << error;
    const uint32_t name = texture->Bind();
    ASSERT_NE(name, 0u);
    // Draw the texture back by attaching it to a framebuffer and reading it.
    GLuint fb = 0;
    glGenFramebuffers(1, &fb);
    glBindFramebuffer(GL_FRAMEBUFFER, fb);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));
    uint8_t px[4] = {};
    glReadPixels(3, 3, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);  // row 3 of the upload
    EXPECT_EQ(px[0], 7);
    glDeleteFramebuffers(1, &fb);
  }
}

}  // namespace
}  // namespace engine
