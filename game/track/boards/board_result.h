#pragma once
// BoardResult: marks the object a stock board places at its graph's end point.

#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

class BoardResult final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<BoardResult>& /*t*/) {}
};
