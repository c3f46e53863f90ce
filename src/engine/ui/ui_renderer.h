#pragma once
// Draws canvas draw lists with the interface's own small OpenGL ES 3.0 shader: textured, vertex-coloured
// triangles with alpha blending, scissor clipping for masks, and depth testing for world canvases.
#include <cstdint>
#include <memory>

namespace engine {

struct UiDrawList;
class Texture;
class ShaderProgram;

class UiRenderer {
 public:
  UiRenderer();
  ~UiRenderer();
  // Draws into the bound framebuffer, whose size is `width` x `height` pixels. Needs a current context.
  void Draw(const UiDrawList& list, int width, int height) { Draw(list, 0, 0, width, height); }
  // The same into the part of it from (`x`, `y`), as a camera's viewport.
  void Draw(const UiDrawList& list, int x, int y, int width, int height);

 private:
  bool Ready();  // makes the shader and buffers for the current context; false when they cannot be made
  void Release();

  uint64_t generation_ = 0;  // of the context the GL objects below belong to
  std::unique_ptr<ShaderProgram> program_;
  uint32_t vao_ = 0, vbo_ = 0, ibo_ = 0;
  int mvpLocation_ = -1, textureLocation_ = -1;
  std::shared_ptr<Texture> white_;
  bool failed_ = false;
};

}  // namespace engine
