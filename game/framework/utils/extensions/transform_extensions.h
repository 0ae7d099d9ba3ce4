#pragma once

#include "engine/scene/transform.h"

namespace Utils::Extensions::TransformExtensions {

/// Destroys the object of every child. Destruction is deferred to the end of the
/// frame, so the children are still there (reading as none) until then.
void DestroyChildren(engine::Transform& transform);

}  // namespace Utils::Extensions::TransformExtensions
