#pragma once
// Renderer: the graphics backend behind the render system. One frame is
//   BeginFrame → DrawScene (3D, at the render scale) → DrawOverlay (2D, window
//   pixels) → EndFrame.
// The finished frame stays readable (ReadFrame) until the next BeginFrame; a
// frame drawn to the window only until the window swaps.

#include <cstdint>
#include <memory>

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list_2d.h"
#include "engine/render/material.h"
#include "engine/render/render_queue.h"
#include "engine/render/texture.h"

namespace engine {

/// Everything the backend needs to draw the 3D scene of one frame.
struct SceneFrame {
  IVec2 size{1, 1};  // pixels of the scene image (the window size times the render scale)
  Mat4 view{1.0f};
  Mat4 projection{1.0f};
  Vec3 cameraPosition{0.0f};
  CameraClearFlags clearFlags = CameraClearFlags::Sky;
  Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
  const Material* sky = nullptr;  // with clearFlags Sky; nullptr: backgroundColor
  Color ambientColor{0.0f};
  Vec3 lightDirection{0.0f, -1.0f, 0.0f};  // the way the light travels
  Color lightColor{0.0f};                  // colour times intensity; black without a light
  bool fogEnabled = false;
  Color fogColor{1.0f};
  float fogStart = 0.0f;
  float fogEnd = 1.0f;
  const RenderQueue* queue = nullptr;  // sorted
};

/// Where a frame is drawn.
enum class FrameOutput {
  Window,      // the current context's window framebuffer
  Offscreen,   // an off-screen image of the renderer's own
  WindowCopy,  // off-screen, copied to the window at EndFrame: what is drawn on the window
               // after that (the developer overlay) stays out of ReadFrame
};

struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
  int instances = 0;                // meshes drawn, counting each instance
  int uploads = 0;                  // meshes and textures sent to the GPU this frame
  int streamedVertices = 0;         // generated geometry (sprites, particles, text, lines) sent this frame
  int frameCopies = 0;              // whole images copied between framebuffers (a scaled scene: 1)
  double cpuMilliseconds = 0.0;     // from BeginFrame to EndFrame, with what the driver does in the calling thread
  double gatherMilliseconds = 0.0;  // of it: walking the scene and sorting the queue (RenderSystem)
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  /// Starts a frame of size pixels (the window's drawable size for the window).
  virtual void BeginFrame(IVec2 outputSize, FrameOutput output) = 0;
  /// Draws the scene straight into the output when the scene image is the
  /// output's size, else into an image of its own scaled over the output.
  virtual void DrawScene(const SceneFrame& frame) = 0;
  /// Draws screen-space triangles over the output.
  virtual void DrawOverlay(const DrawList2D& list) = 0;
  /// Finishes the frame (the window shows it at its next swap).
  virtual void EndFrame() = 0;

  /// Copies the last finished frame into out (resized to the output size); false when there is none.
  virtual bool ReadFrame(Texture& out) = 0;
  /// The counts of the last finished frame.
  virtual const RenderStats& Stats() const = 0;
};

}  // namespace engine
