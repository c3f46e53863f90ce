#include "engine/render/edge_smoothing.h"

#include <string>

#include "engine/base/log.h"
#include "engine/render/gl.h"

namespace engine {

namespace {

// A triangle that covers the screen, its corners made from the vertex number.
constexpr const char* kVertex = R"(#version 300 es
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The four diagonal neighbours tell how brightness runs across the pixel; where it changes enough, the
// mean of two filtered taps along the edge, up to four pixels either side, replaces the pixel. Every lookup
// costs every pixel on a software rasteriser, whatever a branch would skip: there are seven, and the five
// that read whole pixels skip filtering.
constexpr const char* kFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform sampler2D uPicture;
uniform vec2 uTexel;
out vec4 fragColor;
const vec3 kLuma = vec3(0.299, 0.587, 0.114);
const float kThreshold = 0.06;  // contrast below which a pixel is left as it is
const float kReach = 4.0;       // pixels the taps may lie from the pixel along an edge
void main() {
  ivec2 at = ivec2(gl_FragCoord.xy);
  vec3 centre = texelFetch(uPicture, at, 0).rgb;
  float nw = dot(texelFetch(uPicture, at + ivec2(-1, 1), 0).rgb, kLuma);
  float ne = dot(texelFetch(uPicture, at + ivec2(1, 1), 0).rgb, kLuma);
  float sw = dot(texelFetch(uPicture, at + ivec2(-1, -1), 0).rgb, kLuma);
  float se = dot(texelFetch(uPicture, at + ivec2(1, -1), 0).rgb, kLuma);
  float m = dot(centre, kLuma);
  float lo = min(m, min(min(nw, ne), min(sw, se)));
  float hi = max(m, max(max(nw, ne), max(sw, se)));
  // Across the edge brightness changes most; the blend runs at right angles to that.
  vec2 along = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
  float shortest = min(abs(along.x), abs(along.y)) + 1e-3;
  along = clamp(0.5 * along / shortest, -kReach, kReach) * uTexel;
  vec3 blended = 0.5 * (texture(uPicture, vUv - along).rgb + texture(uPicture, vUv + along).rgb);
  float b = dot(blended, kLuma);
  // A blend that strays outside the neighbourhood's brightness has crossed a detail: keep the pixel.
  bool edge = hi - lo > max(kThreshold, hi * 0.125) && b >= lo && b <= hi;
  fragColor = vec4(edge ? blended : centre, 1.0);
}
)";

}  // namespace

EdgeSmoothing::~EdgeSmoothing() {
  if (emptyVao_ && generation_ == gl::ContextGeneration()) glDeleteVertexArrays(1, &emptyVao_);
}

bool EdgeSmoothing::Ready() {
  if (generation_ == gl::ContextGeneration()) return !failed_;
  generation_ = gl::ContextGeneration();
  emptyVao_ = 0;  // a name of a context that is gone died with it
  program_ = std::make_unique<ShaderProgram>();
  std::string why;
  failed_ = !program_->Build(kVertex, kFragment, &why);
  if (failed_) {
    LogError("The edge smoothing pass does not build, so edges stay as drawn: {}", why);
    return false;
  }
  glGenVertexArrays(1, &emptyVao_);
  return true;
}

bool EdgeSmoothing::Draw(uint32_t texture, int width, int height, uint32_t framebuffer) {
  if (!Ready()) return false;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  program_->Use();
  glUniform1i(program_->Uniform("uPicture"), 0);
  glUniform2f(program_->Uniform("uTexel"), 1.0f / float(width), 1.0f / float(height));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  return true;
}

}  // namespace engine
