#pragma once

namespace PelkoBase {

/// Makes UiManager and UiElementsCollection nameable by content; a second call is harmless.
void RegisterUiPanelTypes();

}  // namespace PelkoBase
