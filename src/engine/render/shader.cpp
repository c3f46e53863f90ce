/*
 * Turns a pair of GLSL sources into a linked program, and tells GL how mesh vertices and instance
 * records lie in their buffers. Build compiles both stages and then links; a failure at any step
 * returns false, with the log in the caller's string if one was given. Uniform needs a successful
 * Build first, since locations exist only in a linked program.
 */
#include "engine/render/shader.h"

#include <vector>

#include "engine/render/gl.h"
#include "engine/render/gpu_layout.h"

namespace engine {

namespace {
// Returns 0 on failure with the shader already deleted, so a caller has only a non-zero result to
// free.
GLuint Compile(GLenum kind, const char* source, std::string* error) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The reported length counts the closing zero and is 0 when there is no log; one zeroed byte
  // then still reads as an empty string.
  std::vector<char> log(size_t(length > 1 ? length : 1));
  glGetShaderInfoLog(shader, GLsizei(log.size()), nullptr, log.data());
  if (error)
    *error = std::string(kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log.data();
  glDeleteShader(shader);
  return 0;
}
}  // namespace

ShaderProgram::~ShaderProgram() {
  if (program_ && generation_ == gl::ContextGeneration()) glDeleteProgram(program_);
}

bool ShaderProgram::Build(const char* vertexSource, const char* fragmentSource, std::string* error) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
  if (!vs) return false;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  program_ = glCreateProgram();
  generation_ = gl::ContextGeneration();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // While attached, the shaders are only marked for deletion; GL frees them along with the
  // program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok) return true;
  char log[2048] = {};
  glGetProgramInfoLog(program_, sizeof log, nullptr, log);
  if (error) *error = std::string("link: ") + log;
  glDeleteProgram(program_);
  program_ = 0;
  return false;
}

void ShaderProgram::Use() const { glUseProgram(program_); }

int ShaderProgram::Uniform(const char* name) {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  const int location = glGetUniformLocation(program_, name);
  // A -1 is stored too, so a name the program lacks is looked up in GL only once.
  uniforms_.emplace(name, location);
  return location;
}

namespace gpu {

// Each pointer call records the buffer bound to GL_ARRAY_BUFFER at that moment, so the vertex
// buffer must be bound first.
void DescribeMeshVertex() {
  const GLsizei stride = sizeof(MeshVertex);
  glEnableVertexAttribArray(kPosition);
  glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(MeshVertex, position));
  glEnableVertexAttribArray(kNormal);
  glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(MeshVertex, normal));
  glEnableVertexAttribArray(kColor);
  glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(MeshVertex, color));
  glEnableVertexAttribArray(kUv);
  glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(MeshVertex, uv));
}

// `offset` is the byte where the first instance to draw begins, so one buffer can hold several
// runs of instances.
void DescribeInstances(size_t offset) {
  const GLsizei stride = sizeof(Instance);
  for (unsigned column = 0; column < 4; ++column) {
    // A matrix attribute takes four locations in a row, one per column: column 2 goes to
    // kInstanceModel + 2 and starts two Vec4s into the model.
    const unsigned location = kInstanceModel + column;
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride,
                          (void*)(offset + offsetof(Instance, model) + column * sizeof(Vec4)));
    // Advances once per instance instead of once per vertex.
    glVertexAttribDivisor(location, 1);
  }
  glEnableVertexAttribArray(kInstanceTint);
  glVertexAttribPointer(kInstanceTint, 4, GL_FLOAT, GL_FALSE, stride,
                        (void*)(offset + offsetof(Instance, tint)));
  glVertexAttribDivisor(kInstanceTint, 1);
}

}  // namespace gpu
}  // namespace engine
