#pragma once
// GlRenderer: the OpenGL 3.3 core backend. Opaque meshes that share mesh,
// material and texture are drawn as one instanced call, a mesh batch's
// instances with them (each instance's transform is written into the frame's
// instance stream, so the batch costs no mesh upload); generated geometry
// that shares material and texture and is adjacent in the sorted order is
// drawn as one call; outline bands (Outlinable) come between the opaque and
// the transparent items, one instanced call per mesh, colour and width. At render scale 1 the scene and the overlay are
// drawn straight into the output (the window's framebuffer), with no copy; at any other scale the scene is drawn into
// an off-screen target and scaled over the output. Uniforms are set through slots found once at start.

#include <chrono>
#include <memory>
#include <vector>

#include "engine/render/gl_program.h"
#include "engine/render/gl_render_target.h"
#include "engine/render/gl_resource_cache.h"
#include "engine/render/renderer.h"

namespace engine {

class GlRenderer final : public Renderer {
 public:
  /// Needs a current GL 3.3 core context. nullptr (logged) when the shaders do not build.
  static std::unique_ptr<GlRenderer> Create();
  ~GlRenderer() override;

  void BeginFrame(IVec2 outputSize, FrameOutput output) override;
  void DrawScene(const SceneFrame& frame) override;
  void DrawOverlay(const DrawList2D& list) override;
  void EndFrame() override;
  bool ReadFrame(Texture& out) override;
  const RenderStats& Stats() const override { return stats_; }

 private:
  struct Instance {
    Mat4 model;
    Vec3 normalMatrix[3];
  };

  struct SurfaceUniforms {
    GlProgram::Uniform viewProjection, cameraPosition, ambient, lightDirection, lightColor, fog, fogColor, fogStart,
        fogEnd, texture, color, lit, vertexColors, rimColor, rimStrength, rimPower, glowColor, illuminate;
  };
  struct SkyUniforms {
    GlProgram::Uniform inverseViewProjection, top, horizon, ground, exponent;
  };
  struct OutlineUniforms {
    GlProgram::Uniform viewProjection, centre, viewportSize, width, color, cameraPosition, fog, fogColor, fogStart,
        fogEnd;
  };
  struct OverlayUniforms {
    GlProgram::Uniform screenSize, texture;
  };

  GlRenderer() = default;
  GLuint OutputFramebuffer() const;
  bool Init();
  void DrawBackground(const SceneFrame& frame);
  void PrepareStreams(const RenderQueue& queue);
  void DrawList(const std::vector<DrawItem>& items);
  void DrawOutlines(const SceneFrame& frame);
  void UseMaterial(const Material& material, const Texture* texture, bool twoSided);
  /// One instanced draw of the mesh for the next `count` instances of the instance buffer.
  void DrawInstances(const Mesh& mesh, GLsizei count);
  void PointInstances(std::size_t first);

  std::unique_ptr<GlProgram> surface_;
  std::unique_ptr<GlProgram> sky_;
  std::unique_ptr<GlProgram> outline_;
  std::unique_ptr<GlProgram> overlay_;
  std::unique_ptr<GlResourceCache> cache_;
  std::unique_ptr<GlRenderTarget> sceneTarget_;
  std::unique_ptr<GlRenderTarget> offscreenTarget_;  // the output of FrameOutput::Offscreen frames
  SurfaceUniforms surfaceUniforms_{};
  SkyUniforms skyUniforms_{};
  OutlineUniforms outlineUniforms_{};
  OverlayUniforms overlayUniforms_{};
  GLuint emptyArray_ = 0;
  GLuint generatedArray_ = 0, generatedVertices_ = 0, generatedIndices_ = 0;
  GLuint instanceBuffer_ = 0;
  GLuint overlayArray_ = 0, overlayVertices_ = 0, overlayIndices_ = 0;

  std::vector<Instance> instances_;
  std::vector<std::uint32_t> drawIndices_;  // generated geometry in draw order
  std::size_t nextInstance_ = 0;
  std::size_t nextIndex_ = 0;

  const Material* materialInUse_ = nullptr;  // its uniforms are set; reset each scene

  IVec2 outputSize_{1, 1};
  FrameOutput output_ = FrameOutput::Window;
  std::int64_t frameNumber_ = 0;
  bool frameReady_ = false;
  RenderStats stats_;
  RenderStats current_;
  std::chrono::steady_clock::time_point frameStart_{};
};

}  // namespace engine
