#pragma once
// DevOverlay: the developer overlay (Dear ImGui) drawn over the game in
// windowed development builds: frame time, renderer counts and the scene tree.
// F1 shows and hides it. Game code adds its own panels (DevPanel) through
// RenderSystem::AddDevPanel. Built only with MONEYRUN_DEV_TOOLS.

#include <functional>
#include <string>
#include <vector>

#include "engine/render/renderer.h"

union SDL_Event;

namespace engine {

class Runtime;
class Window;

/// A section of the overlay drawn by game code with Dear ImGui calls.
struct DevPanel {
  const void* owner = nullptr;  // who added it, for removal
  std::string title;
  std::function<void()> draw;
};

class DevOverlay {
 public:
  /// Sets up Dear ImGui on the window's GL context (one overlay per process).
  explicit DevOverlay(Window& window);
  ~DevOverlay();
  DevOverlay(const DevOverlay&) = delete;
  DevOverlay& operator=(const DevOverlay&) = delete;

  /// Takes one window event; F1 toggles the overlay. True when the overlay
  /// used the event, so the game should ignore it.
  bool ProcessEvent(const SDL_Event& event);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }

  /// Draws into the window's framebuffer when visible, the panels as collapsible sections.
  void Draw(Runtime& runtime, const RenderStats& stats, const std::vector<DevPanel>& panels);

 private:
  Window& window_;
  bool visible_ = false;
};

}  // namespace engine
