/*
 * Keeps a list of refs to models, filled and emptied by the models' own calls, and each frame sets
 * the local rotation and scale of the live ones. Both come straight from the clock and are not
 * accumulated, so changing a speed mid-run makes the pose jump, and the authored local rotation or
 * scale is overwritten.
 */
#include "game/framework/collectibles/collectible_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/runtime.h"
#include "engine/scene/transform.h"
#include "game/framework/collectibles/collectible_model.h"
#include "game/framework/utils/extensions/math_extensions.h"

namespace PelkoBase {

void CollectibleManager::OnAwake() {
  Singleton::OnAwake();
  _collectibles.clear();
}

void CollectibleManager::Register(CollectibleModel& collectible) { _collectibles.emplace_back(&collectible); }

void CollectibleManager::UnRegister(CollectibleModel& collectible) {
  // By identity: a model being destroyed already reads as none, and must still leave the list.
  const engine::Ref<CollectibleModel> leaving(&collectible);
  const auto at = std::find_if(_collectibles.begin(), _collectibles.end(),
                               [&](const engine::Ref<CollectibleModel>& held) { return held.SameAs(leaving); });
  if (at != _collectibles.end()) _collectibles.erase(at);
}

void CollectibleManager::Update() {
  if (!animate) return;
  const double t = GetRuntime().GetClock().Time();
  for (const engine::Ref<CollectibleModel>& held : _collectibles) {
    CollectibleModel* model = held.Get();
    if (!model) continue;
    engine::Transform& transform = model->GetTransform();
    if (model->shouldRotate) {
      // Reduced in double so the angle keeps its precision over long sessions.
      const double degrees = std::fmod(t * model->rotateSpeed, 360.0);
      // At 360 degrees per second and t = 1.25 the product is 450, which reduces to 90 degrees.
      transform.SetLocalRotation(engine::AngleAxis(static_cast<float>(degrees), model->rotateAxis));
    }
    if (model->shouldScale) {
      const float wave = static_cast<float>(std::sin(t * model->scaleSpeed));
      // The sine's -1 to 1 becomes a blend factor: with minScale 1 and maxScale 3, s = 0.5 gives
      // 2.
      const float s = std::clamp(Utils::Extensions::MathExtensions::Remap(wave, -1.0f, 1.0f, 0.0f, 1.0f), 0.0f, 1.0f);
      transform.SetLocalScale(model->minScale + (model->maxScale - model->minScale) * s);
    }
  }
}

}  // namespace PelkoBase
