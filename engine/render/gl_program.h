#pragma once
// GlProgram: a linked GLSL program and the uniforms its owner uses. A uniform
// is found by name once (Find) and set through its slot at every draw, so no
// draw looks a name up. Rebuilding the program looks every found name up
// again: slots stay valid and point at the new program's locations.

#include <epoxy/gl.h>

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class GlProgram {
 public:
  /// A uniform found by Find; valid for the life of the program.
  struct Uniform {
    int slot = -1;
  };

  /// Compiles and links; on failure logs the driver's message and Valid() is false.
  GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  /// Compiles and links new sources in place of the current program; false
  /// (logged, the current program kept) when they do not build.
  bool Rebuild(const char* vertexSource, const char* fragmentSource);

  bool Valid() const { return program_ != 0; }
  GLuint Handle() const { return program_; }
  void Use() const { glUseProgram(program_); }

  /// The slot of a uniform; a name the program does not have (the driver may
  /// drop uniforms a shader does not read) gets a slot whose sets do nothing.
  Uniform Find(const char* name);

  // Setters for the program in use.
  void Set(Uniform uniform, int value) const;
  void Set(Uniform uniform, float value) const;
  void Set(Uniform uniform, Vec2 value) const;
  void Set(Uniform uniform, Vec3 value) const;
  void Set(Uniform uniform, Vec4 value) const;
  void Set(Uniform uniform, const Mat4& value) const;

 private:
  GLint Location(Uniform uniform) const { return locations_[static_cast<std::size_t>(uniform.slot)]; }

  std::string name_;
  GLuint program_ = 0;
  std::vector<std::string> names_;  // by slot
  std::vector<GLint> locations_;    // by slot, in the current program
};

}  // namespace engine
