/*
 * Filters a gallery list once loaded and finds assets by id; IndexOf dereferences entries
 * unchecked because OnLoaded dropped the empty ones.
 */
#include "game/meta/kit/unlockable_type.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/log.h"
#include "game/meta/kit/asset_file.h"

void UnlockableType::OnLoaded() {
  const std::string file = AssetFile(*this);
  if (typeId.empty()) engine::Log::Error("{}: the gallery list has no typeId", file);
  // The first asset under each id: with ids a, b, a the third entry is logged and dropped.
  std::unordered_map<std::string, const UnlockableAsset*> owners;
  std::vector<std::shared_ptr<UnlockableAsset>> kept;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto& item = items[i];
    if (!item) {
      engine::Log::Error("{}: items[{}] is empty", file, i);
    } else if (item->unlockId.empty()) {
      engine::Log::Error("{}: {} (items[{}]) has no unlockId", file, AssetFile(*item), i);
    } else if (const auto [owner, added] = owners.emplace(item->unlockId, item.get()); !added) {
      engine::Log::Error("{}: {} and {} have the same unlockId \"{}\"", file, AssetFile(*owner->second),
                         AssetFile(*item), item->unlockId);
    } else {
      kept.push_back(item);
    }
  }
  // Indexes now count kept entries: if items[1] was empty, the old items[2] becomes index 1.
  items = std::move(kept);
}

int UnlockableType::IndexOf(const std::string& unlockId) const {
  const auto it =
      std::find_if(items.begin(), items.end(), [&](const auto& item) { return item->unlockId == unlockId; });
  return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}
