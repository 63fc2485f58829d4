#pragma once
// A linked GLSL program with its uniform locations looked up once.
#include <string>

namespace app {

class GlProgram {
 public:
  GlProgram() = default;
  // Throws std::runtime_error with the compiler's message.
  GlProgram(const char* vertexSource, const char* fragmentSource);
  GlProgram(GlProgram&& other) noexcept;
  GlProgram& operator=(GlProgram&& other) noexcept;
  GlProgram(const GlProgram&) = delete;
  ~GlProgram();

  unsigned id() const { return id_; }
  int uniform(const char* name) const;

 private:
  unsigned id_ = 0;
};

}  // namespace app
