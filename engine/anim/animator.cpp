/*
 * Plays a compiled controller on an object tree. A step moves each layer's state machine on, runs
 * the state behaviours, blends the layers into one pose, writes it, and then sends the clips'
 * events. Binding builds what depends on the controller (pose bindings, this animator's own
 * behaviour copies, one playback per layer), and the step works on these by index. Setters bind on
 * demand and change state that the next step reads, while const queries never bind. A flag held
 * for the whole step refuses a controller change or a nested step from a callback.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <string>

#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/animators.h"
#include "engine/anim/name_hash.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

const char* KindName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float:
      return "float";
    case AnimatorParameterType::Int:
      return "int";
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Trigger:
      return "trigger";
  }
  // Reached only by a value outside the enumerators.
  return "?";
}

/// A copy of the prototype's described fields, for one animator. Unregistered types were
/// left out when the controller compiled.
std::shared_ptr<StateMachineBehaviour> CopyBehaviour(const StateMachineBehaviour& prototype) {
  // typeid on a polymorphic reference gives the object's real class, so a derived behaviour is
  // copied with its own fields.
  const TypeInfo* type = Registry().Find(std::type_index(typeid(prototype)));
  if (!type) return nullptr;
  std::shared_ptr<Asset> copy = type->CreateAsset();
  auto behaviour = std::dynamic_pointer_cast<StateMachineBehaviour>(copy);
  if (!behaviour) return nullptr;
  // Behaviours derive from Asset alone, so every class in the chain starts at the same address.
  void* source = const_cast<StateMachineBehaviour*>(&prototype);
  // Fields the type does not describe keep the values CreateAsset gave them. The const_cast above
  // only serves the address call, as the prototype is just the source of the copy.
  type->ForEachField(
      [&](const FieldInfo& field) { field.type->copy(field.address(copy.get()), field.address(source)); });
  return behaviour;
}

// Stands in for the name in warnings when the caller passed a hash, as in "no state with hash 123
// in layer 1".
std::string HashName(int hash) { return fmt::format("with hash {}", hash); }

}  // namespace

void Animator::Describe(TypeBuilder<Animator>& t) {
  t.Field<&Animator::controller>("controller");
  t.Field<&Animator::speed>("speed").Range(-100, 100);
  t.Field<&Animator::unscaledTime>("unscaledTime");
  t.Field<&Animator::keepStateOnDisable>("keepStateOnDisable");
}

// ---- Lifecycle ------------------------------------------------------------------

void Animator::Awake() { EnsureBound(); }

void Animator::OnEnable() {
  // The first enable skips this, since nothing has been disabled yet. A later one starts over,
  // parameters included, unless the state is to be kept. ResetPlayback dereferences compiled_,
  // hence the last test.
  if (wasDisabled_ && !keepStateOnDisable && compiled_) ResetPlayback();
  Animators::Of(GetRuntime()).Add(*this);
}

void Animator::OnDisable() {
  wasDisabled_ = true;
  if (Animators* animators = GetRuntime().FindService<Animators>()) animators->Remove(*this);
}

void Animator::SetController(std::shared_ptr<AnimatorController> newController) {
  // Bind clears the layers and behaviour copies that Advance is looping over, so a swap from
  // inside a callback would pull them away mid-loop.
  if (stepping_) {
    Log::Error("Animator on \"{}\": the controller cannot change inside the animator's own step", Owner().Name());
    return;
  }
  controller = std::move(newController);
  Bind();
}

// Lets parameters and states be set before Awake has run. Once bound, it does not look at the
// controller again, so a replacement has to go through SetController.
bool Animator::EnsureBound() {
  if (!compiled_ && controller) Bind();
  return compiled_ != nullptr;
}

void Animator::Bind() {
  compiled_ = controller ? controller->Compiled() : nullptr;
  // Everything from the old controller goes first, so having no controller leaves zero layers and
  // the layer loops do nothing.
  behaviours_.clear();
  layerHasBehaviours_.clear();
  layers_.clear();
  if (!compiled_) return;
  pose_.Bind(Owner(), compiled_->bindings, compiled_->name);
  for (const detail::CompiledLayer& layer : compiled_->layers) {
    auto& states = behaviours_.emplace_back();
    char any = 0;
    for (const detail::CompiledState& state : layer.states) {
      // A state without behaviours still gets an empty entry, because CallBehaviours looks copies
      // up by the compiled layer and state index.
      auto& copies = states.emplace_back();
      for (const auto& prototype : state.behaviours) {
        if (auto copy = CopyBehaviour(*prototype)) copies.push_back(std::move(copy));
      }
      // One flag per layer, set when any of its states has a copy, lets Advance skip the calls of
      // layers that have none.
      any |= copies.empty() ? 0 : 1;
    }
    layerHasBehaviours_.push_back(any);
  }
  ResetPlayback();
}

// Needs a bound controller. Resets the parameters as well as the layers, so values set earlier are
// lost.
void Animator::ResetPlayback() {
  parameters_.Reset(*compiled_);
  layers_.resize(compiled_->layers.size());
  for (std::size_t i = 0; i < layers_.size(); ++i) layers_[i].Reset(compiled_->layers[i]);
}

std::string_view Animator::ControllerName() const { return compiled_ ? compiled_->name : std::string_view(); }

// ---- Stepping ---------------------------------------------------------------------

void Animator::Advance(float seconds) {
  if (stepping_) {
    Log::Error("Animator on \"{}\": Advance inside the animator's own step is refused", Owner().Name());
    return;
  }
  if (!EnsureBound()) return;
  stepping_ = true;
  // A negative speed gives a negative delta and zero holds the time still: 0.02 seconds at speed
  // -2 is a step of -0.04.
  const double delta = static_cast<double>(seconds) * speed;
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    // The calls belong to one layer and are emptied for each, while events_ gathers over all
    // layers until SendEvents.
    calls_.clear();
    layers_[i].Step(delta, parameters_, calls_, events_);
    if (!layerHasBehaviours_[i]) continue;
    // Behaviours run after their layer's Step has returned, not in the middle of it. A parameter
    // they set is already seen by the layers that follow in this loop, and a layer weight they set
    // counts in this step's pose.
    for (const detail::StateCall& call : calls_) CallBehaviours(static_cast<int>(i), call);
  }

  pose_.BeginPose();
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    const detail::LayerPlayback& layer = layers_[i];
    const float weight = i == 0 ? 1.0f : layer.weight;
    // Only the pose skips a layer without weight. It was stepped above, so its states, behaviours
    // and events carry on.
    if (weight <= 0.0f || layer.Current().state < 0) continue;
    const float progress = layer.TransitionProgress();
    // A quarter of the way through a transition the current state counts 0.75 and the next one
    // 0.25, so the two shares add up to 1.
    pose_.Accumulate(layer.Layer().states[layer.Current().state], layer.SampleTime(layer.Current()), 1.0f - progress);
    if (layer.InTransition()) {
      pose_.Accumulate(layer.Layer().states[layer.Next().state], layer.SampleTime(layer.Next()), progress);
    }
    pose_.BlendLayer(weight);
  }
  pose_.Write();
  // Receivers find the new pose already written. The stepping flag is still set here, so they
  // cannot change the controller or call Advance either.
  SendEvents();
  stepping_ = false;
}

// Each behaviour gets both forms of a callback, the one without the playable first, so a class may
// override either. One that overrides both is called twice.
void Animator::CallBehaviours(int layer, const detail::StateCall& call) {
  const auto& copies = behaviours_[layer][call.state];
  const ControllerPlayable playable(*this);
  for (const auto& behaviour : copies) {
    switch (call.kind) {
      case detail::StateCallKind::Enter:
        behaviour->OnStateEnter(*this, call.info, layer);
        behaviour->OnStateEnter(*this, call.info, layer, playable);
        break;
      case detail::StateCallKind::Update:
        behaviour->OnStateUpdate(*this, call.info, layer);
        behaviour->OnStateUpdate(*this, call.info, layer, playable);
        break;
      case detail::StateCallKind::Exit:
        behaviour->OnStateExit(*this, call.info, layer);
        behaviour->OnStateExit(*this, call.info, layer, playable);
        break;
    }
  }
}

void Animator::SendEvents() {
  if (events_.empty()) return;
  // The list is moved to a local before any receiver runs. The clear that follows is needed
  // because a moved-from vector has no guaranteed content.
  const std::vector<const AnimationEvent*> events = std::move(events_);
  events_.clear();
  // Receivers are gathered before the first event goes out, so a handler that adds components does
  // not disturb the loop. The references are tested again before each call, which skips a receiver
  // that an earlier handler destroyed.
  std::vector<Ref<Component>> receivers;
  for (const auto& component : Owner().Components()) {
    if (component->IsAlive() && dynamic_cast<AnimationEventReceiver*>(component.get())) {
      receivers.emplace_back(component.get());
    }
  }
  // An event reaches all receivers before the next event is sent.
  for (const AnimationEvent* event : events) {
    for (const Ref<Component>& receiver : receivers) {
      if (receiver) dynamic_cast<AnimationEventReceiver*>(receiver.Get())->OnAnimationEvent(*event);
    }
  }
}

// ---- Parameters ----------------------------------------------------------------------

int Animator::ParameterIndex(int hash, std::string_view shownName, AnimatorParameterType type, bool readingBool) const {
  // Each failure below logs a warning and returns -1, which setters ignore and getters turn into
  // zero or false.
  if (!compiled_) {
    Log::Warning("Animator on \"{}\" has no controller; parameter {} is ignored", Owner().Name(), shownName);
    return -1;
  }
  const int index = compiled_->FindParameter(hash);
  if (index < 0) {
    Log::Warning("Animator on \"{}\": {} has no parameter {}", Owner().Name(), ControllerName(), shownName);
    return -1;
  }
  const AnimatorParameterType actual = compiled_->parameters[index].type;
  // A trigger is stored as a bool, so GetBool may read one. SetBool does not pass readingBool, so
  // on a trigger it is refused with a warning.
  if (actual != type && !(readingBool && actual == AnimatorParameterType::Trigger)) {
    Log::Warning("Animator on \"{}\": parameter {} is a {}, not a {}", Owner().Name(), shownName,
                 KindName(compiled_->parameters[index].type), KindName(type));
    return -1;
  }
  return index;
}

void Animator::SetFloat(std::string_view name, float value) {
  EnsureBound();
  if (int i = ParameterIndex(NameHash(name), name, AnimatorParameterType::Float); i >= 0)
    parameters_.SetFloat(i, value);
}
void Animator::SetFloat(int hash, float value) {
  EnsureBound();
  if (int i = ParameterIndex(hash, HashName(hash), AnimatorParameterType::Float); i >= 0)
    parameters_.SetFloat(i, value);
}
// Being const, the getters cannot bind: before the controller is bound they warn and return the
// default.
float Animator::GetFloat(std::string_view name) const {
  const int i = ParameterIndex(NameHash(name), name, AnimatorParameterType::Float);
  return i >= 0 ? parameters_.Float(i) : 0.0f;
}
float Animator::GetFloat(int hash) const {
  const int i = ParameterIndex(hash, HashName(hash), AnimatorParameterType::Float);
  return i >= 0 ? parameters_.Float(i) : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
  EnsureBound();
  if (int i = ParameterIndex(NameHash(name), name, AnimatorParameterType::Int); i >= 0) parameters_.SetInt(i, value);
}
void Animator::SetInteger(int hash, int value) {
  EnsureBound();
  if (int i = ParameterIndex(hash, HashName(hash), AnimatorParameterType::Int); i >= 0) parameters_.SetInt(i, value);
}
int Animator::GetInteger(std::string_view name) const {
  const int i = ParameterIndex(NameHash(name), name, AnimatorParameterType::Int);
  return i >= 0 ? parameters_.Int(i) : 0;
}
int Animator::GetInteger(int hash) const {
  const int i = ParameterIndex(hash, HashName(hash), AnimatorParameterType::Int);
  return i >= 0 ? parameters_.Int(i) : 0;
}

void Animator::SetBool(std::string_view name, bool value) {
  EnsureBound();
  if (int i = ParameterIndex(NameHash(name), name, AnimatorParameterType::Bool); i >= 0) parameters_.SetBool(i, value);
}
void Animator::SetBool(int hash, bool value) {
  EnsureBound();
  if (int i = ParameterIndex(hash, HashName(hash), AnimatorParameterType::Bool); i >= 0) parameters_.SetBool(i, value);
}
bool Animator::GetBool(std::string_view name) const {
  const int i = ParameterIndex(NameHash(name), name, AnimatorParameterType::Bool, true);
  return i >= 0 && parameters_.Bool(i);
}
bool Animator::GetBool(int hash) const {
  const int i = ParameterIndex(hash, HashName(hash), AnimatorParameterType::Bool, true);
  return i >= 0 && parameters_.Bool(i);
}

// A trigger is a flag and not a count, so setting it twice before it is cleared is the same as
// setting it once.
void Animator::SetTrigger(std::string_view name) {
  EnsureBound();
  if (int i = ParameterIndex(NameHash(name), name, AnimatorParameterType::Trigger); i >= 0)
    parameters_.SetBool(i, true);
}
void Animator::SetTrigger(int hash) {
  EnsureBound();
  if (int i = ParameterIndex(hash, HashName(hash), AnimatorParameterType::Trigger); i >= 0)
    parameters_.SetBool(i, true);
}
void Animator::ResetTrigger(std::string_view name) {
  EnsureBound();
  if (int i = ParameterIndex(NameHash(name), name, AnimatorParameterType::Trigger); i >= 0)
    parameters_.SetBool(i, false);
}
void Animator::ResetTrigger(int hash) {
  EnsureBound();
  if (int i = ParameterIndex(hash, HashName(hash), AnimatorParameterType::Trigger); i >= 0)
    parameters_.SetBool(i, false);
}

const std::vector<AnimatorParameter>& Animator::GetParameters() const {
  // Static, so the returned reference stays valid when there is no controller.
  static const std::vector<AnimatorParameter> kNone;
  return compiled_ ? compiled_->parameters : kNone;
}

// ---- States and layers ------------------------------------------------------------------

void Animator::Play(std::string_view stateName, int layer, std::optional<float> normalizedTime) {
  Play(NameHash(stateName), layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, std::optional<float> normalizedTime) {
  if (!EnsureBound()) {
    Log::Warning("Animator on \"{}\" has no controller; Play is ignored", Owner().Name());
    return;
  }
  // A negative layer means a search through all of them: with two layers it runs from 0 to 1. The
  // first layer that has the state plays it and the others are left alone. With no layers the loop
  // is empty and the warning at the end is logged.
  const int first = layer < 0 ? 0 : layer;
  const int last = layer < 0 ? LayerCount() - 1 : layer;
  if (layer >= LayerCount()) {
    Log::Warning("Animator on \"{}\": no layer {}", Owner().Name(), layer);
    return;
  }
  for (int i = first; i <= last; ++i) {
    const int state = layers_[i].Layer().FindState(stateHash);
    if (state >= 0) {
      layers_[i].RequestPlay(state, normalizedTime);
      return;
    }
  }
  Log::Warning("Animator on \"{}\": no state {} in {}", Owner().Name(), HashName(stateHash),
               layer < 0 ? std::string("any layer") : fmt::format("layer {}", layer));
}

// Shared range check of the layer queries. It returns null silently without a controller and with
// a warning for a bad index, and callers then answer with an empty or zero value.
const detail::LayerPlayback* Animator::LayerAt(int layer) const {
  if (!compiled_) return nullptr;
  if (layer < 0 || layer >= LayerCount()) {
    Log::Warning("Animator on \"{}\": no layer {}", Owner().Name(), layer);
    return nullptr;
  }
  return &layers_[layer];
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  const detail::LayerPlayback* l = LayerAt(layer);
  return l ? l->CurrentInfo() : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  const detail::LayerPlayback* l = LayerAt(layer);
  return l ? l->NextInfo() : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
  const detail::LayerPlayback* l = LayerAt(layer);
  return l && l->InTransition();
}

bool Animator::HasState(int layer, int stateHash) const {
  const detail::LayerPlayback* l = LayerAt(layer);
  return l && l->Layer().FindState(stateHash) >= 0;
}

int Animator::LayerCount() const { return static_cast<int>(layers_.size()); }

std::string_view Animator::GetLayerName(int layer) const {
  const detail::LayerPlayback* l = LayerAt(layer);
  return l ? std::string_view(l->Layer().name) : std::string_view();
}

// Returns the first match if names repeat, and -1 without a warning when there is none or nothing
// is bound yet.
int Animator::GetLayerIndex(std::string_view name) const {
  for (int i = 0; i < LayerCount(); ++i) {
    if (layers_[i].Layer().name == name) return i;
  }
  return -1;
}

float Animator::GetLayerWeight(int layer) const {
  const detail::LayerPlayback* l = LayerAt(layer);
  if (!l) return 0.0f;
  // The base layer reports the full weight that Advance gives it, whatever its playback holds.
  return layer == 0 ? 1.0f : l->weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
  EnsureBound();
  // LayerAt is asked first so that a bad index is logged; the base layer's weight is fixed, and
  // setting it is ignored without a warning.
  if (!LayerAt(layer) || layer == 0) return;
  // Out-of-range weights are clamped, so 1.5 is stored as 1.
  layers_[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

}  // namespace engine
