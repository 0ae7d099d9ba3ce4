/*
 * Splits the saved level into a world of five and a step inside it, and draws both. Show picks the
 * animator state from the step, numbers the labels from WorldBase and places the marker from the
 * same base, so the three agree. At level 8, seven levels are done: the base is 5, the labels
 * count up from 6, the state is "ui_worldProgress_B" and the marker sits at x 0.
 */
#include "game/screens/home/world_overlay.h"

#include <array>

#include "engine/ui/rect_transform.h"
#include "game/app/save/save_game_manager.h"

namespace {

constexpr int LEVELS_PER_WORLD = 5;

int CurrentLevel() {
  const SaveGameManager* save = SaveGameManager::Instance();
  // Without a save the strip is drawn as for level 1, with no level done.
  return save ? save->CurrentLevel() : 1;
}

}  // namespace

void WorldOverlay::Describe(engine::TypeBuilder<WorldOverlay>& t) {
  t.Base<PelkoBase::BasePanel>();
  t.Field<&WorldOverlay::levelNumbers>("levelNumbers");
  t.Field<&WorldOverlay::progressIndicator>("progressIndicator");
}

void WorldOverlay::Awake() {
  animator = engine::Ref<engine::Animator>(Owner().GetComponentInChildren<engine::Animator>(true));
}

void WorldOverlay::Show() {
  BasePanel::Show();
  if (animator) animator->Play(LevelToAnimName(CurrentLevel() - 1));
  const int base = WorldBase();
  for (std::size_t i = 0; i < levelNumbers.size(); ++i) {
    if (levelNumbers[i]) levelNumbers[i]->SetText(std::to_string(base + static_cast<int>(i) + 1));
  }
  PositionProgressIndicator();
}

std::string WorldOverlay::LevelToAnimName(int lvl) {
  static const std::array<const char*, LEVELS_PER_WORLD> NAMES = {
      "ui_worldProgress_empty", "ui_worldProgress_A", "ui_worldProgress_B", "ui_worldProgress_C", "ui_worldProgress_D"};
  // In C++ the remainder takes the sign of lvl, so 5 is added and the remainder taken again to
  // stay within 0 to 4: -1 becomes 4, not an index before the array.
  const int step = ((lvl % LEVELS_PER_WORLD) + LEVELS_PER_WORLD) % LEVELS_PER_WORLD;
  return NAMES[static_cast<std::size_t>(step)];
}

int WorldOverlay::WorldBase() const {
  const int done = CurrentLevel() - 1;
  // Integer division rounds toward zero, so negative values are shifted first to round down. For
  // done = -1, (-1 - 4) / 5 is -1 and the base is -5, which gives step 4, the same as
  // LevelToAnimName.
  const int world = done >= 0 ? done / LEVELS_PER_WORLD : (done - LEVELS_PER_WORLD + 1) / LEVELS_PER_WORLD;
  return world * LEVELS_PER_WORLD;
}

// The marker is a UI element: its rectangle owns its local x and y, so the x
// goes through the rectangle (a plain transform takes it directly).
void WorldOverlay::PositionProgressIndicator() {
  if (!progressIndicator) return;
  // Steps 0 to 4 land at -170, -85, 0, 85 and 170.
  const float x = static_cast<float>(CurrentLevel() - 1 - WorldBase()) * DOT_SPACING - 2.0f * DOT_SPACING;
  engine::SceneObject& marker = progressIndicator->Owner();
  if (engine::RectTransform* rect = marker.GetComponent<engine::RectTransform>()) {
    rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
    return;
  }
  engine::Vec3 position = marker.GetTransform().LocalPosition();
  position.x = x;
  marker.GetTransform().SetLocalPosition(position);
}

void WorldOverlay::SetProgressIndicatorActive(bool active) {
  if (!progressIndicator) return;
  progressIndicator->Owner().SetActive(active);
  // Placed again on showing, since the level may have changed while the marker was hidden.
  if (active) PositionProgressIndicator();
}

void WorldOverlay::LevelCompleted() {
  if (animator) animator->SetTrigger("complete");
}
