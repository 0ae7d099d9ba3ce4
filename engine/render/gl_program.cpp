/*
 * Builds GLSL programs and sets their uniforms through slots that outlive a rebuild. Link compiles
 * both stages and yields a program or 0; Rebuild swaps that result in only on success and refills
 * the location table. Find hands out an index into the name and location lists, which grow
 * together, and Set reads the location behind it. The GL calls need a current context.
 */
#include "engine/render/gl_program.h"

#include <algorithm>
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
  // The log length can be 0; one zeroed char then still gives a valid empty string.
  std::vector<char> message(static_cast<std::size_t>(std::max(length, 1)));
  glGetShaderInfoLog(shader, length, nullptr, message.data());
  Log::Error("GlProgram: {} {} shader does not compile: {}", name, stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
             message.data());
  glDeleteShader(shader);
  return 0;
}

// The linked program, or 0 (logged).
GLuint Link(const char* name, const char* vertexSource, const char* fragmentSource) {
  const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
  // Compiled even when the vertex stage failed, so one attempt logs the errors of both.
  const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  GLuint program = 0;
  if (vertex && fragment) {
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
      GLint length = 0;
      glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
      std::vector<char> message(static_cast<std::size_t>(std::max(length, 1)));
      glGetProgramInfoLog(program, length, nullptr, message.data());
      Log::Error("GlProgram: {} does not link: {}", name, message.data());
      glDeleteProgram(program);
      program = 0;
    }
  }
  // A shader attached to a live program is only flagged here and freed with that program.
  if (vertex) glDeleteShader(vertex);
  if (fragment) glDeleteShader(fragment);
  return program;
}

}  // namespace

GlProgram::GlProgram(const char* name, const char* vertexSource, const char* fragmentSource) : name_(name) {
  Rebuild(vertexSource, fragmentSource);
}

GlProgram::~GlProgram() {
  if (program_) glDeleteProgram(program_);
}

bool GlProgram::Rebuild(const char* vertexSource, const char* fragmentSource) {
  const GLuint program = Link(name_.c_str(), vertexSource, fragmentSource);
  if (!program) return false;
  if (program_) glDeleteProgram(program_);
  program_ = program;
  // Locations belong to one linked program, so each is asked for again at its old slot. Uniform
  // values are not carried over: the owner must set them anew.
  for (std::size_t slot = 0; slot < names_.size(); ++slot) {
    locations_[slot] = glGetUniformLocation(program_, names_[slot].c_str());
  }
  return true;
}

GlProgram::Uniform GlProgram::Find(const char* name) {
  const auto found = std::find(names_.begin(), names_.end(), name);
  if (found != names_.end()) return {static_cast<int>(found - names_.begin())};
  names_.emplace_back(name);
  // Without a program the slot holds -1 until a successful Rebuild looks the name up.
  locations_.push_back(program_ ? glGetUniformLocation(program_, name) : -1);
  return {static_cast<int>(names_.size() - 1)};
}

// GL ignores a set at location -1 and otherwise writes to the program in use, so Use must come
// first.
void GlProgram::Set(Uniform uniform, int value) const { glUniform1i(Location(uniform), value); }
void GlProgram::Set(Uniform uniform, float value) const { glUniform1f(Location(uniform), value); }
void GlProgram::Set(Uniform uniform, Vec2 value) const { glUniform2fv(Location(uniform), 1, glm::value_ptr(value)); }
void GlProgram::Set(Uniform uniform, Vec3 value) const { glUniform3fv(Location(uniform), 1, glm::value_ptr(value)); }
void GlProgram::Set(Uniform uniform, Vec4 value) const { glUniform4fv(Location(uniform), 1, glm::value_ptr(value)); }
void GlProgram::Set(Uniform uniform, const Mat4& value) const {
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine
