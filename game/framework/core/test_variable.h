#pragma once

#include "engine/scene/reflection.h"

namespace PelkoBase {

/// An authored test override: value applies only when use is set.
template <class T>
struct TestVariable {
  static void Describe(engine::TypeBuilder<TestVariable>& t) {
    t.template Field<&TestVariable::use>("use");
    t.template Field<&TestVariable::value>("value");
  }

  bool use = false;
  T value{};
};

}  // namespace PelkoBase
