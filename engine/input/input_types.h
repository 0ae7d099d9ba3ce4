#pragma once
// Makes the input components nameable by content.

namespace engine {

/// Registers TouchInput and the finger receivers with the type registry; safe to call again.
void RegisterInputTypes();

}  // namespace engine
