/*
 * Turns a distance into the share of surface colour left by linear fog; the default range gives
 * 0.5 at 70.
 */
#include "engine/render/render_environment.h"

#include <algorithm>

namespace engine {

float RenderEnvironment::FogVisibility(float distance) const {
  if (!fogEnabled) return 1.0f;
  // Handling an empty or reversed range here also keeps the division below from having a zero
  // divisor.
  if (fogEnd <= fogStart) return distance < fogStart ? 1.0f : 0.0f;
  return std::clamp((fogEnd - distance) / (fogEnd - fogStart), 0.0f, 1.0f);
}

}  // namespace engine
