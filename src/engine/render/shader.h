#pragma once
// A compiled and linked GLSL ES 3.00 program with its uniform locations looked up once by name.
#include <cstdint>
#include <string>
#include <unordered_map>

namespace engine {

class ShaderProgram {
 public:
  ShaderProgram() = default;
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  // Compiles and links; false with the compiler's words in `error`.
  bool Build(const char* vertexSource, const char* fragmentSource, std::string* error);
  void Use() const;
  // Location of a uniform, or -1 (setting -1 is harmless in GL).
  int Uniform(const char* name);
  uint32_t Name() const { return program_; }

 private:
  uint32_t program_ = 0;
  uint64_t generation_ = 0;  // of the drawing context that owns the program
  std::unordered_map<std::string, int> uniforms_;
};

}  // namespace engine
