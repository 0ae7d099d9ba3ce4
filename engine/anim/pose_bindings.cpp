/*
 * Resolves a controller's (path, property) keys to slots on an object tree, then builds and writes
 * a pose from them frame by frame. Bind comes first, since it sizes the slots the other calls work
 * on. A frame then runs BeginPose, for each layer its Accumulate calls followed by BlendLayer, and
 * Write at the end. The sums Accumulate leaves in a slot belong to one layer, so BlendLayer must
 * clear them before the next layer adds its own.
 */
#include "engine/anim/pose_bindings.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine::detail {
namespace {

/// "localPosition.y" -> (Position, 1); anything else -> (None, -1).
std::pair<int, int> TransformChannel(std::string_view property) {
  static constexpr std::string_view kNames[] = {"localPosition.", "localEulerAngles.", "localScale."};
  for (int channel = 0; channel < 3; ++channel) {
    // The length must be the prefix plus one character, so "localScale." and "localScale.xy" both
    // fail, while "localScale.y" gives channel 2, axis 1.
    if (property.size() != kNames[channel].size() + 1 || !property.starts_with(kNames[channel])) continue;
    const char axis = property.back();
    if (axis >= 'x' && axis <= 'z') return {channel, axis - 'x'};
  }
  return {-1, -1};
}

}  // namespace

// Finds the object's entry or adds one, so that its transform axes and active flag share one
// record. Adding may move the entries: a reference into objects_ holds only until the next call.
int PoseBindings::ObjectSlot(SceneObject& object) {
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    if (objects_[i].object.Get() == &object) return static_cast<int>(i);
  }
  BoundObject bound;
  bound.object = Ref<SceneObject>(&object);
  bound.restEuler = object.GetTransform().LocalEulerAngles();
  // Starting equal to the rest angles, this keeps Write from touching the rotation until the pose
  // first departs from them.
  bound.writtenEuler = bound.restEuler;
  objects_.push_back(bound);
  return static_cast<int>(objects_.size()) - 1;
}

bool PoseBindings::BindProperty(SceneObject& object, const std::string& property, int binding) {
  const Transform& t = object.GetTransform();
  const auto [channel, axis] = TransformChannel(property);
  if (channel >= 0) {
    BoundObject& bound = objects_[ObjectSlot(object)];
    int* slots[] = {bound.position, bound.euler, bound.scale};
    const Vec3 rest[] = {t.LocalPosition(), bound.restEuler, t.LocalScale()};
    slots[channel][axis] = binding;
    slots_[binding].rest = rest[channel][axis];
    return true;
  }
  if (property == "active") {
    objects_[ObjectSlot(object)].active = binding;
    slots_[binding].rest = object.ActiveSelf() ? 1.0f : 0.0f;
    return true;
  }
  // The first living component that knows the property takes it; the ones after it are not asked.
  for (const auto& component : object.Components()) {
    auto* sink = dynamic_cast<AnimatedPropertySink*>(component.get());
    if (!sink || !component->IsAlive()) continue;
    const int id = sink->FindAnimatedProperty(property);
    if (id < 0) continue;
    sinks_.push_back({Ref<Component>(component.get()), sink, id, binding});
    slots_[binding].rest = sink->GetAnimatedProperty(id);
    return true;
  }
  return false;
}

void PoseBindings::Bind(SceneObject& root, const std::vector<BindingKey>& keys, std::string_view controllerName) {
  objects_.clear();
  sinks_.clear();
  const std::size_t count = keys.size();
  // Unresolved keys get a slot too, so that the indices in CompiledState::curveBindings keep
  // matching.
  slots_.assign(count, Slot{});
  touched_.clear();
  for (std::size_t i = 0; i < count; ++i) {
    const BindingKey& key = keys[i];
    SceneObject* object = key.path.empty() ? &root : root.Find(key.path);
    if (!object) {
      Log::Warning("Animator on \"{}\": {} animates \"{}\", which is not below it", root.Name(), controllerName,
                   key.path);
      continue;
    }
    slots_[i].bound = BindProperty(*object, key.property, static_cast<int>(i));
    if (!slots_[i].bound) {
      Log::Warning("Animator on \"{}\": {} animates \"{}\" of \"{}\", which it has not", root.Name(), controllerName,
                   key.property, object->Name());
    }
  }
}

void PoseBindings::BeginPose() {
  for (Slot& slot : slots_) slot.value = slot.rest;
}

void PoseBindings::Accumulate(const CompiledState& state, double clipTime, float share) {
  if (!state.clip || share <= 0.0f) return;
  const auto& curves = state.clip->curves;
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const int b = state.curveBindings[i];
    Slot& slot = slots_[b];
    if (!slot.bound) continue;
    // A share of 0 means this layer has not reached the slot yet. Only shares above 0 get this
    // far, so a slot is listed once even when both states of a transition animate it.
    if (slot.layerShare == 0.0f) touched_.push_back(b);
    slot.layerSum += curves[i].curve.Evaluate(static_cast<float>(clipTime)) * share;
    slot.layerShare += share;
  }
}

void PoseBindings::BlendLayer(float layerWeight) {
  for (int b : touched_) {
    Slot& slot = slots_[b];
    const float layerValue = slot.layerSum / slot.layerShare;
    // A state that does not animate the property leaves its share to the pose below. With value 0,
    // weight 1 and one state giving 2 at share 0.75, the sum is 1.5, layerValue is 2 and the
    // result is 1.5.
    slot.value += (layerValue - slot.value) * layerWeight * std::min(slot.layerShare, 1.0f);
    slot.layerSum = 0.0f;
    slot.layerShare = 0.0f;
  }
  touched_.clear();
}

void PoseBindings::Write() {
  const auto with = [this](Vec3 v, const int(&slots)[3]) {
    for (int axis = 0; axis < 3; ++axis) {
      if (slots[axis] >= 0) v[axis] = slots_[slots[axis]].value;
    }
    return v;
  };
  const auto any = [](const int(&slots)[3]) { return slots[0] >= 0 || slots[1] >= 0 || slots[2] >= 0; };
  // Writing an active flag runs enable hooks, which may destroy or move things: every object is checked as it comes.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    BoundObject& bound = objects_[i];
    SceneObject* object = bound.object.Get();
    if (!object) continue;
    Transform& t = object->GetTransform();
    if (any(bound.position)) {
      const Vec3 p = with(t.LocalPosition(), bound.position);
      if (p != t.LocalPosition()) t.SetLocalPosition(p);
    }
    if (any(bound.euler)) {
      const Vec3 e = with(bound.restEuler, bound.euler);
      // Compared with the angles last written, because Euler angles read back from a rotation can
      // be different numbers for the same turn.
      if (e != bound.writtenEuler) {
        t.SetLocalRotation(EulerDegrees(e));
        bound.writtenEuler = e;
      }
    }
    if (any(bound.scale)) {
      const Vec3 s = with(t.LocalScale(), bound.scale);
      if (s != t.LocalScale()) t.SetLocalScale(s);
    }
    // The flag is written after the transform, so hooks it runs find the object already in its new
    // place.
    if (bound.active >= 0) {
      const bool active = slots_[bound.active].value > 0.5f;
      if (object->ActiveSelf() != active) object->SetActive(active);
    }
  }
  for (const BoundSink& s : sinks_) {
    if (s.component) s.sink->SetAnimatedProperty(s.id, slots_[s.binding].value);
  }
}

}  // namespace engine::detail
