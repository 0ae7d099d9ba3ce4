#pragma once
// Makes the spline components nameable by content.

#include "engine/scene/reflection.h"

namespace engine {

void RegisterSplineTypes(TypeRegistry& registry);

}  // namespace engine
