#pragma once
// RectClip: hides whatever of its object and the objects below it falls
// outside its rectangle, for drawing and for fingers alike. The clip is the
// rectangle's screen-aligned bounds; nested clips intersect.

#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

namespace engine {

class RectClip final : public Component {
 public:
  static void Describe(TypeBuilder<RectClip>& /*t*/) {}

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
