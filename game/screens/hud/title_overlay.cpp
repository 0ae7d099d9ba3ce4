/*
 * Restarts the title's animation and keeps it above a followed object. SetTitle gathers the
 * camera, the object and the rectangle around the animator; Place then projects world position to
 * screen and screen to that rectangle, and LateUpdate repeats this while the object exists.
 */
#include "game/screens/hud/title_overlay.h"

void TitleOverlay::Describe(engine::TypeBuilder<TitleOverlay>& t) {
  t.Base<PelkoBase::BasePanel>();
  t.Field<&TitleOverlay::title>("title");
  t.Field<&TitleOverlay::animator>("animator");
}

void UpgradeOverlay::Describe(engine::TypeBuilder<UpgradeOverlay>& t) {
  t.Base<TitleOverlay>();
  t.Field<&UpgradeOverlay::titleEnter>("titleEnter");
}

void TitleOverlay::SetTitle(const std::string& text, engine::Transform* follow) {
  mainCam = engine::Ref<engine::Camera>(engine::Camera::Active(GetRuntime()));
  // Without a follow transform this stays empty, so Place returns early and the title keeps its
  // position.
  player = engine::Ref<engine::SceneObject>(follow ? &follow->Owner() : nullptr);
  if (animator) {
    animator->Owner().SetActive(false);
    animator->Owner().SetActive(true);
  }
  // Virtual: for UpgradeOverlay it also fills titleEnter.
  SetText(text);
  // The animator's local position is relative to its parent, so the screen point must be converted
  // into the parent's rectangle.
  engine::SceneObject* hat = animator ? animator->Owner().Parent() : nullptr;
  animatorHat = engine::Ref<engine::RectTransform>(hat ? hat->GetComponent<engine::RectTransform>() : nullptr);
  Place();
}

void TitleOverlay::SetText(const std::string& text) {
  if (title) title->SetText(text);
}

void UpgradeOverlay::SetText(const std::string& text) {
  TitleOverlay::SetText(text);
  if (titleEnter) titleEnter->SetText(text);
}

void TitleOverlay::LateUpdate() {
  if (player) Place();
}

void TitleOverlay::Place() {
  if (!player || !mainCam || !animatorHat || !animator) return;
  const engine::Vec3 screen = mainCam->WorldToScreenPoint(player->GetTransform().Position());
  engine::Vec2 local{};
  // If the conversion fails, the title keeps its last position.
  if (!animatorHat->ScreenPointToLocalPoint({screen.x, screen.y}, local)) return;
  animator->GetTransform().SetLocalPosition({local.x, local.y + HEIGHT_ABOVE, 0.0f});
}
