#pragma once
// TouchInput: the scene's handle on the global finger switch. While this
// component is enabled on an active object, finger events are on; disabling
// it (or its object) turns them off. See Fingers for what "off" means.

#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

namespace engine {

class TouchInput final : public Component {
 public:
  static void Describe(TypeBuilder<TouchInput>& t);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
