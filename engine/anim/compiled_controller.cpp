/*
 * Turns an authored controller into the form animators play from, with names replaced by indices
 * and hashes. Compile runs a Compiler over the parameters first and then layer by layer; within a
 * layer, states come before transitions, because each step looks up what the earlier ones stored.
 * Faulty parts are logged and left out or replaced by a fallback, so compiling always yields a
 * controller.
 */
#include "engine/anim/compiled_controller.h"

#include <algorithm>

#include "engine/anim/name_hash.h"
#include "engine/core/log.h"
#include "engine/scene/reflection.h"

namespace engine::detail {
namespace {

// Tells whether a condition mode makes sense for a parameter type. Triggers can only be tested for
// being set, and floats only by Greater and Less, not for equality.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
  switch (mode) {
    case AnimatorConditionMode::If:
      return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    case AnimatorConditionMode::IfNot:
      return type == AnimatorParameterType::Bool;
    case AnimatorConditionMode::Greater:
    case AnimatorConditionMode::Less:
      return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
    case AnimatorConditionMode::Equals:
    case AnimatorConditionMode::NotEqual:
      return type == AnimatorParameterType::Int;
  }
  return false;
}

class Compiler {
 public:
  explicit Compiler(CompiledController& out) : out_(out) {}

  void Parameters(const std::vector<AnimatorParameter>& parameters) {
    for (const AnimatorParameter& p : parameters) {
      const int hash = NameHash(p.name);
      // Skipping the duplicate in both lists keeps parameters and parameterHashes parallel.
      // Declaring Speed, Jump, Speed gives Speed index 0 and Jump index 1. The comparison is by
      // hash.
      if (out_.FindParameter(hash) >= 0) {
        Log::Error("Animator controller {}: parameter \"{}\" is declared twice; the first one is used", out_.name,
                   p.name);
        continue;
      }
      out_.parameters.push_back(p);
      out_.parameterHashes.push_back(hash);
    }
  }

  void Layer(const AnimatorLayer& source) {
    // The reference stays valid because no other layer is appended during this call.
    CompiledLayer& layer = out_.layers.emplace_back();
    layer.name = source.name;
    layer.defaultWeight = std::clamp(source.defaultWeight, 0.0f, 1.0f);
    for (const AnimatorState& s : source.states) State(layer, s);
    // The empty layer stays in the list, so layer indices still match the authored controller.
    if (layer.states.empty()) {
      Log::Warning("Animator controller {}: layer \"{}\" has no states", out_.name, layer.name);
      return;
    }
    // An empty name selects the first state. FindState accepts the short name as well as the
    // "layer.state" path.
    layer.defaultState = source.defaultState.empty() ? 0 : layer.FindState(NameHash(source.defaultState));
    if (layer.defaultState < 0) {
      Log::Error("Animator controller {}: layer \"{}\" starts in unknown state \"{}\"; it starts in \"{}\"", out_.name,
                 layer.name, source.defaultState, layer.states.front().name);
      layer.defaultState = 0;
    }
    // Destinations are resolved once every state of the layer is known.
    for (std::size_t i = 0; i < source.states.size(); ++i) {
      // Index i means the same state in both lists because State appends exactly one entry per
      // source state, duplicates included.
      for (const AnimatorTransition& t : source.states[i].transitions) {
        Transition(layer, source.states[i].name, t, layer.states[i].transitions);
      }
    }
    // "Any State" is only a label for log messages here, not a state that is looked up.
    for (const AnimatorTransition& t : source.anyStateTransitions) Transition(layer, "Any State", t, layer.anyState);
  }

 private:
  void State(CompiledLayer& layer, const AnimatorState& source) {
    // Searched before the new state is appended, so it cannot match itself. A duplicate is still
    // added, since dropping it would shift the indices Layer relies on.
    if (layer.FindState(NameHash(source.name)) >= 0) {
      Log::Warning("Animator controller {}: layer \"{}\" has two states named \"{}\"; Play finds the first", out_.name,
                   layer.name, source.name);
    }
    CompiledState& state = layer.states.emplace_back();
    state.name = source.name;
    state.shortNameHash = NameHash(source.name);
    state.fullPathHash = NameHash(layer.name + "." + source.name);
    state.clip = source.clip;
    state.speed = source.speed;
    for (const auto& behaviour : source.behaviours) {
      if (!behaviour) continue;
      // Each animator copies its behaviours through their type descriptions.
      const auto& held = *behaviour;
      // typeid on a reference to a polymorphic object gives its dynamic type, so the lookup is for
      // the concrete behaviour class rather than the base.
      if (!Registry().Find(std::type_index(typeid(held)))) {
        Log::Error("Animator controller {}: behaviour {} of state \"{}\" is not a registered type and is left out",
                   out_.name, DemangledName(typeid(held)), source.name);
        continue;
      }
      state.behaviours.push_back(behaviour);
    }
    if (source.clip) {
      const float length = source.clip->Length();
      // Keeps the length above zero, as normalized time is the time in the state divided by it.
      state.length = length > 0.0f ? length : 1.0f;
      state.loop = source.clip->loop;
      // One entry is pushed per curve, so curveBindings[k] belongs to clip->curves[k].
      for (const ClipCurve& curve : source.clip->curves) state.curveBindings.push_back(Binding(curve));
    }
  }

