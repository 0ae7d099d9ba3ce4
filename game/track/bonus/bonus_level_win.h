#pragma once
// BonusLevelWin: one finish path of a bonus goal; the bonus runner walks its spline.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/splines/spline_computer.h"

class BonusLevelWin final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<BonusLevelWin>& t) { t.Field<&BonusLevelWin::spline>("spline"); }

  /// Takes the first spline among the children when none is set.
  void Awake() override {
    if (!spline) spline = GetComponentInChildren<engine::SplineComputer>(true);
  }

  /// The path's spline; nullptr when the path has none.
  engine::SplineComputer* Spline() const { return spline.Get(); }
  void SetSpline(engine::SplineComputer* value) { spline = value; }

 private:
  engine::Ref<engine::SplineComputer> spline;
};
