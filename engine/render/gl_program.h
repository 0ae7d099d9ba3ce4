#pragma once
// GlProgram: a linked GLSL program with its uniform locations looked up once.

#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

#include "engine/core/math.h"

namespace engine {

class GlProgram {
 public:
  /// Compiles and links; on failure logs the driver's message and Valid() is false.
  GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  bool Valid() const { return program_ != 0; }
  void Use() const { glUseProgram(program_); }

  // Setters for the program in use; unknown names are ignored (the driver may
  // drop uniforms a shader does not read).
  void Set(const char* name, int value);
  void Set(const char* name, float value);
  void Set(const char* name, Vec2 value);
  void Set(const char* name, Vec3 value);
  void Set(const char* name, Vec4 value);
  void Set(const char* name, const Mat4& value);

 private:
  GLint Location(const char* name);

  GLuint program_ = 0;
  std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine
