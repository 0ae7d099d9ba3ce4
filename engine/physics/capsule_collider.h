#pragma once
// A capsule collider along one local axis. `height` is the full length including
// both caps; a height under twice the radius gives a sphere.

#include "engine/physics/collider.h"

namespace engine {

enum class CapsuleAxis { X, Y, Z };

template <>
struct EnumNames<CapsuleAxis> {
  static EnumInfo Make() { return {{{"X", 0}, {"Y", 1}, {"Z", 2}}}; }
};

class CapsuleCollider final : public Collider {
 public:
  static void Describe(TypeBuilder<CapsuleCollider>& t);

  float Radius() const { return radius_; }
  /// Negative values are refused (logged).
  void SetRadius(float radius);
  float Height() const { return height_; }
  void SetHeight(float height);
  CapsuleAxis Direction() const { return direction_; }
  void SetDirection(CapsuleAxis direction);

 private:
  std::unique_ptr<btCollisionShape> CreateShape(Vec3 scale, bool partOfBody) const override;

  float radius_ = 0.5f;
  float height_ = 2.0f;
  CapsuleAxis direction_ = CapsuleAxis::Y;
};

}  // namespace engine
