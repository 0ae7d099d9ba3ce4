/*
 * Applies a setting to an object's whole tree, or to one axis of its scale, starting from a
 * Transform's owner. The layer walk has its argument checked once up front and then recurses over
 * the children, while the sorting layer relies on the engine's component search.
 */
#include "game/framework/utils/transform_extensions.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/render/renderable.h"

namespace PelkoBase::TransformExtensions {
namespace {

void SetLayerOfTree(engine::SceneObject& object, int layer) {
  object.SetLayer(layer);
  for (const auto& child : object.Children()) SetLayerOfTree(*child, layer);
}

}  // namespace

void SetSortingLayerRecursive(engine::Transform& trans, const std::string& name) {
  std::vector<engine::Renderable*> renderers;
  trans.Owner().GetComponentsInChildren(renderers);
  for (engine::Renderable* renderer : renderers) renderer->sortingLayerName = name;
}

void SetLayerRecursive(engine::Transform& trans, int layer) {
  if (layer < 0 || layer > 31) {
    engine::Log::Error("Layer {} for the tree of \"{}\" is outside 0..31; no layer changed", layer,
                       trans.Owner().Name());
    return;
  }
  SetLayerOfTree(trans.Owner(), layer);
}

void SetLocalScaleX(engine::Transform& trans, float localscaleX) {
  // The scale is edited in a local copy and written back whole, so y and z keep their values.
  engine::Vec3 scale = trans.LocalScale();
  scale.x = localscaleX;
  trans.SetLocalScale(scale);
}

}  // namespace PelkoBase::TransformExtensions
