#pragma once
// PileLayerSize: how many bills one layer of the money pile holds, as columns
// (x) by rows (y).

#include "engine/scene/reflection.h"

struct PileLayerSize {
  static void Describe(engine::TypeBuilder<PileLayerSize>& t) {
    t.Field<&PileLayerSize::x>("x").Range(1, 64);
    t.Field<&PileLayerSize::y>("y").Range(1, 64);
  }

  int x = 1;
  int y = 1;
};
