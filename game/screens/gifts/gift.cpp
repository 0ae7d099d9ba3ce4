/*
 * Drives the glow of a gift box through the ILLUMINATE float of its renderers' materials. Awake
 * swaps each material for a copy, and Highlight then tweens those copies up to 1 or drops them to
 * 0. The handles in tweens_ let the next Highlight stop what the last one started.
 */
#include "game/screens/gifts/gift.h"

#include <memory>

#include "engine/tween/tweens.h"

void Gift::Describe(engine::TypeBuilder<Gift>& t) { t.Field<&Gift::renderers>("renderers"); }

void Gift::Awake() {
  for (const engine::Ref<engine::MeshRenderer>& renderer : renderers) {
    if (renderer && renderer->material) renderer->material = std::make_shared<engine::Material>(*renderer->material);
  }
}

void Gift::Highlight(bool highlight, float duration) {
  engine::Tweens& tweens = engine::Tweens::Of(GetRuntime());
  // Running tweens stop first; one left alive would keep writing its rising value over the 0 set
  // below.
  for (engine::TweenHandle tween : tweens_) tweens.Kill(tween);
  tweens_.clear();
  if (!highlight) {
    SetIllumination(0.0f);
    return;
  }
  for (const engine::Ref<engine::MeshRenderer>& renderer : renderers) {
    if (!renderer || !renderer->material) continue;
    // Both lambdas hold the shared pointer, so the material outlives its renderer if the tween
    // does.
    std::shared_ptr<engine::Material> material = renderer->material;
    tweens_.push_back(
        tweens.To<float>([material] { return material->GetFloat(engine::Material::ILLUMINATE); },
                         [material](float value) { material->SetFloat(engine::Material::ILLUMINATE, value); }, 1.0f,
                         duration, {.target = this}));
  }
}

float Gift::Illumination() const {
  for (const engine::Ref<engine::MeshRenderer>& renderer : renderers) {
    if (renderer && renderer->material) return renderer->material->GetFloat(engine::Material::ILLUMINATE);
  }
  return 0.0f;
}

void Gift::SetIllumination(float value) {
  for (const engine::Ref<engine::MeshRenderer>& renderer : renderers) {
    if (renderer && renderer->material) renderer->material->SetFloat(engine::Material::ILLUMINATE, value);
  }
}
