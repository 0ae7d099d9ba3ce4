/*
 * Binds the two rig templates to their content fields and checks them after loading.
 */
#include "game/run/cameras/camera_system_collection.h"

#include "engine/core/log.h"

void CameraSystemCollection::Describe(engine::TypeBuilder<CameraSystemCollection>& t) {
  t.Field<&CameraSystemCollection::standard>("standard");
  t.Field<&CameraSystemCollection::closer>("closer");
}

void CameraSystemCollection::OnLoaded() {
  // A missing template is only logged, so users of Standard and Closer must test the ref.
  if (!standard) engine::Log::Error("{}: no standard camera rig", ResourcePath());
  if (!closer) engine::Log::Error("{}: no closer camera rig", ResourcePath());
}