  // Returns the index of the path and property pair, adding it when new. The list is shared by all
  // layers: if one state animates A and B and the next B and C, they get 0, 1 and 1, 2, so both
  // write B through one binding.
  int Binding(const ClipCurve& curve) {
    const BindingKey key{curve.path, curve.property};
    auto it = std::find(out_.bindings.begin(), out_.bindings.end(), key);
    if (it != out_.bindings.end()) return static_cast<int>(it - out_.bindings.begin());
    out_.bindings.push_back(key);
    return static_cast<int>(out_.bindings.size()) - 1;
  }

  // Resolves one transition and appends it to `into` only when all of it is valid. A single bad
  // condition drops the whole transition, because leaving out just that condition would let it be
  // taken more easily than authored.
  void Transition(const CompiledLayer& layer, const std::string& from, const AnimatorTransition& source,
                  std::vector<CompiledTransition>& into) {
    const auto where = [&] { return fmt::format("{}: layer \"{}\", from \"{}\"", out_.name, layer.name, from); };
    CompiledTransition t;
    t.destination = layer.FindState(NameHash(source.destination));
    if (t.destination < 0) {
      Log::Error("Animator controller {}: transition to unknown state \"{}\" is dropped", where(), source.destination);
      return;
    }
    for (const AnimatorCondition& c : source.conditions) {
      const int parameter = out_.FindParameter(NameHash(c.parameter));
      if (parameter < 0 || !ModeFits(c.mode, out_.parameters[parameter].type)) {
        Log::Error("Animator controller {}: transition to \"{}\" tests {} parameter \"{}\" and is dropped", where(),
                   source.destination, parameter < 0 ? "unknown" : "a wrong kind of", c.parameter);
        return;
      }
      t.conditions.push_back({parameter, c.mode, c.threshold});
      // Collected separately so that taking the transition can clear its triggers without going
      // through the conditions again.
      if (out_.parameters[parameter].type == AnimatorParameterType::Trigger) t.triggers.push_back(parameter);
    }
    // An empty condition list counts as holding, so without an exit time such a transition would
    // be taken at the first opportunity.
    if (!source.hasExitTime && t.conditions.empty()) {
      Log::Warning(
          "Animator controller {}: transition to \"{}\" has neither an exit time nor conditions and is dropped",
          where(), source.destination);
      return;
    }
    t.hasExitTime = source.hasExitTime;
    // Out-of-range values are corrected rather than rejected: an exit time of -0.5 becomes 0, an
    // offset of 1.3 becomes 1.
    t.exitTime = std::max(0.0f, source.exitTime);
    t.duration = std::max(0.0f, source.duration);
    t.fixedDuration = source.fixedDuration;
    t.offset = std::clamp(source.offset, 0.0f, 1.0f);
    t.canTransitionToSelf = source.canTransitionToSelf;
    into.push_back(std::move(t));
  }

  CompiledController& out_;
};

}  // namespace

// Returns the first match in state order, or -1, which is why lookups by a duplicated name reach
// the earlier state.
int CompiledLayer::FindState(int hash) const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].shortNameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
  }
  return -1;
}

int CompiledController::FindParameter(int hash) const {
  auto it = std::find(parameterHashes.begin(), parameterHashes.end(), hash);
  return it == parameterHashes.end() ? -1 : static_cast<int>(it - parameterHashes.begin());
}

std::shared_ptr<const CompiledController> CompiledController::Compile(const AnimatorController& controller) {
  auto compiled = std::make_shared<CompiledController>();
  // Set before the Compiler runs because its log messages quote this name: the resource path if
  // there is one, else the asset's name, else a placeholder.
  compiled->name = !controller.ResourcePath().empty() ? controller.ResourcePath()
                   : !controller.Name().empty()       ? controller.Name()
                                                      : std::string("(unnamed)");
  Compiler compiler(*compiled);
  // Has to precede the layers: conditions are resolved against this list, and with it empty each
  // transition that has conditions would be dropped.
  compiler.Parameters(controller.parameters);
  for (const AnimatorLayer& layer : controller.layers) compiler.Layer(layer);
  return compiled;
}

}  // namespace engine::detail
