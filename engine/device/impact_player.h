#pragma once
// ImpactPlayer: one authored haptic impact (its kind, strength and length)
// that plays on the device's vibration when told.

#include "engine/device/vibration.h"
#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"

namespace engine {

template <>
struct EnumNames<VibrationKind> {
  static EnumInfo Make();
};

class ImpactPlayer final : public Asset {
 public:
  static void Describe(TypeBuilder<ImpactPlayer>& t);

  void Play(Runtime& runtime) const { Vibration::Of(runtime).Play({kind, strength, milliseconds}); }

  VibrationKind kind = VibrationKind::MediumImpact;
  float strength = 0.5f;
  int milliseconds = 30;
};

}  // namespace engine
