#pragma once
// A sphere collider; under a non-uniform scale it takes the largest axis.

#include "engine/physics/collider.h"

namespace engine {

class SphereCollider final : public Collider {
 public:
  static void Describe(TypeBuilder<SphereCollider>& t);

  float Radius() const { return radius_; }
  /// Negative radii are refused (logged).
  void SetRadius(float radius);

 private:
  std::unique_ptr<btCollisionShape> CreateShape(Vec3 scale, bool partOfBody) const override;

  float radius_ = 0.5f;
};

}  // namespace engine
