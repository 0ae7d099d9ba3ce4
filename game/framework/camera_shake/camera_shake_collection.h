#pragma once
// CameraShakeCollection: a data asset of shake presets, enumerated in list
// order. The shakes that play come from the impulse sources of the shake
// manager; the presets are authored data only.

#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"
#include "game/framework/camera_shake/shake_config.h"

namespace PelkoBase {

class CameraShakeCollection final : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<CameraShakeCollection>& t);

  std::vector<ShakeConfig>::const_iterator begin() const { return shakes.begin(); }
  std::vector<ShakeConfig>::const_iterator end() const { return shakes.end(); }

  std::vector<ShakeConfig> shakes;
};

}  // namespace PelkoBase
