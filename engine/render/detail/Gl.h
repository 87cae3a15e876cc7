#pragma once
// Small OpenGL helpers for the renderer: shader programs and uniform look-ups.

#include <epoxy/gl.h>

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine::detail {

class Program {
 public:
  Program() = default;
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  /// Compiles and links; false with the driver's log in `error`.
  bool build(const char* name, const char* vertex, const char* fragment, std::string& error);
  void use() const { glUseProgram(id_); }
  /// The uniform's location, asked of the driver once per name: later calls find it in a
  /// short list of this program's names, without allocating.
  GLint loc(const char* uniform);
  void set(const char* u, int v) { glUniform1i(loc(u), v); }
  void set(const char* u, float v) { glUniform1f(loc(u), v); }
  void set(const char* u, Vec2 v) { glUniform2f(loc(u), v.x, v.y); }
  void set(const char* u, Vec3 v) { glUniform3f(loc(u), v.x, v.y, v.z); }
  void set(const char* u, Vec4 v) { glUniform4f(loc(u), v.x, v.y, v.z, v.w); }
  void set(const char* u, const Mat4& m) { glUniformMatrix4fv(loc(u), 1, GL_FALSE, &m[0][0]); }
  void set(const char* u, const glm::mat3& m) { glUniformMatrix3fv(loc(u), 1, GL_FALSE, &m[0][0]); }
  GLuint id() const { return id_; }

 private:
  GLuint id_ = 0;
  struct Location {
    std::string name;
    GLint location;
  };
  std::vector<Location> locations_;
};

}  // namespace engine::detail
