#pragma once
// Makes the UI components and assets nameable by content.

namespace engine {

/// Registers the canvas, rect transform, graphics, selectables, groups and
/// fonts with the type registry; safe to call again.
void RegisterUiTypes();

}  // namespace engine
