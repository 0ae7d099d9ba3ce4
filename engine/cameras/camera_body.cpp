/*
 * Describes the camera body and aim settings to reflection, giving names to their enum values and
 * fields.
 */
#include "engine/cameras/camera_body.h"

namespace engine {

// The numbers repeat the enumerators' implicit values, so inserting or reordering enumerators in
// the header means changing this table too; the same holds for the two below.
EnumInfo EnumNames<CameraBodyKind>::Make() { return {{{"None", 0}, {"Transposer", 1}, {"OrbitalTransposer", 2}}}; }

EnumInfo EnumNames<TransposerBinding>::Make() {
  return {{{"LockToTarget", 0}, {"LockToTargetWithWorldUp", 1}, {"WorldSpace", 2}}};
}

EnumInfo EnumNames<CameraAimKind>::Make() { return {{{"None", 0}, {"LookAt", 1}}}; }

void CameraBody::Describe(TypeBuilder<CameraBody>& t) {
  t.Field<&CameraBody::kind>("kind");
  t.Field<&CameraBody::binding>("binding");
  t.Field<&CameraBody::followOffset>("followOffset");
  t.Field<&CameraBody::damping>("damping");
  t.Field<&CameraBody::heading>("heading");
}

void CameraAim::Describe(TypeBuilder<CameraAim>& t) {
  t.Field<&CameraAim::kind>("kind");
  t.Field<&CameraAim::headingDamping>("headingDamping").Range(0, 1e4);
  t.Field<&CameraAim::pitchDamping>("pitchDamping").Range(0, 1e4);
}

}  // namespace engine
