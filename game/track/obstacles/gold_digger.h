#pragma once
// GoldDigger: the visible character of an enemy, one of several authored
// models. At creation it picks the model for its level (the level's
// goldDiggerModelIndex, wrapped round the number of models) and only that
// model's object stays on. Outside a level it takes the first.

#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "game/presentation/audio_sfx.h"

class GoldDigger final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<GoldDigger>& t);

  void Awake() override { SetModel(); }

  /// Picks the model for the level this enemy stands in.
  void SetModel();
  /// model = models[modelIndex mod the number of models] (any index, negative
  /// ones too); only its object is switched on. Nothing without models.
  void OnModelChanged(int modelIndex);

  /// Character trigger "wave".
  void PlayWave();
  /// The encounter sound, character speed 1, trigger "encounter".
  void PlayEncounter();
  /// Character trigger "walk" at that animation speed.
  void PlayWalk(float speed);

  /// The characters to choose from, each an animator on its model's root.
  std::vector<engine::Ref<engine::Animator>> models;
  std::shared_ptr<AudioSfx> encounterSfx;
  /// The chosen character; none before SetModel or without models.
  engine::Ref<engine::Animator> model;
};
