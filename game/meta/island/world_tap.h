#pragma once
// WorldTap: whether a finger went down this frame on an object of the 3D
// world: the nearest collider the main camera's ray through the finger meets
// is on the object or below it, and no UI element that takes fingers lies
// under it. Reads the fingers themselves, so it answers while the run's touch
// input is off (an overlay is open).

namespace engine {
class SceneObject;
}  // namespace engine

bool TappedThisFrame(const engine::SceneObject& object);
