#pragma once
// OpenShopButton: the home panel's button to the skin gallery. It only marks
// the button; what a click opens is wired in the scene.

#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

class OpenShopButton final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<OpenShopButton>& /*t*/) {}
};
