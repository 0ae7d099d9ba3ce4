#pragma once
// Renderable: base of the components the renderer draws. Each frame the render
// system walks the active scene and asks every enabled Renderable on an active
// object to add its draw items to the frame's queue.

#include <string>

#include "engine/render/render_queue.h"
#include "engine/render/sorting_layers.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

namespace engine {

class Renderable : public Component {
 public:
  static void Describe(TypeBuilder<Renderable>& t);

  /// Transparent items draw by sorting layer (see SortingLayers), then in
  /// ascending sorting order, then far to near.
  std::string sortingLayerName{SortingLayers::DEFAULT};
  int sortingOrder = 0;

  /// Adds this renderer's items for the queue's view. Called once per drawn frame.
  virtual void Collect(RenderQueue& queue) const = 0;
};

}  // namespace engine
