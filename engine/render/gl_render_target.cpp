/*
 * Owns the GL objects of an off-screen target and rebuilds them when the wanted size changes. A
 * rebuild leaves framebuffer 0 bound, so callers bind the target themselves before drawing.
 */
#include "engine/render/gl_render_target.h"

#include "engine/core/log.h"

namespace engine {

GlRenderTarget::~GlRenderTarget() { Release(); }

void GlRenderTarget::Release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (color_) glDeleteTextures(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  // Zeroed names make a second Release harmless and turn Ready() false.
  framebuffer_ = color_ = depth_ = 0;
  size_ = {0, 0};
}

bool GlRenderTarget::Resize(IVec2 size) {
  // Sizes below 1 are raised per axis, so 0 x 720 becomes 1 x 720.
  size = glm::max(size, IVec2(1));
  if (Ready() && size == size_) return true;
  Release();
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glGenTextures(1, &color_);
  glBindTexture(GL_TEXTURE_2D, color_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  if (withDepth_) {
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  }
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error("GlRenderTarget: framebuffer of {}x{} incomplete (0x{:x})", size.x, size.y, status);
    // Size and names are reset, so the next Resize tries again even when asked for the same size.
    Release();
    return false;
  }
  size_ = size;
  return true;
}

}  // namespace engine
