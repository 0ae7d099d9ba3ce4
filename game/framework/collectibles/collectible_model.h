#pragma once
// CollectibleModel: marks an authored model that the CollectibleManager spins
// (about rotateAxis in the parent's space) and pulses (between minScale and
// maxScale). It registers while enabled.

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

namespace PelkoBase {

class CollectibleModel final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CollectibleModel>& t) {
    t.Field<&CollectibleModel::shouldRotate>("shouldRotate");
    t.Field<&CollectibleModel::rotateSpeed>("rotateSpeed");
    t.Field<&CollectibleModel::rotateAxis>("rotateAxis");
    t.Field<&CollectibleModel::shouldScale>("shouldScale");
    t.Field<&CollectibleModel::scaleSpeed>("scaleSpeed");
    t.Field<&CollectibleModel::minScale>("minScale");
    t.Field<&CollectibleModel::maxScale>("maxScale");
  }

  /// Registers with the manager (the lookup logs when there is none).
  void OnEnable() override;
  /// Unregisters when the manager exists, except while the application quits.
  void OnDisable() override;
  void OnApplicationQuit() override { _quit = true; }

  bool shouldRotate = false;
  /// Degrees per second.
  float rotateSpeed = 360.0f;
  engine::Vec3 rotateAxis{0.0f, 1.0f, 0.0f};
  bool shouldScale = false;
  /// Radians of the sine per second.
  float scaleSpeed = 1.0f;
  engine::Vec3 minScale{1.0f};
  engine::Vec3 maxScale{1.0f};

 private:
  bool _quit = false;
};

}  // namespace PelkoBase
