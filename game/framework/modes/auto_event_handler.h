#pragma once

#include "engine/core/event.h"

namespace PelkoBase {

/// One listener a game mode added to an event, to be removed when the mode exits.
/// Two records are equal when they name the same event and equal listeners.
struct AutoEventHandler {
  engine::Event<>* targetEvent = nullptr;
  engine::Listener<> listener;

  friend bool operator==(const AutoEventHandler& a, const AutoEventHandler& b) {
    return a.targetEvent == b.targetEvent && a.listener == b.listener;
  }
};

}  // namespace PelkoBase
