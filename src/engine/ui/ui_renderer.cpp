/*
 * Draws a finished list with one shader, one vertex array and two buffers that are refilled on
 * each draw. GL names belong to a context, so Ready creates them at the first draw and again when
 * the context generation changes, before Draw touches any other GL state. Draw then sets the
 * blending and depth rules, uploads the geometry and goes through the batches in order, clipping
 * with the scissor test.
 */
#include "engine/ui/ui_renderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <string>

#include "engine/base/log.h"
#include "engine/render/gl.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_draw_list.h"

namespace engine {
namespace {

// GL takes a byte offset into the bound buffer dressed as a pointer.
const void* BufferOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): the GL interface asks it
}

// The attribute locations must match the indices that Ready sets up.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMvp;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uMvp * vec4(aPosition, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

}  // namespace

UiRenderer::UiRenderer() {
  const uint8_t white[4] = {255, 255, 255, 255};
  // White times the vertex colour is the vertex colour, so batches without a texture can use the
  // same shader.
  white_ = Texture::FromPixels(1, 1, white, TextureFilter::Nearest);
}

UiRenderer::~UiRenderer() { Release(); }

void UiRenderer::Release() {
  // Names of a context that is gone are forgotten, never deleted in another context.
  if (generation_ == gl::ContextGeneration() && vao_) {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
  }
  // Dropping the program is what makes Ready build everything anew at the next draw.
  program_.reset();
  vao_ = vbo_ = ibo_ = 0;
}

bool UiRenderer::Ready() {
  if (program_ && generation_ == gl::ContextGeneration()) return true;
  // A failed build is not tried again in the same context, which keeps the error from being logged
  // on every draw.
  if (failed_ && generation_ == gl::ContextGeneration()) return false;
  Release();
  // Stored after Release, which compares the old generation to decide whether the names may be
  // deleted.
  generation_ = gl::ContextGeneration();
  // Set ahead and cleared at the end, so the early return leaves the failure on record.
  failed_ = true;
  auto program = std::make_unique<ShaderProgram>();
  std::string error;
  if (!program->Build(kVertexShader, kFragmentShader, &error)) {
    LogError("The interface shader cannot be built ({}); the interface is not drawn", error);
    return false;
  }
  program_ = std::move(program);
  mvpLocation_ = program_->Uniform("uMvp");
  textureLocation_ = program_->Uniform("uTexture");
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // The vertex array remembers this binding, and each attribute pointer remembers the vertex
  // buffer bound when it is set.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  const auto stride = GLsizei(sizeof(UiVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  // Normalised, so bytes 0 to 255 reach the shader as 0 to 1.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, BufferOffset(offsetof(UiVertex, color)));
  glBindVertexArray(0);
  failed_ = false;
  return true;
}

void UiRenderer::Draw(const UiDrawList& list, int x, int y, int width, int height) {
  if (list.batches.empty() || width <= 0 || height <= 0 || !Ready()) return;
  glViewport(x, y, width, height);
  program_->Use();
  // Screen lists are already in pixels from the bottom left; the deep range leaves room for
  // elements turned out of the plane.
  const Mat4 mvp = list.world ? list.viewProjection
                              : glm::ortho(0.0f, float(width), 0.0f, float(height), -1000.0f, 1000.0f);
  glUniformMatrix4fv(mvpLocation_, 1, GL_FALSE, glm::value_ptr(mvp));
  glUniform1i(textureLocation_, 0);
  glActiveTexture(GL_TEXTURE0);

  glEnable(GL_BLEND);
  // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.75, where the colour
  // factors would give 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Mirrored elements and world canvases seen from behind have reversed winding and would vanish
  // with culling on.
  glDisable(GL_CULL_FACE);
  // Without depth writes, graphics in one plane cover each other by drawing order alone.
  glDepthMask(GL_FALSE);
  if (list.world) {  // world canvases hide behind what stands in front of them
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
  } else {
    glDisable(GL_DEPTH_TEST);
  }

  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices.size() * sizeof(UiVertex)), list.vertices.data(),
               GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.indices.size() * sizeof(uint32_t)),
               list.indices.data(), GL_STREAM_DRAW);
  for (const UiBatch& b : list.batches) {
    if (b.clipped) {
      // Rounds outwards to whole pixels: a clip from 10.4 to 20.2 starts at 10 and is 11 wide.
      const int x = int(std::floor(b.clip.x)), y = int(std::floor(b.clip.y));
      const int w = int(std::ceil(b.clip.x + b.clip.width)) - x,
                h = int(std::ceil(b.clip.y + b.clip.height)) - y;
      if (w <= 0 || h <= 0) continue;
      glEnable(GL_SCISSOR_TEST);
      glScissor(x, y, w, h);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, (b.texture ? b.texture : white_)->Bind());
    // The batch counts in indices but GL wants bytes: a first index of 6 is offset 24.
    glDrawElements(GL_TRIANGLES, GLsizei(b.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(size_t(b.firstIndex) * sizeof(uint32_t)));
  }
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  // Depth clears obey this mask, so leaving it off would stop a later clear from working.
  // Blending, culling and the depth test stay as set above.
  glDepthMask(GL_TRUE);
}

}  // namespace engine
