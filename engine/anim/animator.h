#pragma once
// Animator: plays an AnimatorController on its object tree. The Animators
// service steps every enabled animator of an active object at
// FrameStage::Animation (order 10, after tweens); Advance steps one by hand.
//
// A step, layer by layer: a pending Play is applied, the playing states advance,
// a transition ends or starts, then the layer's state behaviours are called
// (engine/anim/state_machine_behaviour.h). Then the pose of all layers is written
// (engine/anim/pose_bindings.h) and the clip events played are sent to the
// AnimationEventReceiver components of the animator's object.
//
// The animator binds its controller when it first wakes (or is first used):
// parameters take their defaults, every layer will enter its default state in
// the next step, the animated properties' rest values are read, and the state
// behaviours are copied for this animator. Disabling it freezes it where it is;
// enabling it again starts it over from the defaults unless keepStateOnDisable.
//
// Parameters and states are named by name or by NameHash. A name the controller
// does not have, or a parameter of another kind, is logged as a warning and
// changes nothing; reading one gives the zero value.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_parameters.h"
#include "engine/anim/animator_state_info.h"
#include "engine/anim/layer_playback.h"
#include "engine/anim/pose_bindings.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

namespace engine {

class Animator final : public Component {
 public:
  static void Describe(TypeBuilder<Animator>& t);

  /// Read when the animator binds; change it with SetController.
  std::shared_ptr<AnimatorController> controller;
  /// Scales every state's speed; 0 freezes the animator, its behaviours still being called.
  float speed = 1.0f;
  /// Steps on real time, so that it plays on under time scale 0.
  bool unscaledTime = false;
  bool keepStateOnDisable = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Binds the new controller at once (none unbinds). Refused inside the animator's own step.
  void SetController(std::shared_ptr<AnimatorController> newController);
  bool IsBound() const { return compiled_ != nullptr; }

  /// One step of `seconds` (times speed). Also works on an animator the service does not step
  /// (disabled, or on an inactive object). Refused inside the animator's own step.
  void Advance(float seconds);

  // ---- Parameters -------------------------------------------------------------
  void SetFloat(std::string_view name, float value);
  void SetFloat(int hash, float value);
  float GetFloat(std::string_view name) const;
  float GetFloat(int hash) const;
  void SetInteger(std::string_view name, int value);
  void SetInteger(int hash, int value);
  int GetInteger(std::string_view name) const;
  int GetInteger(int hash) const;
  void SetBool(std::string_view name, bool value);
  void SetBool(int hash, bool value);
  /// Also reads triggers (set until consumed).
  bool GetBool(std::string_view name) const;
  bool GetBool(int hash) const;
  /// A trigger stays set until a transition that tests it is taken, or it is reset.
  void SetTrigger(std::string_view name);
  void SetTrigger(int hash);
  void ResetTrigger(std::string_view name);
  void ResetTrigger(int hash);
  /// The controller's parameters in its order (empty while unbound).
  const std::vector<AnimatorParameter>& GetParameters() const;

  // ---- States and layers ---------------------------------------------------------
  /// Jumps to the state in the next step, ending any transition (layer -1: the first layer that
  /// has the state). The state starts at normalizedTime (0 when none is given); without a time,
  /// playing the state a layer already plays outside a transition changes nothing.
  void Play(std::string_view stateName, int layer = -1, std::optional<float> normalizedTime = std::nullopt);
  void Play(int stateHash, int layer = -1, std::optional<float> normalizedTime = std::nullopt);
  /// Empty infos (hashes 0) for a bad layer or while unbound.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  /// The destination of the layer's transition; an empty info outside transitions.
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  bool HasState(int layer, int stateHash) const;
  int LayerCount() const;
  /// "" for a bad layer.
  std::string_view GetLayerName(int layer) const;
  /// -1 when there is no such layer.
  int GetLayerIndex(std::string_view name) const;
  float GetLayerWeight(int layer) const;
  /// Clamped to 0..1; the first layer always plays at 1.
  void SetLayerWeight(int layer, float weight);

  /// This animator's copies of its states' behaviours that are a T: layers in order, their
  /// states in order, each state's behaviours in order. Binds first when needed.
  template <class T>
  std::vector<T*> GetBehaviours();

 private:
  bool EnsureBound();
  void Bind();
  void ResetPlayback();
  /// The parameter's index when it exists and is of the type (a trigger also reads as a bool), else -1 (logged).
  int ParameterIndex(int hash, std::string_view shownName, AnimatorParameterType type, bool readingBool = false) const;
  const detail::LayerPlayback* LayerAt(int layer) const;
  void CallBehaviours(int layer, const detail::StateCall& call);
  void SendEvents();
  std::string_view ControllerName() const;

  std::shared_ptr<const detail::CompiledController> compiled_;
  detail::AnimatorParameters parameters_;
  std::vector<detail::LayerPlayback> layers_;
  /// [layer][state]: this animator's behaviour copies.
  std::vector<std::vector<std::vector<std::shared_ptr<StateMachineBehaviour>>>> behaviours_;
  std::vector<char> layerHasBehaviours_;
  detail::PoseBindings pose_;
  std::vector<detail::StateCall> calls_;
  std::vector<const AnimationEvent*> events_;
  bool stepping_ = false;
  bool wasDisabled_ = false;
};

template <class T>
std::vector<T*> Animator::GetBehaviours() {
  std::vector<T*> found;
  EnsureBound();
  for (const auto& layer : behaviours_) {
    for (const auto& state : layer) {
      for (const auto& behaviour : state) {
        if (auto* typed = dynamic_cast<T*>(behaviour.get())) found.push_back(typed);
      }
    }
  }
  return found;
}

}  // namespace engine
