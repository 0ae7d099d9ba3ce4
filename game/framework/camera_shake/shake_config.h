#pragma once
// ShakeConfig: one authored shake preset of a CameraShakeCollection.

#include <string>

#include "engine/core/math.h"
#include "engine/scene/reflection.h"

namespace PelkoBase {

struct ShakeConfig {
  static void Describe(engine::TypeBuilder<ShakeConfig>& t);

  std::string key;
  float fullDuration = 1.0f;
  engine::Vec3 fullStrength{1.0f, 1.0f, 1.0f};
  int vibrato = 90;
  float randomness = 90.0f;
  bool fadeOut = true;
};

}  // namespace PelkoBase
