#pragma once
// IgnoreUIOffset: keeps a UI element where it was authored when the UI
// manager shifts its content root (the banner's room): while enabled, the
// element's local y is the negative of the published content offset.

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/ui/rect_transform.h"

class IgnoreUIOffset final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<IgnoreUIOffset>& /*t*/) {}

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Refresh(float offset);

 private:
  engine::Ref<engine::RectTransform> _rt;
  engine::ScopedConnection listening;
};
