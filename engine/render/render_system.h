#pragma once
// RenderSystem: draws each frame at FrameStage::Render once a window is
// attached: the 3D scene from the active camera (Camera::Active) at the render
// scale (with the frame's DebugLines in development builds), then the overlay
// the UI submitted for this frame, then (development builds) the developer
// overlay. Without a window it draws nothing, so
// headless runs need no GPU.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/draw_list_2d.h"
#include "engine/render/render_queue.h"
#include "engine/render/renderer.h"
#include "engine/scene/runtime.h"
#if MONEYRUN_DEV_TOOLS
#include "engine/render/dev_overlay.h"
#endif

union SDL_Event;

namespace engine {

class Window;

class RenderSystem final : public RuntimeService, public FrameSystem {
 public:
  explicit RenderSystem(Runtime& runtime);
  ~RenderSystem() override;
  static RenderSystem& Of(Runtime& runtime) { return runtime.Service<RenderSystem>(); }

  /// Draws into window from now on; its GL context must be current. Builds the
  /// GL backend on first use: false (logged) when it cannot. nullptr detaches
  /// and frees the GPU objects: do it (or end the runtime) before the window goes.
  bool AttachWindow(Window* window);
  bool HasRenderer() const { return renderer_ != nullptr; }

  /// The UI's screen-space triangles for this frame, drawn over the scene at
  /// this frame's render step. The list must stay unchanged until then.
  void SubmitOverlay(const DrawList2D& list) { overlay_ = &list; }

  /// Writes the last drawn frame (scene and overlay) to a PNG file at path;
  /// false (logged) when no frame has been drawn or the file cannot be written.
  /// The frame is read from the window: call it before the window swaps.
  bool SaveScreenshot(const std::string& path);
  /// Copies the last drawn frame into out; false when no frame has been drawn.
  /// As SaveScreenshot, before the window swaps.
  bool CaptureFrame(Texture& out);

  /// Hands a window event to the developer overlay (F1 toggles it); true when
  /// the overlay used it and the game should not. Always false without dev tools.
  bool ProcessEvent(const SDL_Event& event);

#if MONEYRUN_DEV_TOOLS
  /// Adds a section to the developer overlay, drawn after the built-in ones in the
  /// order added. The panels outlive window changes; the owner removes its own
  /// before it goes (draw usually captures it).
  void AddDevPanel(const void* owner, std::string title, std::function<void()> draw);
  void RemoveDevPanels(const void* owner);
  const std::vector<DevPanel>& DevPanels() const { return devPanels_; }

  /// Draws the active camera's scene (no overlay, no debug lines) into an
  /// off-screen frame of size pixels and copies it into out. False when there is
  /// no window, renderer or active camera. Call it before this frame's render
  /// step: the window's own frame is drawn again then.
  bool RenderOffscreen(IVec2 size, Texture& out);
#endif

  /// Counts of the last drawn frame.
  RenderStats Stats() const;

  void Step(FrameStage stage) override;

 private:
  void ApplySettings();
  void DrawFrame();

  Runtime& runtime_;
  Window* window_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
#if MONEYRUN_DEV_TOOLS
  std::unique_ptr<DevOverlay> devOverlay_;
  std::vector<DevPanel> devPanels_;
#endif
  const DrawList2D* overlay_ = nullptr;
  RenderQueue queue_;
  double gatherMilliseconds_ = 0.0;  // of the last drawn frame
};

}  // namespace engine
