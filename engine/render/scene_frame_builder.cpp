/*
 * Turns the runtime's current state into a SceneFrame plus a sorted queue. Camera and environment
 * values are copied first, then the queue gets its view, then one walk over the objects lets
 * renderables add items and picks a light. Debug lines go in last, before the sort. The returned
 * frame points at the caller's queue, so refilling that queue changes what the frame draws.
 */
#include "engine/render/scene_frame_builder.h"

#include <algorithm>
#include <cmath>

#include "engine/render/light.h"
#include "engine/render/polyline_geometry.h"
#include "engine/render/render_environment.h"
#include "engine/render/renderable.h"
#include "engine/render/sorting_layers.h"
#include "engine/scene/debug_lines.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

// Widths are in world units, so a constant pixel width needs a conversion. Orthographic size 5 on
// 1000 rows gives 0.01 units per pixel and a width of 0.02. In perspective the factor holds at
// distance 1, so it is multiplied by the distance from the eye to the line's midpoint.
void AddDebugLines(const DebugLines& lines, const Camera& camera, IVec2 size, RenderQueue& queue) {
  const Material& material = RenderQueue::DefaultOpaqueMaterial();
  const float pixelsToWorld =
      camera.projection == CameraProjection::Orthographic
          ? 2.0f * camera.orthographicSize / static_cast<float>(size.y)
          : 2.0f * std::tan(glm::radians(camera.fieldOfView) * 0.5f) / static_cast<float>(size.y);
  for (const DebugLine& line : lines.Lines()) {
    PolylineStyle style;
    style.startColor = style.endColor = line.color;
    style.width = 2.0f * pixelsToWorld;
    if (camera.projection == CameraProjection::Perspective) {
      style.width *= std::max(glm::length((line.from + line.to) * 0.5f - queue.View().position), 0.01f);
    }
    AddPolyline(queue, material, {line.from, line.to}, style);
  }
}

}  // namespace

SceneFrame BuildSceneFrame(Runtime& runtime, const Camera& camera, IVec2 size, RenderQueue& queue,
                           bool withDebugLines) {
  SceneFrame frame;
  // At least one pixel each way, because AddDebugLines divides by the height.
  frame.size = glm::max(size, IVec2(1));
  frame.view = camera.ViewMatrix();
  frame.projection = camera.ProjectionMatrix();
  const Transform& eye = camera.GetTransform();
  frame.cameraPosition = eye.Position();
  frame.clearFlags = camera.clearFlags;
  frame.backgroundColor = camera.backgroundColor;

  const RenderEnvironment& environment = RenderEnvironment::Of(runtime);
  frame.sky = environment.sky.get();
  frame.ambientColor = environment.ambientColor;
  frame.fogEnabled = environment.fogEnabled;
  frame.fogColor = environment.fogColor;
  frame.fogStart = environment.fogStart;
  frame.fogEnd = environment.fogEnd;

  queue.Clear();
  RenderView view;
  view.position = frame.cameraPosition;
  view.forward = eye.Forward();
  view.up = eye.Up();
  view.right = eye.Right();
  view.viewProjection = frame.projection * frame.view;
  queue.SetView(view);

  const SortingLayers* layers = runtime.FindService<SortingLayers>();
  const Light* light = nullptr;
  runtime.ForEachObject([&](SceneObject& object) {
    for (const std::unique_ptr<Component>& component : object.Components()) {
      if (!component->Enabled() || !component->IsAlive()) continue;
      if (const auto* renderable = dynamic_cast<const Renderable*>(component.get())) {
        // Set before Collect; without a SortingLayers service every renderable gets layer 0.
        queue.SetSortingLayer(layers ? layers->Rank(renderable->sortingLayerName) : 0);
        renderable->Collect(queue);
      } else if (!light) {
        // The first enabled light in walk order wins; with none, the frame keeps its black
        // default.
        light = dynamic_cast<const Light*>(component.get());
      }
    }
  });
  // Otherwise debug lines would inherit the last renderable's layer.
  queue.SetSortingLayer(0);
  if (withDebugLines) {
    if (const DebugLines* lines = runtime.FindService<DebugLines>()) AddDebugLines(*lines, camera, frame.size, queue);
  }
  queue.Sort();
  if (light) {
    frame.lightDirection = light->Direction();
    frame.lightColor = light->color * light->intensity;
  }
  frame.queue = &queue;
  return frame;
}

}  // namespace engine
