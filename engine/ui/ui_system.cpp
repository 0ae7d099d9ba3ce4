/*
 * Keeps the list of canvases and drives them twice a frame: layout and finger routing at the input
 * stage, layout and painting at the render stage. Layout, painting and hit tests all go through
 * Canvases(), which rebuilds one shared, sorted list on each call. Raycast reads that list
 * backwards, so the canvas drawn last is asked first. The component registry lets its tree walk
 * find graphics without searching every object's components.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <fstream>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/input/fingers.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_node_state.h"

namespace engine {

UiSystem::UiSystem(Runtime& runtime) : runtime_(runtime) {
  Fingers::Of(runtime);  // built first, so it outlives this service
  // The same object is stepped at both stages; Step tells them apart by its argument.
  runtime.AddFrameSystem(FrameStage::Input, *this, INPUT_ORDER);
  runtime.AddFrameSystem(FrameStage::Render, *this, RENDER_ORDER);
}

UiSystem::~UiSystem() { runtime_.RemoveFrameSystem(*this); }

IVec2 UiSystem::ScreenSize() const { return Fingers::Of(runtime_).ScreenSize(); }

void UiSystem::Step(FrameStage stage) {
  UpdateLayout();
  if (stage == FrameStage::Input) {
    pointers_.Route(*this, Fingers::Of(runtime_));
  } else {
    Paint();
    // Only a render system the app made: headless runs build none.
    if (RenderSystem* render = runtime_.FindService<RenderSystem>()) render->SubmitOverlay(drawList_);
  }
}

void UiSystem::AddCanvas(Canvas& canvas) {
  // Adding a canvas twice keeps one entry and its first place, which decides between equal sorting
  // orders.
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.emplace_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
  // References whose canvas is gone are swept out on the way.
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return c == &canvas || !c; });
}

const std::vector<Canvas*>& UiSystem::Canvases() {
  std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
  ordered_.clear();
  for (const Ref<Canvas>& canvas : canvases_) {
    // A disabled canvas is left out here but keeps its place in canvases_.
    if (canvas->IsActiveAndEnabled()) ordered_.push_back(canvas.Get());
  }
  // A stable insertion sort: a handful of canvases, and no buffer as std::stable_sort takes.
  for (std::size_t i = 1; i < ordered_.size(); ++i) {
    Canvas* const canvas = ordered_[i];
    std::size_t at = i;
    // The strict comparison keeps equal orders as they were. Orders 1, 0, 1 become 0, 1, 1: the 0
    // moves before the first 1, and the last 1 stays behind it.
    for (; at > 0 && canvas->sortingOrder < ordered_[at - 1]->sortingOrder; --at) ordered_[at] = ordered_[at - 1];
    ordered_[at] = canvas;
  }
  return ordered_;
}

void UiSystem::UpdateLayout() {
  // Calling Canvases() from inside this loop would rebuild the very list being walked.
  for (Canvas* canvas : Canvases()) canvas->UpdateLayout();
}

void UiSystem::Paint() {
  drawList_.Clear();
  for (Canvas* canvas : Canvases()) canvas->Paint(drawList_);
}

Graphic* UiSystem::Raycast(Vec2 screen) {
  const std::vector<Canvas*>& canvases = Canvases();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    Graphic* top = nullptr;
    WalkUiTree(
        registry_, (*it)->Owner(), UiNodeState{}, [&](SceneObject&, const UiNodeState& state, const UiParts* parts) {
          // Both flags only narrow further down, so the whole subtree can be skipped.
          if (!state.blocksRaycasts || (state.clipped && !state.clip.Contains(screen))) return false;
          if (!parts) return true;
          for (Graphic* graphic : parts->graphics) {
            // The registry may still list a graphic destroyed this frame, so IsAlive comes first.
            // Later matches overwrite earlier ones: the last graphic visited wins.
            if (graphic->IsAlive() && graphic->raycastTarget && graphic->Rect().ContainsScreenPointAsLaidOut(screen)) {
              top = graphic;
            }
          }
          return true;
        });
    // A hit ends the search, so canvases drawn below this one never see the point.
    if (top) return top;
  }
  return nullptr;
}

const std::shared_ptr<Font>& UiSystem::DefaultFont() {
  if (defaultFontTried_) return defaultFont_;
  // Set before trying, so a failed search is logged once and not repeated for each text that asks.
  defaultFontTried_ = true;
  const Resources& resources = Resources::Of(runtime_);
  for (const char* path : DEFAULT_FONT_PATHS) {
    const std::string file = resources.ContentFile(path).string();
    std::ifstream probe(file);
    // The probe skips unreadable files without calling Font::Load; a file that opens but does not
    // load lets the loop go on to the next path.
    if (probe && (defaultFont_ = Font::Load(file))) return defaultFont_;
  }
  Log::Error("No default UI font: none of the default font files could be read");
  return defaultFont_;
}

}  // namespace engine
