#pragma once
// SkinGallery: the kit's gallery over the unlock record: which unlockable
// assets are owned, and which asset of each gallery list (UnlockableType) is
// selected. The saved game owns one, loads its record at start-up and writes
// it after every change it hears of (Unlocked, SelectionChanged).
//
// A selection names an asset by id: a list whose saved selection is missing,
// unknown to this build or not unlocked reads as index 0, and the record
// keeps what it holds until a new selection replaces it.

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "game/meta/kit/unlock_record.h"
#include "game/meta/kit/unlockable_type.h"

class SkinGallery {
 public:
  /// The list, its newly selected asset and that asset's index.
  using SelectionEvent = engine::Event<const UnlockableType&, const UnlockableAsset&, int>;
  using UnlockEvent = engine::Event<const UnlockableAsset&>;

  /// Replaces the record (at start-up, or when the save is cleared). Raises nothing.
  void Load(UnlockRecord saved) { record = std::move(saved); }
  const UnlockRecord& Record() const { return record; }

  /// Unlocked by default, or by the record.
  bool IsUnlocked(const UnlockableAsset& asset) const;
  /// Adds the asset to the record and raises Unlocked; false, raising nothing, when it is
  /// unlocked already or has no id.
  bool Unlock(const UnlockableAsset& asset);

  /// The index of the list's selected asset; 0 when the saved selection is unusable (above).
  int SelectionIndex(const UnlockableType& type) const;
  /// The selected asset; none for an empty list.
  std::shared_ptr<UnlockableAsset> Selected(const UnlockableType& type) const;
  /// Selects the asset at index and raises SelectionChanged, also when it was selected already;
  /// false, changing nothing, when the index is outside the list or the asset is locked.
  bool Select(const UnlockableType& type, int index);

  /// The gallery screen shows the list `category` (opening it, or switching its tab): the runner
  /// wears that list's selection and takes no touch until Close.
  void Open(std::shared_ptr<const UnlockableType> category) { shown = std::move(category); }
  void Close() { shown = nullptr; }
  bool IsOpen() const { return shown != nullptr; }
  /// The list the open gallery shows; none while it is closed.
  const UnlockableType* CurrentCategory() const { return shown.get(); }

  UnlockEvent& Unlocked() { return unlocked; }
  SelectionEvent& SelectionChanged() { return selectionChanged; }

 private:
  UnlockRecord record;
  std::shared_ptr<const UnlockableType> shown;
  UnlockEvent unlocked;
  SelectionEvent selectionChanged;
};
