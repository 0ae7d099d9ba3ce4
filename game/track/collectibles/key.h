#pragma once
// Key: a chest-room key lying on the track. Procedural levels keep one of them.

#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

class Key final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Key>&) {}
};
