/*
 * Answers ownership and selection queries from the record and the authored lists, and raises an
 * event for each successful change. Reads never repair the record: an unusable selection just
 * reads as index 0.
 */
#include "game/meta/kit/skin_gallery.h"

#include <algorithm>

bool SkinGallery::IsUnlocked(const UnlockableAsset& asset) const {
  return asset.unlockedByDefault ||
         std::find(record.unlocked.begin(), record.unlocked.end(), asset.unlockId) != record.unlocked.end();
}

bool SkinGallery::Unlock(const UnlockableAsset& asset) {
  if (asset.unlockId.empty() || IsUnlocked(asset)) return false;
  record.unlocked.push_back(asset.unlockId);
  // Raised after the record is changed, so a listener that saves the record writes the new id too.
  unlocked.Invoke(asset);
  return true;
}

int SkinGallery::SelectionIndex(const UnlockableType& type) const {
  const auto it = record.selected.find(type.typeId);
  if (it == record.selected.end()) return 0;
  const int index = type.IndexOf(it->second);
  return index >= 0 && IsUnlocked(*type.Items()[static_cast<std::size_t>(index)]) ? index : 0;
}

std::shared_ptr<UnlockableAsset> SkinGallery::Selected(const UnlockableType& type) const {
  // SelectionIndex gives 0 for an empty list as well, so indexing needs this check first.
  if (type.Items().empty()) return nullptr;
  return type.Items()[static_cast<std::size_t>(SelectionIndex(type))];
}

bool SkinGallery::Select(const UnlockableType& type, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= type.Items().size()) return false;
  const UnlockableAsset& asset = *type.Items()[static_cast<std::size_t>(index)];
  if (!IsUnlocked(asset)) return false;
  record.selected[type.typeId] = asset.unlockId;
  selectionChanged.Invoke(type, asset, index);
  return true;
}
