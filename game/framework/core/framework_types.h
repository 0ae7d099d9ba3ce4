#pragma once

namespace PelkoBase {

/// Makes the framework's components, assets and records nameable by content.
/// Call once at start-up, before content loads; a second call is harmless.
void RegisterFrameworkTypes();

}  // namespace PelkoBase
