#pragma once
// Gathers one frame of the 3D scene on the CPU: walks the runtime's active
// objects in search order, asks each enabled Renderable for its draw items,
// picks the light and reads the environment. Needs no GPU.

#include "engine/render/camera.h"
#include "engine/render/render_queue.h"
#include "engine/render/renderer.h"
#include "engine/scene/runtime.h"

namespace engine {

/// Fills queue (cleared first, sorted after) for camera and returns the frame
/// to draw at size pixels. The frame refers to the queue and to materials that
/// must stay alive until it is drawn. withDebugLines adds this frame's
/// DebugLines, about two pixels wide.
SceneFrame BuildSceneFrame(Runtime& runtime, const Camera& camera, IVec2 size, RenderQueue& queue,
                           bool withDebugLines = false);

}  // namespace engine
