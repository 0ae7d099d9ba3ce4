#pragma once
// TestVariables: an empty tuning asset kept for experiments.

#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"

class TestVariables final : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<TestVariables>&) {}
};
