/*
 * Builds shader programs from source text and remembers where their uniforms are. build() sends
 * each stage through compile(), which returns 0 and the driver's log on failure, then links both
 * into the id that the other members and the destructor use.
 */
#include "engine/render/detail/Gl.h"

#include <vector>

namespace engine::detail {

namespace {
GLuint compile(GLenum type, const char* src, std::string& error) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    // The length GL reports includes the terminating zero and is 0 without a log; one zeroed char
    // then still reads as an empty string.
    std::vector<char> log(static_cast<size_t>(len > 1 ? len : 1));
    glGetShaderInfoLog(s, len, nullptr, log.data());
    error = log.data();
    glDeleteShader(s);
    return 0;
  }
  return s;
}
}  // namespace

Program::~Program() {
  if (id_) glDeleteProgram(id_);
}

bool Program::build(const char* name, const char* vertex, const char* fragment, std::string& error) {
  GLuint vs = compile(GL_VERTEX_SHADER, vertex, error);
  if (!vs) {
    error = std::string(name) + " vertex shader: " + error;
    return false;
  }
  GLuint fs = compile(GL_FRAGMENT_SHADER, fragment, error);
  if (!fs) {
    glDeleteShader(vs);
    error = std::string(name) + " fragment shader: " + error;
    return false;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // Attached shaders are only marked here; GL frees them together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {0};
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    error = std::string(name) + " link: " + log;
    return false;
  }
  return true;
}

GLint Program::loc(const char* uniform) {
  for (const Location& l : locations_)
    if (l.name == uniform) return l.location;
  const GLint l = glGetUniformLocation(id_, uniform);
  // An unknown name is kept too, as -1, which glUniform calls ignore.
  locations_.push_back({uniform, l});
  return l;
}

}  // namespace engine::detail
