/*
 * Swaps the collected renderers to a blink material and puts the saved ones back once game time
 * passes the total duration. The Trigger variants set their parameters and end in the plain
 * Trigger, which starts the clock that Update measures against. stdMaterials matches renderers by
 * index, so both are refilled together.
 */
#include "game/player/character/blink_fx.h"

#include <cmath>

#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"

void BlinkFx::Describe(engine::TypeBuilder<BlinkFx>& t) {
  t.Field<&BlinkFx::material>("material");
  t.Field<&BlinkFx::duration>("duration").Range(0, 60);
}

void BlinkFx::Awake() { CollectRenderers(); }

void BlinkFx::CollectRenderers() {
  std::vector<engine::MeshRenderer*> found;
  Owner().GetComponentsInChildren(found, true);
  renderers.assign(found.begin(), found.end());
}

void BlinkFx::Trigger(float seconds) {
  duration = seconds;
  Trigger();
}

void BlinkFx::TriggerWithLoops(int count) {
  loops = count;
  looping = true;
  Trigger();
}

void BlinkFx::Trigger() {
  totalDuration = looping ? duration * static_cast<float>(loops) : duration;
  currentLoop = 0;
  // A blink started during a blink keeps the renderers and materials saved first.
  if (!active) {
    CollectRenderers();
    stdMaterials.resize(renderers.size());
    for (std::size_t i = 0; i < renderers.size(); ++i) stdMaterials[i] = renderers[i]->material;
  }
  SetBlinkMat();
  startTime = static_cast<float>(GetRuntime().GetClock().Time());
  active = true;
}

void BlinkFx::Update() {
  if (!active) return;
  const float elapsed = static_cast<float>(GetRuntime().GetClock().Time()) - startTime;
  // Without a length a blink has no periods to count.
  if (looping && duration > 0.0f) {
    // With a duration of 0.25, 0.3 s falls in period 1 and shows the normal materials, while 0.6 s
    // falls in period 2 and blinks.
    const int loop = static_cast<int>(std::floor(elapsed / duration));
    if (loop != currentLoop) {
      if (loop % 2 != 0) {
        SetStdMat();
      } else {
        SetBlinkMat();
      }
      currentLoop = loop;
    }
  }
  // Checked after the period swap, so the saved materials win on the last frame.
  if (elapsed > totalDuration) {
    active = false;
    SetStdMat();
  }
}

void BlinkFx::SetBlinkMat() {
  for (const auto& renderer : renderers) {
    if (renderer) renderer->material = material;
  }
  blinkShown = true;
}

void BlinkFx::SetStdMat() {
  // SetStdMat can be called before a blink has saved anything, when stdMaterials is still empty.
  for (std::size_t i = 0; i < renderers.size() && i < stdMaterials.size(); ++i) {
    if (renderers[i]) renderers[i]->material = stdMaterials[i];
  }
  blinkShown = false;
}
