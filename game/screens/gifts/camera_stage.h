#pragma once
// CameraStage: shows 3D models on a screen. The UI draws in screen space, so a
// model cannot sit in the canvas; this object (a plain transform under a UI
// element) places itself every frame in the world, `distance` units in front
// of the active camera where its UI parent is on screen, facing the camera and
// at world scale 1 whatever the canvas scale. Its children are the models.

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

class CameraStage final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CameraStage>& t);

  void OnEnable() override { Place(); }
  void LateUpdate() override { Place(); }

  float distance = 6.0f;
  /// Euler degrees turning the models from facing the camera (a three-quarter view reads better).
  engine::Vec3 turn{0.0f};

 private:
  void Place();
};
