#pragma once
// AudioCategory: a named group of audio items with one volume for all of them.

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_item.h"

namespace engine {

class AudioCategory {
 public:
  explicit AudioCategory(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }

  /// 0..1, applied to every sound of the category, also to those already playing.
  float Volume() const { return volume_; }
  /// Values outside 0..1 are clamped.
  void SetVolume(float volume);

  /// Adds the item; an item of the same name is replaced (logged as a warning).
  void AddItem(AudioItem item);
  /// The item of that name, or nullptr.
  const AudioItem* FindItem(std::string_view name) const;
  const std::vector<AudioItem>& Items() const { return items_; }

 private:
  std::string name_;
  float volume_ = 1.0f;
  std::vector<AudioItem> items_;
};

}  // namespace engine
