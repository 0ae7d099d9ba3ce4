/*
 * Switches an object's outline on or off as its distance level changes. OutlineLevels::Make finds
 * the outline and copies each level's settings out of the assets, and Apply later uses the copy
 * for the level given.
 */
#include "game/presentation/optimizers/disable_outline_lod.h"

#include "engine/scene/scene_object.h"

namespace Optimizers {

void DisableOutlineLODInstance::Describe(engine::TypeBuilder<DisableOutlineLODInstance>& t) {
  t.Field<&DisableOutlineLODInstance::outlinable>("outlinable");
  t.Field<&DisableOutlineLODInstance::SetDisabled>("SetDisabled");
  t.Field<&DisableOutlineLODInstance::_index>("_index");
  t.Field<&DisableOutlineLODInstance::_lodName>("_lodName");
}

void DisableOutlineLODInstance::TakeComponent(engine::Component* component) {
  if (!component) return;
  // The cast gives null for another kind of component, which clears the outline held before.
  outlinable = dynamic_cast<engine::Outlinable*>(component);
}

void DisableOutlineLODInstance::ApplyTo(engine::Component& component) const { component.SetEnabled(!Disable()); }

void DisableOutlineLOD::Describe(engine::TypeBuilder<DisableOutlineLOD>& t) {
  t.Field<&DisableOutlineLOD::settings>("settings");
}

engine::Outlinable* DisableOutlineLOD::FindOutline(engine::SceneObject& target) {
  if (auto* own = target.GetComponent<engine::Outlinable>()) return own;
  // Children are tried in order, and the search stops at the first one that yields an outline.
  for (const auto& child : target.Children()) {
    if (auto* found = child->GetComponentInChildren<engine::Outlinable>(true)) return found;
  }
  return nullptr;
}

std::optional<OutlineLevels> OutlineLevels::Make(engine::SceneObject& target,
                                                 std::span<const std::shared_ptr<DisableOutlineLOD>> perLevel) {
  engine::Outlinable* outline = DisableOutlineLOD::FindOutline(target);
  if (!outline) return std::nullopt;
  OutlineLevels made;
  made.outline = outline;
  for (std::size_t k = 0; k < perLevel.size(); ++k) {
    // Works on a copy: the asset can be shared by several objects, and TakeComponent and SetIndex
    // below would otherwise write this object's outline and level into it.
    DisableOutlineLODInstance level = perLevel[k] ? perLevel[k]->settings : DisableOutlineLODInstance{};
    level.TakeComponent(outline);
    level.SetIndex(static_cast<int>(k));
    made.levels.push_back(std::move(level));
  }
  return made;
}

void OutlineLevels::Apply(int level) {
  // Recorded even when nothing is applied. With two levels, level 2 sets index to 2 and leaves the
  // outline as level 1 set it.
  index = level;
  engine::Outlinable* handledOutline = outline.Get();
  if (!handledOutline || level < 0 || level >= static_cast<int>(levels.size())) return;
  levels[static_cast<std::size_t>(level)].ApplyTo(*handledOutline);
}

}  // namespace Optimizers
