/*
 * Ties each receiver component to the one Fingers event that matches its phase. The phase is a
 * template argument, so both the event and the type name are chosen at compile time. Enabling adds
 * the listener and disabling removes it.
 */
#include "engine/input/finger_receiver.h"

#include "engine/input/fingers.h"

namespace engine {
namespace {

template <FingerPhase Phase>
Event<const Finger&>& EventOf(Fingers& fingers) {
  if constexpr (Phase == FingerPhase::Down) {
    return fingers.onFingerDown;
  } else if constexpr (Phase == FingerPhase::Update) {
    return fingers.onFingerUpdate;
  } else {
    return fingers.onFingerUp;
  }
}

template <FingerPhase Phase>
const char* ContentName() {
  if constexpr (Phase == FingerPhase::Down) {
    return "FingerDownReceiver";
  } else if constexpr (Phase == FingerPhase::Update) {
    return "FingerUpdateReceiver";
  } else {
    return "FingerUpReceiver";
  }
}

}  // namespace

template <FingerPhase Phase>
void FingerReceiver<Phase>::Describe(TypeBuilder<FingerReceiver>& t) {
  t.Name(ContentName<Phase>());
}

template <FingerPhase Phase>
void FingerReceiver<Phase>::OnEnable() {
  EventOf<Phase>(Fingers::Of(GetRuntime())).AddListener(RelayListener());
}

template <FingerPhase Phase>
void FingerReceiver<Phase>::OnDisable() {
  // The service may be absent here, and then there is no event to leave.
  if (Fingers* fingers = GetRuntime().template FindService<Fingers>())
    EventOf<Phase>(*fingers).RemoveListener(RelayListener());
}

// The header declares these instantiations extern, and the member bodies are visible only here, so
// a new phase needs its own line.
template class FingerReceiver<FingerPhase::Down>;
template class FingerReceiver<FingerPhase::Update>;
template class FingerReceiver<FingerPhase::Up>;

}  // namespace engine
