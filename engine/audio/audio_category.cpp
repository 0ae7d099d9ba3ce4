/*
 * Keeps a category's items unique by name and its volume within range.
 */
#include "engine/audio/audio_category.h"

#include <cmath>

#include "engine/audio/volume.h"
#include "engine/core/log.h"

namespace engine {

// NaN and infinity are ignored and the old volume stays; 1.5 becomes 1.
void AudioCategory::SetVolume(float volume) {
  if (std::isfinite(volume)) volume_ = ClampVolume(volume);
}

void AudioCategory::AddItem(AudioItem item) {
  for (AudioItem& existing : items_) {
    if (existing.name == item.name) {
      Log::Warning("Audio: item \"{}\" of category \"{}\" replaced", item.name, name_);
      // Replaced in place, so the item keeps its position; the warning comes first because the
      // move empties item.
      existing = std::move(item);
      return;
    }
  }
  items_.push_back(std::move(item));
}

const AudioItem* AudioCategory::FindItem(std::string_view name) const {
  for (const AudioItem& item : items_) {
    if (item.name == name) return &item;
  }
  return nullptr;
}

}  // namespace engine
