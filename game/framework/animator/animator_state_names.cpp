/*
 * Copies one animator's parameters and layer states onto another. FetchDataFromAnimator reads the
 * animator on this object into a plain snapshot, and SynchronizeAnimator writes such a snapshot to
 * the destination. Snapshots carry states as hashes while Play is given a name, so layersData
 * serves as the lookup from one to the other.
 */
#include "game/framework/animator/animator_state_names.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace Utils::Extensions {

void AnimatorStateNames::StateData::Describe(engine::TypeBuilder<StateData>& t) {
  t.Field<&StateData::hash>("hash");
  t.Field<&StateData::name>("name");
}

void AnimatorStateNames::LayerData::Describe(engine::TypeBuilder<LayerData>& t) {
  t.Field<&LayerData::index>("index");
  t.Field<&LayerData::states>("states");
}

void AnimatorStateNames::Describe(engine::TypeBuilder<AnimatorStateNames>& t) {
  t.Field<&AnimatorStateNames::layersData>("layersData");
}

AnimatorSnapshot AnimatorStateNames::FetchDataFromAnimator() const {
  AnimatorSnapshot snapshot;
  const engine::Animator* animator = GetComponent<engine::Animator>();
  if (!animator) {
    engine::Log::Warning("AnimatorStateNames on {0} has no animator to take a snapshot of", Owner().Name());
    return snapshot;
  }
  snapshot.parameters = animator->GetParameters();
  for (int layer = 0; layer < animator->LayerCount(); ++layer) {
    // Pushed in layer order, so the position in stateHashes is the layer index that
    // SynchronizeAnimator relies on.
    snapshot.stateHashes.push_back(animator->GetCurrentAnimatorStateInfo(layer).shortNameHash);
  }
  for (const engine::AnimatorParameter& p : snapshot.parameters) {
    std::optional<AnimatorSnapshot::ParameterValue> value;
    switch (p.type) {
      case engine::AnimatorParameterType::Bool:
        value = animator->GetBool(p.name);
        break;
      case engine::AnimatorParameterType::Int:
        value = animator->GetInteger(p.name);
        break;
      case engine::AnimatorParameterType::Float:
        value = animator->GetFloat(p.name);
        break;
      case engine::AnimatorParameterType::Trigger:
        break;
    }
    // Triggers are stored too, with an empty optional, so every parameter has an entry.
    snapshot.values[p.name] = value;
  }
  return snapshot;
}

// The snapshot is taken by value so the routine owns its copy; dest is a reference and must stay
// alive until the states have been played.
engine::Routine AnimatorStateNames::SynchronizeAnimator(AnimatorSnapshot data, engine::Animator& dest) {
  for (const engine::AnimatorParameter& p : data.parameters) {
    const auto found = data.values.find(p.name);
    if (found == data.values.end() || !found->second) continue;
    const AnimatorSnapshot::ParameterValue& value = *found->second;
    switch (p.type) {
      case engine::AnimatorParameterType::Bool:
        // get_if yields null when the stored type differs from the declared one, so a mismatched
        // value is skipped instead of throwing.
        if (const bool* b = std::get_if<bool>(&value)) dest.SetBool(p.name, *b);
        break;
      case engine::AnimatorParameterType::Int:
        if (const int* i = std::get_if<int>(&value)) dest.SetInteger(p.name, *i);
        break;
      case engine::AnimatorParameterType::Float:
        if (const float* f = std::get_if<float>(&value)) dest.SetFloat(p.name, *f);
        break;
      case engine::AnimatorParameterType::Trigger:
        break;
    }
  }
  for (int i = 0; i < static_cast<int>(data.stateHashes.size()); ++i) {
    // Matches the recorded index, not the position in the table, so layers may be listed in any
    // order.
    const auto layer =
        std::find_if(layersData.begin(), layersData.end(), [i](const LayerData& l) { return l.index == i; });
    if (layer == layersData.end()) {
      engine::Log::Warning("Cannot find layer with index {0}", i);
      continue;
    }
    const int hash = data.stateHashes[i];
    // With recorded states 10 "Idle" and 20 "Run", a snapshot hash of 20 plays "Run"; a hash of 30
    // only logs and leaves that layer as it was.
    const auto state =
        std::find_if(layer->states.begin(), layer->states.end(), [hash](const StateData& s) { return s.hash == hash; });
    if (state == layer->states.end()) {
      engine::Log::Warning("Cannot find animator state from hash {0}", hash);
      continue;
    }
    dest.Play(state->name, layer->index);
  }
  co_await engine::NextFrame();
}

engine::Routine AnimatorStateNames::SynchronizeAnimator(engine::Animator& dest) {
  // Without an animator here the snapshot is empty, so both loops do nothing and only the
  // one-frame wait remains.
  co_await SynchronizeAnimator(FetchDataFromAnimator(), dest);
}

}  // namespace Utils::Extensions
