/*
 * Instantiates the level switched off and restores the template's active state only after
 * SetBuild, because Awake already reads the build, for instance to decide whether a choice gate is
 * dealt.
 */
#include "game/run/levels/level_build.h"

#include <utility>

#include "game/run/levels/level_base.h"

LevelBase* BuildLevel(engine::Runtime& runtime, const engine::SceneObject& levelTemplate, engine::SceneObject* parent,
                      LevelBuild build) {
  if (!levelTemplate.GetComponent<LevelBase>()) return nullptr;
  engine::SceneObject& instance =
      runtime.Instantiate(levelTemplate, {.parent = parent, .worldPose = true, .active = false});
  LevelBase* level = instance.GetComponent<LevelBase>();
  level->SetBuild(std::move(build));
  instance.SetActive(levelTemplate.ActiveSelf());
  return level;
}
