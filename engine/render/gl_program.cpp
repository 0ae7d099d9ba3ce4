/*
 * Builds a GLSL program from two source strings and feeds it uniforms. The constructor compiles
 * both stages and links only when both succeeded; after a failure it logs the driver's message and
 * program_ stays 0. The setters write to whichever program is current, so Use has to come before
 * them.
 */
#include "engine/render/gl_program.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/core/log.h"

namespace engine {

namespace {

GLuint Compile(const char* name, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // At least one byte, so the pointer is usable and the zero-filled buffer prints as an empty
  // string when the driver reports a log length of 0.
  std::vector<char> message(static_cast<std::size_t>(std::max(length, 1)));
  glGetShaderInfoLog(shader, length, nullptr, message.data());
  Log::Error("GlProgram: {} {} shader does not compile: {}", name, stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
             message.data());
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GlProgram::GlProgram(const char* name, const char* vertexSource, const char* fragmentSource) {
  const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
  const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  if (vertex && fragment) {
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
      GLint length = 0;
      glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
      std::vector<char> message(static_cast<std::size_t>(std::max(length, 1)));
      glGetProgramInfoLog(program_, length, nullptr, message.data());
      Log::Error("GlProgram: {} does not link: {}", name, message.data());
      glDeleteProgram(program_);
      program_ = 0;
    }
  }
  // A linked program no longer needs its shader objects. While still attached they are only
  // marked, and GL frees them together with the program.
  if (vertex) glDeleteShader(vertex);
  if (fragment) glDeleteShader(fragment);
}

GlProgram::~GlProgram() {
  if (program_) glDeleteProgram(program_);
}

// The driver is asked once per name. A name it does not know gives -1, which is cached as well,
// and glUniform calls ignore that location.
GLint GlProgram::Location(const char* name) {
  auto found = locations_.find(name);
  if (found == locations_.end()) found = locations_.emplace(name, glGetUniformLocation(program_, name)).first;
  return found->second;
}

void GlProgram::Set(const char* name, int value) { glUniform1i(Location(name), value); }
void GlProgram::Set(const char* name, float value) { glUniform1f(Location(name), value); }
void GlProgram::Set(const char* name, Vec2 value) { glUniform2fv(Location(name), 1, glm::value_ptr(value)); }
void GlProgram::Set(const char* name, Vec3 value) { glUniform3fv(Location(name), 1, glm::value_ptr(value)); }
void GlProgram::Set(const char* name, Vec4 value) { glUniform4fv(Location(name), 1, glm::value_ptr(value)); }
void GlProgram::Set(const char* name, const Mat4& value) {
  // GL_FALSE means no transpose: glm already stores matrices column by column, as GL expects.
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine
