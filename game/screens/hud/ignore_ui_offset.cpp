/*
 * Listens to the UI manager's content offset while enabled and writes its negative into the
 * element's local y.
 */
#include "game/screens/hud/ignore_ui_offset.h"

#include "game/framework/ui/ui_manager.h"

void IgnoreUIOffset::Awake() { _rt = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>()); }

void IgnoreUIOffset::OnEnable() {
  PelkoBase::UiManager* ui = PelkoBase::UiManager::Instance();
  if (!ui || !ui->contentOffset) return;
  listening = ui->contentOffset->Connect(engine::Listener<float>::Bind(this, &IgnoreUIOffset::Refresh));
  // Applies the current offset at once instead of waiting for the next change.
  Refresh(ui->contentOffset->Value());
}

void IgnoreUIOffset::OnDisable() { listening.Reset(); }

void IgnoreUIOffset::Refresh(float offset) {
  if (!_rt) return;
  const engine::Vec3 at = _rt->GetTransform().LocalPosition();
  // An offset of 50 gives y = -50; x and z are kept.
  _rt->GetTransform().SetLocalPosition({at.x, -offset, at.z});
}
