#pragma once
// Per-object finger components: each raises its onFinger event for every
// finger event of its phase while it is enabled on an active object.
//
//   auto& down = object.AddComponent<FingerDownReceiver>();
//   onDown = down.onFinger.Connect(Listener<const Finger&>::Bind(this, &Runner::OnFingerDown));

#include "engine/core/event.h"
#include "engine/input/finger.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

namespace engine {

enum class FingerPhase { Down, Update, Up };

template <FingerPhase Phase>
class FingerReceiver final : public Component {
 public:
  static void Describe(TypeBuilder<FingerReceiver>& t);

  void OnEnable() override;
  void OnDisable() override;

  Event<const Finger&> onFinger;

 private:
  void Relay(const Finger& finger) { onFinger.Invoke(finger); }

  ScopedConnection relay_;  // to the runtime's finger event of this phase, while enabled
};

using FingerDownReceiver = FingerReceiver<FingerPhase::Down>;
using FingerUpdateReceiver = FingerReceiver<FingerPhase::Update>;
using FingerUpReceiver = FingerReceiver<FingerPhase::Up>;

extern template class FingerReceiver<FingerPhase::Down>;
extern template class FingerReceiver<FingerPhase::Update>;
extern template class FingerReceiver<FingerPhase::Up>;

}  // namespace engine
