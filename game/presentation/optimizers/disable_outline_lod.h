#pragma once
// The outline's part in the distance levels (DistanceLevels):
// DisableOutlineLODInstance is the outline's setting at one level (off or
// on), DisableOutlineLOD the asset content names for it, and OutlineLevels
// what a DistanceLevels makes of one: the outline it found and one setting
// per level.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/outlinable.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

namespace Optimizers {

class DisableOutlineLODInstance {
 public:
  static void Describe(engine::TypeBuilder<DisableOutlineLODInstance>& t);

  engine::Ref<engine::Outlinable> outlinable;  // the outline handled
  bool SetDisabled = false;                    // the outline is off at this level
  int _index = 0;                              // the level
  std::string _lodName;

  int Index() const { return _index; }
  void SetIndex(int index) { _index = index; }
  const std::string& Name() const { return _lodName; }
  void SetName(std::string name) { _lodName = std::move(name); }
  bool Disable() const { return SetDisabled; }
  void SetDisable(bool disable) { SetDisabled = disable; }

  /// The outline handled becomes `component` when that is an outline, none
  /// when it is another kind; a missing component changes nothing.
  void TakeComponent(engine::Component* component);
  /// Switches the component on, or off when this level disables it.
  void ApplyTo(engine::Component& component) const;
};

class DisableOutlineLOD final : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<DisableOutlineLOD>& t);

  DisableOutlineLODInstance settings;

  /// The outline a level scheme on `target` handles: target's own when it has
  /// one, else the first among its children; none when there is none.
  static engine::Outlinable* FindOutline(engine::SceneObject& target);
};

/// The outline of one object through the distance levels.
struct OutlineLevels {
  static constexpr int UNSET = -1;
  static constexpr const char* NAME = "Outline";

  engine::Ref<engine::Outlinable> outline;
  std::vector<DisableOutlineLODInstance> levels;  // one per level, index k at level k
  int index = UNSET;                              // the level applied last
  std::string name = NAME;

  /// For the outline found at `target` (see FindOutline), with a copy of each
  /// level's settings (a level without settings keeps the outline on); none
  /// when there is no outline.
  static std::optional<OutlineLevels> Make(engine::SceneObject& target,
                                           std::span<const std::shared_ptr<DisableOutlineLOD>> perLevel);
  /// Applies level k's settings to the outline (nothing for a level past the list).
  void Apply(int level);
};

}  // namespace Optimizers
