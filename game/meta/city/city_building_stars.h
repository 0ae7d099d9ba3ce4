#pragma once
// CityBuildingStars: a building's row of stars, one per upgrade level.

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"

namespace PelkoBase::Meta {

class CityBuildingStars final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CityBuildingStars>& t);

  /// Star i (from 0) is active exactly when count >= i + 1.
  void SetCount(int count);

  std::vector<engine::Ref<engine::SceneObject>> stars;
};

}  // namespace PelkoBase::Meta
