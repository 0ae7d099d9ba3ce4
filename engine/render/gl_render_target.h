#pragma once
// GlRenderTarget: an off-screen framebuffer with an RGBA8 colour texture and,
// optionally, a 24-bit depth buffer; resized on demand.

#include <epoxy/gl.h>

#include "engine/core/math.h"

namespace engine {

class GlRenderTarget {
 public:
  explicit GlRenderTarget(bool withDepth) : withDepth_(withDepth) {}
  ~GlRenderTarget();
  GlRenderTarget(const GlRenderTarget&) = delete;
  GlRenderTarget& operator=(const GlRenderTarget&) = delete;

  /// Makes the target size pixels (at least 1 x 1); false when the driver
  /// refuses the framebuffer (logged).
  bool Resize(IVec2 size);
  IVec2 Size() const { return size_; }
  GLuint Framebuffer() const { return framebuffer_; }
  bool Ready() const { return framebuffer_ != 0; }

 private:
  void Release();

  bool withDepth_;
  IVec2 size_{0, 0};
  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
};

}  // namespace engine
