#pragma once
// The reflected shape of an object's and a component's own members in content,
// so that they are read and validated like any other fields.

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/reflection.h"

namespace engine {

struct TransformContent {
  Vec3 position{0.0f};
  Quat rotation = IdentityQuat();
  Vec3 scale{1.0f};

  static void Describe(TypeBuilder<TransformContent>& t) {
    t.Field<&TransformContent::position>("position");
    t.Field<&TransformContent::rotation>("rotation");
    t.Field<&TransformContent::scale>("scale");
  }
};

struct ObjectContent {
  std::string name;
  bool active = true;
  int layer = 0;
  std::vector<std::string> tags;
  TransformContent transform;

  static void Describe(TypeBuilder<ObjectContent>& t) {
    t.Field<&ObjectContent::name>("name");
    t.Field<&ObjectContent::active>("active");
    t.Field<&ObjectContent::layer>("layer").Range(0, 31);
    t.Field<&ObjectContent::tags>("tags");
    t.Field<&ObjectContent::transform>("transform");
  }
};

struct ComponentContent {
  std::string type;
  bool enabled = true;

  static void Describe(TypeBuilder<ComponentContent>& t) {
    t.Field<&ComponentContent::type>("type");
    t.Field<&ComponentContent::enabled>("enabled");
  }
};

}  // namespace engine
