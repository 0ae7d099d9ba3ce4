#pragma once
// A box collider: `size` is the full edge length on each local axis.

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider final : public Collider {
 public:
  static void Describe(TypeBuilder<BoxCollider>& t);

  Vec3 Size() const { return size_; }
  void SetSize(Vec3 size);

 private:
  std::unique_ptr<btCollisionShape> CreateShape(Vec3 scale, bool partOfBody) const override;

  Vec3 size_{1.0f};
};

}  // namespace engine
