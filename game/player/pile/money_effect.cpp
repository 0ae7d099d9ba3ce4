/*
 * Ages an effect each frame by game time, then deactivates a pooled one or destroys it.
 */
#include "game/player/pile/money_effect.h"

#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"

void MoneyEffect::Update() {
  age += GetRuntime().GetClock().DeltaTime();
  if (age < lifetime) return;
  if (pooled) {
    Owner().SetActive(false);
  } else {
    GetRuntime().Destroy(Owner());
  }
}
