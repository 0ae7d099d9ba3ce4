/*
 * Keeps one of several authored animators switched on and sends the gameplay triggers to that one
 * alone. The choice must come first: until it is made, the play methods start no animation, though
 * the encounter sound still plays.
 */
#include "game/track/obstacles/gold_digger.h"

#include "engine/scene/scene_object.h"
#include "game/run/levels/level_base.h"

void GoldDigger::Describe(engine::TypeBuilder<GoldDigger>& t) {
  t.Field<&GoldDigger::models>("models");
  t.Field<&GoldDigger::encounterSfx>("encounterSfx");
}

void GoldDigger::SetModel() {
  const LevelBase* level = Owner().GetComponentInParent<LevelBase>(true);
  OnModelChanged(level ? level->Build().goldDiggerModelIndex : 0);
}

void GoldDigger::OnModelChanged(int modelIndex) {
  const int count = static_cast<int>(models.size());
  if (count == 0) return;
  // The C++ remainder keeps the sign, hence the second wrap: with 3 models, -1 gives -1, then 2.
  const int chosen = (modelIndex % count + count) % count;
  model = models[static_cast<std::size_t>(chosen)];
  for (int i = 0; i < count; ++i) {
    if (engine::Animator* candidate = models[static_cast<std::size_t>(i)].Get()) {
      candidate->Owner().SetActive(i == chosen);
    }
  }
}

void GoldDigger::PlayWave() {
  if (model) model->SetTrigger("wave");
}

void GoldDigger::PlayEncounter() {
  if (encounterSfx) encounterSfx->Play();
  if (!model) return;
  // PlayWalk leaves its speed on the animator, so it is put back here.
  model->speed = 1.0f;
  model->SetTrigger("encounter");
}

void GoldDigger::PlayWalk(float speed) {
  if (!model) return;
  model->SetTrigger("walk");
  model->speed = speed;
}
