/*
 * Drives the renderer once per frame from Step: window settings are applied first, then the active
 * camera's scene is gathered into the queue and drawn, then the submitted overlay goes on top.
 * AttachWindow creates and frees the renderer, and drawing needs both it and a window. The queue
 * is shared by the window frame and RenderOffscreen, each of which builds its scene afresh.
 * Without an active camera the frame still begins and ends, so the overlay is drawn all the same.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/scene_frame_builder.h"
#include "engine/render/window.h"

namespace engine {

namespace {
#if MONEYRUN_DEV_TOOLS
constexpr bool kDrawDebugLines = true;
#else
constexpr bool kDrawDebugLines = false;
#endif
}  // namespace

RenderSystem::RenderSystem(Runtime& runtime) : runtime_(runtime) { runtime.AddFrameSystem(FrameStage::Render, *this); }

RenderSystem::~RenderSystem() {
  // Leaves the frame loop before the renderer is freed, so no later Step reaches this object.
  runtime_.RemoveFrameSystem(*this);
  AttachWindow(nullptr);
}

bool RenderSystem::AttachWindow(Window* window) {
  if (window != window_) {
    // GPU objects belong to the old window's context.
#if MONEYRUN_DEV_TOOLS
    devOverlay_.reset();
#endif
    renderer_.reset();
  }
  window_ = window;
  // Detaching ends here, with the GPU objects already freed above.
  if (!window_) return true;
  // Known before the first frame is drawn, for whoever sets the frame rate at start.
  RenderSettings::Of(runtime_).SetDisplayRefreshRate(window_->DisplayRefreshRate());
  if (!renderer_) {
    renderer_ = GlRenderer::Create();
    if (!renderer_) {
      Log::Error("RenderSystem: the OpenGL renderer cannot start; nothing will be drawn");
      // Forgetting the window makes Step skip drawing and lets a later call with the same window
      // try again.
      window_ = nullptr;
      return false;
    }
  }
#if MONEYRUN_DEV_TOOLS
  if (!devOverlay_) devOverlay_ = std::make_unique<DevOverlay>(*window_);
#endif
  return true;
}

bool RenderSystem::ProcessEvent(const SDL_Event& event) {
#if MONEYRUN_DEV_TOOLS
  if (devOverlay_) return devOverlay_->ProcessEvent(event);
#endif
  (void)event;
  return false;
}

#if MONEYRUN_DEV_TOOLS
void RenderSystem::AddDevPanel(const void* owner, std::string title, std::function<void()> draw) {
  devPanels_.push_back(DevPanel{owner, std::move(title), std::move(draw)});
}

void RenderSystem::RemoveDevPanels(const void* owner) {
  std::erase_if(devPanels_, [owner](const DevPanel& panel) { return panel.owner == owner; });
}

bool RenderSystem::RenderOffscreen(IVec2 size, Texture& out) {
  Camera* camera = Camera::Active(runtime_);
  if (!window_ || !renderer_ || !camera) return false;
  renderer_->BeginFrame(size, FrameOutput::Offscreen);
  // The camera takes the off-screen size while its scene is built, then gets the window's size
  // back for code that uses it before the next frame.
  camera->SetPixelSize(size);
  renderer_->DrawScene(BuildSceneFrame(runtime_, *camera, size, queue_, false));
  renderer_->EndFrame();
  camera->SetPixelSize(window_->DrawableSize());
  return renderer_->ReadFrame(out);
}
#endif

RenderStats RenderSystem::Stats() const {
  if (!renderer_) return RenderStats{};
  RenderStats stats = renderer_->Stats();
  // The gather time is measured here in DrawFrame and not by the renderer, so it is added to the
  // renderer's own counts.
  stats.gatherMilliseconds = gatherMilliseconds_;
  return stats;
}

bool RenderSystem::CaptureFrame(Texture& out) { return renderer_ && renderer_->ReadFrame(out); }

bool RenderSystem::SaveScreenshot(const std::string& path) {
  Texture frame(0, 0);
  if (!CaptureFrame(frame)) {
    Log::Error("RenderSystem: no frame has been drawn to save as '{}'", path);
    return false;
  }
  return frame.SavePng(path);
}

void RenderSystem::Step(FrameStage stage) {
  if (stage != FrameStage::Render) return;
  if (window_ && renderer_) DrawFrame();
  // Dropped even when nothing was drawn: the list belongs to the caller and may be gone by the
  // next frame, so the UI submits it anew each time.
  overlay_ = nullptr;
}

void RenderSystem::ApplySettings() {
  RenderSettings& settings = RenderSettings::Of(runtime_);
  settings.SetDisplayRefreshRate(window_->DisplayRefreshRate());
  // The interval is set only when it differs. A negative vSyncCount compares as 0, so -1 makes no
  // call when the interval is 0 already.
  if (window_->SwapInterval() != std::max(settings.vSyncCount, 0)) window_->SetSwapInterval(settings.vSyncCount);
  window_->SetFrameRateLimit(settings.targetFrameRate);
}

void RenderSystem::DrawFrame() {
  ApplySettings();
  const IVec2 output = window_->DrawableSize();
#if MONEYRUN_DEV_TOOLS
  // The developer overlay is drawn on the window only, never into a capture.
  const bool overlayShown = devOverlay_ && devOverlay_->Visible();
#else
  const bool overlayShown = false;
#endif
  renderer_->BeginFrame(output, overlayShown ? FrameOutput::WindowCopy : FrameOutput::Window);
  if (Camera* camera = Camera::Active(runtime_)) {
    camera->SetPixelSize(output);
    const float scale = RenderSettings::Of(runtime_).RenderScale();
    // Only the scene is scaled; the camera and the overlay keep the output size. A 1366 x 768
    // window at 0.75 gives 1025 x 576, as lround takes 1024.5 away from zero.
    const IVec2 sceneSize(std::lround(output.x * scale), std::lround(output.y * scale));
    const auto start = std::chrono::steady_clock::now();
    const SceneFrame frame = BuildSceneFrame(runtime_, *camera, sceneSize, queue_, kDrawDebugLines);
    gatherMilliseconds_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    renderer_->DrawScene(frame);
  } else {
    // Clears the time of an earlier frame, so Stats does not report it for one without a scene.
    gatherMilliseconds_ = 0.0;
  }
  if (overlay_) renderer_->DrawOverlay(*overlay_);
  renderer_->EndFrame();
#if MONEYRUN_DEV_TOOLS
  // A copy: a panel may add or remove panels while it draws.
  if (devOverlay_) devOverlay_->Draw(runtime_, renderer_->Stats(), std::vector<DevPanel>(devPanels_));
#endif
}

}  // namespace engine
