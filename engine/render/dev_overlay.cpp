/*
 * Runs Dear ImGui on the game window to show frame figures, the scene tree and panels supplied by
 * game code. The constructor sets up the context and its SDL and OpenGL backends, ProcessEvent
 * feeds them input, and Draw builds and renders one complete ImGui frame. Both depend on visible_:
 * while it is false, Draw does nothing and ProcessEvent reacts to F1 alone.
 */
#include "engine/render/dev_overlay.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <string>

#include "engine/render/window.h"
#include "engine/scene/reflection.h"
#include "engine/scene/runtime.h"

namespace engine {

namespace {

void ObjectTree(const SceneObject& object) {
  std::string label = object.Name();
  if (!object.ActiveInHierarchy()) label += " (inactive)";
  // ImGui shows a leaf without an arrow and always open, so a childless object still lists its
  // components.
  const ImGuiTreeNodeFlags flags = object.ChildCount() == 0 ? ImGuiTreeNodeFlags_Leaf : 0;
  // The address serves as the ID, so siblings with the same name open and close separately.
  ImGui::PushID(&object);
  if (ImGui::TreeNodeEx(label.c_str(), flags)) {
    for (const std::unique_ptr<Component>& component : object.Components()) {
      ImGui::BulletText("%s%s", component->Type().Name().c_str(), component->Enabled() ? "" : " (disabled)");
    }
    for (const std::unique_ptr<SceneObject>& child : object.Children()) ObjectTree(*child);
    ImGui::TreePop();
  }
  ImGui::PopID();
}

void SceneTree(const Scene& scene) {
  // The node's identity is the scene's address, not its label, so it stays open when the root
  // count in the label changes.
  if (!ImGui::TreeNode(&scene, "%s (%zu)", scene.Name().c_str(), scene.Roots().size())) return;
  for (const std::unique_ptr<SceneObject>& root : scene.Roots()) ObjectTree(*root);
  ImGui::TreePop();
}

}  // namespace

DevOverlay::DevOverlay(Window& window) : window_(window) {
  IMGUI_CHECKVERSION();
  // The context must exist before the style and backend calls; the destructor undoes the setup in
  // reverse.
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;  // no layout file next to the game
  ImGui::StyleColorsDark();
  ImGui_ImplSDL2_InitForOpenGL(window.Handle(), window.GlContext());
  ImGui_ImplOpenGL3_Init("#version 330 core");
}

DevOverlay::~DevOverlay() {
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

bool DevOverlay::ProcessEvent(const SDL_Event& event) {
  // Checked before visibility so that F1 can bring the overlay back. Key repeats are ignored, or
  // holding F1 would make it flicker.
  if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1 && event.key.repeat == 0) {
    visible_ = !visible_;
    return true;
  }
  if (!visible_) return false;
  ImGui_ImplSDL2_ProcessEvent(&event);
  const ImGuiIO& io = ImGui::GetIO();
  switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
      return io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
      return io.WantCaptureKeyboard;
    // Other events, such as window changes, reach ImGui but are still left to the game.
    default:
      return false;
  }
}

void DevOverlay::Draw(Runtime& runtime, const RenderStats& stats, const std::vector<DevPanel>& panels) {
  if (!visible_) return;
  // Both backends must start their frame before ImGui::NewFrame, which uses the display size and
  // time step set by the SDL one.
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();

  // Applies when the window first appears; after that, the user's moves and resizing hold until
  // the program ends.
  ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(340, 420), ImGuiCond_FirstUseEver);
  if (ImGui::Begin("Developer (F1)")) {
    const float frameSeconds = runtime.GetClock().RealDeltaTime();
    // A zero delta shows 0 fps instead of dividing by zero; 0.02 s shows 20.00 ms and 50 fps.
    ImGui::Text("Frame %.2f ms (%.0f fps)", frameSeconds * 1000.0f, frameSeconds > 0.0f ? 1.0f / frameSeconds : 0.0f);
    ImGui::Text("Renderer CPU %.2f ms", stats.cpuMilliseconds);
    ImGui::Text("Draw calls %d, triangles %d", stats.drawCalls, stats.triangles);
    ImGui::Text("Mesh instances %d, uploads %d", stats.instances, stats.uploads);
    const IVec2 size = window_.DrawableSize();
    ImGui::Text("Window %d x %d", size.x, size.y);
    ImGui::Separator();
    if (ImGui::CollapsingHeader("Scene tree", ImGuiTreeNodeFlags_DefaultOpen)) {
      for (const std::unique_ptr<Scene>& scene : runtime.LoadedScenes()) SceneTree(*scene);
      SceneTree(runtime.PersistentScene());
    }
    for (const DevPanel& panel : panels) {
      // Keeps panels with equal titles apart.
      ImGui::PushID(&panel);
      if (ImGui::CollapsingHeader(panel.title.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) panel.draw();
      ImGui::PopID();
    }
  }
  // ImGui requires End even when Begin returns false for a collapsed window, so it stays outside
  // the if.
  ImGui::End();

  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine
