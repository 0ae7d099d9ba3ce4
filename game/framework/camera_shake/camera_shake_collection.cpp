/*
 * Exposes the preset list to the reflection system under the name "shakes".
 */
#include "game/framework/camera_shake/camera_shake_collection.h"

namespace PelkoBase {

void CameraShakeCollection::Describe(engine::TypeBuilder<CameraShakeCollection>& t) {
  t.Field<&CameraShakeCollection::shakes>("shakes");
}

}  // namespace PelkoBase
