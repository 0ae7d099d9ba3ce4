#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace PelkoBase::TransformExtensions {

/// The T on the child named name (or at the slash-separated path below t); none when
/// there is no such child or it has no T.
template <class T>
T* Find(const engine::Transform& t, const std::string& name) {
  engine::SceneObject* child = t.Owner().Find(name);
  return child ? child->GetComponent<T>() : nullptr;
}

/// Sets the sorting layer name of every renderer on the object and its
/// descendants that is active in the hierarchy (inactive subtrees keep theirs).
void SetSortingLayerRecursive(engine::Transform& trans, const std::string& name);
/// Sets the layer of the object and of every descendant, active or not, depth first.
/// A layer outside 0..31 is logged and changes nothing.
void SetLayerRecursive(engine::Transform& trans, int layer);
/// Replaces the x of the local scale.
void SetLocalScaleX(engine::Transform& trans, float localscaleX);

}  // namespace PelkoBase::TransformExtensions
