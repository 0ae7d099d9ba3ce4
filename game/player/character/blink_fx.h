#pragma once
// BlinkFx: makes a character flash by swapping the materials of its renderers
// for a blink material, once or in a loop of `loops` periods that alternate
// blink and normal every `duration` seconds of game time.
//
// A zero (or negative) duration cannot make periods: a looping blink with it
// blinks once for no time and restores the materials at the next frame.
//
// The renderers below the component (inactive ones included) are collected at
// creation and again whenever a blink starts from idle, so a model swapped in
// under the component blinks too; a renderer destroyed during a blink is
// skipped when the materials come back.

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

class BlinkFx final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<BlinkFx>& t);

  std::shared_ptr<engine::Material> material;  // the blink material
  float duration = 0.25f;                      // one blink, seconds

  float Duration() const { return duration; }
  bool IsBlinking() const { return active; }
  /// True while the renderers wear the blink material.
  bool ShowsBlinkMaterial() const { return blinkShown; }
  const std::vector<engine::Ref<engine::MeshRenderer>>& Renderers() const { return renderers; }

  void Trigger();
  void Trigger(float seconds);
  void TriggerWithLoops(int count);
  void SetBlinkMat();
  void SetStdMat();

  void Awake() override;
  void Update() override;

 private:
  void CollectRenderers();

  std::vector<engine::Ref<engine::MeshRenderer>> renderers;
  std::vector<std::shared_ptr<engine::Material>> stdMaterials;
  float startTime = 0.0f;
  bool active = false;
  float totalDuration = 0.0f;
  int currentLoop = 0;
  int loops = 0;
  bool looping = false;
  bool blinkShown = false;
};
