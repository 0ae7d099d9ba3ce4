#pragma once
// PhysicsLayerSettings: the layer pairs that never meet, authored as a data
// asset and applied to a world's layer collision matrix at start-up.
//
//   {"asset": "PhysicsLayerSettings", "fields": {"ignoredPairs": [{"a": 17, "b": 9}]}}

#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"

namespace engine {

class PhysicsWorld;

struct LayerPair {
  static void Describe(TypeBuilder<LayerPair>& t) {
    t.Field<&LayerPair::a>("a").Range(0, 31);
    t.Field<&LayerPair::b>("b").Range(0, 31);
  }

  int a = 0;
  int b = 0;
};

class PhysicsLayerSettings final : public Asset {
 public:
  static void Describe(TypeBuilder<PhysicsLayerSettings>& t) {
    t.Field<&PhysicsLayerSettings::ignoredPairs>("ignoredPairs");
  }

  /// Switches every listed pair off in the world's matrix; other pairs are left as they are.
  void ApplyTo(PhysicsWorld& world) const;

  std::vector<LayerPair> ignoredPairs;
};

}  // namespace engine
