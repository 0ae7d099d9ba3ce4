#pragma once
// WorldOverlay: the strip of the five levels of the current world, over the
// home panel and at the end of a level. Showing it plays the state of the
// levels done in this world ("ui_worldProgress_empty", then _A to _D),
// numbers the five labels and puts the marker under the current level.

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/framework/ui/base_panel.h"

class WorldOverlay final : public PelkoBase::BasePanel {
 public:
  /// Canvas units between two level dots; the middle one is at x 0.
  static constexpr float DOT_SPACING = 85.0f;

  static void Describe(engine::TypeBuilder<WorldOverlay>& t);

  void Awake() override;
  void Show() override;

  /// Animates the level just finished (trigger "complete").
  void LevelCompleted();
  /// Shows or hides the marker of the current level; a shown marker is placed.
  void SetProgressIndicatorActive(bool active);

  /// The state for lvl levels done: by lvl mod 5, "ui_worldProgress_empty", _A, _B, _C, _D.
  static std::string LevelToAnimName(int lvl);

  std::vector<engine::Ref<engine::Text>> levelNumbers;
  engine::Ref<engine::Animator> progressIndicator;

 private:
  void PositionProgressIndicator();
  /// The first level of the current level's world (1, 6, 11, ...), less one.
  int WorldBase() const;

  engine::Ref<engine::Animator> animator;
};
