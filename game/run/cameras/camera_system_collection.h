#pragma once
// CameraSystemCollection: the two camera rig templates of the run. The remote
// switch UseCloserCamera picks Closer.

#include "engine/core/ref.h"
#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"

class CameraSystemCollection final : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<CameraSystemCollection>& t);

  /// Logs a missing template.
  void OnLoaded() override;

  /// The rig template, or none when the content has none.
  const engine::Ref<engine::SceneObject>& Standard() const { return standard; }
  const engine::Ref<engine::SceneObject>& Closer() const { return closer; }

  engine::Ref<engine::SceneObject> standard;
  engine::Ref<engine::SceneObject> closer;
};
