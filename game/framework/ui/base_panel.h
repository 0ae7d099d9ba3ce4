#pragma once
// BasePanel: base of every screen, shown as the current panel or as an
// overlay by UiManager. Show and Hide are the two operations screens override;
// overrides call the base.

#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

namespace PelkoBase {

class BasePanel : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<BasePanel>& /*t*/) {}

  /// Activates the panel's object. Overrides fill their content, then call this.
  virtual void Show();
  /// Deactivates the panel's object. Overrides unsubscribe, then call this.
  virtual void Hide();
  /// The panel's own active flag, whatever its parents' are.
  bool IsVisible() const;

 protected:
  BasePanel() = default;  // screens derive from it; it is no screen itself
};

}  // namespace PelkoBase
