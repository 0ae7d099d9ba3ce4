#pragma once
// TypedPanels: panels keyed by run-time type, at most one per type, kept in
// the order they were added (the order HideAllOverlays walks).

#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "game/framework/ui/base_panel.h"

namespace PelkoBase {

class TypedPanels {
 public:
  struct Entry {
    std::type_index type;
    engine::Ref<BasePanel> panel;
  };

  /// The panel under type, or nullptr (also when it has been destroyed).
  BasePanel* Find(std::type_index type) const {
    for (const Entry& entry : entries_) {
      if (entry.type == type) return entry.panel.Get();
    }
    return nullptr;
  }
  /// False, changing nothing, when type already has an entry.
  bool Add(std::type_index type, BasePanel& panel) {
    for (const Entry& entry : entries_) {
      if (entry.type == type) return false;
    }
    entries_.push_back({type, engine::Ref<BasePanel>(&panel)});
    return true;
  }
  bool Contains(const BasePanel& panel) const {
    for (const Entry& entry : entries_) {
      if (entry.panel == &panel) return true;
    }
    return false;
  }
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace PelkoBase
